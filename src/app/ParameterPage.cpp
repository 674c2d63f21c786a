/*
 * Groups the flat list of ParameterRows into pages and frames, and builds one stacked page per
 * group. Each page builds its grids only when Build is first called: a column of group boxes, each
 * with a caption row of frequencies and one labelled row of boxes per parameter, with an optional
 * Beside widget to the right. The second page of the stack holds the locked notice. ShowGrids may
 * be called before Build; the choice is kept and applied once Build runs. RowCount and Holds
 * answer from the frames whether or not the page has been built.
 */
#include "app/ParameterPage.h"

#include "app/ControlBinder.h"
#include "editor/ParameterRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* LockedNotice =
    "Locked: this patient's values show once its password is entered on the page Patient.";

// A parameter box: narrow, right-aligned, wide enough for "-10" and "0.75".
QLineEdit* MakeParameterBox(const QString& Name, QWidget* Parent) {
    auto* box = new QLineEdit(Parent);
    box->setObjectName(Name);
    box->setAlignment(Qt::AlignRight);
    // The width is measured from "-100.00" plus 14 pixels of margin, so it follows the font.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-100.00")) + 14);
    return box;
}

// One frame of parameter rows: the frequency captions over eight columns of boxes.
QGroupBox* MakeParameterFrame(const ParameterPage::Frame& Frame, QWidget* Parent) {
    auto* frame = new QGroupBox(Frame.Caption, Parent);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    grid->addWidget(new QLabel("Frequency (Hz)", frame), 0, 0);
    const auto& captions = FrequencyCaptions();
    for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
        auto* caption = new QLabel(captions[static_cast<std::size_t>(column)], frame);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, 0, column + 1);
    }
    int line = 1;
    for (const ParameterRow* row : Frame.Rows) {
        grid->addWidget(new QLabel(row->Label, frame), line, 0);
        for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
            // Each box is named from the row's BoxName and its column through ArrayElementName.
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
    // The stretch goes to the column after the last box, so the boxes stay packed to the left.
    grid->setColumnStretch(static_cast<int>(captions.size()) + 1, 1);
    return frame;
}

} // namespace

ParameterPage::ParameterPage(std::vector<Frame> Frames, QWidget* Parent)
    : QStackedWidget(Parent), m_Frames(std::move(Frames)) {
    for (const Frame& frame : m_Frames) {
        if (frame.Beside != nullptr) {
            // Taking ownership here means a Beside widget is owned by the page even if Build never
            // runs.
            frame.Beside->setParent(this);
        }
    }
}

bool ParameterPage::Build() {
    if (m_Built) {
        // A second call changes nothing and returns false, so a caller can tell whether the
        // widgets were just made.
        return false;
    }
    m_Built = true;
    // The page keeps the size of its grids while the notice stands in for them.
    auto* grids = new QWidget(this);
    auto* notice = new QLabel(LockedNotice, this);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setMargin(12);

    auto* layout = new QVBoxLayout(grids);
    for (const Frame& frame : m_Frames) {
        QGroupBox* box = MakeParameterFrame(frame, grids);
        if (frame.Beside == nullptr) {
            layout->addWidget(box);
            continue;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(box, 1);
        line->addWidget(frame.Beside, 0, Qt::AlignVCenter);
        layout->addLayout(line);
    }
    layout->addStretch(1);
    addWidget(grids);
    addWidget(notice);
    // Applies any ShowGrids choice made before the widgets existed.
    ShowGrids(m_GridsShown);
    return true;
}

void ParameterPage::ShowGrids(bool Shown) {
    m_GridsShown = Shown;
    if (m_Built) {
        // Index 0 is the grids and 1 the notice, matching the order of addWidget in Build.
        setCurrentIndex(Shown ? 0 : 1);
    }
}

std::size_t ParameterPage::RowCount() const {
    // Counts parameter rows over all frames; it is not the number of grid lines, since each frame
    // also has a caption row.
    std::size_t count = 0;
    for (const Frame& frame : m_Frames) {
        count += frame.Rows.size();
    }
    return count;
}

bool ParameterPage::Holds(std::string_view BoxName) const {
    return std::any_of(m_Frames.begin(), m_Frames.end(), [&](const Frame& Frame) {
        return std::any_of(Frame.Rows.begin(), Frame.Rows.end(),
                           [&](const ParameterRow* Row) { return Row->BoxName == BoxName; });
    });
}

// A new page or frame starts only when the name differs from the one before, so only neighbouring
// rows are grouped. For example, rows on pages A, A, B, A give three pages: A with two rows, B,
// and A again.
std::vector<std::pair<const char*, std::vector<ParameterPage::Frame>>> ParameterPageFrames() {
    std::vector<std::pair<const char*, std::vector<ParameterPage::Frame>>> pages;
    for (const ParameterRow& row : ParameterRows()) {
        if (pages.empty() || std::strcmp(pages.back().first, row.Page) != 0) {
            pages.push_back({row.Page, {}});
        }
        auto& frames = pages.back().second;
        if (frames.empty() || std::strcmp(frames.back().Caption, row.Frame) != 0) {
            frames.push_back({row.Frame, {}});
        }
        frames.back().Rows.push_back(&row);
    }
    return pages;
}
