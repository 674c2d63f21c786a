/*
 * Drives the console window through a fixture that pairs it with a scripted interface for boxes, a
 * scripted random source handed to the current patient, and test services that supply the program
 * directory, the database file, a clock, the response timer and an optional editor hook. Tests
 * press the Present button with the mouse or keys, then read the channel lights' window colours
 * and the status text. A presentation takes both values that QueueDraws adds, so each expected
 * presentation is preceded by QueueDraws. Other tests check the database written at start-up, that
 * each model control is shown by a widget or action of its name, menus, tab order, accessible
 * names and the editor round trip.
 */
#include "app/shell/MainWindow.h"
#include "ModalDialogs.h"
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/shell/AboutDialog.h"
#include "app/widgets/ControlBinder.h"
#include "app/widgets/TextContrast.h"
#include "console/ConsoleColours.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>

namespace {

// Light colours compared below: Red while channel 1 presents, Green for a response light that is
// due, White after release; an unlit light has the style's window colour instead.
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor White(255, 255, 255);

// The console window started in a fresh program directory, with scripted boxes and draws.
class MainWindowTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so window exists here; from now on the current
    // patient's draws come from random, which the tests fill with QueueDraws.
    MainWindowTest() { window.Model().CurrentPatient().UseRandomSource(random); }

    // Looks a child up by object name through FindNamed; the type defaults to QWidget, and callers
    // name QLabel, QAction or a button type to get the cast pointer.
    template <typename Widget = QWidget> Widget* Find(const QString& Name) {
        return FindNamed<Widget>(window, Name);
    }
    // A light's state is read from the Window role of its label's palette, which is where the
    // console puts the light's colour.
    QColor Light(const char* Name) { return Find<QLabel>(Name)->palette().color(QPalette::Window); }
    // The colour of an unlit light is the style's standard window colour, not the window's own
    // palette, so the comparison does not depend on palette changes made by the console.
    QColor WindowBackground() const {
        return window.style()->standardPalette().color(QPalette::Window);
    }
    // Two values per presentation: press tests check that Remaining is zero afterwards, so one
    // presentation takes exactly these two.
    void QueueDraws() {
        random.Queue(0.5f);
        random.Queue(0.5f);
    }

    // Declared before window, so it is constructed before the window and destroyed after it; tests
    // list expected boxes with Expect or ExpectWarning and check with Pending that none is left.
    ScriptedUserInterface ui;
    ScriptedRandom random;
    TestConsoleServices services;
    // Declared last, so services and random already exist when the window's constructor uses
    // services.
    MainWindow window{services};
};

// The database is written while the fixture builds the window, before this body runs, into the
// empty directory of the services; the checks read it back byte for byte.
TEST_F(MainWindowTest, StartUpInAnEmptyDirectoryWritesTheDefaultDatabase) {
    const std::vector<std::byte> bytes = TempDirectory::ReadBytes(services.DatabaseFile());
    ASSERT_EQ(bytes.size(), 1364u); // the 804-byte index and one record without comments
    const std::vector<std::uint8_t> header{0x04, 0xAA, 0x10, 0x00, 0x3B, 0x94, 0x00, 0x00, 0x15,
                                           0x00, 0x00, 0x00, 0x21, 0x00, 0x00, 0x00, 0x25, 0x03,
                                           0x00, 0x00, 0x00, 0xAA, 0x08, 0x00, 0x02, 0x00, 0x05,
                                           0x00, 0x04, 0x00, 0x01, 0x00, 0x02, 0xAA, 0x00, 0x03};
    // Compares the leading bytes one at a time, so each differing offset is reported on its own.
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(std::to_integer<std::uint8_t>(bytes[i]), header[i]) << "byte " << i;
    }
    // Multi-byte fields are little-endian: 0x25 0x03 at offset 36 is 0x0325 = 805, and 0x30 0x02
    // is 0x0230 = 560. The record tag sits at offset 804, one below position 805, and 804 index
    // bytes plus the 560-byte record give the 1364 bytes asserted above.
    const auto at = [&](std::size_t Offset) {
        return std::to_integer<std::uint8_t>(bytes[Offset]);
    };
    // Index entry 1: position 805, length 560.
    EXPECT_EQ(std::vector<std::uint8_t>({at(36), at(37), at(38), at(39), at(40), at(41)}),
              (std::vector<std::uint8_t>{0x25, 0x03, 0x00, 0x00, 0x30, 0x02}));
    // The record: tag, length 556, the padded name, unprotected, the check number of the
    // program's key (500).
    EXPECT_EQ(std::vector<std::uint8_t>({at(804), at(805), at(806), at(807)}),
              (std::vector<std::uint8_t>{0x03, 0xAA, 0x2C, 0x02}));
    // Offsets 808 up to 840 hold the name padded with spaces to 32: the 15 letters of "Default
    // patient" plus 17 spaces.
    std::string name;
    for (std::size_t i = 808; i < 840; ++i) {
        name += static_cast<char>(at(i));
    }
    EXPECT_EQ(name, std::string("Default patient").append(17, ' '));
    // Little-endian again: 0xF4 + 0x01 × 256 = 500. Offsets 840 and 841 are not checked.
    EXPECT_EQ(std::vector<std::uint8_t>({at(842), at(843), at(844), at(845)}),
              (std::vector<std::uint8_t>{0xF4, 0x01, 0x00, 0x00}));
    // The stored name is padded, but the title shows it without the trailing spaces.
    EXPECT_EQ(window.windowTitle(), "Default patient");
}

