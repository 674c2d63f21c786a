/*
 * Checks one JSON object member by member for a reader of a file that may be damaged. The
 * constructor refuses anything but an object, and Member finds a name or throws. The typed readers
 * build on Member, test the type and the range, and turn every fault into a FileFormatError
 * through Damaged. Each message carries the Where text given at construction, so a fault names the
 * object it was found in.
 */
#include "session/JsonFields.h"

#include "audiogram/FileFormatError.h"

JsonFields::JsonFields(const nlohmann::json& Object, std::string Where)
    : m_Object(Object), m_Where(std::move(Where)) {
    if (!m_Object.is_object()) {
        // Thrown from the constructor, so no reader ever exists for a value that is not an object.
        Damaged(m_Where + " is not an object");
    }
}

void JsonFields::Damaged(const std::string& Detail) {
    throw FileFormatError("The file is damaged and cannot be read: " + Detail + ".");
}

const nlohmann::json& JsonFields::Member(const char* Name) const {
    const auto found = m_Object.find(Name);
    if (found == m_Object.end()) {
        Damaged(m_Where + " has no \"" + Name + "\"");
    }
    return *found;
}

std::int64_t JsonFields::Integer(const char* Name, std::int64_t Lowest,
                                 std::int64_t Highest) const {
    const nlohmann::json& value = Member(Name);
    // A large unsigned number would turn negative as a signed one.
    const bool tooLarge = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() > static_cast<std::uint64_t>(Highest);
    // The member must be an integer in the JSON, so 3.0 fails. With Lowest 0 and Highest 2, a
    // value of 3 fails the last test.
    if (!value.is_number_integer() || tooLarge || value.get<std::int64_t>() < Lowest ||
        value.get<std::int64_t>() > Highest) {
        Damaged(m_Where + " has a \"" + Name + "\" that is not a whole number from " +
                std::to_string(Lowest) + " to " + std::to_string(Highest));
    }
    return value.get<std::int64_t>();
}

double JsonFields::Number(const char* Name, double Lowest, double Highest) const {
    const nlohmann::json& value = Member(Name);
    // The range test is negated as a whole, so NaN, which fails every comparison, is refused as
    // well.
    if (!value.is_number() || !(value.get<double>() >= Lowest && value.get<double>() <= Highest)) {
        Damaged(m_Where + " has a \"" + Name + "\" that is not a number from " +
                std::to_string(Lowest) + " to " + std::to_string(Highest));
    }
    return value.get<double>();
}

bool JsonFields::Flag(const char* Name) const {
    const nlohmann::json& value = Member(Name);
    if (!value.is_boolean()) {
        Damaged(m_Where + " has a \"" + Name + "\" that is neither true nor false");
    }
    return value.get<bool>();
}

std::string JsonFields::Text(const char* Name) const {
    const nlohmann::json& value = Member(Name);
    if (!value.is_string()) {
        Damaged(m_Where + " has a \"" + Name + "\" that is not text");
    }
    return value.get<std::string>();
}

std::int16_t JsonFields::ChoiceOf(const char* Name, const char* const* Words,
                                  std::size_t Count) const {
    const std::string word = Text(Name);
    for (std::size_t i = 0; i < Count; ++i) {
        if (word == Words[i]) {
            return static_cast<std::int16_t>(i);
        }
    }
    // Damaged never returns, so a word that is in none of Words always ends in a throw, never in
    // an index.
    Damaged(m_Where + " has an unknown \"" + Name + "\" (\"" + word + "\")");
}
