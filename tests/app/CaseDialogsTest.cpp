// The case dialogs through real widgets: a new patient typed into the audiogram table and saved,
// and random cases drawn by their seeds.
#include "SessionWindowTest.h"
#include "analysis/Expected.h"
#include "app/editor/PatientEditorDialog.h"
#include "app/session/ReviewWindow.h"
#include "app/session/SessionController.h"
#include "database/DatabaseAccess.h"
#include "database/DatabaseFormat.h"
#include "database/PatientRecord.h"
#include "session/SessionLog.h"

#include <QComboBox>
#include <QListWidget>
#include <QSet>

namespace {

using Expected::Transducer;

// Session-window fixture for the patient and case dialogs. Each modal dialog is handled by a
// function registered through OnNextModalDialog before the command that opens it.
class CaseDialogsTest : public SessionTest {
protected:
    // Types Text into a box as the user does: a click into it, Ctrl+A, the keys.
    static void TypeInto(QDialog& Dialog, const QString& Box, const QString& Text) {
        auto* box = FindNamed<QLineEdit>(Dialog, Box);
        QTest::mouseClick(box, Qt::LeftButton);
        // Ctrl+A selects whatever the box holds, so the keys replace it instead of being added to
        // it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, Text);
    }
    // Returns the rows of the dialog's problem list, top to bottom; an empty list gives an empty
    // QStringList.
    static QStringList Problems(QDialog& Dialog) {
        QStringList lines;
        auto* list = FindNamed<QListWidget>(Dialog, "ProblemList");
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text();
        }
        return lines;
    }

    // The patient Practice, Random case makes current with Seed typed over the one offered.
    std::vector<std::byte> RandomCase(const QString& Seed) {
        // The handler is registered before the command because the modal dialog blocks until it is
        // closed.
        OnNextModalDialog([&](QDialog& Dialog) {
            auto* seed = FindNamed<QLineEdit>(Dialog, "txtSeed");
            EXPECT_FALSE(seed->text().isEmpty()) << "a seed is offered";
            TypeInto(Dialog, "txtSeed", Seed);
            QTest::keyClick(seed, Qt::Key_Return); // OK is the default button
        });
        Trigger("mnuPracticeRandomCase");
        // Encoding the current patient in the current format gives bytes that two draws can be
        // compared on.
        return PatientRecord::Encode(window.Model().CurrentPatient(),
                                     DatabaseFormat::CurrentVersion);
    }
};

TEST_F(CaseDialogsTest, ANewPatientFromTypedThresholdsIsSavedAsTyped) {
    OnNextModalDialog([&](QDialog& Dialog) {
        TypeInto(Dialog, "txtRightAir_3", "60");  // 2000 Hz
        // 70 dB bone against 60 dB air at 2000 Hz is refused: it is listed as a problem and
        // disables Save.
        TypeInto(Dialog, "txtRightBone_3", "70"); // above air: refused
        auto* save = FindNamed<QAbstractButton>(Dialog, "cmdSave");
        EXPECT_TRUE(Problems(Dialog).contains(
            "Right bone, 2000 Hz: the bone threshold lies above the air threshold"));
        EXPECT_FALSE(save->isEnabled());
        SaveSnapshot(Dialog, "audiogram-entry-refused");

        // Lowering bone to 20 dB clears the problem. The name is needed too before the list is
        // empty and Save is enabled.
        TypeInto(Dialog, "txtRightBone_3", "20");
        TypeInto(Dialog, "txtLeftAir_5", "45"); // 4000 Hz
        TypeInto(Dialog, "txtName", "Mr Gap");
        EXPECT_EQ(Problems(Dialog), QStringList());
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(FindNamed<QLabel>(Dialog, "lblStatus")->text(),
                  "\"Mr Gap\" is saved as a new patient.");
        QTest::keyClick(&Dialog, Qt::Key_Escape);
    });
    Trigger("mnuEditNewFromAudiogram");

    Patient read;
    // The default patient and the exam patient come first, so the new patient is the third record.
    ASSERT_EQ(read.GetNumberOfPatients(services.DatabaseFile()), 3) << "default, exam, new";
    ASSERT_EQ(read.ReadPatientFromFile(services.DatabaseFile(), 3), 0);
    // Only the first seven characters are compared: the typed name and the space that follows it
    // in the stored name.
    EXPECT_EQ(read.GetPatientName().substr(0, 7), "Mr Gap ");
    const auto threshold = [&](Ear Side, Transducer Kind, std::int16_t Frequency) {
        return Expected::EarThreshold(read, Side, Kind, Frequency, 5);
    };
    EXPECT_EQ(threshold(Ear::Right, Transducer::Earphone, 2000), 60);
    EXPECT_EQ(threshold(Ear::Right, Transducer::Bone, 2000), 20);
    EXPECT_EQ(threshold(Ear::Left, Transducer::Earphone, 4000), 45);
    // Left bone at 4000 Hz was left empty, so it takes the 45 dB typed for air there.
    EXPECT_EQ(threshold(Ear::Left, Transducer::Bone, 4000), 45) << "bone as air";
    EXPECT_EQ(threshold(Ear::Right, Transducer::Earphone, 1000), 10) << "normal elsewhere";
}

