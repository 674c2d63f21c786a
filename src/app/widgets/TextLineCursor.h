#pragma once

class QLineEdit;

// Where a text line's cursor and selection stand, to put them back after its text was set again:
// redrawing a line from its model must not move the user's cursor.
struct TextLineCursor {
    static TextLineCursor Of(const QLineEdit& Line);
    void RestoreTo(QLineEdit& Line) const;

    int Position = 0;
    int SelectionStart = -1; // -1: nothing selected
    int SelectionLength = 0;
};
