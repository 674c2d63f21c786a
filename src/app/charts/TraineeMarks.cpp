/*
 * Maps trainee points to chart marks, one per point in the audiogram's order.
 */
#include "app/charts/TraineeMarks.h"

AudiogramMark TraineeMark(const AudiogramPoint& Point) {
    // Bone-conducted transducers become bone marks and every other transducer an air mark. The
    // masked flag follows the point's masking and the no-answer flag its lack of response.
    return {Point.Ear,
            ConductionOf(Point.Transducer) == Conduction::Bone ? Conduction::Bone
                                                               : Conduction::Air,
            Point.Frequency,
            Point.Level,
            Point.Masking.has_value(),
            !Point.Responded,
            false};
}

std::vector<AudiogramMark> TraineeMarks(const TraineeAudiogram& Audiogram) {
    std::vector<AudiogramMark> marks;
    for (const AudiogramPoint& point : Audiogram.Points()) {
        marks.push_back(TraineeMark(point));
    }
    return marks;
}
