#include "app/widgets/Dial.h"

#include <QLabel>

QLabel* MakeDial(const char* Name, const char* Text, const char* ToolTip, Qt::Alignment Alignment,
                 QWidget* Parent) {
    auto* dial = new QLabel(Text, Parent);
    dial->setObjectName(Name);
    dial->setToolTip(ToolTip);
    // The window's own font, large: its digits share one width, so a dial's value does not
    // shift as it changes, and no further font file is loaded for the dials.
    QFont font = Parent->font();
    font.setPointSize(26);
    dial->setFont(font);
    dial->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    dial->setLineWidth(2);
    dial->setAlignment(Alignment | Qt::AlignVCenter);
    dial->setMargin(4);
    dial->setAutoFillBackground(true);
    dial->setBackgroundRole(QPalette::Base);
    // Room for the widest value ("12000", "-10") without the dial changing size.
    dial->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("00000")) + 24);
    return dial;
}

QLabel* MakeLight(const char* Name, const char* Caption, const char* ToolTip, QWidget* Parent) {
    auto* light = new QLabel(Caption, Parent);
    light->setObjectName(Name);
    light->setToolTip(ToolTip);
    light->setAlignment(Qt::AlignCenter);
    light->setFrameStyle(QFrame::Box | QFrame::Plain);
    light->setLineWidth(2);
    light->setMargin(6);
    light->setAutoFillBackground(true);
    return light;
}
