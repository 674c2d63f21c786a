#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// Reading the members of one JSON object of a file that may be damaged: every reader names the
// object it reads, and a missing or malformed member throws a FileFormatError that says which.
class JsonFields {
public:
    // Object must outlive the reader. Throws when Value is not an object.
    JsonFields(const nlohmann::json& Object, std::string Where);

    const nlohmann::json& Member(const char* Name) const;
    std::int64_t Integer(const char* Name, std::int64_t Lowest, std::int64_t Highest) const;
    double Number(const char* Name, double Lowest, double Highest) const;
    bool Flag(const char* Name) const;
    std::string Text(const char* Name) const;
    // One of Words' entries, as its index.
    template <std::size_t N>
    std::int16_t Choice(const char* Name, const char* const (&Words)[N]) const {
        return ChoiceOf(Name, Words, N);
    }
    const std::string& Where() const { return m_Where; }

    [[noreturn]] static void Damaged(const std::string& Detail);

private:
    std::int16_t ChoiceOf(const char* Name, const char* const* Words, std::size_t Count) const;

    const nlohmann::json& m_Object;
    std::string m_Where;
};
