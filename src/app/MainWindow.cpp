/*
 * Builds the console's view, model and binder, then routes each option group, spinner, check box,
 * Present button, menu action and the response timer to its AudiometerMainForm operation through
 * Run, which runs the operation and then Refresh. Refresh pushes the model's control states
 * through the binder, announces the console, updates the coach dock and resizes the window when
 * the status line appears or disappears. The audiogram dock is made before the session controller,
 * which needs its panel, and the coach dock needs both. Signals from the session controller and
 * the coach dock also lead to Refresh, and closing asks the session controller first.
 */
#include "app/MainWindow.h"

#include "app/AudiogramDock.h"
#include "app/CoachDock.h"
#include "app/ConsoleAnnouncements.h"
#include "app/PresentButton.h"
#include "app/QtConsoleServices.h"
#include "app/SessionController.h"
#include "app/UpDownSpinner.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>

MainWindow::MainWindow(QtConsoleServices& Services)
    : m_View(*this), m_Model(Services), m_Binder(*this) {
    ConnectControls(Services);
    m_AudiogramDock = new AudiogramDock(*this, m_View, m_Model, Services.Unlocked());
    // The session controller needs the audiogram panel, so the audiogram dock must already exist
    // here.
    m_Sessions = std::make_unique<SessionController>(*this, m_View, m_Model, Services,
                                                     m_AudiogramDock->Panel());
    connect(m_Sessions.get(), &SessionController::consoleChanged, this, [this] { Refresh(); });
    m_CoachDock = new CoachDock(*this, m_Model, *m_Sessions, m_AudiogramDock->Panel());
    connect(m_CoachDock, &CoachDock::consoleChanged, this, [this] { Refresh(); });
    // The export page is fetched from the coach dock only when the audiogram dock calls this
    // function, so it always reflects the current coaching state.
    m_AudiogramDock->SetProcedurePage([this] { return m_CoachDock->ExportPage(); });
    Refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* Event) {
    // When MayEnd refuses, the ignored event leaves the window open.
    if (m_Sessions->MayEnd()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void MainWindow::ConnectControls(QtConsoleServices& Services) {
    using Form = AudiometerMainForm;
    // Binds a button group to a model member taking the button's id. For example, clicking the
    // button with id 2 in optCh1Ear calls optCh1EarClick(2).
    const auto options = [this](const OptionArray& Array, void (Form::*Click)(std::int16_t)) {
        connect(Array.Group, &QButtonGroup::idClicked, this, [this, Click](int Index) {
            // Capturing by reference is enough because Run calls the operation before this handler
            // returns.
            Run([&] { (m_Model.*Click)(static_cast<std::int16_t>(Index)); });
        });
    };
    options(m_View.optCh1Ear, &Form::optCh1EarClick);
    options(m_View.optCh2Ear, &Form::optCh2EarClick);
    options(m_View.optCh1Transducer, &Form::optCh1TransducerClick);
    options(m_View.optCh2Transducer, &Form::optCh2TransducerClick);
    options(m_View.optCh2Source, &Form::optCh2SourceClick);
    options(m_View.optToneStep, &Form::optToneStepClick);
    options(m_View.optNoiseStep, &Form::optNoiseStepClick);

    const auto spinner = [this](UpDownSpinner* Spinner, void (Form::*Click)(SpinDirection)) {
        connect(Spinner, &UpDownSpinner::up, this,
                [this, Click] { Run([&] { (m_Model.*Click)(SpinDirection::Up); }); });
        connect(Spinner, &UpDownSpinner::down, this,
                [this, Click] { Run([&] { (m_Model.*Click)(SpinDirection::Down); }); });
    };
    spinner(m_View.UpDown1, &Form::UpDown1Click);
    spinner(m_View.UpDown2, &Form::UpDown2Click);
    spinner(m_View.UpDown3, &Form::UpDown3Click);
    spinner(m_View.UpDown4, &Form::UpDown4Click);

    const auto checkBox = [this](QCheckBox* Box, void (Form::*Click)(bool)) {
        connect(Box, &QCheckBox::clicked, this,
                [this, Click](bool Checked) { Run([&] { (m_Model.*Click)(Checked); }); });
    };
    checkBox(m_View.chkCh1Ch2HLlink, &Form::chkCh1Ch2HLlinkClick);
    checkBox(m_View.chkCh1Ch2PresentLink, &Form::chkCh1Ch2PresentLinkClick);
    checkBox(m_View.chkCh2Continuous, &Form::chkCh2ContinuousClick);

    // Sender and Signal are deduced, so one helper serves push buttons, menu actions and the
    // services' timer alike.
    const auto event = [this](auto* Sender, auto Signal, void (Form::*Operation)()) {
        connect(Sender, Signal, this, [this, Operation] { Run([&] { (m_Model.*Operation)(); }); });
    };
    event(m_View.cmdSignalPresent, &PresentButton::mouseDown, &Form::cmdSignalPresentMouseDown);
    event(m_View.cmdSignalPresent, &PresentButton::mouseUp, &Form::cmdSignalPresentMouseUp);
    event(m_View.cmdMaskerPresent, &PresentButton::mouseDown, &Form::cmdMaskerPresentMouseDown);
    event(m_View.cmdMaskerPresent, &PresentButton::mouseUp, &Form::cmdMaskerPresentMouseUp);
    // Every timer tick also goes through Run, so the window redraws on each tick.
    event(&Services, &QtConsoleServices::responseTimerTick, &Form::ResponseTimerTick);
    event(m_View.mnuFileNew, &QAction::triggered, &Form::mnuFileNewClick);
    event(m_View.mnuFileOPen, &QAction::triggered, &Form::mnuFileOPenClick);
    event(m_View.mnuFileSaveAs, &QAction::triggered, &Form::mnuFileSaveAsClick);
    event(m_View.mnuFileExit, &QAction::triggered, &Form::mnuFileExitClick);
    event(m_View.mnuEditPatients, &QAction::triggered, &Form::mnuEditPatientsClick);
    event(m_View.mnu1dBsteps, &QAction::triggered, &Form::mnu1dBstepsClick);
    event(m_View.mnuFrequenciesLinked, &QAction::triggered, &Form::mnuFrequenciesLinkedClick);
    event(m_View.mnuOptionsAdvanced, &QAction::triggered, &Form::mnuOptionsAdvancedClick);
    event(m_View.mnuHelpAbout, &QAction::triggered, &Form::mnuHelpAboutClick);
}

void MainWindow::Refresh() {
    // Showing the status line may already enlarge the window while the controls are redrawn,
    // so the height is taken before.
    const int before = height();
    m_Binder.Apply(m_Model.ListControls());
    AnnounceConsole(m_View, m_Model.Controls());
    // m_CoachDock is null until the constructor makes it, and the session controller's
    // consoleChanged is connected before that.
    if (m_CoachDock != nullptr) {
        m_CoachDock->Update();
    }

    // The window grows to make room for the status line and shrinks again when it goes.
    const bool shown = m_Model.Controls().StatusLabel.Visible;
    // The window is resized only on a change of visibility. For example, with a status line hint
    // of 20 and a spacing of 6, a 500 pixel window grows to 526 and returns to 500 when the line
    // is hidden.
    if (shown != m_StatusLineShown) {
        m_StatusLineShown = shown;
        const int room =
            m_View.StatusLabel->sizeHint().height() + centralWidget()->layout()->spacing();
        // The layouts must know of the change before the window may become smaller.
        centralWidget()->layout()->activate();
        layout()->activate();
        resize(width(), before + (shown ? room : -room));
    }
}
