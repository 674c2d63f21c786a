// The console with its docks on the screens our users have: a laptop's 1366 x 768 at 100% and a
// desktop's 1920 x 1080 at 150%. These tests run on an offscreen screen of that size (see
// CMakeLists.txt); with ORVIK_SNAPSHOT_DIR set they save what they checked.
#include "SessionWindowTest.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>

#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// What a desktop takes from the screen besides the window itself: a title bar and a panel, in
// the screen's pixels.
constexpr double TitleBarAndPanel = 32 + 40;

class ScreenFit : public SessionTest {
protected:
    ScreenFit() {
        for (const char* shown : {"mnuViewLog", "mnuViewCoach"}) {
            if (!Find<QAction>(shown)->isChecked()) { // the coach's is remembered from the last run
                Trigger(shown);
            }
        }
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QRect Place(const char* Name) {
        QWidget* widget = Find(Name);
        return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
    }
    static QRect Available() { return QApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(ScreenFit, TheConsoleWithItsDocksFitsTheScreenWithNothingHidden) {
    const QRect screen = Available();
    const QSize least = window.minimumSizeHint();
    EXPECT_LE(least.width(), screen.width());
    EXPECT_LE(least.height() + TitleBarAndPanel / window.devicePixelRatio(), screen.height());
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "moved and fitted onto the screen";
    EXPECT_GE(window.height(), least.height());
    const QRect inside = window.rect();
    for (const char* whole : {"cmdAudiogramCheck", "AudiogramMaskingTable", "cmdSignalPresent",
                              "cmdMaskerPresent", "ResponsePresentLabel"}) {
        EXPECT_TRUE(inside.contains(Place(whole))) << whole;
    }
    auto* log = Find<QTableWidget>("LogTable");
    Find<QDockWidget>("LogDock")->raise();
    QApplication::processEvents();
    EXPECT_LE(log->horizontalHeader()->length(), log->viewport()->width())
        << "every column of the log in sight";
    SaveSnapshot(window, "console-with-docks");
}

TEST_F(ScreenFit, ALargeWindowGivesTheRoomToTheAudiogramNotToTheConsole) {
    const int audiogram = Find("AudiogramDock")->width();
    const QRect dial = Place("SignalLevelLabel");
    const QRect present = Place("cmdSignalPresent");
    window.setGeometry(Available());
    QApplication::processEvents();
    EXPECT_GT(Find("AudiogramDock")->width(), audiogram + 100);
    EXPECT_EQ(Place("cmdSignalPresent").top() - Place("SignalLevelLabel").bottom(),
              present.top() - dial.bottom())
        << "the Present button stays under its dial";
    SaveSnapshot(window, "console-large");
}

// The case dialogs, opened from the console, are no larger than the screen, with room for a
// title bar and a panel, and show each page whole. Where they lie is the window system's choice.
TEST_F(ScreenFit, TheCaseDialogsFitTheScreenWithNothingHidden) {
    for (const char* command : {"mnuEditNewFromAudiogram", "mnuPracticeRandomCase"}) {
        OnNextModalDialog([&](QDialog& Dialog) {
            const QSize room(Available().width(),
                             static_cast<int>(Available().height() -
                                              TitleBarAndPanel / Dialog.devicePixelRatio()));
            auto* pages = Dialog.findChild<QTabWidget*>();
            for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
                if (pages != nullptr) {
                    pages->setCurrentIndex(page);
                }
                QApplication::processEvents();
                for (const QSize size : {Dialog.minimumSizeHint(), Dialog.size()}) {
                    EXPECT_LE(size.width(), room.width()) << command << ", page " << page;
                    EXPECT_LE(size.height(), room.height()) << command << ", page " << page;
                }
                EXPECT_GE(Dialog.width(), Dialog.minimumSizeHint().width());
                EXPECT_GE(Dialog.height(), Dialog.minimumSizeHint().height());
                SaveSnapshot(Dialog, QString("%1-%2").arg(command).arg(page));
            }
            Dialog.reject();
        });
        Trigger(command);
    }
}

} // namespace
