/*
 * Builds the window's shared menus and gives each dock an entry in the View menu;
 * AddRememberedDock also keeps whether the dock is shown in the user's native settings. MenuNamed
 * finds or makes a menu. AddDock puts the dock's own toggle action in View. For remembered docks,
 * a ShownMemory child of the dock writes the shown state when the entry is triggered or the dock
 * is closed. The stored value is read once, when the dock is added.
 */
#include "app/shell/ViewMenu.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace ViewMenu {

namespace {

// Each read or write opens the user-scope native store afresh, so no settings object is held
// between calls.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orvik", "Orvik");
}

// Keeps whether a dock is shown: set from its View menu entry, cleared when its own close button
// closes it.
class ShownMemory final : public QObject {
public:
    ShownMemory(QDockWidget& Dock, QString Key) : QObject(&Dock), m_Key(std::move(Key)) {
        Dock.installEventFilter(this);
    }

    void Remember(bool Shown) const { Settings().setValue(m_Key, Shown); }

    // Only a Close event clears the memory; the event is passed on, so the dock still closes.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Close) {
            Remember(false);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QString m_Key;
};

} // namespace

QMenu& MenuNamed(QMainWindow& Window, const QString& Name, const QString& Caption) {
    // A menu of that object name anywhere under the menu bar is reused, so repeated calls for one
    // Name add to the same menu.
    if (auto* menu = Window.menuBar()->findChild<QMenu*>(Name)) {
        return *menu;
    }
    auto* menu = new QMenu(Caption, Window.menuBar());
    menu->setObjectName(Name);
    QAction* help = nullptr;
    // The last Help menu found wins; with none, help stays null and insertMenu appends the new
    // menu at the end.
    for (QAction* action : Window.menuBar()->actions()) {
        if (action->menu() != nullptr && action->menu()->objectName() == "mnuHelp") {
            help = action;
        }
    }
    Window.menuBar()->insertMenu(help, menu);
    return *menu;
}

QAction& AddDock(QMainWindow& Window, QDockWidget& Dock, const QString& Name,
                 const QString& Caption) {
    QAction* shown = Dock.toggleViewAction();
    shown->setObjectName(Name);
    shown->setText(Caption);
    MenuNamed(Window, "mnuView", "&View").addAction(shown);
    return *shown;
}

QAction& AddRememberedDock(QMainWindow& Window, QDockWidget& Dock, const QString& Name,
                           const QString& Caption, const QString& Key, bool ShownAtFirst) {
    QAction& shown = AddDock(Window, Dock, Name, Caption);
    // Parented to the dock, so it is deleted with it.
    auto* memory = new ShownMemory(Dock, Key);
    QObject::connect(&shown, &QAction::triggered, memory,
                     [memory](bool Shown) { memory->Remember(Shown); });
    // ShownAtFirst applies only while nothing is stored; setVisible does not emit triggered, so
    // this write-back-free start stores nothing.
    Dock.setVisible(Settings().value(Key, ShownAtFirst).toBool());
    return shown;
}

} // namespace ViewMenu
