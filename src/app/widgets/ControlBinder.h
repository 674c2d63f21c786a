#pragma once

#include "base/ControlState.h"

#include <QHash>
#include <QSet>
#include <QString>

class QObject;

// Binds a window's widgets to its model's controls by name: a widget's object name is the
// control's name, and an element of a control array is named by ArrayElementName. After every
// event the window redraws each widget from the model's state. Each widget's accessible name is
// its caption (buttons, frames) or its tooltip, unless the window named the widget itself.
class ControlBinder {
public:
    // Indexes Root and every named object below it.
    explicit ControlBinder(QObject& Root);

    // Indexes the named objects below Branch, built after the window. Apply shows their state.
    void Add(QObject& Branch);

    // The widget, action or menu of that control, or nullptr.
    QObject* Find(std::string_view Name, std::int16_t Index = NoIndex) const;

    // Shows every control of the list in its bound object; a control whose state has not
    // changed since it was last shown is left alone.
    void Apply(const ControlList& Controls);

private:
    QHash<QString, QObject*> m_Objects;
    QHash<QObject*, ControlState> m_Shown;
    QSet<QObject*> m_NamedByWindow; // keep the accessible names the window gave them
};

// Name of element Index of a control array, as the window's objects are named.
QString ArrayElementName(std::string_view ArrayName, int Index);
