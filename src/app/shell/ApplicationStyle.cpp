/*
 * Wraps the platform's default style in a proxy that changes anything only when that style is
 * Fusion. It then replaces three kinds of standard icons with GlyphIconEngine icons, drawn as
 * lines at whatever size and scale is asked for, and draws the group-box frame with plain
 * one-pixel fills instead of Fusion's picture. Every other icon and primitive, and everything
 * under other styles, goes to the base style. InstallApplicationStyle also switches the
 * application's font to unshaped text layout.
 */
#include "app/shell/ApplicationStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace {

// The standard pixmaps drawn here; every other one comes from the base style.
enum class Glyph { Overflow, Restore, Close };

// Title-bar and dock close buttons both get the Close glyph; nullopt leaves the pixmap to the base
// style.
std::optional<Glyph> DrawnGlyph(QStyle::StandardPixmap Pixmap) {
    switch (Pixmap) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return Glyph::Overflow;
    case QStyle::SP_TitleBarNormalButton:
        return Glyph::Restore;
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_DockWidgetCloseButton:
        return Glyph::Close;
    default:
        return std::nullopt;
    }
}

// A line-drawn glyph that is sharp at any size and scale.
class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(Glyph Shape, QColor Colour) : m_Shape(Shape), m_Colour(Colour) {}

    // Centres a square of the shorter side in Rect and insets it by a fifth on each side. For a 20
    // by 16 Rect at the origin, side 16 gives a box at x 2, an ink square of 9.6 from (5.2, 3.2),
    // and a pen of max(1, 1.6) = 1.6. Disabled icons draw at 40% opacity; the icon state is
    // ignored.
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
        const qreal side = std::min(Rect.width(), Rect.height());
        const QRectF box(Rect.x() + (Rect.width() - side) / 2, Rect.y() + (Rect.height() - side) / 2,
                         side, side);
        const QRectF ink = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
        QColor colour = m_Colour;
        if (Mode == QIcon::Disabled) {
            colour.setAlphaF(0.4);
        }
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setPen(QPen(colour, std::max<qreal>(1.0, side / 10), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawPath(Path(ink));
        Painter->restore();
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return scaledPixmap(Size, Mode, State, 1.0);
    }

    // The pixmap holds Size times Scale device pixels with ratio Scale, so paint draws in Size's
    // logical coordinates; pixmap() is the case of scale 1.
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        QPixmap drawn(Size * Scale);
        drawn.fill(Qt::transparent);
        drawn.setDevicePixelRatio(Scale);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(), Size), Mode, State);
        return drawn;
    }

    // QIcon copies engines through clone, so a copy must carry the shape and the colour.
    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

private:
    // Overflow draws two chevrons half the ink wide, from the left edge and from the centre, so
    // the second one's tip touches the right edge. Restore draws a front window that is the ink
    // less a third at the top and the right, with the back window's outline showing above it and
    // to its right. Close draws the two diagonals.
    QPainterPath Path(const QRectF& Ink) const {
        QPainterPath path;
        switch (m_Shape) {
        case Glyph::Overflow: // two chevrons pointing on
            for (const qreal left : {Ink.left(), Ink.center().x()}) {
                path.moveTo(left, Ink.top());
                path.lineTo(left + Ink.width() / 2, Ink.center().y());
                path.lineTo(left, Ink.bottom());
            }
            break;
        case Glyph::Restore: { // two overlapping windows
            const qreal offset = Ink.width() / 3;
            path.addRect(Ink.adjusted(0, offset, -offset, 0));
            path.moveTo(Ink.left() + offset, Ink.top() + offset);
            path.lineTo(Ink.left() + offset, Ink.top());
            path.lineTo(Ink.right(), Ink.top());
            path.lineTo(Ink.right(), Ink.bottom() - offset);
            path.lineTo(Ink.right() - offset, Ink.bottom() - offset);
            break;
        }
        case Glyph::Close:
            path.moveTo(Ink.topLeft());
            path.lineTo(Ink.bottomRight());
            path.moveTo(Ink.topRight());
            path.lineTo(Ink.bottomLeft());
            break;
        }
        return path;
    }

    Glyph m_Shape;
    QColor m_Colour;
};

