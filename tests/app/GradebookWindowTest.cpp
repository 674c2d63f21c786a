// The tutor's gradebook through the real window: File, Open hand-ins on a folder of good and bad
// files, the marks against the review's, a double click into the review, and a late hand-in.
#include "app/classroom/GradebookWindow.h"
#include "SessionWindowTest.h"
#include "app/classroom/GradeTableModel.h"
#include "app/session/ReviewWindow.h"
#include "session/SessionFile.h"
#include "support/TextbookPatients.h"
#include "support/TextbookSession.h"

#include <QTableView>
#include <QTableWidget>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A session pairs with the marks computed straight from the textbook run, to compare against what
// the gradebook shows.
struct Graded {
    SessionRecord Session;
    std::optional<int> Accuracy;
    std::optional<int> Procedure;
};

class GradebookWindowTest : public SessionTest {
protected:
    // Both textbook patients are added to the services' database under their textbook names, so
    // the gradebook and the review can find the patient of each hand-in.
    GradebookWindowTest() {
        for (const char* name : {"NormalHearing", "RightConductive40"}) {
            Patient patient = TextbookPatientNamed(name).Tested;
            patient.SetPatientName(name);
            patient.AddPatientToFile(services.DatabaseFile());
        }
    }

    // A textbook trainee's exam on a patient of the database, and the marks a review gives it.
    static Graded HandedIn(const char* Patient, const std::string& Trainee,
                           TextbookTrainee::Slip Slipped = TextbookTrainee::Slip::None) {
        const TextbookPatient& patient = TextbookPatientNamed(Patient);
        // A Slip other than None makes the textbook trainee test with that mistake.
        TextbookSession done(patient.Tested, patient.BetterEar, Slipped);
        // The check number comes from the tested patient, so the hand-in points at the database
        // entry added in the constructor.
        return {{.Mode = SessionMode::Exam,
                 .ExamCode = "EX1",
                 .Trainee = Trainee,
                 .PatientName = Patient,
                 .CheckNumber = done.trainee.Tested().GetCheckNumber(),
                 .Log = done.trainee.log.Entries(),
                 .Audiogram = done.trainee.audiogram,
                 .StengerTests = done.trainee.stengerTests},
                AudiogramCheck::Accuracy(done.check),
                done.report.Procedure};
    }

    // The folder answer is queued before the menu is triggered. EXPECT is used because the helper
    // returns a value, and callers ASSERT on nullptr.
    GradebookWindow* OpenHandIns() {
        OnNextModalDialog([this](QDialog& Dialog) {
            auto& folders = dynamic_cast<QFileDialog&>(Dialog);
            // Hand-ins are opened as a folder, so the dialog must be in directory mode.
            EXPECT_EQ(folders.fileMode(), QFileDialog::Directory);
            folders.selectFile(QString::fromStdString(handIns.Path().string()));
            static_cast<QDialog&>(folders).accept();
        });
        Trigger("mnuFileOpenHandIns");
        auto* gradebook = window.findChild<GradebookWindow*>("GradebookWindow");
        EXPECT_TRUE(gradebook != nullptr && QTest::qWaitForWindowExposed(gradebook));
        return gradebook;
    }

    // Writing in binary puts the text on disk byte for byte.
    void Write(const std::string& Name, const std::string& Text) const {
        std::ofstream(handIns.Path() / Name, std::ios::binary) << Text;
    }
};

// The graded rows as the table shows them, by trainee.
std::map<QString, std::pair<QString, QString>> Marks(QTableView& Table) {
    // The map is keyed by trainee, so rows with the same trainee would collapse into one entry; it
    // reads the view's model, so it follows any filter.
    std::map<QString, std::pair<QString, QString>> marks;
    const QAbstractItemModel& model = *Table.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto cell = [&](int Column) { return model.index(row, Column).data().toString(); };
        marks[cell(GradeTableModel::Trainee)] = {cell(GradeTableModel::Accuracy),
                                                 cell(GradeTableModel::Procedure)};
    }
    return marks;
}

// For example, 87 gives "87%" and no mark gives "-", the texts the table is expected to show.
QString Percent(const std::optional<int>& Mark) {
    return Mark ? QString("%1%").arg(*Mark) : QString("-");
}

