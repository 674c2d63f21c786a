/*
 * Checks that TraineeAudiogram keeps at most one point for each place, meaning an ear, a
 * conduction and a frequency, and lists its points by ear, then conduction, then frequency. Insert
 * and earphone points both count as air conduction, so they share one place. Every change that
 * alters the points can be undone and redone in order, and a new change drops any redo steps.
 */
#include "audiogram/TraineeAudiogram.h"
#include "Points.h"

#include <gtest/gtest.h>

namespace {

using namespace Points;

TEST(TraineeAudiogram, KeepsPointsByEarConductionAndFrequency) {
    TraineeAudiogram audiogram;
    audiogram.Store(Bone(Right, 500, 20));
    audiogram.Store(Air(Right, 250, 30));
    audiogram.Store(Air(Left, 4000, 10));
    audiogram.Store(Air(Left, 1000, 15));
    // Left comes before right, air before bone, then frequencies rise, whatever the order of
    // storing.
    EXPECT_EQ(audiogram.Points(), (std::vector{Air(Left, 1000, 15), Air(Left, 4000, 10),
                                               Air(Right, 250, 30), Bone(Right, 500, 20)}));
}

TEST(TraineeAudiogram, StoringAgainReplacesThePointOfItsPlaceAndInsertsShareAirWithEarphones) {
    TraineeAudiogram audiogram;
    audiogram.Store(Air(Left, 1000, 15));
    audiogram.Store(Bone(Left, 1000, 10));
    AudiogramPoint insert = Masked(Air(Left, 1000, 40), 60);
    insert.Transducer = Transducer::Insert;
    // The insert point takes the left air 1000 Hz place from the earphone point, while the bone
    // point at the same frequency stays because it is another place.
    audiogram.Store(insert);
    EXPECT_EQ(audiogram.Points(), (std::vector{insert, Bone(Left, 1000, 10)}));
    // Find returns a pointer into the stored points, or null for an empty place.
    EXPECT_EQ(audiogram.Find({Left, Conduction::Air, 1000}), &audiogram.Points()[0]);
    EXPECT_EQ(audiogram.Find({Right, Conduction::Air, 1000}), nullptr);
}

TEST(TraineeAudiogram, UndoAndRedoWalkThroughEveryChange) {
    TraineeAudiogram audiogram;
    EXPECT_FALSE(audiogram.Undo());
    audiogram.Store(Air(Left, 1000, 15));
    audiogram.Store(Air(Left, 1000, 20)); // replaces
    audiogram.Store(Air(Right, 1000, 35));
    EXPECT_TRUE(audiogram.Delete({Left, Conduction::Air, 1000}));
    // Delete and Clear return false when they change nothing, and such calls add no undo step: the
    // five successful changes above give exactly five undos below.
    EXPECT_FALSE(audiogram.Delete({Left, Conduction::Air, 1000})) << "nothing left to delete";
    EXPECT_TRUE(audiogram.Clear());
    EXPECT_FALSE(audiogram.Clear());

    const std::vector<std::vector<AudiogramPoint>> history = {
        {Air(Right, 1000, 35)},
        {Air(Left, 1000, 20), Air(Right, 1000, 35)},
        {Air(Left, 1000, 20)},
        {Air(Left, 1000, 15)},
        {},
    };
    for (const auto& points : history) {
        ASSERT_TRUE(audiogram.Undo());
        EXPECT_EQ(audiogram.Points(), points);
    }
    EXPECT_FALSE(audiogram.CanUndo());
    ASSERT_TRUE(audiogram.Redo());
    // Two redos from the empty start bring back [left 15] and then [left 20].
    ASSERT_TRUE(audiogram.Redo());
    EXPECT_EQ(audiogram.Points(), (std::vector{Air(Left, 1000, 20)}));

    audiogram.Store(Bone(Left, 500, 5)); // a new change drops what was undone
    EXPECT_FALSE(audiogram.CanRedo());
    EXPECT_FALSE(audiogram.Redo());
    // Undo after the new store returns to the state just before it.
    ASSERT_TRUE(audiogram.Undo());
    EXPECT_EQ(audiogram.Points(), (std::vector{Air(Left, 1000, 20)}));
}

} // namespace
