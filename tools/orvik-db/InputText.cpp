/*
 * Reads a whole input into a string, from the standard input for "-" or otherwise from a file
 * opened in binary mode so that its bytes arrive unchanged.
 */
#include "InputText.h"

#include <fstream>
#include <iterator>
#include <sstream>

std::optional<std::string> ReadInput(const ToolContext& Context, const std::string& Path) {
    if (Path == "-") {
        return std::string(std::istreambuf_iterator<char>(Context.In), {});
    }
    std::ifstream in(Path, std::ios::binary);
    if (!in) {
        Context.Err << "orvik-db: cannot read " << Path << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
