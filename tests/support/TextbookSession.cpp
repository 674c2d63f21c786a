/*
 * The constructor runs the textbook trainee through a whole audiogram on a patient, grades the
 * result, and builds the procedure report from the trainee's log. The other methods only read
 * those stored results.
 */
#include "TextbookSession.h"

#include "coach/ProcedureCoach.h"

#include <algorithm>

TextbookSession::TextbookSession(const Patient& Tested, ::Ear BetterEar,
                                 TextbookTrainee::Slip Slipped)
    : trainee(Tested, Slipped) {
    // The order is fixed: the test fills the audiogram and log, the check reads them, and the
    // report needs both the log and the check.
    trainee.TestAudiogram(BetterEar);
    check = AudiogramCheck::Check(trainee.audiogram, trainee.Tested(), true);
    report = ProcedureReports::Make(trainee.log.Entries(), trainee.audiogram, check,
                                    trainee.stengerTests);
}

std::string TextbookSession::Findings() const {
    std::string findings;
    for (const RuleTally& tally : report.Rules) {
        for (const Judgement& finding : tally.Findings) {
            findings += ProcedureCoach::Sentence(finding) + "\n";
        }
    }
    return findings;
}

int TextbookSession::Marked(AudiogramCheck::Mark Grade) const {
    return static_cast<int>(std::count_if(check.Points.begin(), check.Points.end(),
                                          [&](const auto& P) { return P.Grade == Grade; }));
}

const RuleTally& TextbookSession::Tally(Rule Checked) const {
    // The find_if result is dereferenced without a check, so Checked must have a tally in
    // report.Rules.
    return *std::find_if(report.Rules.begin(), report.Rules.end(),
                         [&](const RuleTally& T) { return T.Checked == Checked; });
}
