// An exam set through the real windows: opened, its patients taken one after the other and
// handed in as one session each, by the trainee or when the time is up.
#include "SessionWindowTest.h"
#include "app/session/ReviewWindow.h"
#include "app/session/SessionController.h"
#include "audiogram/AudiogramCheck.h"
#include "classroom/ExamSetJson.h"
#include "classroom/Gradebook.h"
#include "session/DatabasePatients.h"
#include "session/SessionFile.h"

#include <QInputDialog>
#include <QLabel>

#include <fstream>

namespace {

// The helpers queue every expected message with ui.Expect before the action that shows it, and
// OpenExamSet always expects patient 1's message, since MakeExamSet gives patient 1 the Air task.
class ExamSetTest : public SessionTest {
protected:
    // An exam set of three patients of a database beside it, handed in to HandIn.
    QString MakeExamSet(std::optional<int> Minutes, std::optional<std::string> HandIn) {
        const std::filesystem::path folder = examFolder.Path();
        const std::string database = (folder / "class.dat").string();
        EXPECT_EQ(Patient().WriteFileIndex(database), 0);
        // The fields are title, code, minutes and hand-in folder. The tests expect a relative
        // folder to resolve beside the set file, and no folder to mean the set's own folder.
        Classroom::ExamSet set{"Week 3", "W3", Minutes, HandIn, {}};
        // Patient k gets asks[k]; these decide the progress texts "Air conduction only.", "Air and
        // bone conduction." and so on.
        const Classroom::Asks asks[] = {Classroom::Asks::Air, Classroom::Asks::AirAndBone,
                                        Classroom::Asks::Masking};
        for (std::size_t k = 0; k < Names.size(); ++k) {
            Patient patient;
            patient.SetPatientName(Names[k]);
            // Check numbers 1 to 3 match the DatabaseEntry below and the DatabasePatients::Find
            // lookups in the first test.
            patient.SetCheckNumberDirect(static_cast<std::int32_t>(k + 1));
            EXPECT_EQ(patient.AddPatientToFile(database), 0);
            set.Patients.push_back(
                {Classroom::DatabaseEntry{"class.dat", Names[k], static_cast<std::int32_t>(k + 1)},
                 asks[k]});
        }
        const std::filesystem::path file = folder / "week3.orvikexam";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(file) << Classroom::WriteExamSet(set);
        return QString::fromStdString(file.string());
    }

    // File -> Open exam set..., the file chosen and the trainee's name typed over the last one.
    void OpenExamSet(const QString& File, const QString& Trainee) {
        // The input-dialog handler is registered inside the file-dialog handler, so it waits for
        // the name prompt that only appears after the file is chosen.
        OnNextModalDialog([=](QDialog& Dialog) {
            auto& files = dynamic_cast<QFileDialog&>(Dialog);
            files.selectFile(File);
            OnNextModalDialog([=](QDialog& Asked) {
                auto& name = dynamic_cast<QInputDialog&>(Asked);
                EXPECT_EQ(name.objectName(), "ExamSetTrainee");
                EXPECT_EQ(name.windowTitle(), "Week 3");
                auto* text = name.findChild<QLineEdit*>();
                text->selectAll();
                QTest::keyClicks(text, Trainee);
                QTest::keyClick(text, Qt::Key_Return);
            });
            // Accepting the file dialog lets the menu handler go on to ask for the trainee's name.
            static_cast<QDialog&>(files).accept();
        });
        // This is queued before the trigger, because the start message is shown while the menu
        // action runs.
        ExpectStart(1, "Air conduction only.");
        Trigger("mnuFileOpenExamSet");
    }

