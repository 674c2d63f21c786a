#pragma once

#include <QDialog>

#include <utility>
#include <vector>

// Help -> Keys...: what each key does in the console, so that a test can be done with the keyboard
// alone. The rows are read from the window's own keys and shortcuts when the dialog opens.
class KeysDialog final : public QDialog {
    Q_OBJECT
public:
    // Each row: the key as the user presses it, and what it does.
    using Rows = std::vector<std::pair<QString, QString>>;
    KeysDialog(const Rows& Keys, QWidget* Parent = nullptr);
};
