/*
 * Builds a focusable widget of two auto-repeating arrow buttons that emits up or down. The mouse
 * works it through the arrows; the arrow and page keys work it when it has the focus. The arrows
 * never take the focus themselves. The spinner draws its own focus frame in the margin around
 * them, and that frame is all it paints.
 */
#include "app/widgets/UpDownSpinner.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The room around the arrows in which the focus frame is drawn.
constexpr int FocusMargin = 2;

QToolButton* MakeArrow(Qt::ArrowType Arrow, const QString& Name, const QString& AccessibleName,
                       const QString& ToolTip, QWidget* Parent) {
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setArrowType(Arrow);
    button->setToolTip(ToolTip);
    button->setAccessibleName(AccessibleName);
    // The spinner as a whole takes the focus; its arrows are for the mouse.
    button->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow clicks it repeatedly, first after 400 ms and then every 120 ms; each click
    // emits up or down once.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(120);
    button->setMinimumSize(28, 24);
    // Fixed width and expanding height, so the two arrows share the spinner's height.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDownSpinner::UpDownSpinner(const QString& ToolTip, QWidget* Parent)
    : QWidget(Parent), m_Up(MakeArrow(Qt::UpArrow, "up", "Increase", ToolTip, this)),
      m_Down(MakeArrow(Qt::DownArrow, "down", "Decrease", ToolTip, this)) {
    setToolTip(ToolTip);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // These margins leave FocusMargin pixels round the arrows, where paintEvent draws the focus
    // frame.
    layout->setContentsMargins(FocusMargin, FocusMargin, FocusMargin, FocusMargin);
    layout->setSpacing(2);
    layout->addWidget(m_Up);
    layout->addWidget(m_Down);
    connect(m_Up, &QToolButton::clicked, this, &UpDownSpinner::up);
    connect(m_Down, &QToolButton::clicked, this, &UpDownSpinner::down);
}

void UpDownSpinner::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        emit up();
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        emit down();
        break;
    default:
        // Keys other than the four handled above go to QWidget's default handling.
        QWidget::keyPressEvent(Event);
    }
}

void UpDownSpinner::paintEvent(QPaintEvent* /*Event*/) {
    // Without the focus nothing is painted; with it, the frame covers the widget's rectangle,
    // taken by initFrom, around the arrows.
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
