/*
 * Shows a model's control states in Qt objects. ControlBinder indexes a window's objects by object
 * name. Apply looks up each control by its name, or by its array element name, and writes the
 * caption, tooltip, enabled, visible, checked, selection, entries and colour into the widget, menu
 * or action it finds. The last state shown in each object is kept in m_Shown, so an unchanged
 * control is skipped. Every write runs under a QSignalBlocker, so the widgets' change signals do
 * not reach the model. Widgets that had an accessible name when indexed keep it; others get one
 * built from caption and tooltip.
 */
#include "app/widgets/ControlBinder.h"

#include "app/widgets/TextContrast.h"
#include "app/widgets/TextLineCursor.h"
#include "app/widgets/UpDownSpinner.h"
#include "app/widgets/ViewText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// A light or bar shows its colour as its background, its text in black or white, whichever
// reads better on it. Without a colour it shows the window background.
void ApplyBackColour(QWidget& Widget, const std::optional<Rgb>& Colour) {
    QPalette palette = Widget.palette();
    // The style's standard palette, not the widget's own, gives back the default colours when the
    // model drops its colour.
    const QPalette standard = Widget.style()->standardPalette();
    if (Colour) {
        const QColor colour(Colour->Red, Colour->Green, Colour->Blue);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, ReadableTextOn(colour));
    } else {
        palette.setColor(QPalette::Window, standard.color(QPalette::Window));
        palette.setColor(QPalette::WindowText, standard.color(QPalette::WindowText));
    }
    Widget.setPalette(palette);
}

QStringList ToQStringList(const std::vector<std::string>& Entries) {
    QStringList list;
    for (const std::string& entry : Entries) {
        list << QString::fromStdString(entry);
    }
    return list;
}

// A combo box with an editable line: its entries, the selected one, and the line's text.
void ApplyToComboBox(QComboBox& Box, const ControlState& State) {
    // The entries are rebuilt only when their texts differ, since clearing resets the current
    // index and the typed text.
    const QStringList entries = ToQStringList(State.Entries);
    QStringList shown;
    for (int i = 0; i < Box.count(); ++i) {
        shown << Box.itemText(i);
    }
    if (shown != entries) {
        Box.clear();
        Box.addItems(entries);
    }
    // A combo box without an editable line needs only its selection.
    QLineEdit* line = Box.lineEdit();
    if (line == nullptr) {
        Box.setCurrentIndex(State.SelectedEntry);
        return;
    }
    // Leaving the selected entry empties the line; what the user typed there goes back with the
    // cursor and selection where they were.
    const QString typed = line->text();
    const TextLineCursor cursor = TextLineCursor::Of(*line);
    // Setting the index on an editable box replaces the line's text with the entry's, so it is set
    // only when it differs.
    if (Box.currentIndex() != State.SelectedEntry) {
        Box.setCurrentIndex(State.SelectedEntry);
    }
    const QString caption = ViewText(State.Caption);
    if (line->text() != caption) {
        line->setText(caption);
    }
    // The cursor goes back only when the model's text is what was typed; otherwise it stays where
    // setText left it, at the end.
    if (caption == typed) {
        cursor.RestoreTo(*line);
    }
}

void ApplyToListWidget(QListWidget& List, const ControlState& State) {
    const QStringList entries = ToQStringList(State.Entries);
    QStringList shown;
    for (int i = 0; i < List.count(); ++i) {
        shown << List.item(i)->text();
    }
    if (shown != entries) {
        List.clear();
        List.addItems(entries);
    }
    // The selection is set every time, even when the entries were not rebuilt.
    List.setCurrentRow(State.SelectedEntry);
}

