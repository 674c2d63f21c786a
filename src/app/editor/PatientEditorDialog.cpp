/*
 * Binds the editor model (frmPatient) to its Qt widgets: each widget signal becomes a call on the
 * model made through Run, which then refreshes the widgets from the model's control list. Refresh
 * builds the parameter page on show, switches every page between grids and notice by whether the
 * model is editable, and refreshes the preview. It also moves the focus where the model asks and
 * closes the dialog once the model reports itself hidden or unloaded. A parameter page built later
 * is bound, connected and filled by Build, so it behaves as one built with the editor. Key and
 * focus events of the password entry, the comments and the parameter boxes are caught in
 * eventFilter.
 */
#include "app/editor/PatientEditorDialog.h"

#include "app/cases/AudiogramEntryDialog.h"
#include "app/classroom/ExamSetDialog.h"
#include "app/editor/NewPatientDialog.h"
#include "app/editor/ParameterPage.h"
#include "app/shell/DatabaseFileDialog.h"
#include "app/widgets/TypedTextComboBox.h"
#include "console/DatabaseLocation.h"
#include "database/FilePaths.h"
#include "editor/ParameterRows.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

// The box a parameter widget stands for, kept on the widget itself.
constexpr const char* RowProperty = "parameterRow";
// The box's column, an index into FrequencyCaptions, kept beside the row's box name; eventFilter
// reads both back to tell the model which box got the focus.
constexpr const char* ColumnProperty = "parameterColumn";

} // namespace

// Members are made in declaration order, so m_View exists before m_Preview takes its tab widget
// and before m_Binder and m_Model are built on the dialog.
PatientEditorDialog::PatientEditorDialog(Patient& CurrentPatient, const std::string& DatabasePath,
                                         DatabaseAccess Access, const std::string& CopyProposal,
                                         QWidget* Parent)
    : QDialog(Parent), m_View(*this),
      m_Model(CurrentPatient, DatabasePath, *this, Access, CopyProposal), m_Binder(*this),
      m_Preview(*m_View.SSTab1, m_Model) {
    // ConnectControls comes first so that every later model change already reaches Refresh through
    // Run.
    ConnectControls();
    PutOkAndCancelAfter(m_Preview.LastControl());
    // Only pages built with the editor are connected here; the rest are connected by Build the
    // first time they are needed.
    for (const ParameterPage* page : m_View.ParameterPages) {
        if (page->IsBuilt()) {
            ConnectParameterBoxes(*page);
        }
    }
    // The first Refresh fills every widget from the model and builds the page on show if it was
    // left unbuilt.
    Refresh();
}

void PatientEditorDialog::ConnectControls() {
    // Connects a button to a model operation that takes no argument; going through Run makes every
    // click end in a Refresh.
    const auto click = [this](QPushButton* Button, void (frmPatient::*Operation)()) {
        connect(Button, &QPushButton::clicked, this,
                [this, Operation] { Run([&] { (m_Model.*Operation)(); }); });
    };
    click(m_View.cmdEnterPassword, &frmPatient::cmdEnterPasswordClick);
    click(m_View.cmdSavePatient, &frmPatient::cmdSavePatientClick);
    click(m_View.cmdDeletePatient, &frmPatient::cmdDeletePatientClick);
    click(m_View.cmdUnDeletePatient, &frmPatient::cmdUnDeletePatientClick);
    click(m_View.cmdCopyTo, &frmPatient::cmdCopyToClick);
    click(m_View.cmdEqualise, &frmPatient::cmdEqualiseClick);
    click(m_View.cmdEqualise2, &frmPatient::cmdEqualise2Click);
    click(m_View.cmdOK, &frmPatient::cmdOKClick);
    // Cancel goes through reject, so the model decides what cancelling means rather than the
    // dialog closing at once.
    connect(m_View.cmdCancel, &QPushButton::clicked, this, &PatientEditorDialog::reject);
    connect(m_View.cmdFromAudiogram, &QPushButton::clicked, this,
            &PatientEditorDialog::NewPatientFromAudiogram);
    connect(m_View.cmdExamSet, &QPushButton::clicked, this,
            [this] { ExamSetDialog(m_Model.DatabasePath(), this).exec(); });
    // On a read-only database the audiogram entry is switched off, with the reason as its tooltip.
    if (m_Model.Access() == DatabaseAccess::ReadOnly) {
        m_View.cmdFromAudiogram->setEnabled(false);
        m_View.cmdFromAudiogram->setToolTip(ReadOnlyDatabaseReason);
    }

    const auto check = [this](QCheckBox* Box, void (frmPatient::*Operation)(bool)) {
        connect(Box, &QCheckBox::clicked, this,
                [this, Operation](bool Checked) { Run([&] { (m_Model.*Operation)(Checked); }); });
    };
    check(m_View.PasswordCheck, &frmPatient::PasswordCheckClick);
    check(m_View.ShowStatusLineCheck, &frmPatient::ShowStatusLineCheckClick);

    // Only an entry chosen from the list selects a patient; typed text is a name as typed.
    connect(m_View.PatientList, &TypedTextComboBox::entryChosen, this, [this](int Index) {
        // The row index is narrowed to the model's 16-bit index type, as are the other list and
        // tab indices below.
        Run([&] { m_Model.PatientListClick(static_cast<std::int16_t>(Index)); });
    });
    connect(m_View.PatientList->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& Text) {
                Run([&] { m_Model.PatientListChange(Text.toStdString()); });
            });
    connect(m_View.PasswordText, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.PasswordTextChange(Text.toStdString()); });
    });
    connect(m_View.DifficultyList, &QListWidget::currentRowChanged, this, [this](int Row) {
        Run([&] { m_Model.DifficultyListClick(static_cast<std::int16_t>(Row)); });
    });
    connect(m_View.txtComments, &QPlainTextEdit::textChanged, this, [this] {
        Run([&] { m_Model.txtCommentsChange(m_View.txtComments->toPlainText().toStdString()); });
    });
    // Switching to the preview only redraws the preview and is not passed to the model; every
    // other tab goes to SSTab1Click.
    connect(m_View.SSTab1, &QTabWidget::currentChanged, this, [this](int Page) {
        if (m_Preview.IsPreviewPage(Page)) {
            m_Preview.Refresh();
            return;
        }
        Run([&] { m_Model.SSTab1Click(static_cast<std::int16_t>(Page)); });
    });
    // Enter presses OK, also in the comments, where Ctrl+Enter types a line break; in the
    // password entry it presses the "Enter" button beside it, which the password is typed for.
    m_View.txtComments->installEventFilter(this);
    m_View.PasswordText->installEventFilter(this);
}

