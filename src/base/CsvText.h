#pragma once

#include <string>

namespace CsvText {

// A text field as CSV writes it: quoted, with its quotes doubled, when it holds a separator, a
// quote or a line break; as it stands otherwise.
std::string Field(const std::string& Text);

} // namespace CsvText
