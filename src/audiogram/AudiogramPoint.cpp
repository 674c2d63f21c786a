/*
 * A point's place is its ear, its transducer's conduction and its frequency; level, response and
 * masking do not enter into it.
 */
#include "audiogram/AudiogramPoint.h"

PointPlace PlaceOf(const AudiogramPoint& Point) {
    return {Point.Ear, ConductionOf(Point.Transducer), Point.Frequency};
}
