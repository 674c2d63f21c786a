#pragma once

#include <QtGlobal>

#include <string>

// Whether the window can be shown at all, found out before Qt would abort for want of a display.
namespace DisplayCheck {

struct Environment {
    std::string PlatformArgument; // the value of -platform on the command line
    std::string QtQpaPlatform;    // QT_QPA_PLATFORM
    std::string Display;          // DISPLAY
    std::string WaylandDisplay;   // WAYLAND_DISPLAY
};

Environment CurrentEnvironment(int argc, char* argv[]);

// Why no window can be shown, or empty: the platforms chosen (by default the desktop's) all need
// a display server, and neither DISPLAY nor WAYLAND_DISPLAY names one.
std::string MissingDisplay(const Environment& Current);

// A message handler for the time Qt starts its platform: a platform that fails to start (a
// display that does not answer) ends the program with one line and exit code 1 instead of an
// abort. The platform's own complaints before that are left out.
void EndOnPlatformFailure(QtMsgType Type, const QMessageLogContext& Context,
                          const QString& Message);

} // namespace DisplayCheck
