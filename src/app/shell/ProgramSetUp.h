#pragma once

// What the program's main() gives the application around its QApplication, in one place, so that
// the start-up probes set the console up exactly as the program does.

// Names the application. Call before the QApplication is made.
void NameProgram();

// Gives the application its style, its font and its icon. Call once the QApplication exists and
// before any widget is made.
void DressProgram();