// Walks the model's control list and checks that the widget or action of the same object name
// shows the model's caption, tool tip, enabled, visible and checked state. Array elements are
// looked up by ArrayElementName with their index.
TEST_F(MainWindowTest, EveryControlIsAWidgetShowingTheModelsState) {
    const ControlList controls = window.Model().ListControls();
    for (const ControlEntry& entry : controls.Entries()) {
        if (entry.Name == "ResponseTimer") {
            continue; // a timer, not a widget
        }
        const QString name = entry.Index == NoIndex
                                 ? QString::fromUtf8(entry.Name.data(), entry.Name.size())
                                 : ArrayElementName(entry.Name, entry.Index);
        // The form's own entry maps to the window itself, which findChild would not return because
        // it searches children only.
        QObject* object = name == "AudiometerMainForm" ? &window : window.findChild<QObject*>(name);
        ASSERT_NE(object, nullptr) << name.toStdString();
        const ControlState& state = *entry.State;
        const QString caption = QString::fromStdString(state.Caption);
        SCOPED_TRACE(name.toStdString());
        // Actions and menus are tested first since they are not widgets: only their text,
        // visibility and check state apply, while tool tip and enabled state are compared for
        // widgets only.
        if (auto* action = qobject_cast<QAction*>(object)) {
            EXPECT_EQ(action->text(), caption);
            EXPECT_EQ(action->isVisible(), state.Visible);
            EXPECT_EQ(action->isChecked(), state.Checked);
        } else if (auto* menu = qobject_cast<QMenu*>(object)) {
            EXPECT_EQ(menu->title(), caption);
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            EXPECT_EQ(widget->toolTip(), QString::fromStdString(state.ToolTip));
            EXPECT_EQ(widget->isEnabled(), state.Enabled);
            // A top-level window is never shown in this test, so visibility is compared only for
            // child widgets, and through isHidden so that an unshown parent does not make every
            // child look invisible.
            if (!widget->isWindow()) {
                EXPECT_EQ(!widget->isHidden(), state.Visible);
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_EQ(button->text(), caption);
                EXPECT_EQ(button->isChecked(), state.Checked);
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_EQ(label->text(), caption);
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                EXPECT_EQ(group->title(), caption);
            }
        }
    }
}

