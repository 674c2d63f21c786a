/*
 * Builds the dialog for entering a target audiogram: a tab with a clickable chart, ear and
 * conduction options, a threshold table, a problem list and the case fields, a Preview tab, and
 * Save and Close in the tab corner. Each widget carries an object name from the model's control
 * names. Every user input goes through Run, which calls the model handler for that control and
 * then Refresh. Refresh lets the binder apply the model's control list to the widgets and redraws
 * the chart from the model's target. The preview is rebuilt only while it is in view and its
 * inputs changed.
 */
#include "app/cases/AudiogramEntryDialog.h"

#include "app/cases/TargetMarks.h"
#include "app/charts/AudiogramChart.h"
#include "app/charts/AudiogramSymbols.h"
#include "app/editor/PreviewPage.h"
#include "app/widgets/NamedWidget.h"
#include "app/widgets/ViewText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Cases::AudiogramEntryForm;
namespace Names = Cases::AudiogramEntryControlNames;

constexpr std::array<Ear, 2> EarsAsRead{Ear::Right, Ear::Left}; // audiograms are read right first
// Gives the order of the rows within each ear: air, then bone.
constexpr std::array<Conduction, 2> Conductions{Conduction::Air, Conduction::Bone};

void Colour(QWidget& Widget, const QColor& Ink) {
    // Three palette roles are set so that the ink reaches labels, radio buttons and list items
    // alike.
    QPalette palette = Widget.palette();
    palette.setColor(QPalette::WindowText, Ink);
    palette.setColor(QPalette::ButtonText, Ink);
    palette.setColor(QPalette::Text, Ink);
    Widget.setPalette(palette);
}

// One option group of the model: a button per option, with the model's index as its id.
QButtonGroup* MakeOptions(const char* Name, std::initializer_list<int> Shown, QWidget* Parent,
                          QBoxLayout* Row) {
    // Each button's id is the model's index, so idClicked hands that index straight to the model's
    // handler. The object names are the group's name with the index added.
    auto* group = new QButtonGroup(Parent);
    group->setObjectName(Name);
    for (const int index : Shown) {
        auto* option = new QRadioButton(Parent);
        option->setObjectName(ArrayElementName(Name, index));
        group->addButton(option, index);
        Row->addWidget(option);
    }
    return group;
}

QLabel* MakeBuddyLabel(const QString& Caption, QWidget* Buddy, QWidget* Parent) {
    auto* label = new QLabel(Caption, Parent);
    label->setBuddy(Buddy);
    return label;
}

// The grid frequency whose line lies nearest a point of the chart, and the level there; nothing
// outside the chart's frame.
std::optional<std::pair<std::int16_t, double>> GridPointAt(const AudiogramChart& Chart,
                                                           QPointF At) {
    if (!Chart.FrameArea().contains(At)) {
        return std::nullopt;
    }
    // Only the horizontal distance counts. Because the test is a strict <, a click exactly halfway
    // between two lines picks the lower frequency.
    std::int16_t nearest = 0;
    double distance = std::numeric_limits<double>::infinity();
    for (std::int16_t k = 0; k < modSim::GridSize; ++k) {
        const double x = Chart.PointOf(modSim::GridFrequencies[k], 0).x();
        if (std::abs(x - At.x()) < distance) {
            distance = std::abs(x - At.x());
            nearest = k;
        }
    }
    // Levels lie evenly down the chart.
    const double zero = Chart.PointOf(1000, 0).y();
    const double hundred = Chart.PointOf(1000, 100).y();
    return std::pair{nearest, (At.y() - zero) / (hundred - zero) * 100};
}

} // namespace

AudiogramEntryDialog::AudiogramEntryDialog(const std::string& DatabasePath, QWidget* Parent)
    : QDialog(Parent), m_Model(DatabasePath) {
    setObjectName("AudiogramEntryForm");
    m_Pages = new QTabWidget(this);
    m_Pages->setObjectName("AudiogramEntryPages");
    m_Pages->addTab(MakeTargetPage(), "Tar&get audiogram");
    m_Preview = new PreviewPage(m_Pages);
    m_Pages->addTab(m_Preview, "&Preview");
    // Beside the tabs, the commands take no room of the pages' height.
    m_Pages->setCornerWidget(MakeCommands());
    connect(m_Pages, &QTabWidget::currentChanged, this, &AudiogramEntryDialog::RefreshPreview);
    auto* layout = new QVBoxLayout(this);
    // The tabs' frame is border enough: a thin margin leaves the pages the height of a small
    // screen.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_Pages);

    // The binder is built only after all the widgets exist. Refresh then fills them with the
    // model's state before the dialog is shown.
    m_Binder.emplace(*this);
    Refresh();
    // Room for a larger chart and the preview's table, and on the screen room for a title bar
    // and a panel too.
    const QSize room = screen()->availableGeometry().size() * 0.8;
    resize((sizeHint() * 1.5).boundedTo(room));
}

