/*
 * Keeps the trainee's points ordered by place, at most one per place, with undo and redo history.
 * Every edit builds a new list and passes it to Change, which pushes the old list onto the undo
 * stack and empties the redo stack. Undo and Redo swap the current list with the top of one stack
 * and push the swapped-out list onto the other. The constructor builds its list through the same
 * With helper but leaves both stacks empty.
 */
#include "audiogram/TraineeAudiogram.h"

#include <algorithm>
#include <utility>

namespace {

bool ComesBefore(const AudiogramPoint& A, const AudiogramPoint& B) {
    return PlaceOf(A) < PlaceOf(B);
}

auto PointAt(std::vector<AudiogramPoint>& Points, const PointPlace& Place) {
    return std::find_if(Points.begin(), Points.end(),
                        [&](const AudiogramPoint& Point) { return PlaceOf(Point) == Place; });
}

// Points with Point stored in its place, in order.
std::vector<AudiogramPoint> With(std::vector<AudiogramPoint> Points, const AudiogramPoint& Point) {
    const auto at = PointAt(Points, PlaceOf(Point));
    if (at != Points.end()) {
        *at = Point;
    } else {
        // upper_bound keeps the list sorted by PlaceOf; an existing place was replaced above, so
        // no duplicate place arises.
        Points.insert(std::upper_bound(Points.begin(), Points.end(), Point, ComesBefore), Point);
    }
    return Points;
}

} // namespace

TraineeAudiogram::TraineeAudiogram(const std::vector<AudiogramPoint>& Points) {
    for (const AudiogramPoint& point : Points) {
        m_Points = With(std::move(m_Points), point);
    }
}

const AudiogramPoint* TraineeAudiogram::Find(const PointPlace& Place) const {
    const auto found = std::find_if(m_Points.begin(), m_Points.end(),
                                    [&](const AudiogramPoint& P) { return PlaceOf(P) == Place; });
    return found == m_Points.end() ? nullptr : &*found;
}

void TraineeAudiogram::Store(const AudiogramPoint& Point) {
    Change(With(m_Points, Point));
}

bool TraineeAudiogram::Delete(const PointPlace& Place) {
    // Works on a copy so that a missing place leaves both the points and the history untouched.
    std::vector<AudiogramPoint> points = m_Points;
    const auto at = PointAt(points, Place);
    if (at == points.end()) {
        return false;
    }
    points.erase(at);
    Change(std::move(points));
    return true;
}

bool TraineeAudiogram::Clear() {
    if (m_Points.empty()) {
        return false;
    }
    Change({});
    return true;
}

bool TraineeAudiogram::Undo() {
    if (m_Undo.empty()) {
        return false;
    }
    m_Redo.push_back(std::exchange(m_Points, std::move(m_Undo.back())));
    m_Undo.pop_back();
    return true;
}

bool TraineeAudiogram::Redo() {
    if (m_Redo.empty()) {
        return false;
    }
    m_Undo.push_back(std::exchange(m_Points, std::move(m_Redo.back())));
    m_Redo.pop_back();
    return true;
}

void TraineeAudiogram::Change(std::vector<AudiogramPoint> Points) {
    m_Undo.push_back(std::exchange(m_Points, std::move(Points)));
    m_Redo.clear();
}