// Response timing on the test clock: the press is at 0 and the response light is due at 0.2 s, so
// it is unlit at 0.1 s and green at 0.25 s. Released at 0.25 s, it stays green at 0.65 s, 0.45 s
// after it lit, and is white at 0.75 s, 0.55 s after, with the timer stopped.
TEST_F(MainWindowTest, HoldingPresentLightsTheResponseOnTimeAndReleaseEndsIt) {
    auto* present = Find<QAbstractButton>("cmdSignalPresent");
    EXPECT_EQ(Light("lblCh1Present"), WindowBackground());
    QueueDraws();
    QTest::mousePress(present, Qt::LeftButton);
    EXPECT_EQ(Light("lblCh1Present"), Red);
    EXPECT_EQ(Find<QLabel>("StatusLabel")->text(), "Heard on left");
    // The press starts the response timer; each Tick after Advance runs the timer's work at the
    // advanced time.
    EXPECT_TRUE(services.ResponseTimerActive());

    services.Advance(0.1);
    services.Tick();
    EXPECT_EQ(Light("ResponsePresentLabel"), WindowBackground()); // due 0.2 s after the press
    services.Advance(0.15);
    services.Tick();
    EXPECT_EQ(Light("ResponsePresentLabel"), Green);

    QTest::mouseRelease(present, Qt::LeftButton);
    // Release turns channel 1 white at once, while the response light keeps its own timing.
    EXPECT_EQ(Light("lblCh1Present"), White);
    services.Advance(0.4); // 0.65 s after the press: still within the 0.5 s minimum
    services.Tick();
    EXPECT_EQ(Light("ResponsePresentLabel"), Green);
    services.Advance(0.1);
    services.Tick();
    EXPECT_EQ(Light("ResponsePresentLabel"), White);
    EXPECT_FALSE(services.ResponseTimerActive());
}

// Space and Return on the focused Present button present nothing: the light stays at the window
// colour.
TEST_F(MainWindowTest, AnyMouseButtonPresentsButTheKeyboardDoesNot) {
    auto* present = Find<QAbstractButton>("cmdSignalPresent");
    present->setFocus();
    QTest::keyClick(present, Qt::Key_Space);
    QTest::keyClick(present, Qt::Key_Return);
    EXPECT_EQ(Light("lblCh1Present"), WindowBackground());
    EXPECT_EQ(random.Remaining(), 0u);

    QueueDraws();
    // A right-button press presents exactly as a left one does, taking the two queued values.
    QTest::mousePress(present, Qt::RightButton);
    EXPECT_EQ(Light("lblCh1Present"), Red);
    QTest::mouseRelease(present, Qt::RightButton);
    EXPECT_EQ(Light("lblCh1Present"), White);
}

// Each channel has a key that presents while held, wherever the focus is in the console; the
// repeats of a held key are not presses, and the keys are the console's only.
TEST_F(MainWindowTest, HoldingAChannelsKeyPresentsAsTheMouseDoes) {
    // The window is shown and made active so the focus and the console's key handling take keys as
    // they would for a user.
    ShowActive(window);
    Find("UpDown1")->setFocus();
    QueueDraws();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(Light("lblCh1Present"), Red);
    EXPECT_TRUE(Find<QAbstractButton>("cmdSignalPresent")->isDown());
    // Sends an auto-repeat release and press, as a held key produces; neither ends the
    // presentation, and no draw is taken, since none is queued and Remaining stays zero.
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_1, Qt::NoModifier, "1", true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
    EXPECT_EQ(Light("lblCh1Present"), Red) << "a held key repeats without releasing";
    EXPECT_EQ(random.Remaining(), 0u);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(Light("lblCh1Present"), White);

    Find("optCh2Ear_1")->setFocus();
    QueueDraws();
    // Channel 2's key also works from the keypad, with KeypadModifier set.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(Light("lblCh2Present"), Red);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(Light("lblCh2Present"), White);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Light("lblCh1Present"), White) << "Ctrl+1 is not the present key";
    auto* present = Find("cmdSignalPresent");
    // A tool-tip event at a point inside the button makes Qt show the button's tool tip, which
    // names the present key.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), present->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(present, &hover);
    EXPECT_EQ(QToolTip::text(), "Hold down for signal (or hold the 1 key)");
    QToolTip::hideText();
    QString shown;
    // The steps run inside the About dialog's modal loop, so the light is read while the dialog is
    // up, after pressing 1 there.
    OnNextModalDialog([&](QDialog& About) {
        QTest::keyClick(&About, Qt::Key_1);
        shown = Light("lblCh1Present").name();
        About.reject();
    });
    // Opens the About dialog modally; trigger returns once the queued steps reject it.
    Find<QAction>("mnuHelpAbout")->trigger();
    EXPECT_EQ(shown, White.name()) << "a dialog over the console takes its keys";
}

