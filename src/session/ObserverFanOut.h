#pragma once

#include "console/ConsoleObserver.h"

#include <vector>

// Tells every event of the console to several observers in the order they were added, so that
// the audiogram and the session log can both watch the console through its one observer slot.
class ObserverFanOut final : public ConsoleObserver {
public:
    // Observer must outlive its place here or be removed before it goes.
    void Add(ConsoleObserver& Observer);
    void Remove(const ConsoleObserver& Observer);

    void Observe(const ConsoleEvent& Event) override;

private:
    std::vector<ConsoleObserver*> m_Observers;
};
