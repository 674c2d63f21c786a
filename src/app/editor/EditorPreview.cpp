/*
 * Adds a hidden Preview tab to the editor's tab widget and redraws it from the captions of the
 * model's parameter boxes. The tab is visible only while the model is editable. It is drawn only
 * while it is the current tab and the captions differ from those last drawn.
 */
#include "app/editor/EditorPreview.h"

#include "app/editor/PreviewPage.h"
#include "editor/PreviewPatient.h"
#include "editor/frmPatient.h"

#include <QTabWidget>

namespace {

std::vector<std::string> BoxTexts(const PatientEditorControls& Controls) {
    std::vector<std::string> texts;
    for (const auto& row : Controls.ParameterBoxes) {
        for (const ControlState& box : row) {
            texts.push_back(box.Caption);
        }
    }
    return texts;
}

} // namespace

EditorPreview::EditorPreview(QTabWidget& Tabs, const frmPatient& Model)
    : m_Tabs(Tabs), m_Model(Model), m_Page(new PreviewPage(&Tabs)),
      m_Index(Tabs.addTab(m_Page, "Preview")) {
    m_Tabs.setTabVisible(m_Index, false);
}

QWidget* EditorPreview::LastControl() const {
    return m_Page->LastControl();
}

void EditorPreview::Refresh() {
    m_Tabs.setTabVisible(m_Index, m_Model.Editable());
    if (!m_Model.Editable() || m_Tabs.currentIndex() != m_Index) {
        return;
    }
    std::vector<std::string> texts = BoxTexts(m_Model.Controls());
    // m_Drawn starts empty, so the first refresh in view always draws. Equal captions skip
    // building the patient again.
    if (texts == m_Drawn) {
        return;
    }
    const DescribedPatient described =
        PatientFromBoxes(m_Model.Controls(), m_Model.EditorPatient());
    if (described.Value) {
        m_Page->ShowPatient(*described.Value);
    } else {
        m_Page->ShowProblem(QString::fromStdString(described.Problem));
    }
    m_Drawn = std::move(texts);
}
