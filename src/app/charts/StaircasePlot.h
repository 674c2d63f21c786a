#pragma once

#include "session/Staircase.h"

#include <QWidget>

#include <optional>

// One threshold search drawn as tutors draw it: channel 1's level against the presentation
// number, a filled mark for a response and an open one for none, the masking noise on the other
// ear as a second line on the same axis, and the stored threshold as a horizontal mark.
class StaircasePlot final : public QWidget {
    Q_OBJECT
public:
    explicit StaircasePlot(QWidget* Parent = nullptr);

    void Show(std::optional<Staircase> Shown);
    const std::optional<Staircase>& Shown() const { return m_Staircase; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::optional<Staircase> m_Staircase;
};

// "Right earphone 1000 Hz"
QString StaircaseTitle(const Staircase& Shown);
