#pragma once

#include "base/ControlState.h"

#include <string>
#include <string_view>

// The About box: the program's name and version and a button for the system information tool.
class frmAbout {
public:
    // Loading the dialog: captions and the version line of this build.
    frmAbout();

    struct AboutControls {
        ControlState Window; // caption "About " + the application's title
        ControlState picIcon;
        ControlState lblTitle;
        ControlState lblVersion;
        ControlState lblDescription;
        ControlState lblDisclaimer;
        ControlState Line1;
        ControlState cmdOK; // default and cancel button: Enter and Esc press it
        ControlState cmdSysInfo;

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
