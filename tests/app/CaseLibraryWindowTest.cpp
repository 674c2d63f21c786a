// File, Open case library through the window: the editor on the library, and Copy to.
#include "ModalDialogs.h"
#include "TestConsoleServices.h"
#include "WindowLookup.h"
#include "app/shell/MainWindow.h"
#include "database/DatabaseAccess.h"
#include "database/PatientRecord.h"
#include "support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Suffix that both the main window's title and the editor's title carry while the library is the
// open database.
constexpr char LibraryTitle[] = " (case library, read-only)";

// A library case the tutor protected, with every field set.
Patient LibraryCase() {
    Patient patient;
    patient.SetPatientName("Library case");
    patient.SetComments("Conductive loss on the left.");
    patient.SetDifficultyLevel(1);
    // The case is protected by the check number "TUTOR"; the copy must still accept "TUTOR" as its
    // password.
    patient.SetProtected(true);
    patient.SetCheckNumber("TUTOR");
    patient.SetLabsThreshSignal(2, 45);
    patient.SetRabsThreshSignal(5, 70);
    return patient;
}

class CaseLibraryWindowTest : public ::testing::Test {
protected:
    // The body runs after every member, the window included, has been built. The file ends up with
    // an index and two cases, the protected one second, so one Down key from "First case" reaches
    // it.
    CaseLibraryWindowTest() {
        Patient first;
        first.SetPatientName("First case");
        first.WriteFileIndex(library);
        first.AddPatientToFile(library);
        LibraryCase().AddPatientToFile(library);
    }

    template <typename Widget = QWidget>
    static Widget* Find(const QObject& Window, const char* Name) {
        return FindNamed<Widget>(Window, Name);
    }

    ScriptedUserInterface ui;
    // Members are built in declaration order, and library takes its path from services, so
    // services must stay declared above it.
    TestConsoleServices services;
    // Where the build puts the library: beside the program.
    std::string library = services.ProgramDirectory() + "/OrvikCases.dat";
    MainWindow window{services};
    // Holds the copy's target, away from the program directory, so the library file is never the
    // destination.
    TempDirectory own;
};

TEST_F(CaseLibraryWindowTest, TheLibraryOpensReadOnlyAndAPatientIsCopiedToANewDatabase) {
    ShowActive(window);
    // Taken before anything runs and compared at the end, to show that neither opening nor copying
    // wrote to the library.
    const std::vector<std::byte> before = TempDirectory::ReadBytes(library);
    auto* open = Find<QAction>(window, "mnuFileOPen");
    auto* openLibrary = Find<QAction>(window, "mnuFileOpenCaseLibrary");
    const QList<QAction*> file = Find<QMenu>(window, "mnuFile")->actions();
    // If either action were missing, indexOf would give -1 and the comparison would fail.
    EXPECT_EQ(file.indexOf(openLibrary), file.indexOf(open) + 1) << "right after Open";

    openLibrary->trigger();
    // The window keeps the current patient's name and adds the read-only suffix.
    EXPECT_EQ(window.Model().Access(), DatabaseAccess::ReadOnly);
    EXPECT_EQ(window.windowTitle(), QString("Default patient") + LibraryTitle);

    const std::string copy = own.File("my cases.dat");
    // Registered before mnuEditPatients is triggered below; it runs once the editor goes modal.
    OnNextModalDialog([&](QDialog& Editor) {
        EXPECT_EQ(Editor.windowTitle(), QString("Patients") + LibraryTitle);
        // Every button that would write to the database is disabled and gives the same reason in
        // its tooltip.
        for (const char* writes : {"cmdSavePatient", "cmdDeletePatient", "cmdUnDeletePatient"}) {
            auto* button = Find<QAbstractButton>(Editor, writes);
            EXPECT_FALSE(button->isEnabled()) << writes;
            EXPECT_EQ(button->toolTip(), ReadOnlyDatabaseReason) << writes;
        }
        // The tutor picks the protected case with the keyboard; locked, it is copied all the same.
        auto* list = Find<QComboBox>(Editor, "PatientList");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentText(), "Library case");
        auto* copyTo = Find<QAbstractButton>(Editor, "cmdCopyTo");
        EXPECT_EQ(copyTo->text(), "Cop&y to\u2026");
        // Copy to stays enabled on a protected case in a read-only database, because it writes
        // only to the chosen file.
        ASSERT_TRUE(copyTo->isEnabled());

        // Handles the save dialog that the Copy to click opens, inside the editor's own handler.
        OnNextModalDialog([&](QDialog& Dialog) {
            auto& files = dynamic_cast<QFileDialog&>(Dialog);
            EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(files.testOption(QFileDialog::DontConfirmOverwrite)) << "it adds";
            EXPECT_EQ(files.selectedFiles().value(0).toStdString(), services.DatabaseFile())
                << "the database the library was opened from";
            files.selectFile(QString::fromStdString(copy));
            static_cast<QDialog&>(files).accept();
        });
        // The information message must name the case in curly quotes and give the full target
        // path.
        ui.Expect({.Text = "\u201cLibrary case\u201d has been copied to " + copy + ".",
                   .Style = Ui::StyleInformationOk});
        QTest::mouseClick(copyTo, Qt::LeftButton);
        QTest::mouseClick(Find<QAbstractButton>(Editor, "cmdOK"), Qt::LeftButton);
    });
    Find<QAction>(window, "mnuEditPatients")->trigger();

    // OK hands the chosen case to the window, so its title now names the library case.
    EXPECT_EQ(window.windowTitle(), QString("Library case") + LibraryTitle);
    EXPECT_EQ(TempDirectory::ReadBytes(library), before);
    Patient copied;
    // The target is a new file, so it must hold exactly the one copied case.
    ASSERT_EQ(copied.GetNumberOfPatients(copy), 1);
    ASSERT_EQ(copied.ReadPatientFromFile(copy, 1), 0);
    EXPECT_EQ(copied.GetPatientName(), LibraryCase().GetPatientName());
    EXPECT_TRUE(copied.GetProtected());
    EXPECT_TRUE(copied.ValidPassword("TUTOR"));
    EXPECT_EQ(copied.GetComments(), "Conductive loss on the left.");
    // Comparing the encoded records covers every stored parameter, thresholds included, not only
    // the fields checked above.
    EXPECT_EQ(PatientRecord::Encode(copied, 4), PatientRecord::Encode(LibraryCase(), 4))
        << "every parameter as stored";
}

} // namespace
