/*
 * Checks that a dock given a content-building callback builds nothing while hidden. The callback
 * runs once, when the toggle action first shows the dock, and it runs before the dock is visible,
 * so the window lays the dock out with its contents. Hiding and showing the dock again never calls
 * it a second time.
 */
#include "app/widgets/LazyDock.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

TEST(LazyDockTest, ItsContentsAreMadeOnceAndBeforeItIsFirstShown) {
    QMainWindow window;
    int made = 0;
    bool visibleWhenMade = true;
    LazyDock* dock = nullptr;
    // The callback reads dock through the reference capture, so dock must be assigned before the
    // callback can run; made counts the calls.
    dock = new LazyDock("Lazy", &window, [&] {
        ++made;
        visibleWhenMade = dock->isVisible();
        return new QLabel("contents");
    });
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    window.show();
    EXPECT_EQ(made, 0) << "nothing made while hidden";
    EXPECT_EQ(dock->widget(), nullptr);

    dock->toggleViewAction()->trigger();
    ASSERT_TRUE(dock->isVisible());
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(visibleWhenMade) << "the window lays the dock out with its contents";
    ASSERT_NE(qobject_cast<QLabel*>(dock->widget()), nullptr);

    dock->hide();
    dock->show();
    EXPECT_EQ(made, 1) << "made once";
}

} // namespace
