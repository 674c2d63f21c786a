#pragma once

#include "console/AudiometerMainForm.h"

#include <cstddef>
#include <functional>
#include <vector>

// Settings changes that a workout makes one at a time, every tenth step.
using ConsoleScript = std::vector<std::function<void(AudiometerMainForm&)>>;

// One step of a varied run at the console: now and then the script's next change, then a level
// step and a press of one channel or the other, so that every kind of presentation comes up.
inline void WorkOutStep(AudiometerMainForm& Form, const ConsoleScript& Script, std::size_t Step) {
    if (Step % 10 == 0 && Step / 10 < Script.size()) {
        Script[Step / 10](Form);
    }
    Form.UpDown1Click(Step % 3 == 0 ? SpinDirection::Up : SpinDirection::Down);
    if (Step % 4 == 3 && Form.Controls().cmdMaskerPresent.Enabled) {
        Form.cmdMaskerPresentMouseDown();
        Form.cmdMaskerPresentMouseUp();
    } else {
        Form.cmdSignalPresentMouseDown();
        Form.cmdSignalPresentMouseUp();
    }
}
