#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows a window and waits until it is active, as a user's first click would find it.
inline void ShowActive(QWidget& Window) {
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
}

// The child of a window with an object name, reported as a test failure when it is missing.
template <typename Widget = QWidget> Widget* FindNamed(const QObject& Window, const QString& Name) {
    auto* widget = Window.findChild<Widget*>(Name);
    EXPECT_NE(widget, nullptr) << Name.toStdString();
    return widget;
}
