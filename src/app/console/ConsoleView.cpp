/*
 * Builds the audiometer console's widgets inside the main window and keeps a pointer to each in
 * ConsoleView's members. Small local makers create each kind of widget and give it its object
 * name, mostly taken from ConsoleControlNames. The constructor builds the frequency dials, the
 * response light and the two channel columns, then stacks them into one page. It then fixes the
 * Tab order and adds the menus. Each option array puts its radio buttons in one button group, with
 * the button's position in the captions as its id and an element name built from that position.
 */
#include "app/console/ConsoleView.h"

#include "app/widgets/ControlBinder.h"
#include "app/widgets/Dial.h"
#include "app/widgets/PresentButton.h"
#include "app/widgets/UpDownSpinner.h"
#include "console/ConsoleControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The widgets take the names of the console's controls.
namespace Names = ConsoleControlNames;

// Ears are coloured by the audiological convention, right red and left blue, as an accent
// beside the caption that names them. The window keeps to one face of one font family, its sizes
// aside: each further face is another font file to find and load before the first frame.
const QColor LeftEarColour(0x1a, 0x4f, 0xb5);
const QColor RightEarColour(0xc0, 0x28, 0x2d);

void MarkEar(QRadioButton& Option, const QColor& Colour) {
    // Both WindowText and ButtonText are set, so the caption takes the ear's colour whichever role
    // the style draws radio text with.
    QPalette palette = Option.palette();
    palette.setColor(QPalette::WindowText, Colour);
    palette.setColor(QPalette::ButtonText, Colour);
    Option.setPalette(palette);
}

OptionArray MakeOptions(const char* Name, std::initializer_list<const char*> Captions,
                        QWidget* Parent) {
    OptionArray array;
    // The group is parented to the given widget, so it is destroyed with it. Because ids follow
    // the captions, checkedId gives 0 for the first caption, 1 for the second, and so on.
    array.Group = new QButtonGroup(Parent);
    array.Group->setObjectName(Name);
    int index = 0;
    for (const char* caption : Captions) {
        auto* option = new QRadioButton(caption, Parent);
        option->setObjectName(ArrayElementName(Name, index));
        array.Group->addButton(option, index);
        array.Options.push_back(option);
        ++index;
    }
    return array;
}

OptionArray MakeEarOptions(const char* Name, QWidget* Parent) {
    // Left is index 0 and Right index 1, the order the two MarkEar calls below rely on.
    OptionArray ears = MakeOptions(Name, {"Left", "Right"}, Parent);
    MarkEar(*ears.Options[0], LeftEarColour);
    MarkEar(*ears.Options[1], RightEarColour);
    return ears;
}

QBoxLayout* AddOptions(QBoxLayout* Layout, const OptionArray& Array) {
    for (QRadioButton* option : Array.Options) {
        Layout->addWidget(option);
    }
    // The filled layout is returned so a caller can chain onto it, as the source frame does with
    // addStretch.
    return Layout;
}

QLabel* MakeLabel(const char* Name, const char* Caption, QWidget* Parent) {
    auto* label = new QLabel(Caption, Parent);
    label->setObjectName(Name);
    return label;
}

QCheckBox* MakeCheckBox(const char* Name, const char* Caption, const char* ToolTip,
                        QWidget* Parent) {
    auto* box = new QCheckBox(Caption, Parent);
    box->setObjectName(Name);
    box->setToolTip(ToolTip);
    return box;
}

QFrame* MakeBorderlessFrame(const char* Name, QWidget* Parent) {
    auto* frame = new QFrame(Parent);
    frame->setObjectName(Name);
    frame->setFrameStyle(QFrame::NoFrame);
    return frame;
}

QFrame* MakeBar(const char* Name, QWidget* Parent) {
    auto* bar = new QFrame(Parent);
    bar->setObjectName(Name);
    bar->setFixedHeight(6);
    bar->setAutoFillBackground(true); // its colour comes from the model
    return bar;
}

