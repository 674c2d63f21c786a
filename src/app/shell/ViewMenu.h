#pragma once

#include <QString>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;

// The menus the panels beside the console share, and the docks' entries in them.
namespace ViewMenu {

// The window's menu of that object name, made before Help when it has none yet.
QMenu& MenuNamed(QMainWindow& Window, const QString& Name, const QString& Caption);

// Dock's show-and-hide entry in the View menu, named and captioned.
QAction& AddDock(QMainWindow& Window, QDockWidget& Dock, const QString& Name,
                 const QString& Caption);

// The same, and the dock remembers whether the user left it shown, under Key in the user's
// settings: it starts as it was left, or as ShownAtFirst before it ever was.
QAction& AddRememberedDock(QMainWindow& Window, QDockWidget& Dock, const QString& Name,
                           const QString& Caption, const QString& Key, bool ShownAtFirst);

} // namespace ViewMenu
