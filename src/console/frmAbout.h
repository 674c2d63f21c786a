#pragma once

#include "base/ControlState.h"

#include <string>
#include <string_view>

// Every control of the About box, listed once: its kind, its name (the state's member, its
// entry in List() and its widget's object name) and what it shows at first.
#define ORVIK_ABOUT_CONTROLS(X) \
    X(ControlState, picIcon) \
    X(ControlState, lblTitle) \
    X(ControlState, lblVersion) \
    X(ControlState, lblDescription) \
    X(ControlState, lblDisclaimer) \
    X(ControlState, Line1) \
    X(ControlState, cmdOK) /* default and cancel button: Enter and Esc press it */ \
    X(ControlState, cmdSysInfo)

// The names the view of the About box gives its widgets, one for each control of the list.
namespace AboutControlNames {
#define ORVIK_NAME(Type, Name, ...) inline constexpr char Name[] = #Name;
ORVIK_ABOUT_CONTROLS(ORVIK_NAME)
#undef ORVIK_NAME
} // namespace AboutControlNames

// The About box: the program's name and version and a button for the system information tool.
class frmAbout {
public:
    // Loading the dialog: captions and the version line of this build.
    frmAbout();

    struct AboutControls {
        ControlState Window; // caption "About " + the application's title

#define ORVIK_MEMBER(Type, Name, ...) Type Name __VA_ARGS__;
        ORVIK_ABOUT_CONTROLS(ORVIK_MEMBER)
#undef ORVIK_MEMBER

        // Every control under its name; the dialog under "frmAbout".
        ControlList List() const;
    };

    const AboutControls& Controls() const { return m_Controls; }
    ControlList ListControls() const { return m_Controls.List(); }
    // True once the dialog has asked to be closed.
    bool Unloaded() const { return m_Unloaded; }

    void cmdOKClick() { m_Unloaded = true; }
    // No system information tool is known on this platform; the user is told so.
    void cmdSysInfoClick();

    // "Version " + major.minor.revision, each a plain decimal number; a missing part counts as 0.
    static std::string VersionLine(std::string_view Version);

private:
    AboutControls m_Controls;
    bool m_Unloaded = false;
};
