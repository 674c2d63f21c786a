#pragma once

// Gives the application its style: the platform's default one, except that under Fusion the few
// pieces it reads from image files (the group-box frame, the menu bar's overflow arrow, the dock
// title buttons) are drawn in code. The first image file read makes Qt load every image-format
// plugin, and with them the SVG library, which costs a window more than the rest of its start.
// The application's font lays text out without the optional shaping (kerning) of scripts that
// need none, such as Latin: shaping every caption cost the console a tenth of its start.
// Call once, after the QApplication exists and before any widget is made.
void InstallApplicationStyle();