// Each row gets one box per frequency caption: with 2 frames of 3 rows and 8 captions, 48 boxes
// are tagged, filtered and connected. The binder must already hold the page's boxes, which is why
// Build adds the page before calling this.
void PatientEditorDialog::ConnectParameterBoxes(const ParameterPage& Page) {
    for (const ParameterPage::Frame& frame : Page.Frames()) {
        for (const ParameterRow* row : frame.Rows) {
            for (int column = 0; column < static_cast<int>(FrequencyCaptions().size()); ++column) {
                auto* box = qobject_cast<QLineEdit*>(m_Binder.Find(row->BoxName, column));
                box->setProperty(RowProperty, row->BoxName);
                box->setProperty(ColumnProperty, column);
                box->installEventFilter(this);
                connect(box, &QLineEdit::textEdited, this,
                        [this, name = row->BoxName, column](const QString& Text) {
                            Run([&] {
                                m_Model.ParameterBoxChange(name, static_cast<std::int16_t>(column),
                                                           Text.toStdString());
                            });
                        });
            }
        }
    }
}

// A page built after the editor is bound as the editor's own pages are, and shows the model's
// state at once.
void PatientEditorDialog::Build(ParameterPage& Page) {
    // Page.Build returns false for a page already built, so a page is bound and connected at most
    // once however often it is asked for.
    if (!Page.Build()) {
        return;
    }
    m_Binder.Add(Page);
    ConnectParameterBoxes(Page);
    // The last box of the last row of the last frame is the page's last control; with 8 captions
    // lastColumn is 7.
    const ParameterRow* lastRow = Page.Frames().back().Rows.back();
    const auto lastColumn = static_cast<std::int16_t>(FrequencyCaptions().size() - 1);
    PutOkAndCancelAfter(qobject_cast<QWidget*>(m_Binder.Find(lastRow->BoxName, lastColumn)));
    // Applying the whole control list again fills the newly built boxes with the model's current
    // values.
    m_Binder.Apply(m_Model.ListControls());
}

// Tab goes through the controls of the page shown, then OK and Cancel beside the pages, on every
// page, built with the editor or later.
void PatientEditorDialog::PutOkAndCancelAfter(QWidget* Control) {
    // Chains the control to OK and OK to Cancel in the focus order.
    QWidget::setTabOrder(Control, m_View.cmdOK);
    QWidget::setTabOrder(m_View.cmdOK, m_View.cmdCancel);
}

void PatientEditorDialog::BuildShownPage() {
    const auto& pages = m_View.ParameterPages;
    // When the current tab is not a parameter page, such as the preview, the search ends at
    // pages.end() and nothing is built.
    const auto shown = std::find(pages.begin(), pages.end(), m_View.SSTab1->currentWidget());
    if (shown != pages.end()) {
        Build(**shown);
    }
}

// A parameter box, its page built first if need be.
QLineEdit* PatientEditorDialog::ParameterBox(std::string_view Name, std::int16_t Index) {
    // Each page holding the named box is built first, so the binder can find the box.
    for (ParameterPage* page : m_View.ParameterPages) {
        if (page->Holds(Name)) {
            Build(*page);
        }
    }
    return qobject_cast<QLineEdit*>(m_Binder.Find(Name, Index));
}