// The same-ear warning opens on a key press, and the key's release goes to the box. The console
// must still present at the next press rather than take it as a repeat of a key still held.
TEST_F(MainWindowTest, AKeyHeldWhenTheSameEarWarningOpensPresentsAtItsNextPress) {
    RealMessageBoxes boxes(ui);
    ShowActive(window);
    // Channel 2 on its first ear option with continuous masking on is the setup that raises the
    // same-ear warning.
    Find<QAbstractButton>("optCh2Ear_0")->click();
    Find<QAbstractButton>("chkCh2Continuous")->click();
    QWidget* spinner = Find("UpDown1");
    spinner->setFocus();
    OnNextModalDialog([](QDialog& Box) {
        QTest::keyRelease(&Box, Qt::Key_1); // the key's release goes to the box
        QTest::keyClick(&Box, Qt::Key_Return);
    });
    // Opens the warning, whose queued steps release 1 and close it with Return; nothing presents.
    QTest::keyPress(spinner, Qt::Key_1);
    EXPECT_EQ(Light("lblCh1Present"), WindowBackground());

    QueueDraws();
    QTest::keyPress(spinner, Qt::Key_1);
    EXPECT_EQ(Light("lblCh1Present"), Red);
    QTest::keyRelease(spinner, Qt::Key_1);
    EXPECT_EQ(Light("lblCh1Present"), White);
}

// Alt and a menu's letter, then an item's letter, reach every item: no two items of a menu share
// their access key.
TEST_F(MainWindowTest, EveryMenuItemHasAnAccessKeyOfItsOwn) {
    // Each menu is checked on its own, since two menus may use the same letter. The letter after
    // the first '&' is the access key, compared in lower case; separators, items without '&' and
    // items ending in '&' are skipped.
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        std::map<QChar, QString> taken;
        for (const QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype at = text.indexOf('&');
            if (action->isSeparator() || at < 0 || at + 1 >= text.size()) {
                continue;
            }
            const QChar key = text.at(at + 1).toLower();
            // gtest builds the message only when the check fails, so taken[key] reads an existing
            // entry and never inserts a new one.
            EXPECT_FALSE(taken.contains(key))
                << menu->title().toStdString() << ": " << text.toStdString() << " and "
                << taken[key].toStdString();
            // emplace keeps the first item's text if a letter repeats, so any later failure names
            // the first item with that letter.
            taken.emplace(key, text);
        }
    }
}

// Reads the KeysList label of the keys dialog and checks that each phrase appears somewhere in its
// text, in any order.
TEST_F(MainWindowTest, HelpKeysListsThePresentKeysAndTheShortcuts) {
    QString keys;
    OnNextModalDialog([&](QDialog& Dialog) {
        keys = Dialog.findChild<QLabel*>("KeysList")->text();
        Dialog.reject();
    });
    Find<QAction>("mnuHelpKeys")->trigger();
    for (const char* listed : {"Hold 1", "Present channel 1 while held", "Hold 2", "Ctrl+T",
                               "Store", "Ctrl+Shift+T", "No response", "Tab"}) {
        EXPECT_TRUE(keys.contains(listed)) << listed;
    }
}

// With the scripted interface the warning returns at once. The press then lights nothing, and
// Pending at zero shows the one expected box was raised.
TEST_F(MainWindowTest, SameEarWarningStopsOnePressOfTheRealButtons) {
    Find<QAbstractButton>("optCh2Ear_0")->click();
    Find<QAbstractButton>("chkCh2Continuous")->click();
    // Continuous masking lights channel 2 blue before any press.
    EXPECT_EQ(Light("lblCh2Present"), QColor(0, 0, 255));
    ui.Expect({.Text = "Warning: stimulus and masker in same ear"});
    QTest::mousePress(Find<QAbstractButton>("cmdSignalPresent"), Qt::LeftButton);
    EXPECT_EQ(Light("lblCh1Present"), WindowBackground());
    EXPECT_EQ(ui.Pending(), 0u);
}