    // For example, ExpectStart(2, "Air and bone conduction.") expects "Week 3: patient 2 of 3. Air
    // and bone conduction.".
    void ExpectStart(int Patient, const std::string& Asks) {
        ui.Expect({.Text = "Week 3: patient " + std::to_string(Patient) + " of 3. " + Asks,
                   .Style = Ui::StyleInformationOk});
    }
    // Each file is named trainee-patient-code, with the trainee fixed to Kari, as OpenExamSet is
    // always called with that name.
    void ExpectHandedIn(const std::filesystem::path& Folder) {
        std::string text = "The exam set was handed in to " + Folder.string() + ":";
        for (const char* name : Names) {
            text += std::string("\nKari-") + name + "-W3.orviksession";
        }
        ui.Expect({.Text = text, .Style = Ui::StyleInformationOk});
    }

    // The sessions handed in to Folder, in the order of the patients.
    std::vector<SessionRecord> HandedIn(const std::filesystem::path& Folder) const {
        std::vector<SessionRecord> sessions;
        for (const char* name : Names) {
            const std::filesystem::path file =
                Folder / (std::string("Kari-") + name + "-W3.orviksession");
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
            if (std::filesystem::exists(file)) {
                sessions.push_back(SessionFile::Open(file.string()));
            }
        }
        return sessions;
    }

    std::string Progress() { return Find<QLabel>("ExamSetProgress")->text().toStdString(); }

