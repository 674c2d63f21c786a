#pragma once

#include "audiogram/AudiogramPoint.h"

#include <vector>

// The audiogram a trainee records while testing: at most one point per ear, conduction and
// frequency, kept in that order. Every change can be undone and redone.
class TraineeAudiogram {
public:
    TraineeAudiogram() = default;
    // An audiogram holding Points, without history; a second point for a place replaces the first.
    explicit TraineeAudiogram(const std::vector<AudiogramPoint>& Points);

    const std::vector<AudiogramPoint>& Points() const { return m_Points; }
    bool Empty() const { return m_Points.empty(); }
    // The point at a place, or nullptr.
    const AudiogramPoint* Find(const PointPlace& Place) const;

    // Stores Point, replacing the one at its place.
    void Store(const AudiogramPoint& Point);
    // Removes the point at Place; false when there is none, and nothing changes.
    bool Delete(const PointPlace& Place);
    // Removes every point; false when there were none.
    bool Clear();

    bool CanUndo() const { return !m_Undo.empty(); }
    bool CanRedo() const { return !m_Redo.empty(); }
    // Go back to the points before the last change, or forward again; false when there is none.
    bool Undo();
    bool Redo();

    bool operator==(const TraineeAudiogram& Other) const { return m_Points == Other.m_Points; }

private:
    void Change(std::vector<AudiogramPoint> Points);

    std::vector<AudiogramPoint> m_Points;
    // The points before each change, the last change last; and the changes undone.
    std::vector<std::vector<AudiogramPoint>> m_Undo;
    std::vector<std::vector<AudiogramPoint>> m_Redo;
};
