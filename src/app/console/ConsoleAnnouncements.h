#pragma once

struct ConsoleControls;
struct ConsoleView;

// Names for assistive technology that say what the console's dials and lights show, such as
// "Channel 1 level 30 dB" (for the dial and its spinner, which takes the focus) and
// "Ch 1 indicator: presenting". They follow the model after every event.
void AnnounceConsole(const ConsoleView& View, const ConsoleControls& Controls);
