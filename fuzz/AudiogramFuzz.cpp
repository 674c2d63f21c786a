// Feeds arbitrary bytes to the audiogram document reader. It must refuse what it cannot read with
// a FileFormatError and nothing else, and what it reads must write out and read back the same.
#include "audiogram/AudiogramJson.h"
#include "audiogram/FileFormatError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    try {
        const TraineeAudiogram read = AudiogramJson::ReadDocument(text);
        if (AudiogramJson::ReadDocument(AudiogramJson::WriteDocument(read)) != read) {
            std::abort();
        }
    } catch (const FileFormatError&) {
        // refused whole, as it should be
    }
    return 0;
}
