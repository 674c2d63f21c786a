#include "app/editor/EditorView.h"

#include "app/editor/ParameterPage.h"
#include "app/widgets/PasswordEntry.h"
#include "app/widgets/TypedTextComboBox.h"
#include "editor/PatientEditorControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// The widgets take the names of the editor's controls.
namespace Names = PatientEditorControlNames;

template <typename Widget, typename... Arguments>
Widget* Make(const char* Name, const char* ToolTip, Arguments&&... Args) {
    auto* widget = new Widget(std::forward<Arguments>(Args)...);
    widget->setObjectName(Name);
    widget->setToolTip(ToolTip);
    return widget;
}

QPushButton* MakeButton(const char* Name, const char* Caption, const char* ToolTip,
                        QWidget* Parent) {
    auto* button = Make<QPushButton>(Name, ToolTip, Caption, Parent);
    button->setAutoDefault(false);
    return button;
}

// One way to every change of a password, and what a password is for.
// Its lines are set by hand: a label that wraps its words would change the editor's size with
// its width.
constexpr char PasswordNote[] =
    "A password keeps trainees from browsing a patient's answers; it is not encryption.\n"
    "To unlock a protected patient, type its password and press Enter.\n"
    "To give a patient a password, or change or remove it, tick or clear \u201cPassword "
    "enabled\u201d\nand choose \u201cSave as new patient\u201d, which asks for the new password "
    "twice.";

QWidget* MakePatientPage(EditorView& View, QWidget* Parent) {
    auto* page = new QWidget(Parent);
    auto* selected = new QGroupBox("Selected patient", page);
    View.PatientIndexLabel =
        Make<QLabel>(Names::PatientIndexLabel, "Index number in file", selected);
    View.PatientIndexLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    View.PatientIndexLabel->setMinimumWidth(
        View.PatientIndexLabel->fontMetrics().horizontalAdvance("0000") + 8);
    View.PatientIndexLabel->setAlignment(Qt::AlignCenter);
    View.PatientList = Make<TypedTextComboBox>(Names::PatientList, "Patient description", selected);
    // As wide as a name of 32 characters, however long the names of the file are: measuring
    // every name would delay the editor's first frame. The entries have no icons, so it keeps no
    // room for one.
    View.PatientList->setMinimumContentsLength(32);
    View.PatientList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    View.PatientList->setIconSize(QSize(0, 0));
    View.PasswordCheck = Make<QCheckBox>(Names::PasswordCheck, "Check to enable password",
                                         "Password enabled", selected);
    View.PasswordText = Make<QLineEdit>(Names::PasswordText, "Password", selected);
    ShowAsPassword(*View.PasswordText);
    View.cmdEnterPassword =
        MakeButton(Names::cmdEnterPassword, "&Enter", "Click to enter password", selected);
    View.DifficultyList = Make<QListWidget>(Names::DifficultyList, "Rated difficulty", selected);
    // Tall enough for its three entries without scrolling.
    const int rowHeight = View.DifficultyList->fontMetrics().lineSpacing() + 6;
    View.DifficultyList->setFixedHeight(3 * rowHeight + 2 * View.DifficultyList->frameWidth());
    View.ShowStatusLineCheck =
        Make<QCheckBox>(Names::ShowStatusLineCheck, "Check to enable status line info",
                        "Show status line on main screen", selected);

    auto* grid = new QGridLayout(selected);
    grid->addWidget(new QLabel("Patient index, name", selected), 0, 0, 1, 3);
    grid->addWidget(View.PatientIndexLabel, 1, 0);
    grid->addWidget(View.PatientList, 1, 1, 1, 3);
    grid->addWidget(View.PasswordCheck, 2, 0, 1, 2);
    auto* password = new QHBoxLayout;
    password->addWidget(new QLabel("Password", selected));
    password->addWidget(View.PasswordText, 1);
    password->addWidget(View.cmdEnterPassword);
    grid->addLayout(password, 2, 2, 1, 2);
    grid->addWidget(new QLabel("Difficulty", selected), 3, 0, Qt::AlignTop);
    grid->addWidget(View.DifficultyList, 3, 1, 1, 2);
    grid->addWidget(View.ShowStatusLineCheck, 3, 3, Qt::AlignTop);
    auto* passwords = new QLabel(PasswordNote, selected);
    passwords->setObjectName("PasswordNote");
    grid->addWidget(passwords, 4, 0, 1, 4);
    grid->setColumnStretch(2, 1);

    View.CommentsFrame = Make<QGroupBox>(Names::CommentsFrame, "", "Comments", page);
    View.txtComments = Make<QPlainTextEdit>(Names::txtComments, "", View.CommentsFrame);
    View.txtComments->setAccessibleName("Comments");
    (new QVBoxLayout(View.CommentsFrame))->addWidget(View.txtComments);

    View.cmdSavePatient = MakeButton(Names::cmdSavePatient, "&Save as new patient",
                                     "Add current data as new patient", page);
    View.cmdDeletePatient =
        MakeButton(Names::cmdDeletePatient, "&Delete Patient", "Mark patient as deleted", page);
    View.cmdUnDeletePatient = MakeButton(Names::cmdUnDeletePatient, "&Undelete Patient",
                                         "Restore patient marked deleted", page);
    View.cmdCopyTo = MakeButton(Names::cmdCopyTo, "Cop&y to\u2026",
                                "Add this patient, as stored, to another database file", page);
    View.cmdFromAudiogram = MakeButton("cmdFromAudiogram", "From &audiogram\u2026",
                                       "Add a new patient made from a target audiogram", page);
    View.cmdExamSet = MakeButton("cmdExamSet", "E&xam set\u2026",
                                 "Write an exam set of this database's patients", page);
    auto* commands = new QHBoxLayout;
    commands->addWidget(View.cmdSavePatient);
    commands->addWidget(View.cmdFromAudiogram);
    commands->addWidget(View.cmdDeletePatient);
    commands->addWidget(View.cmdUnDeletePatient);
    commands->addWidget(View.cmdCopyTo);
    commands->addWidget(View.cmdExamSet);
    commands->addStretch(1);

    // While the comments are hidden (locked) the controls keep together at the top: the stretch
    // at the end takes the room the comments leave, never the patient's frame.
    selected->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(selected);
    layout->addWidget(View.CommentsFrame, 1);
    layout->addLayout(commands);
    layout->addStretch(0);
    return page;
}

} // namespace

