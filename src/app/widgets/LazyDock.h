#pragma once

#include <QDockWidget>

#include <functional>

// A dock whose contents are made just before it is first shown, so that the window lays it out
// with them: most runs never show it, and a window starts quicker without what it does not show.
class LazyDock : public QDockWidget {
    Q_OBJECT
public:
    LazyDock(const QString& Title, QWidget* Parent, std::function<QWidget*()> MakeContents);

    void setVisible(bool Visible) override;

private:
    std::function<QWidget*()> m_MakeContents; // emptied once made
};
