/*
 * Turns an expected audiogram into chart marks. Each bone point, and each air point of the chosen
 * air transducer, gives one mark. A point whose unmasked answer came from the other ear gives a
 * second mark at that unmasked level.
 */
#include "app/charts/ExpectedMarks.h"

#include "audiogram/AudiogramCheck.h"

std::vector<AudiogramMark> ExpectedMarks(const Expected::AudiogramData& Audiogram,
                                         Expected::Transducer AirTransducer) {
    std::vector<AudiogramMark> marks;
    for (const Expected::TestPoint& point : Audiogram.Points) {
        const bool bone = point.Transducer == Expected::Transducer::Bone;
        // Air points of any other transducer are skipped, so the chart shows one air transducer
        // beside every bone point.
        if (!bone && point.Transducer != AirTransducer) {
            continue;
        }
        const Conduction path =
            bone ? Conduction::Bone : Conduction::Air;
        // A point with no ear threshold is placed at its transducer's maximum level and flagged as
        // unanswered, so the chart can draw the no-answer arrow there.
        const bool answered = point.EarThreshold.has_value();
        marks.push_back({point.Ear, path, point.Frequency,
                         answered ? *point.EarThreshold : Expected::MaximumLevel(point.Transducer),
                         AudiogramCheck::VerdictOn(Audiogram, point).MaskingNeeded, !answered,
                         false});
        // The second mark has only its last flag set, the shadow of the header, and appears only
        // when an unmasked level exists and was heard on the other side.
        if (point.Unmasked.Level && point.Unmasked.SideHeard != point.Ear) {
            marks.push_back(
                {point.Ear, path, point.Frequency, *point.Unmasked.Level, false, false, true});
        }
    }
    return marks;
}
