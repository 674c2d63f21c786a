/*
 * Builds the widgets of the patient editor dialog and stores pointers to them in the EditorView
 * fields; no signal is connected here. The first tab holds the patient's selection, password,
 * difficulty and comments, and the further tabs come from the parameter row table, grouped into
 * pages and frames by runs of equal captions. Each parameter page is a stack of its grids and a
 * notice that the patient is locked, and ParameterStacks holds these stacks in tab order. The OK
 * and Cancel buttons stand in a column to the right of the tabs.
 */
#include "app/EditorView.h"

#include "app/ControlBinder.h"
#include "app/PasswordEntry.h"
#include "app/TypedTextComboBox.h"
#include "editor/ParameterRows.h"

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
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

namespace {

// Takes the place of a page's grids while the patient is locked.
constexpr const char* LockedNotice =
    "Locked: this patient's values show once its password is entered on the page Patient.";

template <typename Widget, typename... Arguments>
Widget* Make(const char* Name, const char* ToolTip, Arguments&&... Args) {
    // Builds the widget from the forwarded arguments, then sets its object name and tooltip; an
    // empty tooltip is allowed.
    auto* widget = new Widget(std::forward<Arguments>(Args)...);
    widget->setObjectName(Name);
    widget->setToolTip(ToolTip);
    return widget;
}

QPushButton* MakeButton(const char* Name, const char* Caption, const char* ToolTip,
                        QWidget* Parent) {
    auto* button = Make<QPushButton>(Name, ToolTip, Caption, Parent);
    // Without auto-default, Enter in a field goes to the dialog's default button, OK, rather than
    // to whichever button last had focus.
    button->setAutoDefault(false);
    return button;
}

// A parameter box: narrow, right-aligned, wide enough for "-10" and "0.75".
QLineEdit* MakeParameterBox(const QString& Name, QWidget* Parent) {
    auto* box = new QLineEdit(Parent);
    box->setObjectName(Name);
    box->setAlignment(Qt::AlignRight);
    // The width of the sample "-100.00" plus 14 px for frame and padding makes every box the same
    // width in any font.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-100.00")) + 14);
    return box;
}

// One frame of parameter rows: the frequency captions over eight columns of boxes.
QGroupBox* MakeParameterFrame(const char* Caption, const std::vector<const ParameterRow*>& Rows,
                              QWidget* Parent) {
    auto* frame = new QGroupBox(Caption, Parent);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    // Row 0 holds the captions and column 0 the row labels, so the box columns start at 1.
    grid->addWidget(new QLabel("Frequency (Hz)", frame), 0, 0);
    const auto& captions = FrequencyCaptions();
    for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
        auto* caption = new QLabel(captions[static_cast<std::size_t>(column)], frame);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, 0, column + 1);
    }
    int line = 1;
    for (const ParameterRow* row : Rows) {
        grid->addWidget(new QLabel(row->Label, frame), line, 0);
        for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
            // Each box's object name is the row's box name indexed by column, giving one name per
            // frequency.
            auto* box = MakeParameterBox(ArrayElementName(row->BoxName, column), frame);
            // Row labels repeat from frame to frame; the message name tells the rows apart.
            box->setAccessibleName(
                QString("%1 at %2 Hz")
                    .arg(row->MessageName, captions[static_cast<std::size_t>(column)]));
            grid->addWidget(box, line, column + 1);
        }
        ++line;
    }
    // The same label width in every frame keeps the columns of all frames aligned.
    grid->setColumnMinimumWidth(0, frame->fontMetrics().horizontalAdvance("Right difference") + 24);
    // An empty stretching column after the boxes keeps them packed to the left when the frame is
    // wider.
    grid->setColumnStretch(static_cast<int>(captions.size()) + 1, 1);
    return frame;
}

// The parameter pages in the order of the rows, each with its frames in order.
struct PageLayout {
    QString Caption;
    std::vector<std::pair<const char*, std::vector<const ParameterRow*>>> Frames;
};

// Rows are grouped only within a run of equal captions: a page or frame caption that comes back
// after a different one starts a new page or frame.
std::vector<PageLayout> ParameterPages() {
    std::vector<PageLayout> pages;
    for (const ParameterRow& row : ParameterRows()) {
        if (pages.empty() || pages.back().Caption != row.Page) {
            pages.push_back({row.Page, {}});
        }
        auto& frames = pages.back().Frames;
        // Frame captions are compared as text, not as pointers, so equal captions held in
        // different strings still join the same frame.
        if (frames.empty() || QString(frames.back().first) != row.Frame) {
            frames.push_back({row.Frame, {}});
        }
        frames.back().second.push_back(&row);
    }
    return pages;
}

