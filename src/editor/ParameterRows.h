#pragma once

#include "patient/Patient.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The thirty parameter rows of the patient editor: where each row stands, which accessors it
// binds, how its values are written and which range it accepts.
struct ParameterRow {
    const char* Page;        // tab page caption
    const char* Frame;       // caption of the frame that holds the row
    const char* Label;       // row label, left of the eight boxes
    const char* BoxName;     // name of the text box array, e.g. "txtLeftThreshold"
    const char* MessageName; // how the range message names the row
    double Lower;
    double Upper;
    const char* LowerText; // the limits as the range message writes them
    const char* UpperText;
    bool Slope; // a 32-bit float written "#0.00"; otherwise a 16-bit integer written "#0"

    const char* Stem; // the accessor stem of the row's parameter, e.g. "LabsThreshSignal"

    // The value at a frequency index, written with the row's pattern.
    std::string (*Show)(const Patient& Source, std::int16_t FrequencyIndex);
    // Stores a number read from a box: integers rounded half to even, slopes as 32-bit floats.
    void (*Store)(Patient& Target, std::int16_t FrequencyIndex, double Value);

    bool InRange(double Value) const { return Value >= Lower && Value <= Upper; }
};

inline constexpr std::size_t ParameterRowCount = 30;

// The rows in display order: page by page, frame by frame, row by row.
const std::array<ParameterRow, ParameterRowCount>& ParameterRows();

// Index into ParameterRows() of the row whose boxes are named BoxName; a name no row has throws
// std::out_of_range.
std::size_t ParameterRowIndex(std::string_view BoxName);

// Indexes into ParameterRows() in the order in which fields are checked and stored.
const std::array<std::size_t, ParameterRowCount>& ParameterCheckOrder();

// The frequency column captions "250" ... "8000".
const std::array<const char*, 8>& FrequencyCaptions();
