/*
 * Writes the audiogram as comma-separated text: the fixed header, then one row per point in the
 * audiogram's order, with ear and transducer words and yes/no flags, and the three masking columns
 * filled only for masked points.
 */
#include "audiogram/AudiogramCsv.h"

#include "audiogram/AudiogramNames.h"

namespace AudiogramCsv {

namespace {

constexpr char Header[] = "ear,transducer,frequency_hz,level_db_hl,response,masked,"
                          "masking_level_db_hl,masking_transducer,masking_ear\n";

std::string YesNo(bool Flag) {
    return Flag ? "yes" : "no";
}

std::string Row(const AudiogramPoint& Point) {
    std::string row = std::string(EarName(Point.Ear)) + "," +
                      std::string(AudiogramNames::Transducer(Point.Transducer)) + "," +
                      std::to_string(Point.Frequency) + "," + std::to_string(Point.Level) + "," +
                      YesNo(Point.Responded) + "," + YesNo(Point.Masking.has_value()) + ",";
    if (Point.Masking) {
        row += std::to_string(Point.Masking->Level) + "," +
               std::string(AudiogramNames::Transducer(Point.Masking->Transducer)) + "," +
               std::string(EarName(Point.Masking->Ear));
    } else {
        // Two commas leave the three masking columns empty, so every row has the header's nine
        // columns.
        row += ",,";
    }
    return row + "\n";
}

} // namespace

std::string Write(const TraineeAudiogram& Audiogram) {
    std::string table = Header;
    for (const AudiogramPoint& point : Audiogram.Points()) {
        table += Row(point);
    }
    return table;
}

} // namespace AudiogramCsv
