#pragma once

#include "app/widgets/ControlBinder.h"
#include "cases/AudiogramEntryForm.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class AudiogramChart;
class PreviewPage;
class QTabWidget;

// Edit, New patient from audiogram: the tutor types thresholds into a table or clicks them onto
// an audiogram, sees what the builder refuses beside it and the patient it makes in the
// editor's Preview, and saves that patient to the current database. The widgets are bound to
// the dialog's model.
class AudiogramEntryDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AudiogramEntryDialog(const std::string& DatabasePath, QWidget* Parent = nullptr);

    const Cases::AudiogramEntryForm& Model() const { return m_Model; }

    // Esc and the window frame close it.
    void reject() override;

protected:
    // Clicks on the chart.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* MakeTargetPage();
    QWidget* MakeThresholdTable(QWidget* Parent);
    QLayout* MakeCaseRow(QWidget* Parent);
    QWidget* MakeCommands();
    template <typename Operation> void Run(Operation&& Event);
    void Refresh();
    // Draws the builder's patient while the Preview is in view and the case changed since.
    void RefreshPreview();

    Cases::AudiogramEntryForm m_Model;
    QTabWidget* m_Pages;
    AudiogramChart* m_Chart;
    PreviewPage* m_Preview;
    std::optional<std::pair<Cases::Target, std::uint32_t>> m_PreviewDrawn;
    std::optional<ControlBinder> m_Binder; // bound once the widgets exist
};
