#pragma once

#include <QString>

#include <array>
#include <vector>

class PresentButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QRadioButton;
class UpDownSpinner;

// An option array: radio buttons named after the array and their index, in one exclusive group.
struct OptionArray {
    QButtonGroup* Group = nullptr;
    std::vector<QRadioButton*> Options;
};

// Every widget of the audiometer console, created with the control names as object names and
// laid out like a two-channel clinical audiometer. It holds no behaviour.
struct ConsoleView {
    explicit ConsoleView(QMainWindow& Window);

    // Frequency
    QGroupBox* FrequencyFrame;
    QFrame* Tone1Frame;
    QLabel* lblCh1Frequency;
    QLabel* lblTone1Frequency;
    UpDownSpinner* UpDown3;
    OptionArray optToneStep;
    QFrame* NoiseFrame;
    QLabel* Label1;
    QLabel* lblNoiseFrequency;
    UpDownSpinner* UpDown4;
    OptionArray optNoiseStep;

    // Patient response
    QGroupBox* ResponseFrame;
    QLabel* ResponsePresentLabel;

    // Channel 1
    QGroupBox* SignalFrame;
    OptionArray optCh1Ear;
    OptionArray optCh1Transducer;
    OptionArray optCh1Source;
    QLabel* SignalLevelLabel;
    UpDownSpinner* UpDown1;
    QLabel* Label3;
    QCheckBox* chkCh1Ch2HLlink;
    QCheckBox* chkCh1Ch2PresentLink;
    PresentButton* cmdSignalPresent;
    QLabel* lblCh1Present;

    // Channel 2
    QGroupBox* MaskerFrame;
    OptionArray optCh2Ear;
    OptionArray optCh2Transducer;
    OptionArray optCh2Source;
    QLabel* MaskingLevelLabel;
    UpDownSpinner* UpDown2;
    QLabel* Label4;
    QCheckBox* chkCh2Continuous;
    PresentButton* cmdMaskerPresent;
    QLabel* lblCh2Present;

    QLabel* StatusLabel;
    std::array<QFrame*, 4> DecorativeBars; // Label2, Label6, Label7, Label8

    // Menus
    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileOPen;
    QAction* mnuFileOpenCaseLibrary;
    QAction* mnuFileSaveAs;
    QAction* mnuFileExit;
    QMenu* mnuEdit;
    QAction* mnuEditPatients;
    QMenu* mnuOptions;
    QAction* mnu1dBsteps;
    QAction* mnuFrequenciesLinked;
    QAction* mnuOptionsAdvanced;
    QMenu* mnuHelp;
    QAction* mnuHelpAbout;

private:
    void SetTabOrder();
};
