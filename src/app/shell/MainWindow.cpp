/*
 * Builds the console window and routes every input to the console model. Widget signals are
 * connected to model operations through Run, which calls the operation and then Refresh. The docks
 * and controllers made in the constructor emit consoleChanged, which also leads to Refresh.
 * Refresh applies the model's control list to the widgets, announces the console, updates the
 * coach and case docks and resizes the window for the status line. An application-wide event
 * filter turns the digit keys into holds of the Present buttons, and dock toggles and showing
 * schedule KeepOnScreen for after the layout has settled.
 */
#include "app/shell/MainWindow.h"

#include "app/audiogram/AudiogramDock.h"
#include "app/cases/CaseCommands.h"
#include "app/classroom/ExamSetController.h"
#include "app/classroom/GradebookController.h"
#include "app/coach/CoachDock.h"
#include "app/console/ConsoleAnnouncements.h"
#include "app/console/KeysDialog.h"
#include "app/widgets/PresentButton.h"
#include "app/shell/QtConsoleServices.h"
#include "app/session/SessionController.h"
#include "app/widgets/UpDownSpinner.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>

MainWindow::MainWindow(QtConsoleServices& Services)
    : m_View(*this), m_Model(Services), m_Binder(*this) {
    ConnectControls(Services);
    // Each Present button shows its key in the platform's native spelling.
    for (const PresentKey& present : PresentKeys) {
        (m_View.*present.Button)->SetKey(QKeySequence(present.Key).toString(QKeySequence::NativeText));
    }
    // Filtering at application level sees key events meant for any widget, whichever has the
    // focus, including widgets inside floating docks.
    QApplication::instance()->installEventFilter(this);
    m_AudiogramDock = new AudiogramDock(*this, m_View, m_Model, Services.Unlocked());
    // The session controller needs the audiogram dock's panel, so the dock is made first.
    m_Sessions = std::make_unique<SessionController>(*this, m_View, m_Model, Services,
                                                     m_AudiogramDock->Panel());
    connect(m_Sessions.get(), &SessionController::consoleChanged, this, [this] { Refresh(); });
    new ExamSetController(*this, m_View, Services, *m_Sessions);
    new GradebookController(*this, m_View, Services, m_Model, *m_Sessions);
    m_CoachDock = new CoachDock(*this, m_Model, *m_Sessions, m_AudiogramDock->Panel());
    connect(m_CoachDock, &CoachDock::consoleChanged, this, [this] { Refresh(); });
    // The lambda reads m_CoachDock each time it is called, so the audiogram dock holds no page of
    // its own.
    m_AudiogramDock->SetProcedurePage([this] { return m_CoachDock->ExportPage(); });
    m_Cases = new CaseCommands(*this, m_View, m_Model);
    connect(m_Cases, &CaseCommands::consoleChanged, this, [this] { Refresh(); });
    // ArrangeDocks connects to each dock's toggle action, so it runs only once all the docks
    // exist.
    ArrangeDocks();
    auto* keys = new QAction("&Keys…", this);
    keys->setObjectName("mnuHelpKeys");
    // Keys goes just above About, with a separator between them.
    m_View.mnuHelp->insertAction(m_View.mnuHelpAbout, keys);
    m_View.mnuHelp->insertSeparator(m_View.mnuHelpAbout);
    connect(keys, &QAction::triggered, this, &MainWindow::ShowKeys);
    // The first Refresh draws the controls from the state the model's start-up left.
    Refresh();
}

