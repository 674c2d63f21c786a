/*
 * A small widget of two stacked arrow buttons that re-emits their clicks as its own up and down
 * signals. The widget and both arrows share the same tool tip.
 */
#include "app/UpDownSpinner.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* MakeArrow(Qt::ArrowType Arrow, const QString& Name, const QString& ToolTip,
                       QWidget* Parent) {
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setArrowType(Arrow);
    button->setToolTip(ToolTip);
    // While held, a button clicks again after 400 ms and then every 120 ms, so each repeat emits
    // up or down once more.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(120);
    button->setMinimumSize(28, 24);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDownSpinner::UpDownSpinner(const QString& ToolTip, QWidget* Parent)
    : QWidget(Parent), m_Up(MakeArrow(Qt::UpArrow, "up", ToolTip, this)),
      m_Down(MakeArrow(Qt::DownArrow, "down", ToolTip, this)) {
    setToolTip(ToolTip);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_Up);
    layout->addWidget(m_Down);
    connect(m_Up, &QToolButton::clicked, this, &UpDownSpinner::up);
    connect(m_Down, &QToolButton::clicked, this, &UpDownSpinner::down);
}