QAction* MakeAction(QMenu* Menu, const char* Name, const char* Caption, bool Checkable = false) {
    QAction* action = Menu->addAction(Caption);
    action->setObjectName(Name);
    action->setCheckable(Checkable);
    return action;
}

QMenu* MakeMenu(QMainWindow& Window, const char* Name, const char* Caption) {
    QMenu* menu = Window.menuBar()->addMenu(Caption);
    menu->setObjectName(Name);
    return menu;
}

// A dial with its spinner beside it and its caption above.
QLayout* MakeDialGroup(QLabel* Caption, QLabel* Dial, UpDownSpinner* Spinner) {
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(4);
    // The caption spans both columns of the top row. The stretch on column 0 gives the dial all
    // spare width, so the spinner keeps its own size.
    layout->addWidget(Caption, 0, 0, 1, 2);
    layout->addWidget(Dial, 1, 0);
    layout->addWidget(Spinner, 1, 1);
    layout->setColumnStretch(0, 1);
    return layout;
}

UpDownSpinner* MakeSpinner(const char* Name, QWidget* Parent) {
    auto* spinner = new UpDownSpinner("Increase/decrease", Parent);
    spinner->setObjectName(Name);
    return spinner;
}

// A frequency dial group: the dial with its caption and spinner, its step options below.
void LayOutFrequencyDial(QFrame* Frame, QLabel* Caption, QLabel* Dial, UpDownSpinner* Spinner,
                         const OptionArray& Steps) {
    auto* layout = new QVBoxLayout(Frame);
    // With zero margins, the borderless frame's contents line up with the group box around it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(MakeDialGroup(Caption, Dial, Spinner));
    AddOptions(layout, Steps);
}

// The Present button with its presentation light directly beside it.
QLayout* MakePresentRow(PresentButton* Button, QLabel* Light) {
    auto* row = new QHBoxLayout;
    Button->setMinimumWidth(110);
    // The light's minimum height is set to the button's, so the two stand equally tall. Equal
    // stretch factors split the row's spare width between them.
    Light->setMinimumHeight(Button->minimumHeight());
    row->addWidget(Button, 1);
    row->addWidget(Light, 1);
    return row;
}

} // namespace