// Fusion's group-box frame, which it stretches from a picture: a faint border with square-cut
// corners and a fainter inner edge around an all but transparent fill, one pixel in from the top
// left. Plain fills draw it at a fraction of the cost of antialiased shapes.
void DrawGroupBoxFrame(QPainter& Painter, const QRect& Frame) {
    // The border starts one pixel in from the frame's top left, and the inner ring one pixel
    // inside that. The side lines skip each box's top and bottom rows, so no corner pixel is
    // filled twice. CornerCut 1 shortens the top and bottom lines by one pixel at each end, which
    // leaves the border's corners empty: a 100-pixel-wide border gets 98-pixel top and bottom
    // lines.
    const QRect border = Frame.adjusted(1, 1, 0, 0);
    const QRect inside = border.adjusted(1, 1, -1, -1);
    const auto ring = [&Painter](const QRect& Box, const QColor& Colour, int CornerCut) {
        Painter.fillRect(Box.left() + CornerCut, Box.top(), Box.width() - 2 * CornerCut, 1, Colour);
        Painter.fillRect(Box.left() + CornerCut, Box.bottom(), Box.width() - 2 * CornerCut, 1,
                         Colour);
        Painter.fillRect(Box.left(), Box.top() + 1, 1, Box.height() - 2, Colour);
        Painter.fillRect(Box.right(), Box.top() + 1, 1, Box.height() - 2, Colour);
    };
    ring(border, QColor(0x75, 0x75, 0x75, 0x32), 1);
    ring(inside, QColor(0, 0, 0, 7), 0);
    Painter.fillRect(inside.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 3));
}

class ApplicationStyle final : public QProxyStyle {
public:
    // Decided once, from the base style the proxy made at construction; without Fusion, every
    // override passes straight through.
    ApplicationStyle() : m_Fusion(baseStyle()->name().compare("fusion", Qt::CaseInsensitive) == 0) {}

    QIcon standardIcon(StandardPixmap Pixmap, const QStyleOption* Option,
                       const QWidget* Widget) const override {
        const std::optional<Glyph> glyph = DrawnGlyph(Pixmap);
        if (!m_Fusion || !glyph) {
            return QProxyStyle::standardIcon(Pixmap, Option, Widget);
        }
        // The colour is fixed in the engine when the icon is made; without an option, the
        // application's palette gives it.
        const QPalette palette = Option != nullptr ? Option->palette : QApplication::palette();
        return QIcon(new GlyphIconEngine(*glyph, palette.color(QPalette::WindowText)));
    }

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override {
        if (!m_Fusion || Element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
            return;
        }
        // The frame starts where Fusion starts its picture: below the title, if there is one.
        const auto* box = qobject_cast<const QGroupBox*>(Widget);
        // Only a widget known to be a QGroupBox, not checkable and with an empty title, counts as
        // untitled. Any other gets room for a title: the taller of the indicator and a line of
        // text, plus GroupBoxTopMargin. With a 16-pixel font and a 13-pixel indicator, the frame
        // starts 19 pixels below the top.
        const bool untitled = box != nullptr && !box->isCheckable() && box->title().isEmpty();
        const int titleRoom =
            untitled ? 0
                     : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, Option, Widget),
                                Option->fontMetrics.height());
        DrawGroupBoxFrame(*Painter, Option->rect.adjusted(0, titleRoom + GroupBoxTopMargin, 0, 0));
    }

private:
    static constexpr int GroupBoxTopMargin = 3;
    bool m_Fusion;
};

} // namespace

void InstallApplicationStyle() {
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ApplicationStyle);
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}
