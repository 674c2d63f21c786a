/*
 * Converts the session's Stenger tests to and from a JSON list, one object per test, keeping their
 * order.
 */
#include "session/StengerJson.h"

#include "session/JsonFields.h"

namespace StengerJson {

namespace {

using nlohmann::json;

constexpr const char* Ears[] = {"left", "right"};
// Levels are read from -50 to 200 dB HL, which fits the int16 fields.
constexpr std::int64_t LowestLevel = -50;
constexpr std::int64_t HighestLevel = 200;

std::int16_t Level(const JsonFields& Fields, const char* Name) {
    return static_cast<std::int16_t>(Fields.Integer(Name, LowestLevel, HighestLevel));
}

} // namespace

json ToJson(const std::vector<StengerRecord>& Tests) {
    json list = json::array();
    for (const StengerRecord& test : Tests) {
        list.push_back(
            {{"frequency", test.Frequency},
             {"poorer_ear", EarName(test.PoorerEar)},
             {"better_threshold", test.BetterThreshold},
             {"poorer_threshold", test.PoorerThreshold},
             {"positive", test.Positive},
             {"minimum_interference",
              test.MinimumInterference ? json(*test.MinimumInterference) : json(nullptr)}});
    }
    return list;
}

std::vector<StengerRecord> FromJson(const json& Section) {
    if (!Section.is_array()) {
        JsonFields::Damaged("the Stenger tests are not a list");
    }
    std::vector<StengerRecord> tests;
    for (std::size_t i = 0; i < Section.size(); ++i) {
        // Faults are named by the test's place counted from 1, as in "Stenger test 2".
        const JsonFields fields(Section[i], "Stenger test " + std::to_string(i + 1));
        StengerRecord test{.Frequency =
                               static_cast<std::int16_t>(fields.Integer("frequency", 20, 20000)),
                           .PoorerEar = EarOf(fields.Choice("poorer_ear", Ears)),
                           .BetterThreshold = Level(fields, "better_threshold"),
                           .PoorerThreshold = Level(fields, "poorer_threshold"),
                           .Positive = fields.Flag("positive"),
                           .MinimumInterference = std::nullopt};
        // Null means no level was found; any other value must be a level in range.
        if (!fields.Member("minimum_interference").is_null()) {
            test.MinimumInterference = Level(fields, "minimum_interference");
        }
        tests.push_back(test);
    }
    return tests;
}

} // namespace StengerJson
