#pragma once

#include <QComboBox>

// A combo box whose text line keeps what the user types. Qt's combo box selects the entry that
// matches the typed text when the editing ends (Enter, or the focus leaving) and completes the
// text to an entry while typing; here neither happens: typed text is a name as typed, whatever
// entry it matches. Only choosing an entry from the list (its popup, the arrow keys, the wheel)
// selects, and that is told by entryChosen.
class TypedTextComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit TypedTextComboBox(QWidget* Parent = nullptr);

signals:
    void entryChosen(int Index);

private:
    class TextLine;

    // Runs the line's end of editing and puts back the text, entry, cursor and selection that
    // Qt's matching would replace.
    template <typename Finish> void KeepTypedText(Finish&& EndOfEditing);

    bool m_Finishing = false;
};
