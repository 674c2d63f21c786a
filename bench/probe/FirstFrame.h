#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstdlib>

// Ends a start-up probe at its first frame: once the first paint has been handed to the window
// system and the window system has caught up. The program stops there, without shutting down,
// so that only start-up is measured. With a clock, it prints the milliseconds since the clock
// was started.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(const QElapsedTimer* Clock = nullptr) : m_Clock(Clock) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !m_Painted) {
            m_Painted = true;
            // Queued, so it runs once the paint in progress has been flushed.
            QMetaObject::invokeMethod(this, &FirstFrame::End, Qt::QueuedConnection);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void End() const {
        QGuiApplication::sync();
        if (m_Clock != nullptr) {
            std::printf("first_frame_ms=%.3f\n",
                        static_cast<double>(m_Clock->nsecsElapsed()) / 1e6);
        }
        std::fflush(stdout);
        std::_Exit(0);
    }

    const QElapsedTimer* m_Clock;
    bool m_Painted = false;
};