void ApplyToWidget(QWidget& Widget, const ControlState& State) {
    Widget.setToolTip(ViewText(State.ToolTip));
    Widget.setEnabled(State.Enabled);
    // Showing a widget that is not hidden is not free: it polishes the widget at once.
    if (!Widget.isWindow() && Widget.isHidden() == State.Visible) {
        Widget.setVisible(State.Visible);
    }
    const QString caption = ViewText(State.Caption);
    // Only the first matching kind takes the caption; lines and text edits compare first, so an
    // unchanged text keeps their cursor.
    if (Widget.isWindow()) {
        Widget.setWindowTitle(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&Widget)) {
        button->setText(caption);
        if (button->isCheckable()) {
            button->setChecked(State.Checked);
        }
    } else if (auto* label = qobject_cast<QLabel*>(&Widget)) {
        label->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(&Widget)) {
        group->setTitle(caption);
    } else if (auto* combo = qobject_cast<QComboBox*>(&Widget)) {
        ApplyToComboBox(*combo, State);
    } else if (auto* list = qobject_cast<QListWidget*>(&Widget)) {
        ApplyToListWidget(*list, State);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(&Widget)) {
        tabs->setCurrentIndex(State.SelectedEntry);
    } else if (auto* line = qobject_cast<QLineEdit*>(&Widget)) {
        if (line->text() != caption) {
            line->setText(caption);
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(&Widget)) {
        if (text->toPlainText() != caption) {
            text->setPlainText(caption);
        }
    }
    // Only widgets that fill their own background, such as the lights, take a colour.
    if (Widget.autoFillBackground()) {
        ApplyBackColour(Widget, State.BackColour);
    }
}

// What assistive technology calls a widget: a button's or frame's caption; otherwise its tooltip,
// followed by the text a label shows.
QString AccessibleNameOf(const QWidget& Widget, const ControlState& State) {
    // Mnemonic ampersands are stripped. Take caption "&Start" with tooltip "Run": a button is
    // named "Start", a label "Run Start", and a line edit "Run".
    const QString caption = ViewText(State.Caption).remove('&');
    const QString toolTip = ViewText(State.ToolTip);
    const bool namedByCaption =
        qobject_cast<const QAbstractButton*>(&Widget) || qobject_cast<const QGroupBox*>(&Widget);
    if (toolTip.isEmpty() || (namedByCaption && !caption.isEmpty())) {
        return caption;
    }
    if (qobject_cast<const QLabel*>(&Widget) && !caption.isEmpty()) {
        return toolTip + " " + caption;
    }
    return toolTip;
}

void ApplyToAction(QAction& Action, const ControlState& State) {
    Action.setText(ViewText(State.Caption));
    Action.setEnabled(State.Enabled);
    Action.setVisible(State.Visible);
    if (Action.isCheckable()) {
        Action.setChecked(State.Checked);
    }
}

void ApplyToMenu(QMenu& Menu, const ControlState& State) {
    Menu.setTitle(ViewText(State.Caption));
    // Enabled and visible go to the menu's action, which is what its menu bar or parent menu
    // shows.
    Menu.setAccessibleName(ViewText(State.Caption).remove('&'));
    Menu.menuAction()->setEnabled(State.Enabled);
    Menu.menuAction()->setVisible(State.Visible);
}

} // namespace

// For example, ("cmdGo", 3) gives "cmdGo_3".
QString ArrayElementName(std::string_view ArrayName, int Index) {
    // Joined rather than formatted: the binder names an element for every box after every event.
    return ViewText(ArrayName) + u'_' + QString::number(Index);
}

ControlBinder::ControlBinder(QObject& Root) {
    // Root goes in under its own name, even an empty one, since findChildren in Add lists only
    // objects below it.
    m_Objects.insert(Root.objectName(), &Root);
    Add(Root);
}

void ControlBinder::Add(QObject& Branch) {
    // findChildren searches every level; a later object of the same name replaces the earlier one
    // in the index.
    for (QObject* child : Branch.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty()) {
            m_Objects.insert(child->objectName(), child);
        }
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget != nullptr && !widget->accessibleName().isEmpty()) {
            // Widgets named before the binder saw them are marked, so Apply never overwrites that
            // name.
            m_NamedByWindow.insert(widget);
        }
    }
}

QObject* ControlBinder::Find(std::string_view Name, std::int16_t Index) const {
    // NoIndex looks up the plain control name; any other index looks up the element name.
    const QString key = Index == NoIndex ? ViewText(Name) : ArrayElementName(Name, Index);
    return m_Objects.value(key, nullptr);
}

void ControlBinder::Apply(const ControlList& Controls) {
    for (const ControlEntry& entry : Controls.Entries()) {
        QObject* object = Find(entry.Name, entry.Index);
        if (object == nullptr) {
            continue; // a control without a widget of its own, such as a timer
        }
        const auto shown = m_Shown.constFind(object);
        // An unchanged state costs no widget work, and no edit the user made since is rewritten.
        if (shown != m_Shown.constEnd() && *shown == *entry.State) {
            continue;
        }
        m_Shown.insert(object, *entry.State);
        // While blocked, setText, setChecked and setCurrentIndex are not reported back as user
        // input.
        const QSignalBlocker blocker(object);
        // QMenu is tested before QWidget because a menu is also a widget.
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            ApplyToMenu(*menu, *entry.State);
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            ApplyToWidget(*widget, *entry.State);
            // Windows, and widgets the window named itself, keep their accessible names.
            if (!widget->isWindow() && !m_NamedByWindow.contains(widget)) {
                widget->setAccessibleName(AccessibleNameOf(*widget, *entry.State));
            }
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            ApplyToAction(*action, *entry.State);
        }
    }
}
