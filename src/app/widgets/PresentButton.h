#pragma once

#include <QPushButton>

// A Present button: it presents while a mouse button (any button) is held down on it, or while
// the console's key for its channel is held. It has no click action, so Space and Enter on the
// focused button present nothing.
//
// A press always presents unless another mouse button is still down on the button. A release can
// go astray: a modal box that opens during the press takes it. The button then counts itself
// released at the next press, which ends the lost hold before it starts the new one.
class PresentButton final : public QPushButton {
    Q_OBJECT
public:
    explicit PresentButton(const QString& Caption, QWidget* Parent = nullptr);

    // The key that presents this channel while held, shown with the tooltip.
    void SetKey(const QString& Key) { m_Key = Key; }
    // A hold by the key: the same as a mouse button going down and up on the button.
    void StartHold();
    void EndHold();

signals:
    void holdStarted();
    void holdEnded();

protected:
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    bool m_Held = false; // a press whose release the button has not seen
    QString m_Key;
};