    // This order sets the patients' order in the set, their check numbers and their hand-in file
    // names.
    static constexpr std::array<const char*, 3> Names{"Anna", "Bert", "Carl"};
    TempDirectory examFolder;
};

TEST_F(ExamSetTest, ThreePatientsTakenInOrderAndHandedInOneSessionEach) {
    const std::filesystem::path handIns = examFolder.Path() / "hand-ins";
    // The set names "hand-ins", and the folder is created here for the hand-in to write into.
    std::filesystem::create_directory(handIns);
    OpenExamSet(MakeExamSet(std::nullopt, "hand-ins"), "Kari");
    ASSERT_TRUE(window.Sessions().InExam());
    EXPECT_EQ(Progress(), "Week 3: patient 1 of 3. Air conduction only.");
    EXPECT_FALSE(Find<QAction>("mnuFileOpenExamSet")->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuFileStartExam")->isEnabled());
    EXPECT_EQ(window.Sessions().Record().PatientName, "Anna");
    EXPECT_EQ(window.Sessions().Record().Trainee, "Kari");

    PresentSignal();
    // Storing Anna's one presentation gives her session the single audiogram point asserted at the
    // end.
    Click("cmdAudiogramStore");
    ExpectStart(2, "Air and bone conduction.");
    Trigger("mnuFileNextPatient");
    EXPECT_EQ(Progress(), "Week 3: patient 2 of 3. Air and bone conduction.");
    EXPECT_EQ(window.Sessions().Record().PatientName, "Bert");
    EXPECT_TRUE(window.Sessions().Record().Audiogram.Points().empty()) << "a fresh audiogram";
    // Bert's presentation is not stored, so his session has a log but no points are expected.
    PresentSignal();

    ExpectStart(3, "Air and bone, with masking where needed.");
    Trigger("mnuFileNextPatient");
    // Carl is left untouched, so his session is handed in with an empty audiogram.
    EXPECT_FALSE(Find<QAction>("mnuFileNextPatient")->isEnabled()) << "the last patient";

    ExpectHandedIn(handIns);
    // On the last patient, Hand in asks no question and only the hand-in message is expected.
    Trigger("mnuFileHandIn");
    EXPECT_FALSE(window.Sessions().InExam());
    EXPECT_TRUE(Find<QAction>("mnuFileOpenExamSet")->isEnabled());
    const std::vector<SessionRecord> sessions = HandedIn(handIns);
    ASSERT_EQ(sessions.size(), 3u);
    for (std::size_t k = 0; k < sessions.size(); ++k) {
        EXPECT_EQ(sessions[k].Mode, SessionMode::Exam);
        EXPECT_EQ(sessions[k].ExamCode, "W3");
        EXPECT_EQ(sessions[k].Trainee, "Kari");
        EXPECT_EQ(sessions[k].PatientName, Names[k]);
    }
    EXPECT_EQ(sessions[0].Audiogram.Points().size(), 1u);
    EXPECT_FALSE(sessions[1].Log.empty());
    EXPECT_TRUE(sessions[2].Audiogram.Points().empty());

    // The tutor's gradebook of the hand-in folder: a row a patient, marked as the review marks.
    Gradebook book(examFolder.Path() / "class.dat");
    // Grade reads every session in the folder; rows are expected in the patients' order.
    book.Grade(handIns);
    ASSERT_EQ(book.Rows().size(), 3u);
    for (std::size_t k = 0; k < sessions.size(); ++k) {
        const GradeRow& row = book.Rows()[k];
        // When a row is not graded, Unreadable holds the reason, which is printed on failure.
        ASSERT_TRUE(row.Graded()) << row.Unreadable;
        EXPECT_EQ(row.Trainee, "Kari");
        EXPECT_EQ(row.Patient, Names[k]);
        // The review of the hand-in, with its patient from the exam's database as the gradebook
        // window opens it.
        ReviewWindow* review = window.Sessions().Review(
            sessions[k], DatabasePatients::Find((examFolder.Path() / "class.dat").string(),
                                                Names[k], static_cast<std::int32_t>(k + 1)));
        // The gradebook row's Missing count and Accuracy must equal what this review's check
        // computes.
        ASSERT_TRUE(review->Check());
        const AudiogramCheck::Result& check = *review->Check();
        EXPECT_EQ(row.Missing, static_cast<int>(check.Missing.size()));
        EXPECT_EQ(row.Accuracy, AudiogramCheck::Accuracy(check));
        review->close();
    }
}

// Hand in before the last patient asks first: Go on keeps the exam, Hand in ends it.
TEST_F(ExamSetTest, HandingInBeforeTheLastPatientAsksFirst) {
    // No hand-in folder is given, so the sessions go to the set's own folder.
    OpenExamSet(MakeExamSet(std::nullopt, std::nullopt), "Kari");
    const std::string question = "You are on patient 1 of 3. Hand in the exam set now? The "
                                 "patients after this one are handed in untested.";
    // Choice picks the answer given; Answers lists the buttons the question must offer.
    ui.Expect({.Text = question, .Choice = "Go on", .Answers = {"Hand in", "Go on"}});
    Trigger("mnuFileHandIn");
    EXPECT_TRUE(window.Sessions().InExam());
    for (const auto& entry : std::filesystem::directory_iterator(examFolder.Path())) {
        EXPECT_NE(entry.path().extension(), ".orviksession") << "nothing handed in yet";
    }

    // Answering Hand in on patient 1 still writes all three sessions, with the later ones
    // untested.
    ui.Expect({.Text = question, .Choice = "Hand in"});
    ExpectHandedIn(examFolder.Path());
    Trigger("mnuFileHandIn");
    EXPECT_FALSE(window.Sessions().InExam());
    EXPECT_EQ(HandedIn(examFolder.Path()).size(), 3u);
}

TEST_F(ExamSetTest, WhenTheTimeIsUpWhatIsThereIsHandedIn) {
    // A one-minute limit shows as "1:00 left" in the progress label.
    OpenExamSet(MakeExamSet(1, std::nullopt), "Kari");
    EXPECT_EQ(Progress(), "Week 3: patient 1 of 3. Air conduction only. 1:00 left");
    PresentSignal();
    // Advancing the services' clock by 60 seconds reaches the limit without real waiting.
    services.Advance(60.0);
    ui.Expect({.Text = "Time is up for the exam set \"Week 3\": what you have done is handed in "
                       "now."});
    ExpectHandedIn(examFolder.Path());
    // The hand-in after the time-up message runs through the event loop, so the test waits up to
    // 10 seconds for the exam to end.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.Sessions().InExam(); }, 10000));
    const std::vector<SessionRecord> sessions = HandedIn(examFolder.Path());
    ASSERT_EQ(sessions.size(), 3u);
    // Anna's presentation before the time ran out is in her handed-in log.
    EXPECT_FALSE(sessions[0].Log.empty());
}

} // namespace
