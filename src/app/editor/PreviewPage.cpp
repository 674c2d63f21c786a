/*
 * Builds and fills the editor's preview page. The constructor lays out a problem line above the
 * content: the chart column beside the masking column, and a bare scroll area holding the table's
 * place until MakeTable puts the table there on the first ShowPatient or ShowProblem. ShowPatient
 * stores the patient and its expected audiogram, then redraws the chart, refills the table and
 * plots the chosen test's masking function. ShowProblem keeps the last values shown but disables
 * the content and says why. Table clicks and the three choice boxes lead to ChooseTest or
 * ShowChosenFunction, which plot one test from the stored audiogram.
 */
#include "app/editor/PreviewPage.h"

#include "app/charts/AudiogramChart.h"
#include "app/charts/ExpectedMarks.h"
#include "app/charts/MaskingFunctionPlot.h"
#include "app/widgets/ViewText.h"
#include "audiogram/AudiogramCheck.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

using Expected::Transducer;

// The order fixes the table rows within each ear and is the order of the transducer choice box's
// entries, which ChosenTransducer indexes with the box's current index.
constexpr std::array<Transducer, 3> Transducers{Transducer::Earphone, Transducer::Insert,
                                                Transducer::Bone};
constexpr std::array<Ear, 2> Ears{Ear::Right, Ear::Left}; // right first, as audiograms are read
// With 2 ears and 3 transducers the table has 6 tests and 18 rows.
constexpr int RowsPerTest = 3; // ear threshold, unmasked, plateau

QString TransducerName(Transducer Kind) {
    switch (Kind) {
    case Transducer::Earphone:
        return "earphone";
    case Transducer::Insert:
        return "insert";
    case Transducer::Bone:
        return "bone";
    }
    // Reached only for a value outside the enum; it gives an empty name.
    return {};
}

QString LevelText(std::optional<std::int16_t> Level) {
    // An absent level is no response, shown as NR.
    return Level ? QString::number(*Level) : QString("NR");
}

// A plateau of 30 dB reads "30" when over-masking is reached and "30+" when it is not; no plateau
// reads "none".
QString PlateauText(const Expected::MaskingFunction& Function) {
    if (!Function.PlateauWidth) {
        return "none";
    }
    // Without over-masking the plateau runs on past the loudest noise.
    return QString::number(*Function.PlateauWidth) + (Function.OverMasking ? "" : "+");
}

// The entries are added in order, so an entry's index is what the Chosen functions read back.
QComboBox* MakeChoice(const char* Name, const QStringList& Entries, QWidget* Parent) {
    auto* box = new QComboBox(Parent);
    box->setObjectName(Name);
    box->addItems(Entries);
    return box;
}

