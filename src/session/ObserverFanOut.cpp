#include "session/ObserverFanOut.h"

#include <algorithm>

void ObserverFanOut::Add(ConsoleObserver& Observer) {
    m_Observers.push_back(&Observer);
}

void ObserverFanOut::Remove(const ConsoleObserver& Observer) {
    std::erase(m_Observers, &Observer);
}

void ObserverFanOut::Observe(const ConsoleEvent& Event) {
    // A copy: an observer may remove itself or another while it is told.
    const std::vector<ConsoleObserver*> observers = m_Observers;
    for (ConsoleObserver* observer : observers) {
        if (std::find(m_Observers.begin(), m_Observers.end(), observer) != m_Observers.end()) {
            observer->Observe(Event);
        }
    }
}