ConsoleView::ConsoleView(QMainWindow& Window) {
    // Widgets are created in reading order (frequency, channel 1, channel 2), which is the
    // order the Tab key follows.
    Window.setObjectName("AudiometerMainForm");
    // The central widget is parented to the window, which also takes it over through
    // setCentralWidget.
    auto* central = new QWidget(&Window);
    central->setObjectName("central");
    Window.setCentralWidget(central);

    // Frequency dials.
    FrequencyFrame = new QGroupBox("Frequency in Hz", central);
    FrequencyFrame->setObjectName(Names::FrequencyFrame);
    Tone1Frame = MakeBorderlessFrame(Names::Tone1Frame, FrequencyFrame);
    lblCh1Frequency = MakeLabel(Names::lblCh1Frequency, "Frequency", Tone1Frame);
    lblTone1Frequency = MakeDial(Names::lblTone1Frequency, "1000", "Signal/masker frequency",
                                 Qt::AlignHCenter, Tone1Frame);
    UpDown3 = MakeSpinner(Names::UpDown3, Tone1Frame);
    // The captions fix the step ids: Standard 0, Coarse 1, Fine 2. The noise dial uses the same
    // order.
    optToneStep = MakeOptions(Names::optToneStep, {"Standard", "Coarse", "Fine"}, Tone1Frame);
    LayOutFrequencyDial(Tone1Frame, lblCh1Frequency, lblTone1Frequency, UpDown3, optToneStep);

    NoiseFrame = MakeBorderlessFrame(Names::NoiseFrame, FrequencyFrame);
    Label1 = MakeLabel(Names::Label1, "NB Noise", NoiseFrame);
    lblNoiseFrequency = MakeDial(Names::lblNoiseFrequency, "1000", "Signal/masker frequency",
                                 Qt::AlignHCenter, NoiseFrame);
    UpDown4 = MakeSpinner(Names::UpDown4, NoiseFrame);
    optNoiseStep = MakeOptions(Names::optNoiseStep, {"Standard", "Coarse", "Fine"}, NoiseFrame);
    LayOutFrequencyDial(NoiseFrame, Label1, lblNoiseFrequency, UpDown4, optNoiseStep);
    {
        auto* layout = new QHBoxLayout(FrequencyFrame);
        layout->addStretch(1);
        // Stretches of 1, 4, 4, 1 keep the two dial frames equal and centred, with spare width
        // shared in that ratio.
        layout->addWidget(Tone1Frame, 4);
        layout->addSpacing(16);
        layout->addWidget(NoiseFrame, 4);
        layout->addStretch(1);
    }

    // Patient response.
    ResponseFrame = new QGroupBox("Patient response", central);
    ResponseFrame->setObjectName("ResponseFrame");
    ResponsePresentLabel =
        MakeLight(Names::ResponsePresentLabel, "Response", "Subject responding", ResponseFrame);
    ResponsePresentLabel->setLineWidth(3);
    ResponsePresentLabel->setMinimumSize(130, 90);
    QFont responseFont = ResponsePresentLabel->font();
    // The font is four points larger than the one the light inherits, so the response light stands
    // out in its larger box.
    responseFont.setPointSize(responseFont.pointSize() + 4);
    ResponsePresentLabel->setFont(responseFont);
    (new QVBoxLayout(ResponseFrame))->addWidget(ResponsePresentLabel);

    // Channel 1: the test tone.
    SignalFrame = new QGroupBox("Channel 1", central);
    SignalFrame->setObjectName(Names::SignalFrame);
    optCh1Ear = MakeEarOptions(Names::optCh1Ear, SignalFrame);
    optCh1Transducer =
        MakeOptions(Names::optCh1Transducer, {"Earphone", "Insert", "Bone"}, SignalFrame);
    // Channel 1's source has a single option, Tone; channel 2 adds NB noise as id 1.
    optCh1Source = MakeOptions(Names::optCh1Source, {"Tone"}, SignalFrame);
    SignalLevelLabel =
        MakeDial(Names::SignalLevelLabel, "30", "Ch 1 hearing level", Qt::AlignRight, SignalFrame);
    UpDown1 = MakeSpinner(Names::UpDown1, SignalFrame);
    Label3 = MakeLabel(Names::Label3, "Hearing Level (dB)", SignalFrame);
    // Both link boxes are created with an empty tooltip.
    chkCh1Ch2HLlink = MakeCheckBox(Names::chkCh1Ch2HLlink, "Link HL", "", SignalFrame);
    chkCh1Ch2PresentLink =
        MakeCheckBox(Names::chkCh1Ch2PresentLink, "Link present", "", SignalFrame);
    // The links come and go with the channel 2 source; their room stays, so that the window
    // keeps its size and the Present buttons their place.
    for (QCheckBox* link : {chkCh1Ch2HLlink, chkCh1Ch2PresentLink}) {
        QSizePolicy policy = link->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        link->setSizePolicy(policy);
    }
    cmdSignalPresent = new PresentButton("Present", SignalFrame);
    cmdSignalPresent->setObjectName(Names::cmdSignalPresent);
    cmdSignalPresent->setToolTip("Hold down for signal");
    lblCh1Present = MakeLight(Names::lblCh1Present, "Presentation", "Ch 1 indicator", SignalFrame);

    // Channel 2: the masker.
    MaskerFrame = new QGroupBox("Channel 2", central);
    MaskerFrame->setObjectName("MaskerFrame");
    optCh2Ear = MakeEarOptions(Names::optCh2Ear, MaskerFrame);
    optCh2Transducer =
        MakeOptions(Names::optCh2Transducer, {"Earphone", "Insert", "Bone"}, MaskerFrame);
    optCh2Source = MakeOptions(Names::optCh2Source, {"Tone", "NB noise"}, MaskerFrame);
    MaskingLevelLabel =
        MakeDial(Names::MaskingLevelLabel, "0", "Masker dial level", Qt::AlignRight, MaskerFrame);
    UpDown2 = MakeSpinner(Names::UpDown2, MaskerFrame);
    Label4 = MakeLabel(Names::Label4, "Hearing Level (dB)", MaskerFrame);
    chkCh2Continuous = MakeCheckBox(Names::chkCh2Continuous, "Continuous",
                                    "Check for continuous masking", MaskerFrame);
    cmdMaskerPresent = new PresentButton("Present", MaskerFrame);
    cmdMaskerPresent->setObjectName(Names::cmdMaskerPresent);
    cmdMaskerPresent->setToolTip("Hold down for masker");
    lblCh2Present = MakeLight(Names::lblCh2Present, "Presentation", "Ch 2 indicator", MaskerFrame);

    const char* barNames[] = {Names::Label2, Names::Label6, Names::Label7, Names::Label8};
    // The first two bars are parented to channel 1 and the rest to channel 2. Each bar takes its
    // name from barNames by the same index.
    for (std::size_t i = 0; i < DecorativeBars.size(); ++i) {
        DecorativeBars[i] = MakeBar(barNames[i], i < 2 ? SignalFrame : MaskerFrame);
    }

    // A channel column: transducer with its ears, source, level dial, the channel's check
    // boxes, then the Present row between two bars.
    const auto layOutChannel = [](QGroupBox* Frame, const OptionArray& Ears,
                                  const OptionArray& Transducers, const OptionArray& Sources,
                                  QLabel* Caption, QLabel* Level, UpDownSpinner* Spinner,
                                  std::initializer_list<QCheckBox*> Boxes, QLayout* PresentRow,
                                  QFrame* TopBar, QFrame* BottomBar) {
        auto* transducerFrame = new QGroupBox("Transducer", Frame);
        auto* transducerLayout = new QHBoxLayout(transducerFrame);
        // Transducers form one column and ears a second column to their right, the order
        // SetTabOrder follows.
        transducerLayout->addLayout(AddOptions(new QVBoxLayout, Transducers));
        transducerLayout->addSpacing(12);
        transducerLayout->addLayout(AddOptions(new QVBoxLayout, Ears));
        transducerLayout->addStretch(1);

        auto* sourceFrame = new QGroupBox("Source", Frame);
        // The stretch below the source options keeps them at the top of their box.
        AddOptions(new QVBoxLayout(sourceFrame), Sources)->addStretch(1);

        auto* selectors = new QHBoxLayout;
        // The transducer box takes three parts of the row's spare width and the source box two.
        selectors->addWidget(transducerFrame, 3);
        selectors->addWidget(sourceFrame, 2);

        auto* column = new QVBoxLayout(Frame);
        column->addLayout(selectors);
        column->addLayout(MakeDialGroup(Caption, Level, Spinner));
        for (QCheckBox* box : Boxes) {
            column->addWidget(box);
        }
        // The stretch above the bars pushes each Present row to its column's bottom. Channel 1
        // holds two check boxes and channel 2 one, yet both Present buttons still line up.
        column->addStretch(1);
        column->addWidget(TopBar);
        column->addLayout(PresentRow);
        column->addWidget(BottomBar);
    };
    layOutChannel(SignalFrame, optCh1Ear, optCh1Transducer, optCh1Source, Label3, SignalLevelLabel,
                  UpDown1, {chkCh1Ch2HLlink, chkCh1Ch2PresentLink},
                  MakePresentRow(cmdSignalPresent, lblCh1Present), DecorativeBars[0],
                  DecorativeBars[1]);
    layOutChannel(MaskerFrame, optCh2Ear, optCh2Transducer, optCh2Source, Label4, MaskingLevelLabel,
                  UpDown2, {chkCh2Continuous}, MakePresentRow(cmdMaskerPresent, lblCh2Present),
                  DecorativeBars[2], DecorativeBars[3]);

    StatusLabel = MakeLabel(Names::StatusLabel, "", central);
    StatusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLabel->setMargin(4);
    // The minimum height is one text line plus 12 pixels, so an empty status label keeps its
    // height.
    StatusLabel->setMinimumHeight(StatusLabel->fontMetrics().height() + 12);

    auto* top = new QHBoxLayout;
    top->addWidget(FrequencyFrame, 3);
    // The frequency box and response box share their row 3 to 1; the two channels share theirs
    // equally.
    top->addWidget(ResponseFrame, 1);
    auto* channels = new QHBoxLayout;
    channels->addWidget(SignalFrame, 1);
    channels->addWidget(MaskerFrame, 1);
    auto* page = new QVBoxLayout(central);
    page->addLayout(top);
    page->addLayout(channels);
    page->addWidget(StatusLabel);
    // A taller window leaves the console as it is, each Present button under its dial.
    page->addStretch(1);

    // This is called only once every focusable widget exists, since it chains them together.
    SetTabOrder();

    // Menus.
    mnuFile = MakeMenu(Window, Names::mnuFile, "&File");
    mnuFileNew = MakeAction(mnuFile, Names::mnuFileNew, "&New");
    mnuFileOPen = MakeAction(mnuFile, Names::mnuFileOPen, "&Open");
    mnuFileOpenCaseLibrary =
        MakeAction(mnuFile, Names::mnuFileOpenCaseLibrary, "Open &case library");
    mnuFileSaveAs = MakeAction(mnuFile, Names::mnuFileSaveAs, "Save &As");
    mnuFile->addSeparator();
    mnuFileExit = MakeAction(mnuFile, Names::mnuFileExit, "E&xit");
    mnuEdit = MakeMenu(Window, Names::mnuEdit, "&Edit");
    mnuEditPatients = MakeAction(mnuEdit, Names::mnuEditPatients, "&Patient");
    mnuOptions = MakeMenu(Window, Names::mnuOptions, "&Options");
    // The three Options actions are checkable, so each holds its own on/off state.
    mnu1dBsteps = MakeAction(mnuOptions, Names::mnu1dBsteps, "&1-dB steps", true);
    mnuFrequenciesLinked =
        MakeAction(mnuOptions, Names::mnuFrequenciesLinked, "&Frequencies linked", true);
    mnuOptionsAdvanced = MakeAction(mnuOptions, Names::mnuOptionsAdvanced, "&Advanced", true);
    mnuHelp = MakeMenu(Window, Names::mnuHelp, "&Help");
    mnuHelpAbout = MakeAction(mnuHelp, Names::mnuHelpAbout, "&About");
}

