/*
 * Keeps an editable combo box from rewriting the user's text. Its own line edit sends Enter and
 * losing focus through KeepTypedText. That method records the index, text, cursor and selection,
 * runs Qt's handling, and restores them if they changed. m_Finishing marks that run, so an
 * activation raised during it is not passed on as entryChosen; activations at any other time are.
 */
#include "app/widgets/TypedTextComboBox.h"

#include "app/widgets/TextLineCursor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

// The combo box's text line: the two events that end its editing run through KeepTypedText.
class TypedTextComboBox::TextLine final : public QLineEdit {
public:
    explicit TextLine(TypedTextComboBox& Box) : QLineEdit(&Box), m_Box(Box) {}

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
            m_Box.KeepTypedText([&] { QLineEdit::keyPressEvent(Event); });
        } else {
            QLineEdit::keyPressEvent(Event);
        }
    }
    void focusOutEvent(QFocusEvent* Event) override {
        m_Box.KeepTypedText([&] { QLineEdit::focusOutEvent(Event); });
    }

private:
    TypedTextComboBox& m_Box;
};

TypedTextComboBox::TypedTextComboBox(QWidget* Parent) : QComboBox(Parent) {
    setLineEdit(new TextLine(*this));
    // Without a completer or insertion, typed text is neither completed nor added as a new entry.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int Index) {
        if (!m_Finishing) {
            emit entryChosen(Index);
        }
    });
}

template <typename Finish> void TypedTextComboBox::KeepTypedText(Finish&& EndOfEditing) {
    QLineEdit& line = *lineEdit();
    const int entry = currentIndex();
    const QString text = line.text();
    const TextLineCursor cursor = TextLineCursor::Of(line);

    m_Finishing = true;
    // Any activated signal Qt emits here sees m_Finishing set and is dropped.
    EndOfEditing();
    m_Finishing = false;

    if (currentIndex() == entry && line.text() == text) {
        return;
    }
    // Both the box and the line are blocked, so the restore itself is not reported as a change.
    const QSignalBlocker boxSignals(this);
    const QSignalBlocker lineSignals(&line);
    setCurrentIndex(entry);
    line.setText(text);
    cursor.RestoreTo(line);
}
