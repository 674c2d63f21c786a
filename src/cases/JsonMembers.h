#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The members of a JSON object, read with every fault named after where the object lies ("the
// case, left: \"air\" is missing"). Error is the exception the file's reader throws; case files
// and the exam sets that embed them read alike.
namespace JsonMembers {

template <typename Error>
const nlohmann::json& Member(const nlohmann::json& Object, const char* Key,
                             const std::string& Where) {
    const auto found = Object.find(Key);
    if (found == Object.end()) {
        throw Error(Where + ": \"" + Key + "\" is missing");
    }
    return *found;
}

} // namespace JsonMembers
