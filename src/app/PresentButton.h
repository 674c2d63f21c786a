#pragma once

#include <QPushButton>

// A Present button: it presents while a mouse button (any button) is held down on it. It has no
// click action, so the keyboard cannot present through it.
//
// A press always presents unless another mouse button is still down on the button. A release can
// go astray: a modal box that opens during the press takes it. The button then counts itself
// released at the next press, which ends the lost hold before it starts the new one.
class PresentButton final : public QPushButton {
    Q_OBJECT
public:
    explicit PresentButton(const QString& Caption, QWidget* Parent = nullptr);

signals:
    void mouseDown();
    void mouseUp();

protected:
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    bool m_Held = false; // a press whose release the button has not seen
};
