#include "app/editor/ParameterPage.h"

#include "app/widgets/ControlBinder.h"
#include "editor/ParameterRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr const char* LockedNotice =
    "Locked: this patient's values show once its password is entered on the page Patient.";

// A parameter box: narrow, right-aligned, wide enough for "-10" and "0.75".
void ShapeParameterBox(QLineEdit& Box) {
    Box.setAlignment(Qt::AlignRight);
    Box.setFixedWidth(Box.fontMetrics().horizontalAdvance(QStringLiteral("-100.00")) + 14);
}

// The room a layout gives a parameter box, found from one box made for the purpose.
QSize ParameterBoxRoom(QWidget& Parent) {
    const auto box = std::make_unique<QLineEdit>(&Parent);
    ShapeParameterBox(*box);
    return box->sizeHint()
        .expandedTo(box->minimumSizeHint())
        .boundedTo(box->maximumSize())
        .expandedTo(box->minimumSize());
}

// The room of a widget in a layout, spaced from its neighbours as the widget would be: a layout
// puts no spacing beside empty items such as spacers.
class Room final : public QSpacerItem {
public:
    Room(QSize Size, QSizePolicy::Policy Policy)
        : QSpacerItem(Size.width(), Size.height(), Policy, Policy) {}
    bool isEmpty() const override { return false; }
};

// A text of a frame in its grid cell: a label, or where the frame only holds room, the room a
// label of that text takes (for plain text, the bounding box of the text).
void AddText(QGridLayout& Grid, QWidget& Frame, const QString& Text, int Row, int Column,
             Qt::Alignment Alignment, bool RoomOnly) {
    if (RoomOnly) {
        const QSize room =
            Frame.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, Text).size();
        Grid.addItem(new Room(room, QSizePolicy::Minimum), Row, Column);
        return;
    }
    auto* label = new QLabel(Text, &Frame);
    label->setAlignment(Alignment);
    Grid.addWidget(label, Row, Column);
}

// One frame of parameter rows: the frequency captions over eight columns of boxes. Without
// boxes, each box's and each text's room stays empty instead.
QGroupBox* MakeParameterFrame(const ParameterPage::Frame& Frame,
                              const std::optional<QSize>& BoxRoom, QWidget* Parent) {
    auto* frame = new QGroupBox(Frame.Caption, Parent);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    const bool roomOnly = BoxRoom.has_value();
    AddText(*grid, *frame, "Frequency (Hz)", 0, 0, Qt::AlignLeft | Qt::AlignVCenter, roomOnly);
    const auto& captions = FrequencyCaptions();
    for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
        AddText(*grid, *frame, captions[static_cast<std::size_t>(column)], 0, column + 1,
                Qt::AlignRight | Qt::AlignVCenter, roomOnly);
    }
    int line = 1;
    for (const ParameterRow* row : Frame.Rows) {
        AddText(*grid, *frame, row->Label, line, 0, Qt::AlignLeft | Qt::AlignVCenter, roomOnly);
        for (int column = 0; column < static_cast<int>(captions.size()); ++column) {
            if (BoxRoom) {
                grid->addItem(new Room(*BoxRoom, QSizePolicy::Fixed), line, column + 1);
                continue;
            }
            auto* box = new QLineEdit(frame);
            box->setObjectName(ArrayElementName(row->BoxName, column));
            ShapeParameterBox(*box);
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
    grid->setColumnStretch(static_cast<int>(captions.size()) + 1, 1);
    return frame;
}

// The frames one under the other, each with the button that stands beside it.
QWidget* MakeGrids(const std::vector<ParameterPage::Frame>& Frames,
                   const std::optional<QSize>& BoxRoom, QWidget* Parent) {
    auto* grids = new QWidget(Parent);
    auto* layout = new QVBoxLayout(grids);
    for (const ParameterPage::Frame& frame : Frames) {
        QGroupBox* box = MakeParameterFrame(frame, BoxRoom, grids);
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
    return grids;
}

} // namespace

ParameterPage::ParameterPage(std::vector<Frame> Frames, QWidget* Parent)
    : QStackedWidget(Parent), m_Frames(std::move(Frames)), m_Placeholder(new QWidget(this)) {
    addWidget(m_Placeholder);
    // Out of sight until the frame they stand beside is made.
    for (const Frame& frame : m_Frames) {
        if (frame.Beside != nullptr) {
            frame.Beside->setParent(m_Placeholder);
        }
    }
}

void ParameterPage::HoldRoom() {
    if (IsBuilt()) {
        return;
    }
    QWidget* skeleton = MakeGrids(m_Frames, ParameterBoxRoom(*this), this);
    addWidget(skeleton);
    removeWidget(m_Placeholder);
    delete m_Placeholder;
    m_Placeholder = skeleton;
}

bool ParameterPage::Build() {
    if (IsBuilt()) {
        return false;
    }
    // The page keeps the size of its grids while the notice stands in for them.
    auto* notice = new QLabel(LockedNotice, this);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setMargin(12);
    insertWidget(0, MakeGrids(m_Frames, std::nullopt, this));
    insertWidget(1, notice);
    removeWidget(m_Placeholder);
    delete m_Placeholder; // after the buttons beside its frames have moved to the grids
    m_Placeholder = nullptr;
    ShowGrids(m_GridsShown);
    return true;
}

void ParameterPage::ShowGrids(bool Shown) {
    m_GridsShown = Shown;
    if (IsBuilt()) {
        setCurrentIndex(Shown ? 0 : 1);
    }
}

std::size_t ParameterPage::RowCount() const {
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
