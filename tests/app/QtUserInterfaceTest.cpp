// The core's message-box styles as real Qt message boxes: icon, buttons, the default button for
// Enter, the button for Esc, and the code each button answers.
#include "app/shell/QtUserInterface.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using QMB = QMessageBox;

// One button a style must show, and the code MessageBox returns when that button is clicked.
struct Button {
    QMB::StandardButton Shown;
    std::int16_t Code;
};

// One row of the table: a style, the icon and buttons it must show, the code Enter answers, and
// the code both Esc and closing by the window frame answer.
struct StyleCase {
    std::int16_t Style;
    QMB::Icon Icon;
    std::vector<Button> Buttons; // in order
    std::int16_t Enter;          // the default button's code
    std::int16_t Escape;
};

// Rows that differ only in their higher bits show the same buttons but default differently. 0x04
// and 0x104 both show Yes and No, yet Enter answers 6 for the first and 7 for the second. 0x23 and
// 0x223 likewise answer 6 and 2.
const std::vector<StyleCase> Cases{
    {0x00, QMB::NoIcon, {{QMB::Ok, 1}}, 1, 1},
    {0x30, QMB::Warning, {{QMB::Ok, 1}}, 1, 1},
    {0x10, QMB::Critical, {{QMB::Ok, 1}}, 1, 1},
    {0x31, QMB::Warning, {{QMB::Ok, 1}, {QMB::Cancel, 2}}, 1, 2},
    {0x12, QMB::Critical, {{QMB::Abort, 3}, {QMB::Retry, 4}, {QMB::Ignore, 5}}, 3, 3},
    {0x23, QMB::Question, {{QMB::Yes, 6}, {QMB::No, 7}, {QMB::Cancel, 2}}, 6, 2},
    {0x24, QMB::Question, {{QMB::Yes, 6}, {QMB::No, 7}}, 6, 7},
    {0x04, QMB::NoIcon, {{QMB::Yes, 6}, {QMB::No, 7}}, 6, 7},
    {0x104, QMB::NoIcon, {{QMB::Yes, 6}, {QMB::No, 7}}, 7, 7},
    {0x35, QMB::Warning, {{QMB::Retry, 4}, {QMB::Cancel, 2}}, 4, 2},
    {0x40, QMB::Information, {{QMB::Ok, 1}}, 1, 1},
    {0x223, QMB::Question, {{QMB::Yes, 6}, {QMB::No, 7}, {QMB::Cancel, 2}}, 2, 2},
};

// Shows one box of Style, checks how it looks, answers it with Answer and returns its code.
std::int16_t Ask(const StyleCase& Case, const std::function<void(QMessageBox&)>& Answer) {
    // The handler is set before MessageBox is called, because the checks and the answer run on the
    // box while it is open.
    OnNextModalDialog([&](QDialog& Dialog) {
        // A reference dynamic_cast throws std::bad_cast if the dialog shown is not a QMessageBox.
        auto& box = dynamic_cast<QMessageBox&>(Dialog);
        EXPECT_EQ(box.icon(), Case.Icon);
        EXPECT_EQ(box.text(), "Question text");
        EXPECT_EQ(box.windowTitle(), "Title");
        const QList<QAbstractButton*> shown = box.buttons();
        // With the check below, this count means the box shows exactly the listed buttons and none
        // besides.
        ASSERT_EQ(static_cast<std::size_t>(shown.size()), Case.Buttons.size());
        for (const Button& button : Case.Buttons) {
            // Streaming the code names which expected button is missing.
            EXPECT_NE(box.button(button.Shown), nullptr) << button.Code;
        }
        Answer(box);
    });
    // A fresh QtUserInterface answers each question; its text and title match what the handler
    // expects.
    QtUserInterface boxes;
    return boxes.MessageBox("Question text", Case.Style, "Title");
}

TEST(QtUserInterface, EachStyleShowsItsIconAndButtonsAndAnswersTheirCodes) {
    for (const StyleCase& c : Cases) {
        // Every failure inside this loop is tagged with the row's style in hex, such as "style
        // 0x223".
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.Style);
        EXPECT_EQ(Ask(c, [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Return); }), c.Enter)
            << "Enter";
        EXPECT_EQ(Ask(c, [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Escape); }), c.Escape)
            << "Esc";
        // Closing the box by its frame must answer what Esc answers.
        EXPECT_EQ(Ask(c, [](QMessageBox& Box) { Box.close(); }), c.Escape) << "window frame";
        for (const Button& button : c.Buttons) {
            EXPECT_EQ(Ask(c, [&](QMessageBox& Box) { Box.button(button.Shown)->click(); }),
                      button.Code);
        }
    }
}

TEST(QtUserInterface, AnEmptyTitleShowsTheApplicationsTitle) {
    OnNextModalDialog([](QDialog& Box) {
        EXPECT_EQ(Box.windowTitle(), "Orvik");
        Box.close();
    });
    QtUserInterface boxes;
    // Style 0x30 shows only Ok, so closing the box answers 1.
    EXPECT_EQ(boxes.MessageBox("A warning", 0x30, ""), 1);
}

} // namespace
