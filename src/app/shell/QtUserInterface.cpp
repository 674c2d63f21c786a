/*
 * Shows the console's message boxes and choice questions as QMessageBox dialogs over the active
 * window. MessageBox decodes a style number: the low four bits pick the button set and its Esc
 * button, bits 0x70 pick the icon, and bits 0x300 pick the default button. It returns the Ui code
 * of the button pressed. Choose makes one button for each answer text and returns the index of the
 * answer chosen.
 */
#include "app/shell/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// A button of a box with the code it answers.
struct Choice {
    QMessageBox::StandardButton Button;
    std::int16_t Code;
};

// The buttons of a style's button set (its low four bits), in order, and the one the Esc key
// (and the window frame) presses: the cancelling or most cautious one, so Esc never answers Yes.
struct ButtonSet {
    std::vector<Choice> Choices;
    std::size_t Escape;
};

ButtonSet ButtonsOfStyle(std::int16_t Style) {
    using QMB = QMessageBox;
    using namespace Ui;
    // Example: style 0x23 masks to 3, which gives Yes, No and Cancel with Cancel on Esc. Any value
    // outside 1 to 5, 0 included, gives OK alone.
    switch (Style & 0x0F) {
    case 1:
        return {{{QMB::Ok, ButtonOk}, {QMB::Cancel, ButtonCancel}}, 1};
    case 2:
        return {{{QMB::Abort, ButtonAbort}, {QMB::Retry, ButtonRetry}, {QMB::Ignore, ButtonIgnore}},
                0};
    case 3:
        return {{{QMB::Yes, ButtonYes}, {QMB::No, ButtonNo}, {QMB::Cancel, ButtonCancel}}, 2};
    case 4:
        return {{{QMB::Yes, ButtonYes}, {QMB::No, ButtonNo}}, 1};
    case 5:
        return {{{QMB::Retry, ButtonRetry}, {QMB::Cancel, ButtonCancel}}, 1};
    default:
        return {{{QMB::Ok, ButtonOk}}, 0};
    }
}

// The default button, which the Enter key presses: the first unless the style names another.
std::size_t DefaultOfStyle(std::int16_t Style, const ButtonSet& Buttons) {
    // Example: style 0x123 gives 0x100 >> 8 = 1, so No is the default. A number past the last
    // button falls back to the first.
    const auto chosen = static_cast<std::size_t>((Style & 0x300) >> 8);
    return chosen < Buttons.Choices.size() ? chosen : 0;
}

QMessageBox::Icon IconOfStyle(std::int16_t Style) {
    // The masked values 0, 0x50, 0x60 and 0x70 give no icon.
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
    // An empty Title takes the application's display name instead.
    const QString caption =
        Title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(Title);
    QMessageBox box(IconOfStyle(Style), caption, QString::fromStdString(Text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const ButtonSet buttons = ButtonsOfStyle(Style);
    std::vector<QPushButton*> shown;
    for (const Choice& choice : buttons.Choices) {
        // shown keeps the buttons in the order of Choices, so an index into one is an index into
        // the other.
        shown.push_back(box.addButton(choice.Button));
    }
    box.setDefaultButton(shown[DefaultOfStyle(Style, buttons)]);
    box.setEscapeButton(shown[buttons.Escape]);
    box.exec();
    // The clicked button is matched against each shown button to find its code.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (box.clickedButton() == shown[i]) {
            return buttons.Choices[i].Code;
        }
    }
    return buttons.Choices[buttons.Escape].Code; // closed without a button
}

std::size_t QtUserInterface::Choose(const Ui::Choice& Question) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    QString::fromStdString(Question.Text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<QPushButton*> shown;
    for (std::size_t i = 0; i < Question.Answers.size(); ++i) {
        shown.push_back(box.addButton(QString::fromStdString(Question.Answers[i]),
                                      i == Question.Escape ? QMessageBox::RejectRole
                                                           : QMessageBox::AcceptRole));
    }
    // at throws std::out_of_range when Default or Escape is not an index of Answers, and always
    // throws when Answers is empty.
    box.setDefaultButton(shown.at(Question.Default));
    box.setEscapeButton(shown.at(Question.Escape));
    box.exec();
    const auto clicked = std::find(shown.begin(), shown.end(), box.clickedButton());
    // When the clicked button is none of the shown ones, the answer is Escape.
    return clicked == shown.end() ? Question.Escape
                                  : static_cast<std::size_t>(clicked - shown.begin());
}