void MainWindow::ArrangeDocks() {
    // The audiogram takes the whole height beside the console; the log and the coach share the
    // room under the console as tabs, each as wide as the console.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    auto* log = findChild<QDockWidget*>("LogDock");
    // The console keeps its natural size; a larger window gives the room to the docks.
    centralWidget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    const auto shareRoom = [this](QDockWidget* Shown, QDockWidget* Other) {
        // Tabs are made when both are shown: a tab bar of hidden docks would take the focus.
        if (Other->isVisible() && !Other->isFloating() && !Shown->isFloating() &&
            dockWidgetArea(Other) == dockWidgetArea(Shown) && tabifiedDockWidgets(Shown).isEmpty()) {
            // Shown becomes a tab in the place Other already holds.
            tabifyDockWidget(Other, Shown);
        }
        // The tab shown last is the tab in front, once the layout has made it.
        QTimer::singleShot(0, Shown, &QDockWidget::raise);
    };
    // The log and the coach each name the other as the partner to share room with. The audiogram
    // has no partner, so toggling it only keeps the window on screen.
    for (const auto& [dock, other] : {std::pair<QDockWidget*, QDockWidget*>{log, m_CoachDock},
                                      {m_CoachDock, log},
                                      {m_AudiogramDock, nullptr}}) {
        connect(dock->toggleViewAction(), &QAction::toggled, this,
                [this, dock, other, shareRoom](bool Shown) {
                    if (Shown && other != nullptr) {
                        shareRoom(dock, other);
                    }
                    // This is deferred to the event loop so that the size the dock gave the window
                    // is in place before it is checked.
                    QTimer::singleShot(0, this, &MainWindow::KeepOnScreen);
                });
    }
}

void MainWindow::KeepOnScreen() {
    // A maximized or full-screen window already fits, and with no screen there is nothing to fit
    // into.
    if (isMaximized() || isFullScreen() || screen() == nullptr) {
        return;
    }
    // The room for the window's own rectangle: the screen less the frame around it.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Each margin is how far the frame reaches past the client area on that side. QRect's right()
    // and bottom() are inclusive, so the differences give the border widths.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect room = screen()->availableGeometry().marginsRemoved(frame);
    // Capping the size first keeps the clamp ranges below valid. Example: with room 0 to 1919, a
    // 1200-wide window at left 900 is clamped to left 720, which is 1919 + 1 - 1200.
    QRect placed(inner.topLeft(), inner.size().boundedTo(room.size()));
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
    // setGeometry is called only on a real change, so no needless move or resize follows.
    if (placed != inner) {
        setGeometry(placed);
    }
}

void MainWindow::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    QTimer::singleShot(0, this, &MainWindow::KeepOnScreen); // the docks shown last time came too
}

void MainWindow::ShowKeys() {
    KeysDialog::Rows rows;
    for (const PresentKey& present : PresentKeys) {
        // Rows come in this order: the Present keys, the fixed navigation keys, then the actions.
        // "&present - PresentKeys" is the entry's index, so the first key reads as channel 1.
        rows.emplace_back(QString("Hold %1").arg(QKeySequence(present.Key).toString(
                              QKeySequence::NativeText)),
                          QString("Present channel %1 while held, as the mouse on its Present "
                                  "button does")
                              .arg(&present - PresentKeys + 1));
    }
    rows.emplace_back("Up, Down, Page Up, Page Down",
                      "Step the dial whose spinner has the focus");
    rows.emplace_back("Tab, Shift+Tab", "Go to the next or the previous control");
    // findChildren searches recursively, so actions of any child object of the window are listed.
    // Only actions with both a shortcut and a text are shown, with their '&' mnemonic markers
    // removed.
    for (const QAction* action : findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && !action->text().isEmpty()) {
            rows.emplace_back(action->shortcut().toString(QKeySequence::NativeText),
                              QString(action->text()).remove('&'));
        }
    }
    KeysDialog(rows, this).exec();
}

MainWindow::~MainWindow() = default;

