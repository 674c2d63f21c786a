#pragma once

#include <QPushButton>

// A Present button: it presents while a mouse button (any button) is held down on it. It has no
// click action, so the keyboard cannot present through it.
class PresentButton final : public QPushButton {
    Q_OBJECT
public:
    explicit PresentButton(const QString& Caption, QWidget* Parent = nullptr);

signals:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    bool m_Held = false;
};
