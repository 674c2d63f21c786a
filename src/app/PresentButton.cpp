#include "app/PresentButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

PresentButton::PresentButton(const QString& Caption, QWidget* Parent)
    : QPushButton(Caption, Parent) {
    setAutoDefault(false);
    setMinimumHeight(48);
    // The keyboard cannot present, so the Tab key passes the button by.
    setFocusPolicy(Qt::NoFocus);
}

bool PresentButton::event(QEvent* Event) {
    // A modal box over the window takes the mouse: the button no longer looks pressed, and the
    // release it will not see is made up for at its next press.
    if (Event->type() == QEvent::WindowBlocked) {
        setDown(false);
    }
    return QPushButton::event(Event);
}

void PresentButton::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    const bool otherButtonDown = (Event->buttons() & ~Event->button()) != Qt::NoButton;
    if (m_Held && otherButtonDown) {
        return; // a second mouse button pressed while the first is held
    }
    if (m_Held) {
        // The release of the last press went elsewhere; it ends that press first.
        m_Held = false;
        emit mouseUp();
    }
    m_Held = true;
    setDown(true);
    emit mouseDown();
}

void PresentButton::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (!m_Held || Event->buttons() != Qt::NoButton) {
        return; // another mouse button is still held
    }
    m_Held = false;
    setDown(false);
    emit mouseUp();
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
