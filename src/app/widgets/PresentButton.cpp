#include "app/widgets/PresentButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

PresentButton::PresentButton(const QString& Caption, QWidget* Parent)
    : QPushButton(Caption, Parent) {
    setAutoDefault(false);
    setMinimumHeight(48);
    // The keyboard cannot present, so the Tab key passes the button by.
    setFocusPolicy(Qt::NoFocus);
}

bool PresentButton::event(QEvent* Event) {
    // A modal box over the window takes the mouse and the keys: the button no longer looks
    // pressed, and the release it will not see is made up for at its next press.
    if (Event->type() == QEvent::WindowBlocked) {
        setDown(false);
    }
    if (Event->type() == QEvent::ToolTip && !m_Key.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(),
                           toolTip() + QString(" (or hold the %1 key)").arg(m_Key), this);
        return true;
    }
    return QPushButton::event(Event);
}

void PresentButton::StartHold() {
    if (!isEnabled()) {
        return;
    }
    if (m_Held) {
        // The release of the last press went elsewhere; it ends that press first.
        m_Held = false;
        emit holdEnded();
    }
    m_Held = true;
    setDown(true);
    emit holdStarted();
}

void PresentButton::EndHold() {
    if (!m_Held) {
        return;
    }
    m_Held = false;
    setDown(false);
    emit holdEnded();
}

void PresentButton::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    const bool otherButtonDown = (Event->buttons() & ~Event->button()) != Qt::NoButton;
    if (m_Held && otherButtonDown) {
        return; // a second mouse button pressed while the first is held
    }
    StartHold();
}

void PresentButton::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->buttons() == Qt::NoButton) { // no other mouse button is still held
        EndHold();
    }
}

void PresentButton::keyPressEvent(QKeyEvent* Event) {
    // Space and Enter would click a push button; a Present button ignores them.
    if (Event->key() == Qt::Key_Space || Event->key() == Qt::Key_Return ||
        Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Select) {
        Event->ignore();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void PresentButton::keyReleaseEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Space) {
        Event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(Event);
}
