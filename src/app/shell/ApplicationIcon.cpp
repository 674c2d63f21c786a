/*
 * Draws the program's icon, an audiogram, in a 64-unit square that is scaled to the size asked
 * for. An icon file found where an installation puts it, relative to the program's directory, is
 * preferred to the drawing. Both ProgramIcon and IconView look for that file each time they are
 * called, IconView on every paint.
 */
#include "app/shell/ApplicationIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// The right ear's points in the 64-unit square; the left curve is the same points moved down by
// LeftOffset.
constexpr std::array<QPointF, 5> RightCurve{{{14, 18}, {24, 20}, {34, 26}, {44, 38}, {52, 46}}};
constexpr qreal LeftOffset = 6; // the left ear plots a little lower

void DrawAudiogram(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor(0x5a, 0x64, 0x70), 3));
    Painter.setBrush(QColor(0xf4, 0xf6, 0xf8));
    // The 2-unit margin keeps the 3-unit border pen inside the 64-unit square.
    Painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    Painter.setPen(QPen(QColor(0xc8, 0xce, 0xd6), 1));
    // Four grid lines, 12 units apart.
    for (const qreal y : {16.0, 28.0, 40.0, 52.0}) {
        Painter.drawLine(QPointF(12, y), QPointF(52, y));
    }

    const QColor right(0xc0, 0x28, 0x2d);
    const QColor left(0x1a, 0x4f, 0xb5);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(right, 2.5));
    for (std::size_t i = 0; i < RightCurve.size(); ++i) {
        if (i > 0) {
            Painter.drawLine(RightCurve[i - 1], RightCurve[i]);
        }
        Painter.drawEllipse(RightCurve[i], 3.5, 3.5);
    }
    Painter.setPen(QPen(left, 2.5));
    const QPointF down(0, LeftOffset);
    // Each left point is the right point moved down 6 units, so (14, 18) becomes (14, 24), and is
    // marked by a cross reaching 3 units each way.
    for (std::size_t i = 0; i < RightCurve.size(); ++i) {
        const QPointF point = RightCurve[i] + down;
        if (i > 0) {
            Painter.drawLine(RightCurve[i - 1] + down, point);
        }
        Painter.drawLine(point + QPointF(-3, -3), point + QPointF(3, 3));
        Painter.drawLine(point + QPointF(-3, 3), point + QPointF(3, -3));
    }
}

} // namespace

QPixmap ApplicationIcon(int Size, qreal DevicePixelRatio) {
    // The pixmap is sized in device pixels: Size 32 at ratio 2 gives 64 by 64. Once the ratio is
    // set, painting works in 32 logical units, and the scale of 32/64 = 0.5 maps the 64-unit
    // drawing onto them.
    QPixmap pixmap(QSize(Size, Size) * DevicePixelRatio);
    pixmap.setDevicePixelRatio(DevicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(Size / 64.0, Size / 64.0);
    DrawAudiogram(painter);
    return pixmap;
}

QString InstalledIconFile(const QString& ProgramDirectory) {
    const QString file =
        QDir(ProgramDirectory)
            .filePath(QStringLiteral(ORVIK_DATA_FROM_PROGRAM
                                     "/icons/hicolor/256x256/apps/" ORVIK_APP_ID ".png"));
    // cleanPath folds any ".." steps in the relative data path; when there is no such regular
    // file, the result is empty.
    return QFileInfo(file).isFile() ? QDir::cleanPath(file) : QString();
}

QIcon ProgramIcon() {
    const QString installed = InstalledIconFile(QCoreApplication::applicationDirPath());
    return installed.isEmpty() ? QIcon(ApplicationIcon(64)) : QIcon(installed);
}

IconView::IconView(int Size, QWidget* Parent) : QWidget(Parent) {
    setFixedSize(Size, Size);
}

void IconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString installed = InstalledIconFile(QCoreApplication::applicationDirPath());
    // The drawing is made at the widget's width and device pixel ratio, so it stays sharp on
    // high-density screens.
    const QPixmap icon = installed.isEmpty() ? ApplicationIcon(width(), devicePixelRatioF())
                                             : QIcon(installed).pixmap(size(), devicePixelRatioF());
    painter.drawPixmap(0, 0, icon);
}