// The keyboard alone: Tab reaches every control, the mnemonics the boxes, Escape closes.
TEST_F(CaseDialogsTest, TheNewPatientDialogAnswersTheKeyboard) {
    OnNextModalDialog([&](QDialog& Dialog) {
        // The dialog is made active so that focus and Alt mnemonics work inside it.
        QApplication::setActiveWindow(&Dialog);
        const std::pair<Qt::Key, const char*> mnemonics[] = {{Qt::Key_T, "txtRightAir_0"},
                                                             {Qt::Key_N, "txtName"},
                                                             {Qt::Key_D, "DifficultyList"},
                                                             {Qt::Key_E, "txtSeed"}};
        for (const auto& [key, control] : mnemonics) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), control);
        }
        TypeInto(Dialog, "txtName", "Mr Keys"); // Save takes the focus once it is enabled
        QSet<QString> reached;
        // Sixty Tab presses are counted on to go round every control at least once; each focused
        // control's name is recorded.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.insert(QApplication::focusWidget()->objectName());
        }
        for (const char* control :
             {"optEar_1", "optConduction_0", "txtRightAir_0", "txtLeftBone_7", "ProblemList",
              "txtName", "DifficultyList", "txtSeed", "cmdSave", "cmdClose"}) {
            EXPECT_TRUE(reached.contains(control)) << control;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(Dialog.isVisible());
    });
    Trigger("mnuEditNewFromAudiogram");
}

TEST_F(CaseDialogsTest, ARandomCaseIsTheSameForTheSameSeedAndBecomesCurrent) {
    const std::vector<std::byte> first = RandomCase("4711");
    // The window title carries the seed, so the case can be drawn again.
    EXPECT_EQ(window.windowTitle(), "Random case 4711") << "the seed stays in sight";
    const auto& log = window.Sessions().Log().Entries();
    ASSERT_FALSE(log.empty());
    // The log's last entry must be a patient change naming the random case.
    const auto* change = std::get_if<LogEntries::PatientChange>(&log.back().What);
    ASSERT_NE(change, nullptr) << "the log hears of the new patient";
    EXPECT_EQ(change->Name, "Random case 4711");

    // The same seed must give identical encoded bytes, and a neighbouring seed different ones.
    EXPECT_EQ(RandomCase("4711"), first);
    EXPECT_NE(RandomCase("4712"), first);
}

// The editor's "From audiogram..." adds to the editor's file and shows the patient it added.
// A random case lies in no database: the review of the running session checks against the
// console's patient all the same.
TEST_F(CaseDialogsTest, TheRunningSessionOfARandomCaseIsReviewedAndChecked) {
    // A random case with one point stored; the review of the running session must grade that one
    // point.
    RandomCase("4711");
    PresentSignal();
    Click("cmdAudiogramStore");
    Trigger("mnuViewReview");
    auto* review = window.findChild<ReviewWindow*>("ReviewWindow");
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->Session().PatientName, "Random case 4711");
    ASSERT_TRUE(review->Check());
    EXPECT_EQ(review->Check()->Points.size(), 1u);
    review->close();
}