void ConsoleView::SetTabOrder() {
    // Reading order: the frequency dials, then each channel as its frames read: transducer, ear,
    // source, level, links. The Present buttons take no focus.
    std::vector<QWidget*> order;
    const auto add = [&](std::initializer_list<QWidget*> Widgets) {
        order.insert(order.end(), Widgets);
    };
    // addOptions appends every button of an array in id order, e.g. Standard, Coarse, Fine.
    const auto addOptions = [&](const OptionArray& Array) {
        order.insert(order.end(), Array.Options.begin(), Array.Options.end());
    };
    add({UpDown3});
    addOptions(optToneStep);
    add({UpDown4});
    addOptions(optNoiseStep);
    for (const OptionArray* options : {&optCh1Transducer, &optCh1Ear, &optCh1Source}) {
        addOptions(*options);
    }
    add({UpDown1, chkCh1Ch2HLlink, chkCh1Ch2PresentLink});
    for (const OptionArray* options : {&optCh2Transducer, &optCh2Ear, &optCh2Source}) {
        addOptions(*options);
    }
    add({UpDown2, chkCh2Continuous});
    // Each widget is chained to the next: setTabOrder(a, b) places b right after a. N widgets need
    // N-1 calls, the first linking UpDown3 to the Standard tone-step option.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}