QWidget* AudiogramEntryDialog::MakeTargetPage() {
    auto* page = new QWidget(m_Pages);
    m_Chart = new AudiogramChart(page);
    m_Chart->setObjectName("TargetChart");
    m_Chart->setCursor(Qt::CrossCursor);
    m_Chart->setToolTip("A click sets the chosen ear's threshold by the chosen conduction; a bone "
                        "threshold clicked again goes back to bone as air");
    // Sends presses on the chart through eventFilter, which turns them into ChartClick.
    m_Chart->installEventFilter(this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("A click sets", page));
    QButtonGroup* ears =
        MakeOptions(Names::optEar, {Index(Ear::Right), Index(Ear::Left)}, page, choices);
    choices->addSpacing(fontMetrics().averageCharWidth() * 2);
    QButtonGroup* conductions = MakeOptions(
        Names::optConduction,
        {static_cast<int>(Conduction::Air), static_cast<int>(Conduction::Bone)}, page, choices);
    choices->addStretch(1);
    // Each ear's option takes that ear's colour, the same colour its table captions use.
    for (const Ear side : EarsAsRead) {
        Colour(*ears->button(Index(side)), AudiogramSymbols::EarColour(side));
    }
    connect(ears, &QButtonGroup::idClicked, this,
            [this](int Id) { Run([&] { m_Model.optEarClick(static_cast<std::int16_t>(Id)); }); });
    connect(conductions, &QButtonGroup::idClicked, this, [this](int Id) {
        Run([&] { m_Model.optConductionClick(static_cast<std::int16_t>(Id)); });
    });

    auto* problems = MakeNamed<QListWidget>(Names::ProblemList, page);
    problems->setWordWrap(true);
    problems->setSelectionMode(QAbstractItemView::NoSelection);
    // Gives the list a name for screen readers, since no caption label names it.
    problems->setAccessibleName("What stops saving");
    // As wide as the table beside the chart: the chart takes the room.
    problems->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    Colour(*problems, QColor(160, 0, 0));

    auto* entry = new QVBoxLayout;
    entry->addLayout(choices);
    entry->addWidget(MakeThresholdTable(page));
    // The problem list gets the stretch, so it takes whatever height the options and table leave.
    entry->addWidget(problems, 1);

    auto* audiogram = new QHBoxLayout;
    audiogram->addWidget(m_Chart, 1);
    audiogram->addLayout(entry);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(audiogram, 1);
    layout->addLayout(MakeCaseRow(page));
    return page;
}

// Eight boxes a row under the frequencies, as in the patient editor: right air, right bone, left
// air, left bone.
QWidget* AudiogramEntryDialog::MakeThresholdTable(QWidget* Parent) {
    auto* table = new QWidget(Parent);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    // Frequency labels sit in row 1 from column 1 on. Row 0 holds the table's caption and column 0
    // the row captions.
    for (int k = 0; k < modSim::GridSize; ++k) {
        grid->addWidget(new QLabel(QString::number(modSim::GridFrequencies[k]), table), 1, k + 1,
                        Qt::AlignRight);
    }
    QLineEdit* first = nullptr;
    // The four threshold rows take rows 2 to 5.
    int row = 2;
    for (const Ear side : EarsAsRead) {
        for (const Conduction kind : Conductions) {
            auto* caption =
                new QLabel(QString("%1 %2").arg(ViewText(EarName(side, true)),
                                                kind == Conduction::Air ? "air" : "bone"),
                           table);
            Colour(*caption, AudiogramSymbols::EarColour(side));
            grid->addWidget(caption, row, 0);
            for (int k = 0; k < modSim::GridSize; ++k) {
                auto* box = new QLineEdit(table);
                // The model's box name for this ear and conduction, indexed by frequency, lets the
                // binder find each box.
                box->setObjectName(ArrayElementName(AudiogramEntryForm::BoxName(side, kind), k));
                box->setAlignment(Qt::AlignRight);
                // Just wide enough for "-10", plus 10 pixels.
                box->setFixedWidth(box->fontMetrics().horizontalAdvance("-10") + 10);
                if (kind == Conduction::Bone) {
                    box->setPlaceholderText("air"); // an empty bone box: bone as air
                }
                grid->addWidget(box, row, k + 1);
                // textEdited fires only on the user's typing, not when the binder sets the text,
                // so Refresh does not feed values back into the model. side, kind and k are
                // captured by value because the loop variables end with the loop.
                connect(box, &QLineEdit::textEdited, this,
                        [this, side, kind, k](const QString& Text) {
                            Run([&] {
                                m_Model.ThresholdBoxChange(side, kind, static_cast<std::int16_t>(k),
                                                           Text.toStdString());
                            });
                        });
                // Keeps the first box made, right air at the lowest frequency, as the buddy of the
                // table's caption, so Alt+T focuses it.
                first = first != nullptr ? first : box;
            }
            ++row;
        }
    }
    grid->addWidget(MakeBuddyLabel("&Thresholds in dB HL, NR for no response", first, table), 0, 0,
                    1, modSim::GridSize + 1);
    return table;
}

