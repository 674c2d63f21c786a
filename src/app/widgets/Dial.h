#pragma once

#include <Qt>

class QLabel;
class QWidget;

// A dial of the audiometer: a sunken label with large tabular digits, so that numbers keep
// their place while stepping.
QLabel* MakeDial(const char* Name, const char* Text, const char* ToolTip, Qt::Alignment Alignment,
                 QWidget* Parent);

// A light of the audiometer: a bordered, centred label whose background shows its state.
QLabel* MakeLight(const char* Name, const char* Caption, const char* ToolTip, QWidget* Parent);