// Only ItemIsEnabled is set, so cells can be clicked but not selected or edited.
QTableWidgetItem* MakeCell(const QString& Text) {
    auto* cell = new QTableWidgetItem(Text);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

PreviewPage::PreviewPage(QWidget* Parent) : QWidget(Parent) {
    setObjectName("PreviewPage");
    // Hidden until ShowProblem fills it; ShowPatient hides it again.
    m_Problem = new QLabel(this);
    m_Problem->setObjectName("PreviewProblem");
    m_Problem->setWordWrap(true);
    // Dark red and bold, set directly: a style sheet would bring in the style-sheet machinery
    // for this one label.
    QPalette problemColours = m_Problem->palette();
    problemColours.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    m_Problem->setPalette(problemColours);
    QFont problemFont = m_Problem->font();
    problemFont.setBold(true);
    m_Problem->setFont(problemFont);
    m_Problem->hide();

    m_Content = new QWidget(this);
    // Holds the table's share of the layout until MakeTable replaces it.
    m_TableRoom = new QAbstractScrollArea(m_Content);

    auto* top = new QHBoxLayout;
    // Stretches 3 and 2 give the chart three fifths of the width and the masking column two
    // fifths.
    top->addWidget(MakeChartColumn(), 3);
    top->addWidget(MakeMaskingColumn(), 2);
    auto* content = new QVBoxLayout(m_Content);
    content->setContentsMargins(0, 0, 0, 0);
    // The charts and the table get equal shares of the height.
    content->addLayout(top, 1);
    content->addWidget(m_TableRoom, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Problem);
    layout->addWidget(m_Content, 1);
}

void PreviewPage::MakeTable() {
    // The table is made once; later calls return at once.
    if (m_Table != nullptr) {
        return;
    }
    // 2 ears times 3 transducers times 3 rows gives 18 rows, with one column for each grid
    // frequency.
    m_Table = new QTableWidget(static_cast<int>(Ears.size() * Transducers.size()) * RowsPerTest,
                               modSim::GridSize, m_Content);
    m_Table->setObjectName("PreviewTable");
    m_Table->setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move within it
    m_Table->setToolTip("Expected thresholds (dB HL); shaded where only masking finds them. "
                        "NR: no response. Plateau: its width in dB of noise, + where nothing "
                        "over-masks up to 120 dB. Click a cell to plot its masking function.");
    QStringList frequencies;
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        frequencies << QString::number(modSim::IndexToFrequency(index));
    }
    m_Table->setHorizontalHeaderLabels(frequencies);
    // Each test's rows are named before anything fills them: a table shown out of date too says
    // what its rows are. The unmasked answer and the plateau show once a test needs masking.
    QStringList rows;
    for (const Ear ear : Ears) {
        for (const Transducer transducer : Transducers) {
            // Each test adds three labels in the order of RowsPerTest: the ear and transducer,
            // then the two indented sub-rows.
            rows << ViewText(EarName(ear, true)) + " " + TransducerName(transducer) << "  unmasked"
                 << "  plateau";
        }
    }
    m_Table->setVerticalHeaderLabels(rows);
    for (int row = 0; row < m_Table->rowCount(); ++row) {
        // Only every third row, each test's ear threshold, shows until FillTable decides which
        // tests need the rest.
        m_Table->setRowHidden(row, row % RowsPerTest != 0);
    }
    m_Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_Table->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_Table, &QTableWidget::cellClicked, this, [this](int Row, int Column) {
        // The row gives the test, the test gives ear and transducer: row 7 is test 2, ear index 0
        // (Right) and transducer index 2 (Bone).
        const auto test = static_cast<std::size_t>(Row / RowsPerTest);
        ChooseTest(Ears[test / Transducers.size()], Transducers[test % Transducers.size()],
                   modSim::IndexToFrequency(static_cast<std::int16_t>(Column)));
    });
    // Where the stand-in was: in the layout and in the focus chain.
    // The layout hands back the stand-in's item, which is ours to delete.
    const std::unique_ptr<QLayoutItem> standIn(
        m_Content->layout()->replaceWidget(m_TableRoom, m_Table));
    // The table takes the place after the scroll area in the focus chain before the scroll area is
    // deleted and leaves the chain.
    QWidget::setTabOrder(m_TableRoom, m_Table);
    // The table is made after its parent may already be visible, and such a child stays hidden
    // until shown.
    m_Table->show();
    delete m_TableRoom;
    m_TableRoom = nullptr;
}

QWidget* PreviewPage::MakeChartColumn() {
    auto* column = new QWidget(m_Content);
    m_Chart = new AudiogramChart(column);
    m_AirTransducer = MakeChoice("PreviewAirTransducer", {"Earphone", "Insert"}, column);
    // Changing the air transducer only redraws the chart; the table and masking function stay as
    // they are.
    connect(m_AirTransducer, &QComboBox::currentIndexChanged, this, [this] { ShowChart(); });
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel("Air conduction through", column));
    choice->addWidget(m_AirTransducer);
    choice->addStretch(1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Chart, 1);
    layout->addLayout(choice);
    return column;
}

QWidget* PreviewPage::MakeMaskingColumn() {
    auto* frame = new QGroupBox("Masking function", m_Content);
    m_Ear = MakeChoice("PreviewEar", {"Right", "Left"}, frame);
    m_Transducer = MakeChoice("PreviewTransducer", {"Earphone", "Insert", "Bone"}, frame);
    m_Frequency = new QComboBox(frame);
    m_Frequency->setObjectName("PreviewFrequency");
    FillFrequencies();
    // The activated signal fires only on the user's choice, so setCurrentIndex in ChooseTest and
    // FillFrequencies does not replot; ChooseTest plots once itself.
    for (QComboBox* box : {m_Ear, m_Frequency}) {
        connect(box, &QComboBox::activated, this, [this] { ShowChosenFunction(); });
    }
    // The frequencies offered depend on the transducer, so they are refilled before the plot.
    connect(m_Transducer, &QComboBox::activated, this, [this] {
        FillFrequencies();
        ShowChosenFunction();
    });
    m_Plot = new MaskingFunctionPlot(frame);
    m_Summary = new QLabel(frame);
    m_Summary->setObjectName("PreviewSummary");
    m_Summary->setWordWrap(true);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_Ear);
    choices->addWidget(m_Transducer);
    choices->addWidget(m_Frequency);
    choices->addWidget(new QLabel("Hz", frame));
    choices->addStretch(1);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(choices);
    layout->addWidget(m_Plot, 1);
    layout->addWidget(m_Summary);
    return frame;
}

QWidget* PreviewPage::LastControl() const {
    // The editor puts OK and Cancel after this box in the focus order.
    return m_Frequency;
}

