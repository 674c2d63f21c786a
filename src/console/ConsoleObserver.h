#pragma once

#include "console/ConsoleSnapshot.h"

#include <cstdint>
#include <string>
#include <variant>

// What happened in one console event, told to the console's observer after the event ran to its
// end. An event that failed and was undone tells nothing.
namespace ConsoleEvents {

// A setting of either channel or of the shared dials changed (ear, transducer, source, level,
// frequency, a link), and nothing below says more.
struct SettingsChanged {
    bool operator==(const SettingsChanged&) const = default;
};

// A Present button was pressed and the patient answered (or not).
struct PresentationStarted {
    Presentation Presented;
    bool operator==(const PresentationStarted&) const = default;
};

// The button of a presentation was released.
struct PresentationEnded {
    Presentation Presented;
    double End = 0; // seconds of the console's clock
    double Duration() const { return End - Presented.Start; }
    bool operator==(const PresentationEnded&) const = default;
};

// Channel 2's noise began or stopped sounding through every presentation.
struct ContinuousNoiseSwitched {
    bool On = false;
    bool operator==(const ContinuousNoiseSwitched&) const = default;
};

// "Link present" was checked or unchecked.
struct PresentLinkSwitched {
    bool On = false;
    bool operator==(const PresentLinkSwitched&) const = default;
};

// The patient editor was confirmed: the console presents to the patient it showed.
struct PatientChanged {
    std::string Name; // without trailing blanks
    std::int32_t CheckNumber = 0;
    bool Protected = false;
    bool operator==(const PatientChanged&) const = default;
};

} // namespace ConsoleEvents

using ConsoleHappening =
    std::variant<ConsoleEvents::SettingsChanged, ConsoleEvents::PresentationStarted,
                 ConsoleEvents::PresentationEnded, ConsoleEvents::ContinuousNoiseSwitched,
                 ConsoleEvents::PresentLinkSwitched, ConsoleEvents::PatientChanged>;

struct ConsoleEvent {
    double Time = 0;         // seconds of the console's clock when the control event began
    ConsoleSnapshot Console; // both channels after it (as presented, for a presentation)
    ConsoleHappening What;

    bool operator==(const ConsoleEvent&) const = default;
};

// Watches the console. It is told, in order, what each control event did; it must not call back
// into the console's operations, and whatever it does, the console behaves and draws from the
// random sequence as it would without it.
class ConsoleObserver {
public:
    virtual ~ConsoleObserver() = default;
    virtual void Observe(const ConsoleEvent& Event) = 0;
};

// An observer's place among the console's observers, by which it is removed.
struct ObserverHandle {
    std::uint32_t Id = 0;

    bool operator==(const ObserverHandle&) const = default;
};
