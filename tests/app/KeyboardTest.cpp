// A whole test with the keyboard alone: the Tab key reaches every control and leaves every table,
// the level spinner steps the dial, the channel's key presents and Ctrl+T stores the threshold.
#include "SessionWindowTest.h"
#include "app/audiogram/AudiogramPanel.h"
#include "app/session/SessionController.h"

#include <QDockWidget>
#include <QTableWidget>

namespace {

using namespace LogEntries;

class KeyboardTest : public SessionTest {
protected:
    QWidget* Focus() const { return QApplication::focusWidget(); }
    // Tabs until the focus is on Name; false when Tab goes round without reaching it.
    bool TabTo(const QString& Name) {
        for (int i = 0; i < 60 && Focus() != nullptr && Focus()->objectName() != Name; ++i) {
            QTest::keyClick(Focus(), Qt::Key_Tab);
        }
        return Focus() != nullptr && Focus()->objectName() == Name;
    }
    // Holds channel 1's key for a second; whether the patient answered.
    bool Present() {
        QTest::keyPress(Focus(), Qt::Key_1);
        services.Advance(1.0);
        QTest::keyRelease(Focus(), Qt::Key_1);
        services.Advance(1.5);
        for (auto entry = window.Sessions().Log().Entries().rbegin();
             entry != window.Sessions().Log().Entries().rend(); ++entry) {
            if (const auto* presented = std::get_if<Presented>(&entry->What)) {
                return presented->Decision.Responded;
            }
        }
        ADD_FAILURE() << "nothing presented";
        return false;
    }
    int Level() { return Find<QLabel>("SignalLevelLabel")->text().toInt(); }
};

TEST_F(KeyboardTest, AThresholdSearchWithTheKeyboardAlone) {
    ASSERT_TRUE(TabTo("UpDown1"));
    // Down 10 dB after each answer, up 5 after each silence; the threshold is the lowest level
    // answered twice on the way up.
    std::map<int, int> answeredAscending;
    bool ascending = false;
    int presentations = 0;
    std::optional<int> threshold;
    while (!threshold && presentations++ < 40) {
        const bool answered = Present();
        if (answered && ascending && ++answeredAscending[Level()] == 2) {
            threshold = Level();
        } else if (answered) {
            QTest::keyClick(Focus(), Qt::Key_Down);
            QTest::keyClick(Focus(), Qt::Key_Down);
            ascending = false;
        } else {
            QTest::keyClick(Focus(), Qt::Key_Up);
            ascending = true;
        }
    }
    ASSERT_TRUE(threshold.has_value());
    EXPECT_LE(*threshold, 20);
    EXPECT_GE(*threshold, 0) << "the default patient's left ear hears at 10 dB";
    QTest::keyClick(Focus(), Qt::Key_T, Qt::ControlModifier);
    const auto& points = Find<AudiogramPanel>("AudiogramPanel")->Audiogram().Points();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.front().Level, *threshold);
    EXPECT_TRUE(points.front().Responded);
}

TEST_F(KeyboardTest, TabAndShiftTabLeaveTheLogTable) {
    Trigger("mnuViewLog");
    ASSERT_TRUE(TabTo("UpDown1"));
    Present();
    Present();
    auto* table = Find<QTableWidget>("LogTable");
    for (const Qt::KeyboardModifier back : {Qt::NoModifier, Qt::ShiftModifier}) {
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(Focus(), Qt::Key_Tab, back);
        EXPECT_NE(Focus(), table) << "one press leaves it";
        ASSERT_TRUE(TabTo("UpDown1")) << "and Tab goes round the whole window";
    }
}

} // namespace
