#pragma once

#include <QStackedWidget>

#include <string_view>
#include <utility>
#include <vector>

class QPushButton;
struct ParameterRow;

// One tab of the patient editor's parameter grids: frames of rows, eight boxes a row, one per
// audiometric frequency. It shows its grids (page 0) or, while the patient is locked, a short
// notice instead (page 1). Its widgets are built when it is first needed rather than with the
// editor, which then opens quickly: most editing touches one or two tabs.
class ParameterPage final : public QStackedWidget {
public:
    struct Frame {
        const char* Caption;
        std::vector<const ParameterRow*> Rows;
        QPushButton* Beside = nullptr; // a button that stands beside the frame
    };

    ParameterPage(std::vector<Frame> Frames, QWidget* Parent);

    // Until the page is built, its frames stand in it with empty room for their boxes, so that
    // the page has its size at once.
    void HoldRoom();
    // Builds the page's widgets; true if they were not built before.
    bool Build();
    bool IsBuilt() const { return m_Placeholder == nullptr; }

    // Shows the grids or the notice, now or once the page is built.
    void ShowGrids(bool Shown);

    const std::vector<Frame>& Frames() const { return m_Frames; }
    std::size_t RowCount() const;
    bool Holds(std::string_view BoxName) const;

private:
    std::vector<Frame> m_Frames;
    QWidget* m_Placeholder; // until the page is built
    bool m_GridsShown = true;
};

// The parameter pages in the order of the rows: each page's caption and its frames in order.
std::vector<std::pair<const char*, std::vector<ParameterPage::Frame>>> ParameterPageFrames();
