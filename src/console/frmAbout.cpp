/*
 * Fills the About box's captions, answers its System Info button, and lists its controls by name
 * from the shared control list.
 */
#include "console/frmAbout.h"

#include "base/UserInterface.h"

#include <array>
#include <charconv>

frmAbout::frmAbout() {
    m_Controls.Window.Caption = std::string("About ") + Ui::ApplicationTitle;
    m_Controls.lblTitle.Caption = Ui::ApplicationTitle;
    m_Controls.lblVersion.Caption = VersionLine(ORVIK_VERSION);
    m_Controls.lblDescription.Caption = "Simulates patient behaviour during audiometry. "
                                        "Written by the Orvik developers for audiology training.";
    m_Controls.lblDisclaimer.Caption =
        "Copyright the Orvik developers. For training only, not for clinical use.";
    m_Controls.cmdOK.Caption = "OK";
    m_Controls.cmdSysInfo.Caption = "&System Info...";
}

void frmAbout::cmdSysInfoClick() {
    Ui::AskUser("System Information Is Unavailable At This Time", Ui::StyleOkOnly,
                       Ui::ApplicationTitle);
}

// Parsing stops at the first part not followed by a dot, and parts not read stay 0. For example,
// "2.5" gives "Version 2.5.0" and "1.2.3-x" gives "Version 1.2.3".
std::string frmAbout::VersionLine(std::string_view Version) {
    std::array<unsigned long, 3> parts{};
    const char* position = Version.data();
    const char* const end = Version.data() + Version.size();
    for (unsigned long& part : parts) {
        position = std::from_chars(position, end, part).ptr;
        if (position == end || *position != '.') {
            break;
        }
        ++position;
    }
    return "Version " + std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
           std::to_string(parts[2]);
}

ControlList frmAbout::AboutControls::List() const {
    ControlList list;
    list.Add("frmAbout", Window);
// Each control listed in ORVIK_ABOUT_CONTROLS is added under its own member name, after the window
// under "frmAbout".
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(#Name, Name);
    ORVIK_ABOUT_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    return list;
}
