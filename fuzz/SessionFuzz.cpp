// Arbitrary bytes as a session file: the reader must refuse them with a FileFormatError or read
// them, and never crash, hang or read out of bounds.
#include "audiogram/FileFormatError.h"
#include "session/SessionJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    try {
        const SessionRecord session = SessionJson::Read(text);
        // What was read writes and reads back the same.
        if (!(SessionJson::Read(SessionJson::Write(session)) == session)) {
            __builtin_trap();
        }
    } catch (const FileFormatError&) {
    }
    return 0;
}
