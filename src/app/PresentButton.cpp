#include "app/PresentButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

PresentButton::PresentButton(const QString& Caption, QWidget* Parent)
    : QPushButton(Caption, Parent) {
    setAutoDefault(false);
    setMinimumHeight(48);
}

void PresentButton::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    if (m_Held) {
        return; // a second mouse button pressed while the first is held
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
