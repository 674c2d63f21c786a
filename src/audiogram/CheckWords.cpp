/*
 * Builds the text of a check. Describe and GradeName give short labels. Explain adds the reason
 * and, only when values were kept, the reference chosen by ReferenceOf and which ear the model
 * says heard the tone. Summary writes one line per ear, right first, followed by the accuracy.
 */
#include "audiogram/CheckWords.h"

#include "audiogram/AudiogramNames.h"

namespace CheckWords {

namespace {

using AudiogramCheck::Mark;

std::string Db(std::int16_t Level) {
    return std::to_string(Level) + " dB";
}

} // namespace

std::string Describe(const AudiogramPoint& Point) {
    return std::string(EarName(Point.Ear, true)) + " " +
           std::string(AudiogramNames::Transducer(Point.Transducer)) + " " +
           std::to_string(Point.Frequency) + " Hz " + Db(Point.Level);
}

std::string_view GradeName(Mark Grade) {
    switch (Grade) {
    case Mark::Correct:
        return "correct";
    case Mark::Close:
        return "close";
    case Mark::Wrong:
        return "wrong";
    case Mark::MaskingNeeded:
        return "masking needed";
    case Mark::Dilemma:
        return "masking dilemma";
    }
    // Reached only for a value outside the five grades, which then has an empty name.
    return "";
}

std::string Explain(const AudiogramCheck::PointMark& Mark) {
    std::string text(GradeName(Mark.Grade));
    if (!Mark.Why.empty()) {
        text += ": " + Mark.Why;
    }
    if (!Mark.Values) {
        return text;
    }
    const AudiogramCheck::Answer& values = *Mark.Values;
    const RuleBook::Reference against = AudiogramCheck::ReferenceOf(Mark.Point, values);
    text += ". Graded against ";
    // A reference with no level means the ear is expected to give no answer up to the transducer's
    // maximum; otherwise the level is named either as the ear's own threshold or as the unmasked
    // answer.
    text += !against.Level          ? "no answer up to the maximum, " + Db(against.Maximum)
            : against.OwnThreshold ? "the ear's own threshold, " + Db(*against.Level)
                                   : "the unmasked answer, " + Db(*against.Level);
    // The hearing ear is mentioned only when an unmasked answer exists and the model gives it to
    // the other ear than the one tested.
    if (values.Unmasked && values.UnmaskedHeardBy != Mark.Point.Ear) {
        text += "; in the model the " + std::string(EarName(values.UnmaskedHeardBy)) +
                " ear hears the unmasked tone";
    }
    return text;
}

std::string Summary(const AudiogramCheck::Result& Check) {
    std::string text;
    for (const Ear ear : {Ear::Right, Ear::Left}) {
        const AudiogramCheck::EarSummary& counts = Check.Of(ear);
        text += std::string(EarName(ear, true)) + ": " + std::to_string(counts.Correct) +
                " correct, " + std::to_string(counts.Close) + " close, " +
                std::to_string(counts.Wrong) + " wrong, " + std::to_string(counts.MaskingNeeded) +
                " masking needed, " + std::to_string(counts.Missing) + " missing";
        if (counts.Dilemma > 0) {
            text += ", " + std::to_string(counts.Dilemma) + " in a masking dilemma";
        }
        text += '\n';
    }
    if (const auto accuracy = AudiogramCheck::Accuracy(Check)) {
        text += "Accuracy " + std::to_string(*accuracy) + "%";
    } else {
        // With no accuracy mark, the last ear line's newline is removed so the text does not end
        // with an empty line. There is always a newline to remove, because both ear lines are
        // always written.
        text.pop_back();
    }
    return text;
}

} // namespace CheckWords