EditorView::EditorView(QDialog& Dialog) {
    Dialog.setObjectName("frmPatient");
    SSTab1 = new QTabWidget(&Dialog);
    SSTab1->setObjectName(Names::SSTab1);
    SSTab1->setAccessibleName("Patient pages");
    SSTab1->addTab(MakePatientPage(*this, SSTab1), "Patient");

    // The equalise buttons stand beside the frame whose rows they overwrite.
    const std::map<QString, std::pair<QPushButton*&, const char*>> besideFrame{
        {"Insert to cochlea", {cmdEqualise, Names::cmdEqualise}},
        {"Bone", {cmdEqualise2, Names::cmdEqualise2}}};
    for (auto& [caption, frames] : ParameterPageFrames()) {
        for (ParameterPage::Frame& frame : frames) {
            if (const auto button = besideFrame.find(frame.Caption); button != besideFrame.end()) {
                auto& [field, name] = button->second;
                field = frame.Beside = MakeButton(name, "&Equalise to earphone", "", SSTab1);
            }
        }
        auto* page = new ParameterPage(std::move(frames), SSTab1);
        ParameterPages.push_back(page);
        SSTab1->addTab(page, caption);
    }
    // The page of the most rows sets the editor's height, and its frames with a button beside
    // them its width: it holds its room from the start, so building any page never resizes the
    // editor.
    (*std::max_element(ParameterPages.begin(), ParameterPages.end(),
                       [](const ParameterPage* Left, const ParameterPage* Right) {
                           return Left->RowCount() < Right->RowCount();
                       }))
        ->HoldRoom();
    cmdOK = MakeButton(Names::cmdOK, "&OK", "", &Dialog);
    cmdOK->setDefault(true);
    cmdCancel = MakeButton(Names::cmdCancel, "&Cancel", "", &Dialog);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(&Dialog);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
}
