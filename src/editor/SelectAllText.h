#pragma once

#include "base/ControlState.h"

// The focus behaviour of the editor's parameter boxes: the blanks before the value go and the
// whole remaining text is selected, so that the next key press replaces the value.
void SelectAllText(ControlState& TextBox);