PresentButton* MainWindow::PresentButtonOfKey(const QKeyEvent& Key) const {
    // The digit alone, on the main keys or the keypad; with Ctrl or Alt it is someone else's.
    if ((Key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return nullptr;
    }
    for (const PresentKey& present : PresentKeys) {
        if (Key.key() == present.Key) {
            // The pointer-to-member is applied to m_View to get that channel's button.
            return m_View.*present.Button;
        }
    }
    return nullptr;
}

bool MainWindow::eventFilter(QObject* Watched, QEvent* Event) {
    const bool key = Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease;
    auto* widget = qobject_cast<QWidget*>(Watched);
    QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // The top-level window of a widget inside a floating dock is the dock itself, which is how
    // floating docks are recognised here.
    const auto* floatingDock = qobject_cast<const QDockWidget*>(window);
    // Keys for the console itself, or a dock of it floating beside it, while no dialog is open.
    if (!key || window == nullptr || QApplication::activeModalWidget() != nullptr ||
        (window != this && (floatingDock == nullptr || floatingDock->parentWidget() != this))) {
        return QMainWindow::eventFilter(Watched, Event);
    }
    // The cast holds because only KeyPress and KeyRelease events get past the test above.
    const auto& keyEvent = static_cast<const QKeyEvent&>(*Event);
    PresentButton* button = PresentButtonOfKey(keyEvent);
    if (button == nullptr) {
        return QMainWindow::eventFilter(Watched, Event);
    }
    // A key held down repeats; only its first press and its last release count.
    if (!keyEvent.isAutoRepeat()) {
        Event->type() == QEvent::KeyPress ? button->StartHold() : button->EndHold();
    }
    // Auto-repeated events are consumed as well, so a held digit never reaches the focused widget
    // as typing.
    return true;
}

void MainWindow::closeEvent(QCloseEvent* Event) {
    // An ignored close event leaves the window open and the program running.
    if (m_Sessions->MayEnd()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void MainWindow::ConnectControls(QtConsoleServices& Services) {
    using Form = AudiometerMainForm;
    // Each helper connects one kind of widget to a member function of the model, always wrapped in
    // Run so that every operation is followed by a Refresh.
    const auto options = [this](const OptionArray& Array, void (Form::*Click)(std::int16_t)) {
        connect(Array.Group, &QButtonGroup::idClicked, this, [this, Click](int Index) {
            // The button's id in its group is passed on as the index, narrowed to int16_t.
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

    // Sender and Signal are deduced, so one helper serves buttons, actions and the services'
    // timer.
    const auto event = [this](auto* Sender, auto Signal, void (Form::*Operation)()) {
        connect(Sender, Signal, this, [this, Operation] { Run([&] { (m_Model.*Operation)(); }); });
    };
    event(m_View.cmdSignalPresent, &PresentButton::holdStarted, &Form::cmdSignalPresentMouseDown);
    event(m_View.cmdSignalPresent, &PresentButton::holdEnded, &Form::cmdSignalPresentMouseUp);
    event(m_View.cmdMaskerPresent, &PresentButton::holdStarted, &Form::cmdMaskerPresentMouseDown);
    event(m_View.cmdMaskerPresent, &PresentButton::holdEnded, &Form::cmdMaskerPresentMouseUp);
    // Timer ticks also go through Run, so the window redraws on every 25 ms tick while the
    // response timer is enabled.
    event(&Services, &QtConsoleServices::responseTimerTick, &Form::ResponseTimerTick);
    event(m_View.mnuFileNew, &QAction::triggered, &Form::mnuFileNewClick);
    event(m_View.mnuFileOPen, &QAction::triggered, &Form::mnuFileOPenClick);
    event(m_View.mnuFileOpenCaseLibrary, &QAction::triggered, &Form::mnuFileOpenCaseLibraryClick);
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
    // Refresh can be reached before these exist, because the session controller's consoleChanged
    // is connected before they are created.
    if (m_CoachDock != nullptr) {
        m_CoachDock->Update();
    }
    if (m_Cases != nullptr) {
        m_Cases->Update();
    }

    // The window grows to make room for the status line and shrinks again when it goes.
    const bool shown = m_Model.Controls().StatusLabel.Visible;
    if (shown != m_StatusLineShown) {
        m_StatusLineShown = shown;
        // Example: a label hint of 20 and a spacing of 6 give 26, so the window grows by 26 when
        // the line appears and shrinks by 26 when it goes.
        const int room =
            m_View.StatusLabel->sizeHint().height() + centralWidget()->layout()->spacing();
        // The layouts must know of the change before the window may become smaller.
        centralWidget()->layout()->activate();
        layout()->activate();
        // before is used rather than the current height, which the redraw may already have
        // changed, so the change is counted only once.
        resize(width(), before + (shown ? room : -room));
    }
}