void PreviewPage::FillFrequencies() {
    // On the first fill the box is empty and 1000 Hz is aimed for; later fills aim to keep the
    // frequency already chosen.
    const std::int16_t chosen = m_Frequency->count() > 0 ? ChosenFrequency() : 1000;
    m_Frequency->clear();
    for (const std::int16_t frequency : Expected::AudiogramFrequencies(ChosenTransducer())) {
        m_Frequency->addItem(QString::number(frequency), frequency);
    }
    const int kept = m_Frequency->findData(chosen);
    // A frequency the new list lacks falls to its last entry; the 8000 Hz of an air test, if the
    // bone list ends lower, becomes that list's highest frequency.
    m_Frequency->setCurrentIndex(kept >= 0 ? kept : m_Frequency->count() - 1);
}

Ear PreviewPage::ChosenEar() const {
    // Index 0 is Right; any other index, -1 of an empty box too, reads as Left.
    return m_Ear->currentIndex() == 0 ? Ear::Right : Ear::Left;
}

Transducer PreviewPage::ChosenTransducer() const {
    // An empty box's index of -1 is raised to 0, the first transducer.
    return Transducers[static_cast<std::size_t>(std::max(0, m_Transducer->currentIndex()))];
}

std::int16_t PreviewPage::ChosenFrequency() const {
    // The frequency is the item's data, not its text; an empty box reads as 0.
    return static_cast<std::int16_t>(m_Frequency->currentData().toInt());
}

void PreviewPage::ChooseTest(::Ear Ear, Transducer Kind, std::int16_t Frequency) {
    m_Ear->setCurrentIndex(Ear == ::Ear::Right ? 0 : 1);
    // The enum's value is used as the box's index.
    m_Transducer->setCurrentIndex(static_cast<int>(Kind));
    // Emptying the box makes FillFrequencies aim at 1000 Hz, then the requested frequency is
    // sought; if it is absent, FillFrequencies's choice stays.
    m_Frequency->clear();
    FillFrequencies();
    const int found = m_Frequency->findData(Frequency);
    if (found >= 0) {
        m_Frequency->setCurrentIndex(found);
    }
    ShowChosenFunction();
}

void PreviewPage::ShowPatient(const Patient& Subject) {
    // No audiogram yet means this is the first patient shown on the page.
    const bool first = !m_Audiogram;
    MakeTable();
    m_Patient = Subject;
    m_Audiogram = Expected::Audiogram(Subject);
    // Undoes ShowProblem: the problem line hides and the content is enabled again.
    m_Problem->hide();
    m_Content->setEnabled(true);
    ShowChart();
    FillTable();
    // Only the first showing jumps to a test needing masking; later showings keep the test the
    // tutor chose.
    if (first) {
        // Open on the first test that needs masking, if any does.
        for (const Expected::TestPoint& point : m_Audiogram->Points) {
            if (AudiogramCheck::VerdictOn(*m_Audiogram, point).MaskingNeeded) {
                ChooseTest(point.Ear, point.Transducer, point.Frequency);
                return;
            }
        }
    }
    // Also reached on a first showing where no test needs masking, plotting the test the boxes
    // hold.
    ShowChosenFunction();
}

void PreviewPage::ShowProblem(const QString& Problem) {
    // The table is made here too, so a page whose first news is a problem still has its table's
    // labels.
    MakeTable();
    m_Problem->setText("The preview is out of date: " + Problem + ".");
    m_Problem->show();
    // m_Patient and m_Audiogram stay as they were, so the greyed page still shows the last values.
    m_Content->setEnabled(false);
}

void PreviewPage::ShowChart() {
    if (m_Audiogram) {
        // Index 1 of the air choice is Insert; any other index draws earphone marks.
        const Transducer air =
            m_AirTransducer->currentIndex() == 1 ? Transducer::Insert : Transducer::Earphone;
        m_Chart->SetMarks(ExpectedMarks(*m_Audiogram, air));
    }
}

