#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The program's icon, an audiogram with a right (red circles) and a left (blue crosses) curve,
// drawn at the given size in device-independent pixels.
QPixmap ApplicationIcon(int Size, qreal DevicePixelRatio = 1.0);

// The icon an installation puts beside a program in ProgramDirectory (the hicolor theme's 256 px
// icon under <prefix>/share when the program is <prefix>/bin/orvik), or empty when there is none.
QString InstalledIconFile(const QString& ProgramDirectory);

// The program's icon: the installed one, else the drawn one.
QIcon ProgramIcon();

// A widget that shows the program's icon.
class IconView final : public QWidget {
public:
    explicit IconView(int Size, QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