TEST_F(GradebookWindowTest, GradesTheGoodHandInsAsTheReviewAndListsTheBadOnesWithTheirReasons) {
    const Graded ada = HandedIn("NormalHearing", "ada");
    const Graded ben = HandedIn("RightConductive40", "ben", TextbookTrainee::Slip::ShortTone);
    SessionFile::Save(handIns.Path() / "ada.orviksession", ada.Session);
    SessionFile::Save(handIns.Path() / "ben.orviksession", ben.Session);
    std::string newer;
    {
        std::ifstream in(handIns.Path() / "ada.orviksession", std::ios::binary);
        newer.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The single character right after the 11-character key "\"version\": " is replaced with 999,
    // giving a version newer than the reader accepts.
    newer.replace(newer.find("\"version\": ") + 11, 1, "999");
    // The first file is cut off in the middle of a key; the second is whole JSON but names another
    // format.
    Write("damaged.orviksession", "{\"format\": \"orvik-session\", \"vers");
    Write("foreign.orviksession", "{\"format\": \"a spreadsheet\"}");
    Write("newer.orviksession", newer);

    GradebookWindow* gradebook = OpenHandIns();
    ASSERT_NE(gradebook, nullptr);
    auto* table = FindNamed<QTableView>(*gradebook, "GradebookTable");
    const auto marks = Marks(*table);
    // Only ada and ben are graded; the three bad files go to the unreadable table instead.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks.at("ada"), std::pair(Percent(ada.Accuracy), Percent(ada.Procedure)));
    EXPECT_EQ(marks.at("ben"), std::pair(Percent(ben.Accuracy), Percent(ben.Procedure)));

    auto* unreadable = FindNamed<QTableWidget>(*gradebook, "GradebookUnreadable");
    ASSERT_EQ(unreadable->rowCount(), 3);
    const std::pair<QString, QString> reasons[] = {
        {"damaged.orviksession", "damaged"},
        {"foreign.orviksession", "not an Orvik session"},
        {"newer.orviksession", "newer version"},
    };
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(unreadable->item(row, 0)->text(), reasons[row].first);
        // contains() lets the reason text say more than the key words checked.
        EXPECT_TRUE(unreadable->item(row, 1)->text().contains(reasons[row].second))
            << unreadable->item(row, 1)->text().toStdString();
    }
    // The summary is expected to name the presentation length rule, which ben's ShortTone slip is
    // expected to break.
    EXPECT_TRUE(FindNamed<QWidget>(*gradebook, "GradebookSummary")
                    ->property("plainText")
                    .toString()
                    .contains(QString::fromUtf8(RuleName(Rule::PresentationLength).data())));

    // A double click on ben's row opens the review of ben's file, with the same accuracy.
    auto* filter = FindNamed<QLineEdit>(*gradebook, "GradebookFilter");
    // "BEN" still finds "ben", so the filter is expected to ignore case.
    QTest::keyClicks(filter, "BEN");
    ASSERT_EQ(table->model()->rowCount(), 1) << "filtered by trainee";
    const QModelIndex cell = table->model()->index(0, GradeTableModel::Patient);
    // The first click of the two presses the row, as a user's does.
    const QPoint place = table->visualRect(cell).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, place);
    auto* review = window.findChild<ReviewWindow*>("ReviewWindow");
    ASSERT_NE(review, nullptr);
    // The review opened from the table must give ben the same accuracy the textbook check
    // computed.
    EXPECT_TRUE(review->findChild<QLabel*>("ReviewCheck")
                    ->text()
                    .contains(QString("Accuracy %1%").arg(*ben.Accuracy)))
        << review->findChild<QLabel*>("ReviewCheck")->text().toStdString();
    review->close();
    gradebook->close();
}

TEST_F(GradebookWindowTest, AHandInThatArrivesLaterAppearsAfterARefresh) {
    SessionFile::Save(handIns.Path() / "ada.orviksession",
                      HandedIn("NormalHearing", "ada").Session);
    GradebookWindow* gradebook = OpenHandIns();
    ASSERT_NE(gradebook, nullptr);
    auto* table = FindNamed<QTableView>(*gradebook, "GradebookTable");
    ASSERT_EQ(table->model()->rowCount(), 1);

    const Graded cleo = HandedIn("RightConductive40", "cleo");
    // The late hand-in lies in a subfolder, so refreshing is expected to read subfolders too.
    fs::create_directories(handIns.Path() / "late");
    SessionFile::Save(handIns.Path() / "late" / "cleo.orviksession", cleo.Session);
    QTest::mouseClick(FindNamed<QAbstractButton>(*gradebook, "cmdGradebookRefresh"),
                      Qt::LeftButton);
    // The same view is read again after the refresh; its model now holds both rows.
    const auto marks = Marks(*table);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks.at("cleo"), std::pair(Percent(cleo.Accuracy), Percent(cleo.Procedure)));
    gradebook->close();
}

} // namespace
