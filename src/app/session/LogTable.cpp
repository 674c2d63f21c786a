/*
 * Turns the presentation entries of a session log into table rows, newest first. Show takes every
 * presentation and ShowOnly takes only those at the given indexes. Both collect pairs of time and
 * presentation pointer in reverse order, and Fill then writes the cells. Trainee cells come from
 * what the console showed; a Review table appends cells from the response decision. The headers
 * are fixed by the audience at construction, so the cell lists must keep the same count and order.
 */
#include "app/session/LogTable.h"

#include "app/widgets/ViewText.h"
#include "audiogram/AudiogramNames.h"

#include <QHeaderView>

namespace {

using LogEntries::Presented;

// These headers follow the order of the cells TraineeCells returns, and ReviewColumns follows
// ReviewCells.
constexpr const char* TraineeColumns[] = {"Time (s)",  "Channel",  "Frequency (Hz)", "Channel 1",
                                          "Channel 2", "Response", "Held (s)"};
constexpr const char* ReviewColumns[] = {"Ascending", "Probability", "Latency (s)", "Side heard",
                                         "Maskers (L/R)"};
// Indexed by a masker value taken modulo 3, so any value picks one of these three names.
constexpr const char* MaskerNames[] = {"quiet", "peripheral", "central"};

QString Seconds(std::int64_t Milliseconds) {
    // For example 12345 ms gives "12.3".
    return QString::number(static_cast<double>(Milliseconds) / 1000.0, 'f', 1);
}

// The console's ear numbers, named.
QString Ear(std::int16_t Number) {
    return ViewText(EarName(EarOf(Number)));
}

// With ShowSource, the text adds whether the channel plays noise (Source 1) or tone (any other
// value). A channel that is not sounding is marked silent; continuous is noted only for a sounding
// channel.
QString Channel(const ChannelSettings& Settings, bool ShowSource) {
    QString text =
        QString("%1 %2 %3 dB")
            .arg(Ear(Settings.Ear),
                 QString::fromUtf8(AudiogramNames::Transducer(
                                       static_cast<Expected::Transducer>(Settings.Transducer))
                                       .data()))
            .arg(Settings.Level);
    if (ShowSource) {
        text += Settings.Source == 1 ? " noise" : " tone";
        if (!Settings.Sounding) {
            text += " (silent)";
        } else if (Settings.Continuous) {
            text += " (continuous)";
        }
    }
    return text;
}

QString Frequency(const Presented& Entry) {
    const ConsoleSnapshot& console = Entry.Console;
    // When noise sounds at a frequency other than the tone's, a signal presentation shows both,
    // e.g. "1000 (noise 2000)". Otherwise the cell shows the frequency of the presented channel
    // alone: channel 1 for the signal and channel 2 for the rest.
    if (console.NoiseSounding() && console.NoiseFrequency != console.ToneFrequency &&
        Entry.Channel == Presentation::Signal) {
        return QString("%1 (noise %2)").arg(console.ToneFrequency).arg(console.NoiseFrequency);
    }
    return QString::number(console.Frequency(
        Entry.Channel == Presentation::Signal ? console.Channel1 : console.Channel2));
}

QStringList TraineeCells(std::int64_t Time, const Presented& Entry) {
    // When Duration gives no value for this time, the last cell reads "held" instead of seconds.
    const std::optional<std::int64_t> held = Entry.Duration(Time);
    return {Seconds(Time),
            QString::number(Entry.Channel),
            Frequency(Entry),
            Entry.Channel == Presentation::Signal ? Channel(Entry.Console.Channel1, false) : "",
            Channel(Entry.Console.Channel2, true),
            Entry.Decision.Responded ? "yes" : "no",
            held ? Seconds(*held) : "held"};
}

QStringList ReviewCells(const Presented& Entry) {
    const ResponseDecision& decision = Entry.Decision;
    QString maskers;
    // The cell stays empty when the decision has no principal maskers; values 0 and 2 read "quiet
    // / central".
    if (decision.PrincipalMaskers) {
        maskers = QString("%1 / %2").arg(MaskerNames[(*decision.PrincipalMaskers)[0] % 3],
                                         MaskerNames[(*decision.PrincipalMaskers)[1] % 3]);
    }
    return {Entry.Ascending ? "yes" : "no", QString::number(decision.Probability, 'f', 3),
            decision.Latency ? QString::number(*decision.Latency, 'f', 2) : "",
            Ear(decision.SideHeard), maskers};
}

} // namespace

LogTable::LogTable(Audience Shown, QWidget* Parent) : QTableWidget(Parent), m_Audience(Shown) {
    QStringList headers;
    for (const char* column : TraineeColumns) {
        headers << column;
    }
    if (m_Audience == Audience::Review) {
        for (const char* column : ReviewColumns) {
            headers << column;
        }
    }
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move within it
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

void LogTable::Show(const std::vector<LogEntry>& Log) {
    std::vector<Row> presentations;
    // The log is walked backwards so the newest presentation becomes row 0; entries of any other
    // kind are skipped.
    for (auto entry = Log.rbegin(); entry != Log.rend(); ++entry) {
        if (const auto* presented = std::get_if<Presented>(&entry->What)) {
            presentations.emplace_back(entry->Time, presented);
        }
    }
    Fill(presentations);
}

void LogTable::ShowOnly(const std::vector<LogEntry>& Log, const std::vector<std::size_t>& Entries) {
    std::vector<Row> presentations;
    for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry) {
        // Indexes past the end of the log are skipped. Entries is walked backwards, so rows come
        // out newest first when the indexes are given in increasing order.
        if (*entry < Log.size()) {
            if (const auto* presented = std::get_if<Presented>(&Log[*entry].What)) {
                presentations.emplace_back(Log[*entry].Time, presented);
            }
        }
    }
    Fill(presentations);
}

void LogTable::Fill(const std::vector<Row>& Rows) {
    // Items already in the table are reused and only their text changes; new items are created
    // only for cells that have none.
    setRowCount(static_cast<int>(Rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        // The pointers in Rows point into the caller's log, which must stay alive for this call.
        const auto& [time, presented] = Rows[static_cast<std::size_t>(row)];
        QStringList cells = TraineeCells(time, *presented);
        if (m_Audience == Audience::Review) {
            cells << ReviewCells(*presented);
        }
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (cell == nullptr) {
                setItem(row, column, new QTableWidgetItem(cells[column]));
            } else {
                cell->setText(cells[column]);
            }
        }
    }
}