TEST_F(CaseDialogsTest, ThePatientEditorShowsThePatientItsAudiogramDialogAdded) {
    OnNextModalDialog([&](QDialog& Editor) {
        // The inner handler is registered before the editor's button opens the entry dialog. It
        // saves a new patient with a 55 dB left-air threshold at 4000 Hz and closes.
        OnNextModalDialog([&](QDialog& Entry) {
            TypeInto(Entry, "txtName", "Mrs Notch");
            TypeInto(Entry, "txtLeftAir_5", "55");
            QTest::mouseClick(FindNamed<QAbstractButton>(Entry, "cmdSave"), Qt::LeftButton);
            QTest::mouseClick(FindNamed<QAbstractButton>(Entry, "cmdClose"), Qt::LeftButton);
        });
        QTest::mouseClick(FindNamed<QAbstractButton>(Editor, "cmdFromAudiogram"), Qt::LeftButton);
        EXPECT_EQ(FindNamed<QComboBox>(Editor, "PatientList")->currentText(), "Mrs Notch");
        // dynamic_cast on a reference throws if the dialog is not a PatientEditorDialog.
        const frmPatient& editor = dynamic_cast<PatientEditorDialog&>(Editor).Model();
        EXPECT_TRUE(editor.Editable()) << "its values shown";
        EXPECT_EQ(Expected::EarThreshold(editor.EditorPatient(), Ear::Left, Transducer::Earphone,
                                         4000, 5),
                  55);
        QTest::keyClick(&Editor, Qt::Key_Escape);
    });
    Trigger("mnuEditPatients");
}

TEST_F(CaseDialogsTest, NoNewPatientIsAddedToTheReadOnlyCaseLibrary) {
    // A case library with an index and one patient is written into the program directory, and
    // opening it gives read-only access.
    const std::string library = services.ProgramDirectory() + "/OrvikCases.dat";
    Patient libraryCase;
    libraryCase.WriteFileIndex(library);
    libraryCase.AddPatientToFile(library);
    Trigger("mnuFileOpenCaseLibrary");
    ASSERT_EQ(window.Model().Access(), DatabaseAccess::ReadOnly);
    // Adding a patient needs a writable database, so that command is disabled. A random case is
    // added to no database, so it stays enabled.
    EXPECT_FALSE(Find<QAction>("mnuEditNewFromAudiogram")->isEnabled());
    EXPECT_TRUE(Find<QAction>("mnuPracticeRandomCase")->isEnabled());
    OnNextModalDialog([&](QDialog& Editor) {
        auto* fromAudiogram = FindNamed<QAbstractButton>(Editor, "cmdFromAudiogram");
        EXPECT_FALSE(fromAudiogram->isEnabled());
        EXPECT_EQ(fromAudiogram->toolTip(), ReadOnlyDatabaseReason);
        QTest::keyClick(&Editor, Qt::Key_Escape);
    });
    Trigger("mnuEditPatients");
}

// Both case commands are enabled before the exam and disabled once the exam has started.
TEST_F(CaseDialogsTest, TheCaseCommandsAreClosedDuringAnExam) {
    for (const char* command : {"mnuEditNewFromAudiogram", "mnuPracticeRandomCase"}) {
        EXPECT_TRUE(Find<QAction>(command)->isEnabled()) << command;
    }
    ChooseExamNext("EX5");
    Trigger("mnuFileStartExam");
    ASSERT_TRUE(window.Sessions().InExam());
    for (const char* command : {"mnuEditNewFromAudiogram", "mnuPracticeRandomCase"}) {
        EXPECT_FALSE(Find<QAction>(command)->isEnabled()) << command;
    }
}

} // namespace
