/*
 * A constant table with no logic: thirty entries grouped by page, six on Thresholds, four each on
 * Periph masking, Central masking and NOHL, and twelve on Transmission, each page listing left and
 * right rows in pairs. Every field is a string exactly as displayed, so limits such as 1.0 stay
 * text and are never rounded or reformatted. Being an inline constexpr array in a header, it has
 * one definition however many test files include it.
 */
#pragma once

// The thirty rows of the patient editor written out by hand, so that the tests check the editor
// against them rather than against its own row table: in display order, the page, frame and
// row captions, the text box array, the limits as typed and as the range message writes them,
// the whole range message, and a text just outside each limit.
struct ExpectedRow {
    const char* Page;
    // Captions are kept character for character, including the doubled space in the three
    // transmission frame captions.
    const char* Frame;
    // Labels are not unique: "Left threshold" appears on three pages, so a row is told apart by
    // its frame or its BoxName.
    const char* Label;
    const char* BoxName;
    // A limit such as "1.0" keeps its decimal in the message, so Upper cannot be held as a plain
    // number.
    const char* Lower; // as typed and as the message writes it
    const char* Upper;
    // The message names the value in its own words, not the Label: the label "Left threshold"
    // under peripheral masking reads "Left masked relative threshold" in the message, followed by
    // the limits as typed.
    const char* Message;
    // Each of these lies 0.01 beyond its limit: 20 gives 19.99, 0 gives -0.01, -10 gives -10.01,
    // 1.0 gives 1.01 and 120 gives 120.01.
    const char* BelowLower; // just outside the range
    const char* AboveUpper;
};

