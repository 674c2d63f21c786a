/*
 * Builds the named control list from the same macro table that declares the members.
 */
#include "console/ConsoleControls.h"

ControlList ConsoleControls::List() const {
    ControlList list;
    list.Add("AudiometerMainForm", Window);
#define ORVIK_LIST_ENTRY(Type, Name, ...) list.Add(#Name, Name);
    ORVIK_CONSOLE_CONTROLS(ORVIK_LIST_ENTRY)
#undef ORVIK_LIST_ENTRY
    return list;
}