// The patient's name, difficulty and seed.
QLayout* AudiogramEntryDialog::MakeCaseRow(QWidget* Parent) {
    auto* name = MakeNamed<QLineEdit>(Names::txtName, Parent);
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 28);
    auto* difficulty = MakeNamed<QComboBox>(Names::DifficultyList, Parent);
    auto* seed = MakeNamed<QLineEdit>(Names::txtSeed, Parent);
    // Wide enough for "4294967295", the largest std::uint32_t, plus room for the frame.
    seed->setMaximumWidth(seed->fontMetrics().horizontalAdvance("4294967295") + 16);
    connect(name, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.txtNameChange(Text.toStdString()); });
    });
    connect(seed, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Run([&] { m_Model.txtSeedChange(Text.toStdString()); });
    });
    // activated fires only on the user's choice, not when the binder changes the current index.
    connect(difficulty, &QComboBox::activated, this, [this](int Index) {
        Run([&] { m_Model.DifficultyListClick(static_cast<std::int16_t>(Index)); });
    });

    auto* row = new QHBoxLayout;
    row->addWidget(MakeBuddyLabel("&Name", name, Parent));
    row->addWidget(name);
    row->addWidget(MakeBuddyLabel("&Difficulty", difficulty, Parent));
    row->addWidget(difficulty);
    row->addWidget(MakeBuddyLabel("S&eed", seed, Parent));
    row->addWidget(seed);
    row->addStretch(1);
    return row;
}

QWidget* AudiogramEntryDialog::MakeCommands() {
    auto* commands = new QWidget(m_Pages);
    // Beside the commands, so that both pages show whether the patient can be saved and that it
    // was.
    auto* status = MakeNamed<QLabel>(Names::lblStatus, commands);
    auto* save = MakeNamed<QPushButton>(Names::cmdSave, commands);
    auto* close = MakeNamed<QPushButton>(Names::cmdClose, commands);
    // Enter in a box presses nothing: saving is a choice of its own.
    save->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { Run([&] { m_Model.cmdSaveClick(); }); });
    // Close goes through reject, just as Esc and the window frame do, so the model hears of every
    // close.
    connect(close, &QPushButton::clicked, this, &AudiogramEntryDialog::reject);
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(status);
    row->addWidget(save);
    row->addWidget(close);
    return commands;
}

bool AudiogramEntryDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // Only a left press is taken over. It is consumed even outside the frame, so the chart never
    // sees it; other events go to QDialog.
    if (Watched == m_Chart && Event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(Event);
        if (click->button() == Qt::LeftButton) {
            if (const auto point = GridPointAt(*m_Chart, click->position())) {
                Run([&] { m_Model.ChartClick(point->first, point->second); });
            }
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

template <typename Operation> void AudiogramEntryDialog::Run(Operation&& Event) {
    // Refresh follows every handler, because one input can change other controls, the target or
    // the problem list.
    Event();
    Refresh();
}

void AudiogramEntryDialog::Refresh() {
    m_Binder->Apply(m_Model.ListControls());
    m_Chart->SetMarks(TargetMarks(m_Model.Wanted()));
    RefreshPreview();
}

void AudiogramEntryDialog::RefreshPreview() {
    // The key is the pair of target and seed. The currentChanged connection calls this when the
    // Preview comes into view, so a change made while the Preview was hidden is drawn then.
    std::pair drawn{m_Model.Wanted(), m_Model.Seed()};
    if (m_Pages->currentWidget() != m_Preview || m_PreviewDrawn == drawn) {
        return;
    }
    if (const auto& made = m_Model.Result().Made) {
        m_Preview->ShowPatient(*made);
    } else {
        m_Preview->ShowProblem("the builder cannot make a patient of the target audiogram; the "
                               "page Target audiogram lists why");
    }
    // Set only after drawing, so a skipped change is still drawn the next time the Preview is
    // shown.
    m_PreviewDrawn = std::move(drawn);
}

void AudiogramEntryDialog::reject() {
    // The model's close handler runs only while Hidden is false, and QDialog::reject follows
    // either way.
    if (!m_Model.Hidden()) {
        m_Model.cmdCloseClick();
    }
    QDialog::reject();
}
