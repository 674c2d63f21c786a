#pragma once

#include "analysis/Expected.h"

#include <QWidget>

#include <optional>

// The masked threshold of one test against the level of the noise on the other ear, with the
// ear threshold as a dashed line, the plateau shaded, and the minimum masking and over-masking
// marked. Noise levels the patient answers nothing at stand as open marks along the top edge.
class MaskingFunctionPlot final : public QWidget {
    Q_OBJECT
public:
    explicit MaskingFunctionPlot(QWidget* Parent = nullptr);

    void SetFunction(const Expected::MaskingFunction& Function,
                     std::optional<std::int16_t> EarThreshold, ::Ear Ear);
    void Clear();

    // Where a noise level and a masked threshold lie on the widget.
    QPointF PointOf(double Noise, double Level) const;
    QRectF PlotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::optional<Expected::MaskingFunction> m_Function;
    std::optional<std::int16_t> m_EarThreshold;
    ::Ear m_Ear = ::Ear::Right;
};
