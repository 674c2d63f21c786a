#pragma once

#include "rulebook/CoachSettings.h"
#include "coach/Judgement.h"
#include "coach/ProcedureLog.h"

#include <optional>
#include <string>
#include <vector>

// What every rule reads, worked out once per judging.
struct RuleContext {
    const std::vector<LogEntry>& Log;
    const TraineeAudiogram& Audiogram;
    const CoachSettings& Settings;
    std::vector<ProcedureLog::Run> Runs;

    // The entry that stored Point, or the log's end when none did (an audiogram made elsewhere).
    std::size_t StoredAt(const AudiogramPoint& Point) const;
};

// The rules by family; each appends its judgements.
namespace Rules {

// Where the first ear tested had its 1000-Hz threshold stored, and its retest on the way down.
struct RetestStores {
    std::size_t First = 0;
    std::size_t Again = 0;
    std::int16_t FirstLevel = 0;
    std::int16_t AgainLevel = 0;
};
std::optional<RetestStores> FirstEarRetest(const RuleContext& Context);

void Search(const RuleContext& Context, std::vector<Judgement>& Out);
void Order(const RuleContext& Context, std::vector<Judgement>& Out);
void WhenToMask(const RuleContext& Context, std::vector<Judgement>& Out);
void HowToMask(const RuleContext& Context, std::vector<Judgement>& Out);
void Stenger(const RuleContext& Context, std::vector<Judgement>& Out);

} // namespace Rules

// Words for advice.
namespace AdviceText {

std::string Db(int Level);                                                    // "35 dB"
std::string Hz(std::int16_t Frequency);                                       // "1000 Hz"
std::string Place(::Ear Ear, Conduction Kind, std::int16_t Frequency); // "left air 1000 Hz"

} // namespace AdviceText
