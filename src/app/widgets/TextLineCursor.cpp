/*
 * Records a line's cursor and selection and puts them back, keeping the direction of the
 * selection.
 */
#include "app/widgets/TextLineCursor.h"

#include <QLineEdit>

TextLineCursor TextLineCursor::Of(const QLineEdit& Line) {
    return {Line.cursorPosition(), Line.selectionStart(), Line.selectionLength()};
}

void TextLineCursor::RestoreTo(QLineEdit& Line) const {
    if (SelectionStart < 0) {
        Line.setCursorPosition(Position);
    } else if (Position == SelectionStart) { // selected leftwards: the cursor stands at its start
        // A negative length ends the selection at SelectionStart: start 2, length 3 becomes
        // setSelection(5, -3).
        Line.setSelection(SelectionStart + SelectionLength, -SelectionLength);
    } else {
        Line.setSelection(SelectionStart, SelectionLength);
    }
}