// Needs m_Audiogram set; ShowPatient calls this only after storing it. Each call puts new cells in
// every place of the table.
void PreviewPage::FillTable() {
    for (std::size_t e = 0; e < Ears.size(); ++e) {
        for (std::size_t t = 0; t < Transducers.size(); ++t) {
            // The first of the test's three rows: right ear is e = 0, so left bone, e = 1 and t =
            // 2, starts at (1 * 3 + 2) * 3 = 15.
            const int row = static_cast<int>(e * Transducers.size() + t) * RowsPerTest;
            bool masked = false;
            for (int column = 0; column < modSim::GridSize; ++column) {
                const Expected::TestPoint* point =
                    m_Audiogram->Find(Ears[e], Transducers[t],
                                      modSim::IndexToFrequency(static_cast<std::int16_t>(column)));
                // Left empty where the audiogram has no point at that frequency, giving three
                // blank cells.
                std::array<QString, RowsPerTest> texts;
                const AudiogramCheck::Verdict verdict =
                    point != nullptr ? AudiogramCheck::VerdictOn(*m_Audiogram, *point)
                                     : AudiogramCheck::Verdict{};
                if (point != nullptr) {
                    texts[0] = LevelText(point->EarThreshold);
                    texts[1] = LevelText(point->Unmasked.Level);
                    // When another ear answers the unmasked tone, the answering side is marked, as
                    // "40 (L)" for a right-ear test heard by the left.
                    if (point->Unmasked.Level && point->Unmasked.SideHeard != point->Ear) {
                        texts[1] += point->Unmasked.SideHeard == Ear::Right ? " (R)" : " (L)";
                    }
                    // The plateau wherever the rule book or the model masks.
                    if (point->Masking) {
                        texts[2] = PlateauText(*point->Masking);
                    } else if (verdict.MaskingNeeded) {
                        // Without a stored masking function one is worked out from the patient at
                        // the audiogram's step.
                        texts[2] = PlateauText(Expected::Masking(*m_Patient, point->Ear,
                                                                 point->Transducer,
                                                                 point->Frequency,
                                                                 m_Audiogram->Step));
                    }
                }
                for (int line = 0; line < RowsPerTest; ++line) {
                    QTableWidgetItem* cell = MakeCell(texts[static_cast<std::size_t>(line)]);
                    // All three cells of a test needing masking by the rule book are shaded and
                    // carry the rule book's verdict.
                    if (verdict.MaskingNeeded) {
                        cell->setBackground(QColor(255, 236, 170));
                        cell->setToolTip(verdict.Dilemma ? "Masking dilemma, by the rule book"
                                                         : "Masking needed, by the rule book");
                    }
                    m_Table->setItem(row + line, column, cell);
                }
                // The model's answers are shown too where only the model needs masking.
                masked = masked || verdict.MaskingNeeded || (point != nullptr && point->MaskingNeeded);
            }
            // The unmasked answers and plateaus only of tests where some frequency needs masking.
            for (int line = 1; line < RowsPerTest; ++line) {
                m_Table->setRowHidden(row + line, !masked);
            }
        }
    }
}

void PreviewPage::ShowChosenFunction() {
    // Nothing is plotted before a patient has been shown.
    if (!m_Patient || !m_Audiogram) {
        m_Plot->Clear();
        return;
    }
    const Ear ear = ChosenEar();
    const Transducer kind = ChosenTransducer();
    const std::int16_t frequency = ChosenFrequency();
    const Expected::TestPoint* point = m_Audiogram->Find(ear, kind, frequency);
    if (point == nullptr) {
        m_Plot->Clear();
        m_Summary->clear();
        return;
    }
    // Tests that need no masking are plotted too: the tutor may want to see why.
    const Expected::MaskingFunction function =
        point->Masking ? *point->Masking
                       : Expected::Masking(*m_Patient, ear, kind, frequency, m_Audiogram->Step);
    m_Plot->SetFunction(function, point->EarThreshold, ear);
    // The rule book's verdict, which grades the trainee, first; the model's account apart.
    const AudiogramCheck::Verdict verdict = AudiogramCheck::VerdictOn(*m_Audiogram, *point);
    QString summary = QString("Ear threshold %1, unmasked %2. ")
                          .arg(LevelText(point->EarThreshold), LevelText(point->Unmasked.Level));
    // A dilemma is checked first, so it is reported whenever it is set, whatever MaskingNeeded
    // says.
    summary += verdict.Dilemma         ? "By the rule book: a masking dilemma."
               : verdict.MaskingNeeded ? "By the rule book: masking needed."
                                       : "By the rule book: no masking needed.";
    // Said only when the unmasked tone is answered and by another ear than the one tested.
    if (point->Unmasked.Level && point->Unmasked.SideHeard != ear) {
        summary += QString(" In the model the %1 ear answers the unmasked tone.")
                       .arg(ViewText(EarName(point->Unmasked.SideHeard)));
    }
    // A minimum masking level means the noise finds the ear threshold; the plateau is given only
    // when over-masking is reached, else the summary gives the loudest noise tried.
    if (function.MinimumMasking) {
        summary += QString(" Minimum masking %1 dB, ").arg(*function.MinimumMasking);
        summary += function.OverMasking
                       ? QString("over-masking %1 dB, plateau %2 dB.")
                             .arg(*function.OverMasking)
                             .arg(*function.PlateauWidth)
                       : QString("no over-masking up to %1 dB.").arg(Expected::HighestNoise);
    } else if (point->MaskingNeeded) {
        summary += " No noise level finds the ear threshold.";
    }
    m_Summary->setText(summary);
}
