/*
 * Turns a core message-box request into a modal QMessageBox. The style value's low four bits pick
 * the button set and its bits under 0x70 pick the icon. The buttons are added in the set's order,
 * with the first as the default. After the box closes, the pressed standard button is looked up in
 * the same set to give the core's result code. For example, Style 0x24 gives Yes and No with a
 * question icon, and pressing Yes returns modCommon::ButtonYes.
 */
#include "app/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// The button sets of the standard style values (low four bits), each button with its result code.
using ButtonSet = std::vector<std::pair<QMessageBox::StandardButton, std::int16_t>>;

// A low-bit value of 0 or above 5 falls to the single Ok button; every other set lists its buttons
// in the order they are added to the box.
ButtonSet ButtonsOfStyle(std::int16_t Style) {
    using QMB = QMessageBox;
    switch (Style & 0x0F) {
    case 1:
        return {{QMB::Ok, modCommon::ButtonOk}, {QMB::Cancel, modCommon::ButtonCancel}};
    case 2:
        return {{QMB::Abort, 3}, {QMB::Retry, modCommon::ButtonRetry}, {QMB::Ignore, 5}};
    case 3:
        return {{QMB::Yes, modCommon::ButtonYes},
                {QMB::No, modCommon::ButtonNo},
                {QMB::Cancel, modCommon::ButtonCancel}};
    case 4:
        return {{QMB::Yes, modCommon::ButtonYes}, {QMB::No, modCommon::ButtonNo}};
    case 5:
        return {{QMB::Retry, modCommon::ButtonRetry}, {QMB::Cancel, modCommon::ButtonCancel}};
    default:
        return {{QMB::Ok, modCommon::ButtonOk}};
    }
}

QMessageBox::Icon IconOfStyle(std::int16_t Style) {
    switch (Style & 0x70) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

std::int16_t QtUserInterface::MessageBox(const std::string& Text, std::int16_t Style,
                                         const std::string& Title) {
    const QString caption =
        Title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(Title);
    // The box is parented to the active window so that it is modal over it. It starts with no
    // buttons so that only the style's set is shown.
    QMessageBox box(IconOfStyle(Style), caption, QString::fromStdString(Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const ButtonSet buttons = ButtonsOfStyle(Style);
    for (const auto& [button, code] : buttons) {
        box.addButton(button);
    }
    // The first button of each set is the default, so Enter picks Ok, Abort, Yes or Retry.
    box.setDefaultButton(buttons.front().first);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, code] : buttons) {
        if (button == pressed) {
            return code;
        }
    }
    // Closed without a button (Esc on a box without a cancel role): the last, most cautious one.
    return buttons.back().second;
}