// The warning is a real modal box: it takes the release of the press that opened it, and the
// next press still presents.
TEST_F(MainWindowTest, ThePressAfterARealSameEarWarningPresents) {
    // The program's Qt message boxes replace the scripted ones for this test, and ui comes back
    // when boxes goes out of scope.
    RealMessageBoxes boxes(ui);
    window.show();
    QApplication::setActiveWindow(&window);
    Find<QAbstractButton>("optCh2Ear_0")->click();
    Find<QAbstractButton>("chkCh2Continuous")->click();
    auto* present = Find<QAbstractButton>("cmdSignalPresent");

    QString warning;
    OnNextModalDialog([&](QDialog& Box) {
        warning = qobject_cast<QMessageBox*>(&Box)->text();
        QTest::keyClick(&Box, Qt::Key_Return);
    });
    // The modal warning opens inside mousePress and takes the matching release, so the button must
    // not be left down.
    QTest::mousePress(present, Qt::LeftButton);
    EXPECT_EQ(warning, "Warning: stimulus and masker in same ear");
    EXPECT_EQ(Light("lblCh1Present"), WindowBackground());
    EXPECT_FALSE(present->isDown());

    QueueDraws();
    QTest::mousePress(present, Qt::LeftButton);
    EXPECT_EQ(Light("lblCh1Present"), Red);
    EXPECT_EQ(random.Remaining(), 0u);
    QTest::mouseRelease(present, Qt::LeftButton);
    EXPECT_EQ(Light("lblCh1Present"), White);
}

// A second button on a held button takes no draws beyond the first press's two, and releasing the
// first button keeps the presentation while the second still holds it.
TEST_F(MainWindowTest, ASecondMouseButtonOnAHeldPresentButtonNeitherPressesNorReleases) {
    auto* present = Find<QAbstractButton>("cmdSignalPresent");
    QueueDraws();
    QTest::mousePress(present, Qt::LeftButton);
    QTest::mousePress(present, Qt::RightButton);
    EXPECT_EQ(random.Remaining(), 0u) << "one presentation";
    QTest::mouseRelease(present, Qt::LeftButton);
    EXPECT_EQ(Light("lblCh1Present"), Red) << "the right button still holds it";
    QTest::mouseRelease(present, Qt::RightButton);
    EXPECT_EQ(Light("lblCh1Present"), White);
}

// ReadableTextOn must give a text colour with a ratio of at least 4.5 on each console colour. The
// live channel-2 light is then checked after continuous is switched on, with its text colour read
// from the WindowText role.
TEST_F(MainWindowTest, TextOnEveryLightKeepsAContrastOfAtLeastFourAndAHalf) {
    for (const Rgb colour : {ConsoleColours::Red, ConsoleColours::Green, ConsoleColours::Blue,
                             ConsoleColours::White, ConsoleColours::LightGreen}) {
        const QColor background(colour.Red, colour.Green, colour.Blue);
        EXPECT_GE(ContrastRatio(background, ReadableTextOn(background)), 4.5)
            << background.name().toStdString();
    }
    Find<QAbstractButton>("chkCh2Continuous")->click();
    const QPalette light = Find<QLabel>("lblCh2Present")->palette();
    EXPECT_EQ(light.color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_GE(ContrastRatio(light.color(QPalette::Window), light.color(QPalette::WindowText)), 4.5);
}

// From the 30 dB start, each key moves one 5 dB step: 30, 35, 40, 35, 30, so the page keys step no
// further than the arrows.
TEST_F(MainWindowTest, TheFocusedSpinnerStepsItsDialWithTheArrowAndPageKeys) {
    window.show();
    QApplication::setActiveWindow(&window);
    auto* spinner = Find("UpDown1");
    spinner->setFocus();
    ASSERT_TRUE(spinner->hasFocus());
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Up, "35"}, {Qt::Key_PageUp, "40"}, {Qt::Key_Down, "35"}, {Qt::Key_PageDown, "30"}};
    for (const auto& [key, level] : steps) {
        QTest::keyClick(spinner, key);
        EXPECT_EQ(Find<QLabel>("SignalLevelLabel")->text(), level) << key;
    }
}

