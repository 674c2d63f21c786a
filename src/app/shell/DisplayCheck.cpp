/*
 * Decides, before Qt starts, whether any window can appear, and handles Qt's messages while it
 * starts its platform. CurrentEnvironment gathers the -platform value and three environment
 * variables. MissingDisplay reads them to give a reason or an empty string. EndOnPlatformFailure
 * is a Qt message handler that turns a fatal platform failure into one line on stderr and exit
 * code 1, and drops the platform's qt.qpa chatter.
 */
#include "app/shell/DisplayCheck.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

namespace DisplayCheck {
namespace {

std::string Variable(const char* Name) {
    const char* value = std::getenv(Name);
    // An unset variable reads as empty, just like one set to an empty value.
    return value ? value : "";
}

// Qt's own spellings: -platform NAME, --platform NAME.
bool IsPlatformOption(std::string_view Argument) {
    return Argument == "-platform" || Argument == "--platform";
}

bool NeedsDisplayServer(std::string_view Platform) {
    // Only the name before any ':' counts, so "vnc:port=5901" is judged as "vnc". An empty name
    // stands for the desktop default, which is taken to need a server.
    const std::string_view name = Platform.substr(0, Platform.find(':')); // "vnc:port=5901"
    return name.empty() || name.starts_with("xcb") || name.starts_with("wayland");
}

} // namespace

Environment CurrentEnvironment(int argc, char* argv[]) {
    Environment current{"", Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                        Variable("WAYLAND_DISPLAY")};
    // The loop stops one short of the end so that argv[index + 1] exists. A trailing -platform
    // with no value is ignored, and of several options the last one wins.
    for (int index = 1; index + 1 < argc; ++index) {
        if (IsPlatformOption(argv[index])) {
            current.PlatformArgument = argv[index + 1];
        }
    }
    return current;
}

std::string MissingDisplay(const Environment& Current) {
    if (!Current.Display.empty() || !Current.WaylandDisplay.empty()) {
        return {};
    }
    // The command line wins over the variable; either may list several platforms to try.
    const std::string& chosen =
        Current.PlatformArgument.empty() ? Current.QtQpaPlatform : Current.PlatformArgument;
    std::istringstream platforms(chosen);
    std::string platform;
    bool anyWithoutServer = false;
    // Example: "xcb;offscreen" splits into "xcb" and "offscreen"; offscreen needs no server, so no
    // reason is returned. An empty choice yields no piece at all, so anyWithoutServer stays false
    // and the reason is returned.
    while (std::getline(platforms, platform, ';')) {
        anyWithoutServer = anyWithoutServer || !NeedsDisplayServer(platform);
    }
    if (anyWithoutServer) {
        return {};
    }
    return "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set); start "
           "it from a desktop, or with QT_QPA_PLATFORM=vnc to reach it with a VNC viewer";
}

void EndOnPlatformFailure(QtMsgType Type, const QMessageLogContext& Context,
                          const QString& Message) {
    if (Type == QtFatalMsg) {
        const std::string display =
            Variable("DISPLAY").empty() ? Variable("WAYLAND_DISPLAY") : Variable("DISPLAY");
        std::fprintf(stderr, "orvik: cannot show the window: no Qt platform could start%s%s\n",
                     display.empty() ? "" : " on display ", display.c_str());
        // _Exit does not return and runs no atexit handlers or static destructors, so the abort Qt
        // would do after a fatal message is not reached.
        std::_Exit(1);
    }
    // A message with no category is printed; only the qt.qpa categories are dropped. Everything
    // else is printed in Qt's configured message format.
    if (Context.category != nullptr && std::strncmp(Context.category, "qt.qpa", 6) == 0) {
        return;
    }
    std::fputs((qFormatLogMessage(Type, Context, Message) + '\n').toLocal8Bit().constData(),
               stderr);
}

} // namespace DisplayCheck