// Within each transmission frame, the same-ear rows come before the crossed ones, in the order
// LtoL, RtoR, LtoR, RtoL. Elsewhere, each left row is followed by its right partner.
inline constexpr ExpectedRow EditorRowTable[] = {
    {"Thresholds", "Absolute pure tone cochlear thresholds (dB HL)", "Left threshold",
     "txtLeftThreshold", "-10", "120", "Left threshold must be a number between -10 and 120",
     "-10.01", "120.01"},
    {"Thresholds", "Absolute pure tone cochlear thresholds (dB HL)", "Right threshold",
     "txtRightThreshold", "-10", "120", "Right threshold must be a number between -10 and 120",
     "-10.01", "120.01"},
    {"Thresholds", "Psychometric function width (dB)", "Left width", "txtLeftWidth", "0", "20",
     "Left width must be a number between 0 and 20", "-0.01", "20.01"},
    {"Thresholds", "Psychometric function width (dB)", "Right width", "txtRightWidth", "0", "20",
     "Right width must be a number between 0 and 20", "-0.01", "20.01"},
    {"Thresholds", "Ascending/descending difference (dB)", "Left difference", "txtLeftDifference",
     "0", "10", "Left difference must be a number between 0 and 10", "-0.01", "10.01"},
    {"Thresholds", "Ascending/descending difference (dB)", "Right difference", "txtRightDifference",
     "0", "10", "Right difference must be a number between 0 and 10", "-0.01", "10.01"},
    {"Periph masking", "Masker thresholds relative to pure tone threshold", "Left threshold",
     "txtLeftMaskedThresh", "-20", "10",
     "Left masked relative threshold must be a number between -20 and 10", "-20.01", "10.01"},
    {"Periph masking", "Masker thresholds relative to pure tone threshold", "Right threshold",
     "txtRightMaskedThresh", "-20", "10",
     "Right masked relative threshold must be a number between -20 and 10", "-20.01", "10.01"},
    {"Periph masking", "Masker effectiveness threshold relative to masker threshold",
     "Left threshold", "txtLeftEffect", "0", "30",
     "Left masking effectiveness must be a number between 0 and 30", "-0.01", "30.01"},
    {"Periph masking", "Masker effectiveness threshold relative to masker threshold",
     "Right threshold", "txtRightEffect", "0", "30",
     "Right masking effectiveness must be a number between 0 and 30", "-0.01", "30.01"},
    {"Central masking", "Masking effectiveness threshold relative to pure tone threshold (dB)",
     "Left threshold", "txtLeftCentralThresh", "20", "60",
     "Left central masking threshold must be a number between 20 and 60", "19.99", "60.01"},
    {"Central masking", "Masking effectiveness threshold relative to pure tone threshold (dB)",
     "Right threshold", "txtRightCentralThresh", "20", "60",
     "Right central masking threshold must be a number between 20 and 60", "19.99", "60.01"},
    {"Central masking", "Slope of central masking function (dB/dB)", "Left threshold",
     "txtLeftCentralSlope", "0", "1.0",
     "Left central masking slope must be a number between 0 and 1.0", "-0.01", "1.01"},
    {"Central masking", "Slope of central masking function (dB/dB)", "Right threshold",
     "txtRightCentralSlope", "0", "1.0",
     "Right central masking slope must be a number between 0 and 1.0", "-0.01", "1.01"},
    {"Transmission", "Earphone  to cochlea", "Left to left", "txtEarphoneLtoL", "-10", "80",
     "Earphone left-to-left must be a number between -10 and 80", "-10.01", "80.01"},
    {"Transmission", "Earphone  to cochlea", "Right to right", "txtEarphoneRtoR", "-10", "80",
     "Earphone right-to-right must be a number between -10 and 80", "-10.01", "80.01"},
    {"Transmission", "Earphone  to cochlea", "Left to right", "txtEarphoneLtoR", "40", "80",
     "Earphone left-to-right must be a number between 40 and 80", "39.99", "80.01"},
    {"Transmission", "Earphone  to cochlea", "Right to left", "txtEarphoneRtoL", "40", "80",
     "Earphone right-to-left must be a number between 40 and 80", "39.99", "80.01"},
    {"Transmission", "Insert to cochlea", "Left to left", "txtInsertLtoL", "-10", "80",
     "Insert left-to-left must be a number between -10 and 80", "-10.01", "80.01"},
    {"Transmission", "Insert to cochlea", "Right to right", "txtInsertRtoR", "-10", "80",
     "Insert right-to-right must be a number between -10 and 80", "-10.01", "80.01"},
    {"Transmission", "Insert to cochlea", "Left to right", "txtInsertLtoR", "40", "80",
     "Insert left-to-right must be a number between 40 and 80", "39.99", "80.01"},
    {"Transmission", "Insert to cochlea", "Right to left", "txtInsertRtoL", "40", "80",
     "Insert right-to-left must be a number between 40 and 80", "39.99", "80.01"},
    {"Transmission", "Bone vibrator  to cochlea", "Left to left", "txtBoneLtoL", "-10", "10",
     "Bone left-to-left must be a number between -10 and 10", "-10.01", "10.01"},
    {"Transmission", "Bone vibrator  to cochlea", "Right to right", "txtBoneRtoR", "-10", "10",
     "Bone right-to-right must be a number between -10 and 10", "-10.01", "10.01"},
    {"Transmission", "Bone vibrator  to cochlea", "Left to right", "txtBoneLtoR", "-10", "30",
     "Bone left-to-right must be a number between -10 and 30", "-10.01", "30.01"},
    {"Transmission", "Bone vibrator  to cochlea", "Right to left", "txtBoneRtoL", "-10", "30",
     "Bone right-to-left must be a number between -10 and 30", "-10.01", "30.01"},
    {"NOHL", "Earphone", "Left", "txtLearphoneNOHL", "0", "100",
     "L earphone NOHL must be a number between 0 and 100", "-0.01", "100.01"},
    {"NOHL", "Earphone", "Right", "txtRearphoneNOHL", "0", "100",
     "R earphone NOHL must be a number between 0 and 100", "-0.01", "100.01"},
    {"NOHL", "Bone", "Left", "txtLboneNOHL", "0", "100",
     "L bone NOHL must be a number between 0 and 100", "-0.01", "100.01"},
    {"NOHL", "Bone", "Right", "txtRboneNOHL", "0", "100",
     "R bone NOHL must be a number between 0 and 100", "-0.01", "100.01"},
};
