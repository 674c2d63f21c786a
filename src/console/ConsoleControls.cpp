#include "console/ConsoleControls.h"

ControlList ConsoleControls::List() const {
    ControlList list;
    list.Add("AudiometerMainForm", Window);
#define ORVIK_LIST_CONTROL(Name) list.Add(#Name, Name)
    ORVIK_LIST_CONTROL(ResponsePresentLabel);
    ORVIK_LIST_CONTROL(ResponseTimer);
    ORVIK_LIST_CONTROL(FrequencyFrame);
    ORVIK_LIST_CONTROL(Tone1Frame);
    ORVIK_LIST_CONTROL(lblTone1Frequency);
    ORVIK_LIST_CONTROL(UpDown3);
    ORVIK_LIST_CONTROL(lblCh1Frequency);
    ORVIK_LIST_CONTROL(optToneStep);
    ORVIK_LIST_CONTROL(NoiseFrame);
    ORVIK_LIST_CONTROL(lblNoiseFrequency);
    ORVIK_LIST_CONTROL(UpDown4);
    ORVIK_LIST_CONTROL(Label1);
    ORVIK_LIST_CONTROL(optNoiseStep);
    ORVIK_LIST_CONTROL(SignalFrame);
    ORVIK_LIST_CONTROL(optCh1Ear);
    ORVIK_LIST_CONTROL(optCh1Transducer);
    ORVIK_LIST_CONTROL(optCh1Source);
    ORVIK_LIST_CONTROL(SignalLevelLabel);
    ORVIK_LIST_CONTROL(UpDown1);
    ORVIK_LIST_CONTROL(Label3);
    ORVIK_LIST_CONTROL(chkCh1Ch2HLlink);
    ORVIK_LIST_CONTROL(chkCh1Ch2PresentLink);
    ORVIK_LIST_CONTROL(cmdSignalPresent);
    ORVIK_LIST_CONTROL(lblCh1Present);
    ORVIK_LIST_CONTROL(optCh2Ear);
    ORVIK_LIST_CONTROL(optCh2Transducer);
    ORVIK_LIST_CONTROL(optCh2Source);
    ORVIK_LIST_CONTROL(MaskingLevelLabel);
    ORVIK_LIST_CONTROL(UpDown2);
    ORVIK_LIST_CONTROL(Label4);
    ORVIK_LIST_CONTROL(chkCh2Continuous);
    ORVIK_LIST_CONTROL(cmdMaskerPresent);
    ORVIK_LIST_CONTROL(lblCh2Present);
    ORVIK_LIST_CONTROL(StatusLabel);
    ORVIK_LIST_CONTROL(Label2);
    ORVIK_LIST_CONTROL(Label6);
    ORVIK_LIST_CONTROL(Label7);
    ORVIK_LIST_CONTROL(Label8);
    ORVIK_LIST_CONTROL(mnuFile);
    ORVIK_LIST_CONTROL(mnuFileNew);
    ORVIK_LIST_CONTROL(mnuFileOPen);
    ORVIK_LIST_CONTROL(mnuFileSaveAs);
    ORVIK_LIST_CONTROL(mnuFileExit);
    ORVIK_LIST_CONTROL(mnuEdit);
    ORVIK_LIST_CONTROL(mnuEditPatients);
    ORVIK_LIST_CONTROL(mnuOptions);
    ORVIK_LIST_CONTROL(mnu1dBsteps);
    ORVIK_LIST_CONTROL(mnuFrequenciesLinked);
    ORVIK_LIST_CONTROL(mnuOptionsAdvanced);
    ORVIK_LIST_CONTROL(mnuHelp);
    ORVIK_LIST_CONTROL(mnuHelpAbout);
#undef ORVIK_LIST_CONTROL
    return list;
}
