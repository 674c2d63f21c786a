/*
 * Sets accessible names on the console's four dials, their spinners and its three lights from the
 * control model. Each dial's caption is put into a fixed pattern, and the same name is given to
 * both the dial label and its spinner. Each light's name joins its tooltip to the state that its
 * background colour stands for.
 */
#include "app/console/ConsoleAnnouncements.h"

#include "app/console/ConsoleView.h"
#include "app/widgets/UpDownSpinner.h"
#include "console/ConsoleColours.h"
#include "console/ConsoleControls.h"

#include <QLabel>

#include <array>
#include <optional>

namespace {

void SetName(QWidget& Widget, const QString& Name) {
    // Assigning only on a change leaves names that stayed the same untouched on each run.
    if (Widget.accessibleName() != Name) {
        Widget.setAccessibleName(Name);
    }
}

// What a light's colour means.
QString LightState(const std::optional<Rgb>& Colour) {
    struct Meaning {
        Rgb Colour;
        const char* State;
    };
    constexpr std::array<Meaning, 3> meanings{{{ConsoleColours::Red, "presenting"},
                                               {ConsoleColours::Green, "responding"},
                                               {ConsoleColours::Blue, "continuous noise"}}};
    for (const Meaning& meaning : meanings) {
        // An empty optional never equals a colour, so no colour at all, or any colour missing from
        // the table, reads "off".
        if (Colour == meaning.Colour) {
            return meaning.State;
        }
    }
    return "off";
}

} // namespace

void AnnounceConsole(const ConsoleView& View, const ConsoleControls& Controls) {
    struct Dial {
        QLabel* Label;
        UpDownSpinner* Spinner;
        const ControlState& State;
        const char* Pattern;
    };
    const std::array<Dial, 4> dials{{
        {View.lblTone1Frequency, View.UpDown3, Controls.lblTone1Frequency, "Tone frequency %1 Hz"},
        {View.lblNoiseFrequency, View.UpDown4, Controls.lblNoiseFrequency, "Noise frequency %1 Hz"},
        {View.SignalLevelLabel, View.UpDown1, Controls.SignalLevelLabel, "Channel 1 level %1 dB"},
        {View.MaskingLevelLabel, View.UpDown2, Controls.MaskingLevelLabel, "Channel 2 level %1 dB"},
    }};
    for (const Dial& dial : dials) {
        // The pattern's %1 takes the caption, so the dial label and its spinner always carry the
        // same text.
        const QString name = QString(dial.Pattern).arg(QString::fromStdString(dial.State.Caption));
        SetName(*dial.Label, name);
        SetName(*dial.Spinner, name);
    }

    struct Light {
        QLabel* Label;
        const ControlState& State;
    };
    const std::array<Light, 3> lights{{{View.ResponsePresentLabel, Controls.ResponsePresentLabel},
                                       {View.lblCh1Present, Controls.lblCh1Present},
                                       {View.lblCh2Present, Controls.lblCh2Present}}};
    for (const Light& light : lights) {
        // For example, a tooltip "Ch 1 indicator" with a green background gives "Ch 1 indicator:
        // responding".
        SetName(*light.Label, QString::fromStdString(light.State.ToolTip) + ": " +
                                  LightState(light.State.BackColour));
    }
}
