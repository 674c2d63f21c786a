#pragma once

#include "audiogram/AudiogramCheck.h"
#include "coach/ProcedureReport.h"
#include "support/TextbookTrainee.h"

#include <string>

// A whole session of the textbook trainee on a patient, checked and reported on, as a tutor
// would see it.
struct TextbookSession {
    TextbookSession(const Patient& Tested, ::Ear BetterEar,
                    TextbookTrainee::Slip Slipped = TextbookTrainee::Slip::None);

    // The report's findings, one sentence a line; empty when the procedure broke no rule.
    std::string Findings() const;
    int Marked(AudiogramCheck::Mark Grade) const;
    const RuleTally& Tally(Rule Checked) const;

    TextbookTrainee trainee;
    AudiogramCheck::Result check;
    ProcedureReport report;
};
