/*
 * Removes a box's leading blanks and selects its whole text, measured in characters rather than
 * bytes.
 */
#include "editor/SelectAllText.h"

#include "editor/EditorText.h"
#include "base/Utf8Text.h"

void SelectAllText(ControlState& TextBox) {
    TextBox.Caption = EditorText::WithoutLeadingBlanks(TextBox.Caption);
    TextBox.SelectionStart = 0;
    TextBox.SelectionLength = Utf8Text::Length(TextBox.Caption);
}
