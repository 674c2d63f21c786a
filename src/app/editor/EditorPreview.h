#pragma once

#include <optional>
#include <string>
#include <vector>

class PreviewPage;
class QTabWidget;
class QWidget;
class frmPatient;

// The patient editor's Preview tab, after the model's pages. It is shown only while the
// parameters are shown (a locked patient's preview would give its values away) and brought up
// to date whenever it is in view and the boxes changed since it was drawn.
class EditorPreview {
public:
    EditorPreview(QTabWidget& Tabs, const frmPatient& Model);

    // True for the tab index of the preview, which is no page of the model.
    bool IsPreviewPage(int Page) const { return Page == m_Index; }
    // The last of the page's controls in the focus chain.
    QWidget* LastControl() const;
    // After every event of the editor.
    void Refresh();

private:
    QTabWidget& m_Tabs;
    const frmPatient& m_Model;
    PreviewPage* m_Page; // owned by the tab widget
    int m_Index;
    std::optional<std::vector<std::string>> m_Drawn; // the box texts last drawn
};
