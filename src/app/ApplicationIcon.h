#pragma once

#include <QPixmap>
#include <QWidget>

// The program's icon, an audiogram with a right (red circles) and a left (blue crosses) curve,
// drawn at the given size in device-independent pixels.
QPixmap ApplicationIcon(int Size, qreal DevicePixelRatio = 1.0);

// A widget that shows the program's icon.
class IconView final : public QWidget {
public:
    explicit IconView(int Size, QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
