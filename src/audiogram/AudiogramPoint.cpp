#include "audiogram/AudiogramPoint.h"

Conduction ConductionOf(Expected::Transducer Transducer) {
    return Transducer == Expected::Transducer::Bone ? Conduction::Bone : Conduction::Air;
}

PointPlace PlaceOf(const AudiogramPoint& Point) {
    return {Point.Ear, ConductionOf(Point.Transducer), Point.Frequency};
}
