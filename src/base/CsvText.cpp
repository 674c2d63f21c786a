#include "base/CsvText.h"

namespace CsvText {

std::string Field(const std::string& Text) {
    if (Text.find_first_of(",\"\r\n") == std::string::npos) {
        return Text;
    }
    std::string quoted = "\"";
    for (const char c : Text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace CsvText
