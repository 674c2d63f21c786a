#pragma once

#include <stdexcept>
#include <string>

// A file that cannot be read as what it claims to be; the message says why, in words for the
// user.
class FileFormatError : public std::runtime_error {
public:
    explicit FileFormatError(const std::string& Message) : std::runtime_error(Message) {}
};