QWidget* MakePatientPage(EditorView& View, QWidget* Parent) {
    auto* page = new QWidget(Parent);
    auto* selected = new QGroupBox("Selected patient", page);
    View.PatientIndexLabel = Make<QLabel>("PatientIndexLabel", "Index number in file", selected);
    View.PatientIndexLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Wide enough for a four-digit index.
    View.PatientIndexLabel->setMinimumWidth(
        View.PatientIndexLabel->fontMetrics().horizontalAdvance("0000") + 8);
    View.PatientIndexLabel->setAlignment(Qt::AlignCenter);
    View.PatientList = Make<TypedTextComboBox>("PatientList", "Patient description", selected);
    View.PatientList->setMinimumContentsLength(32);
    View.PasswordCheck =
        Make<QCheckBox>("PasswordCheck", "Check to enable password", "Password enabled", selected);
    View.PasswordText = Make<QLineEdit>("PasswordText", "Password", selected);
    ShowAsPassword(*View.PasswordText);
    View.cmdEnterPassword =
        MakeButton("cmdEnterPassword", "&Enter", "Click to enter password", selected);
    View.DifficultyList = Make<QListWidget>("DifficultyList", "Rated difficulty", selected);
    // Tall enough for its three entries without scrolling.
    const int rowHeight = View.DifficultyList->fontMetrics().lineSpacing() + 6;
    // Three rows, plus the list's frame at the top and bottom.
    View.DifficultyList->setFixedHeight(3 * rowHeight + 2 * View.DifficultyList->frameWidth());
    View.ShowStatusLineCheck =
        Make<QCheckBox>("ShowStatusLineCheck", "Check to enable status line info",
                        "Show status line on main screen", selected);

    auto* grid = new QGridLayout(selected);
    // Four columns: the caption spans columns 0 to 2, the patient list spans 1 to 3 beside the
    // index, the password check and the password line share row 2, and column 2 takes the spare
    // width.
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
    grid->setColumnStretch(2, 1);

    View.CommentsFrame = Make<QGroupBox>("CommentsFrame", "", "Comments", page);
    View.txtComments = Make<QPlainTextEdit>("txtComments", "", View.CommentsFrame);
    View.txtComments->setAccessibleName("Comments");
    (new QVBoxLayout(View.CommentsFrame))->addWidget(View.txtComments);

    View.cmdSavePatient =
        MakeButton("cmdSavePatient", "&Save as new patient", "Add current data as new patient", page);
    View.cmdDeletePatient =
        MakeButton("cmdDeletePatient", "&Delete Patient", "Mark patient as deleted", page);
    View.cmdUnDeletePatient =
        MakeButton("cmdUnDeletePatient", "&Undelete Patient", "Restore patient marked deleted", page);
    auto* commands = new QHBoxLayout;
    commands->addWidget(View.cmdSavePatient);
    commands->addWidget(View.cmdDeletePatient);
    commands->addWidget(View.cmdUnDeletePatient);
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
    // Tab 0 is the patient page and each parameter page is added as a tab and to ParameterStacks
    // at once, so a tab's index minus one is its index in ParameterStacks.
    SSTab1 = new QTabWidget(&Dialog);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setAccessibleName("Patient pages");
    SSTab1->addTab(MakePatientPage(*this, SSTab1), "Patient");

    // The equalise buttons stand beside the frame whose rows they overwrite.
    cmdEqualise = MakeButton("cmdEqualise", "&Equalise to earphone", "", &Dialog);
    cmdEqualise2 = MakeButton("cmdEqualise2", "&Equalise to earphone", "", &Dialog);
    // The keys are frame captions from the row table, and a frame with any other caption gets no
    // button; both buttons carry the same text, and only their place tells them apart.
    const std::map<QString, QPushButton*> besideFrame{{"Insert to cochlea", cmdEqualise},
                                                      {"Bone", cmdEqualise2}};
    for (const PageLayout& page : ParameterPages()) {
        // The page keeps the size of its grids while the notice stands in for them.
        auto* widget = new QStackedWidget(SSTab1);
        auto* grids = new QWidget(widget);
        auto* notice = new QLabel(LockedNotice, widget);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        notice->setMargin(12);
        // The grids are the stack's index 0 and the notice its index 1; the first widget added is
        // the one shown, so pages start with their grids.
        widget->addWidget(grids);
        widget->addWidget(notice);
        ParameterStacks.push_back(widget);

        auto* layout = new QVBoxLayout(grids);
        for (const auto& [caption, rows] : page.Frames) {
            auto* frame = MakeParameterFrame(caption, rows, grids);
            const auto button = besideFrame.find(caption);
            if (button == besideFrame.end()) {
                layout->addWidget(frame);
                continue;
            }
            auto* line = new QHBoxLayout;
            // The frame takes the row's spare width, while the button keeps its own size and is
            // centred on the frame's height.
            line->addWidget(frame, 1);
            line->addWidget(button->second, 0, Qt::AlignVCenter);
            layout->addLayout(line);
        }
        // The stretch at the bottom keeps the frames at the top of a tall page.
        layout->addStretch(1);
        SSTab1->addTab(widget, page.Caption);
    }

    cmdOK = MakeButton("cmdOK", "&OK", "", &Dialog);
    // OK is the only default button, and every button here has auto-default off, so Enter in a
    // line edit means OK.
    cmdOK->setDefault(true);
    cmdCancel = MakeButton("cmdCancel", "&Cancel", "", &Dialog);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    // The tabs take all extra width; the button column stays narrow, and its stretch keeps OK and
    // Cancel at the top.
    auto* layout = new QHBoxLayout(&Dialog);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
}