// The Tab key visits each channel as its frames read, each spinner once, never a Present button.
TEST_F(MainWindowTest, TheTabKeyFollowsTheFramesOfEachChannel) {
    window.show();
    QApplication::setActiveWindow(&window);
    // Starts at UpDown3 and tabs until focus comes back to it, at most 40 times, recording each
    // stop.
    Find("UpDown3")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        // Back at the start the cycle is closed, so the start is recorded once.
        if (name == visited.front()) {
            break;
        }
        visited << name;
    }
    // An option array is one stop; the arrow keys choose within it.
    visited.replaceInStrings(QRegularExpression("_\\d$"), "");
    // After the suffixes are removed, each option array appears once, in the order of the channel
    // frames.
    const QStringList expected{"UpDown3", "optCh1Transducer", "optCh1Ear", "optCh1Source",
                               "UpDown1", "optCh2Transducer", "optCh2Ear", "optCh2Source",
                               "UpDown2", "chkCh2Continuous"};
    EXPECT_EQ(visited, expected);
}

// What a screen reader says of each control: its caption or tooltip, the dials their value, the
// lights their state.
TEST_F(MainWindowTest, EveryControlHasAnAccessibleNameAndDialsAndLightsSayWhatTheyShow) {
    window.show();
    const auto name = [](QWidget* Widget) {
        return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
    };
    const ControlList controls = window.Model().ListControls();
    for (const ControlEntry& entry : controls.Entries()) {
        const QString control = entry.Index == NoIndex
                                    ? QString::fromUtf8(entry.Name.data(), entry.Name.size())
                                    : ArrayElementName(entry.Name, entry.Index);
        auto* widget = window.findChild<QWidget*>(control);
        // Label controls and hidden ones are skipped; every other visible control with a widget
        // needs a non-empty accessible name.
        if (widget != nullptr && entry.State->Visible && !entry.Name.starts_with("Label")) {
            EXPECT_FALSE(name(widget).isEmpty()) << control.toStdString();
        }
    }
    EXPECT_EQ(name(Find("SignalLevelLabel")), "Channel 1 level 30 dB");
    EXPECT_EQ(name(Find("UpDown2")), "Channel 2 level 0 dB");
    EXPECT_EQ(name(Find("lblTone1Frequency")), "Tone frequency 1000 Hz");
    EXPECT_EQ(name(Find("optCh1Ear_1")), "Right");
    EXPECT_EQ(name(Find("cmdSignalPresent")), "Present");
    EXPECT_EQ(name(Find("lblCh1Present")), "Ch 1 indicator: off");

    // The spinner's step button is found by its object name "up"; one click raises channel 1 from
    // 30 to 35 dB, and both the level label and the spinner name the new level.
    QTest::mouseClick(Find("UpDown1")->findChild<QAbstractButton*>("up"), Qt::LeftButton);
    EXPECT_EQ(name(Find("SignalLevelLabel")), "Channel 1 level 35 dB");
    EXPECT_EQ(name(Find("UpDown1")), "Channel 1 level 35 dB");
    QueueDraws();
    QTest::mousePress(Find("cmdSignalPresent"), Qt::LeftButton);
    EXPECT_EQ(name(Find("lblCh1Present")), "Ch 1 indicator: presenting");
    QTest::mouseRelease(Find("cmdSignalPresent"), Qt::LeftButton);
    EXPECT_EQ(name(Find("lblCh1Present")), "Ch 1 indicator: off");
    Find<QAbstractButton>("chkCh2Continuous")->click();
    EXPECT_EQ(name(Find("lblCh2Present")), "Ch 2 indicator: continuous noise");
}

// The linked-frequencies item is hidden until the advanced layout shows it, checked. One step of
// the tone dial then moves the noise dial too: 1000 Hz up one step gives 2000 on both.
TEST_F(MainWindowTest, AdvancedLayoutShowsTheNoiseDialAndStepsBothLinkedDials) {
    auto* advanced = Find<QAction>("mnuOptionsAdvanced");
    auto* linked = Find<QAction>("mnuFrequenciesLinked");
    // isVisibleTo the window tests the frame's own visibility, which works while the window itself
    // is not shown.
    EXPECT_FALSE(Find("NoiseFrame")->isVisibleTo(&window));
    EXPECT_FALSE(linked->isVisible());
    advanced->trigger();
    EXPECT_TRUE(advanced->isChecked());
    EXPECT_TRUE(Find("NoiseFrame")->isVisibleTo(&window));
    EXPECT_TRUE(linked->isVisible());
    EXPECT_TRUE(linked->isChecked());
    EXPECT_EQ(Find<QLabel>("lblCh1Frequency")->text(), "Tone");

    QTest::mouseClick(Find("UpDown3")->findChild<QAbstractButton*>("up"), Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>("lblTone1Frequency")->text(), "2000");
    EXPECT_EQ(Find<QLabel>("lblNoiseFrequency")->text(), "2000");
}

