#pragma once

class QWidget;

// A window whose texts changed grows taller, where it must, to show them whole at its width
// (word-wrapped labels need more lines when their text grows); it never shrinks on its own.
void GrowToShow(QWidget& Window);
