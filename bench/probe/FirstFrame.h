#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// Runs an action once, at the first frame painted by a widget that counts: once that paint has
// been handed to the window system and the window system has caught up.
class FrameWatch final : public QObject {
public:
    using Counts = std::function<bool(const QObject*)>;

    FrameWatch(Counts Painter, std::function<void()> Action)
        : m_Counts(std::move(Painter)), m_Action(std::move(Action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Painted && (!m_Counts || m_Counts(Watched))) {
            m_Painted = true;
            // Queued, so it runs once the paint in progress has been flushed.
            QMetaObject::invokeMethod(this, &FrameWatch::Run, Qt::QueuedConnection);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Run() const {
        QGuiApplication::sync();
        m_Action();
    }

    Counts m_Counts;
    std::function<void()> m_Action;
    bool m_Painted = false;
};

// Ends a start-up probe at its first frame (of the widgets that count, or of any). The program
// stops there, without shutting down, so that only start-up is measured. With a clock, it prints
// the milliseconds since the clock was started.
class FirstFrame final {
public:
    explicit FirstFrame(const QElapsedTimer* Clock = nullptr, FrameWatch::Counts Painter = {})
        : m_Watch(std::move(Painter), [Clock] { End(Clock); }) {}

private:
    static void End(const QElapsedTimer* Clock) {
        if (Clock != nullptr) {
            std::printf("first_frame_ms=%.3f\n", static_cast<double>(Clock->nsecsElapsed()) / 1e6);
        }
        std::fflush(stdout);
        std::_Exit(0);
    }

    FrameWatch m_Watch;
};