// The default step is 5 dB, so 30 becomes 35; after choosing 1 dB steps the same button gives 36.
TEST_F(MainWindowTest, LevelSpinnerStepsAndOneDecibelMenuChangesTheStep) {
    auto* up = Find("UpDown1")->findChild<QAbstractButton*>("up");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>("SignalLevelLabel")->text(), "35");
    Find<QAction>("mnu1dBsteps")->trigger();
    EXPECT_TRUE(Find<QAction>("mnu1dBsteps")->isChecked());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>("SignalLevelLabel")->text(), "36");
}

// The window is shown first so its height is a real layout height. It grows when the status line
// is switched on and returns to the same height when it is switched off.
TEST_F(MainWindowTest, StatusLineFollowsThePatientAfterTheEditorAndTheWindowGrows) {
    window.show();
    const int height = window.height();
    // services.PatientEditor changes the current patient in place of the editor dialog.
    services.PatientEditor = [](Patient& Current) {
        Current.SetShowStatus(true);
        Current.SetPatientName("Mrs Example");
    };
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_TRUE(Find("StatusLabel")->isVisible());
    EXPECT_GT(window.height(), height);
    EXPECT_EQ(window.windowTitle(), "Mrs Example");

    services.PatientEditor = [](Patient& Current) { Current.SetShowStatus(false); };
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_FALSE(Find("StatusLabel")->isVisible());
    EXPECT_EQ(window.height(), height);
}

// A 4096-byte file of varying bytes is chosen through the real file dialog. The scripted warning
// names that file and the database still in use, and the model's database path stays unchanged.
TEST_F(MainWindowTest, FileOpenRefusesAFileOfRandomBytesAndTheEditorStaysOnTheCurrentFile) {
    ShowActive(window);
    const std::string random = (std::filesystem::path(services.ProgramDirectory()) / "x.dat").string();
    std::vector<std::byte> bytes(4096);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Multiplying the index and keeping its higher bits gives bytes that differ from one
        // position to the next and are the same on every run.
        bytes[i] = static_cast<std::byte>((i * 2654435761u) >> 13);
    }
    TempDirectory::WriteBytes(random, bytes);
    OnNextModalDialog([&](QDialog& Dialog) {
        // dynamic_cast to a reference throws if the dialog that opened is not a file dialog.
        auto& files = dynamic_cast<QFileDialog&>(Dialog);
        files.selectFile(QString::fromStdString(random));
        static_cast<QDialog&>(files).accept();
    });
    ui.ExpectWarning("The file " + random +
                     " cannot be opened as a patient database: it is not an Orvik patient "
                     "database. The current database is still " + services.DatabaseFile() + ".");
    Find<QAction>("mnuFileOPen")->trigger();
    EXPECT_EQ(window.Model().DatabasePath(), services.DatabaseFile());

    std::string edited;
    // With the hook cleared, the real editor dialog opens, and the queued steps read its patient
    // list.
    services.PatientEditor = {};
    OnNextModalDialog([&](QDialog& Dialog) {
        edited = Dialog.findChild<QComboBox*>("PatientList")->currentText().toStdString();
        Dialog.reject();
    });
    Find<QAction>("mnuEditPatients")->trigger();
    EXPECT_EQ(edited, "Default patient") << "the editor reads the current file, without errors";
}

// The version macro is a string literal that the compiler joins to "Version ". The System Info
// button raises one scripted box, and Pending at zero shows it was raised.
TEST(AboutDialog, ShowsTitleAndVersionAndExplainsTheMissingSystemTool) {
    ScriptedUserInterface ui;
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About Orvik");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "Version " ORVIK_VERSION);
    ui.Expect({.Text = "System Information Is Unavailable At This Time"});
    about.findChild<QAbstractButton*>("cmdSysInfo")->click();
    EXPECT_EQ(ui.Pending(), 0u);
}

} // namespace