bool PatientEditorDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // Only key presses are cast to QKeyEvent; any other event type leaves key null.
    const auto* key = Event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(Event) : nullptr;
    if (key != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (Watched == m_View.PasswordText) {
            m_View.cmdEnterPassword->click();
            // Returning true consumes the key, so the password entry never sees it.
            return true;
        }
        if (Watched == m_View.txtComments) {
            // The line break is typed here because the event is consumed on both branches and the
            // editor would not get the key.
            if (key->modifiers() & Qt::ControlModifier) {
                m_View.txtComments->insertPlainText("\n");
            } else {
                m_View.cmdOK->click();
            }
            return true;
        }
    }
    // Parameter boxes are told apart by the RowProperty set in ConnectParameterBoxes; other line
    // edits lack it.
    auto* box = qobject_cast<QLineEdit*>(Watched);
    if (box != nullptr && Event->type() == QEvent::FocusIn &&
        box->property(RowProperty).isValid()) {
        const std::string name = box->property(RowProperty).toString().toStdString();
        const auto column = static_cast<std::int16_t>(box->property(ColumnProperty).toInt());
        // The model sets the box's selection in its control state on focus; it is read back after
        // Run has refreshed.
        Run([&] { m_Model.ParameterBoxGotFocus(name, column); });
        // After the mouse press that gave the focus has placed the cursor.
        const ControlState& state =
            m_Model.Controls().Boxes(name)[static_cast<std::size_t>(column)];
        // A zero-delay timer applies the selection after the current event, so the mouse press
        // that gave the focus cannot move the cursor over it; with the box as context the call is
        // dropped if the box is destroyed first.
        QTimer::singleShot(0, box,
                           [box, start = static_cast<int>(state.SelectionStart),
                            length = static_cast<int>(state.SelectionLength)] {
                               box->setSelection(start, length);
                           });
    }
    // Every event not consumed above goes on to its widget, including the focus event just
    // handled.
    return QDialog::eventFilter(Watched, Event);
}

// Every model operation is followed by Refresh, so the widgets show the model's state after each
// event.
template <typename Operation> void PatientEditorDialog::Run(Operation&& Event) {
    Event();
    Refresh();
}

void PatientEditorDialog::Refresh() {
    m_Binder.Apply(m_Model.ListControls());
    // Built after Apply, since Build applies the control list again for the page it builds.
    BuildShownPage();
    ShowParameterPages(m_Model.Editable());
    m_Preview.Refresh();
    // Asking for the box builds its page if need be, so the model can send the focus to a page not
    // yet built.
    if (const auto& request = m_Model.FocusRequest()) {
        if (auto* box = ParameterBox(request->Name, request->Index)) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
    }
    if (m_Model.Hidden()) {
        accept();
    } else if (m_Model.Unloaded()) {
        // The base reject is called, not the override, which would hand the cancel back to the
        // model.
        QDialog::reject();
    }
}

// A locked patient's pages show a short notice instead of frames without boxes.
void PatientEditorDialog::ShowParameterPages(bool Editable) {
    for (ParameterPage* page : m_View.ParameterPages) {
        page->ShowGrids(Editable);
    }
}

void PatientEditorDialog::reject() {
    // The Esc key, the window frame and the Cancel button all end here; the dialog closes only if
    // the model then reports itself hidden or unloaded.
    Run([&] { m_Model.cmdCancelClick(); });
}

std::string PatientEditorDialog::ShowNewPatientDialog(bool AskPassword) {
    // Run modally; the text is returned however the dialog was closed, and the model reads its
    // meaning.
    NewPatientDialog dialog(AskPassword, this);
    dialog.exec();
    return dialog.ResultText();
}

void PatientEditorDialog::NewPatientFromAudiogram() {
    AudiogramEntryDialog entry(m_Model.DatabasePath(), this);
    entry.exec();
    // Only when a patient was saved is the list reloaded; the last record is selected, index 11
    // when 12 records are loaded.
    if (entry.Model().SavedCount() > 0) {
        Run([&] {
            m_Model.LoadForm();
            m_Model.PatientListClick(static_cast<std::int16_t>(m_Model.RecordCount() - 1));
        });
    }
}

std::optional<std::string> PatientEditorDialog::ShowCopyTargetDialog(const std::string& Proposed) {
    // The proposed path is split so the file dialog can offer the name and the folder apart and
    // hand back both as chosen.
    std::string fileName = FilePaths::FileNamePart(Proposed);
    std::string directory = FilePaths::DirectoryPart(Proposed);
    if (!DatabaseFileDialog::Run(DatabaseFileDialog::Purpose::CopyTo, fileName, directory,
                                 DatabaseLocation::FileExtension)) {
        // A cancelled file dialog gives no target, which the model takes as no copy.
        return std::nullopt;
    }
    return directory + fileName;
}
