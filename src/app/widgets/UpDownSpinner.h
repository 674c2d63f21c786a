#pragma once

#include <QWidget>

class QToolButton;

// The up-down arrows beside a dial: two stacked arrow buttons that step the dial, with
// auto-repeat while held, as on an audiometer's rotary control. The spinner is one stop of the
// Tab key; while it has the focus, Up and Page Up step its dial up, Down and Page Down down.
class UpDownSpinner final : public QWidget {
    Q_OBJECT
public:
    explicit UpDownSpinner(const QString& ToolTip, QWidget* Parent = nullptr);

    QToolButton* UpButton() const { return m_Up; }
    QToolButton* DownButton() const { return m_Down; }

signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    QToolButton* m_Up;
    QToolButton* m_Down;
};
