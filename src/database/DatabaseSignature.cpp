/*
 * Tells whether a file is a patient database this program can read, and answers with an empty
 * string when it is or a sentence for the user when it is not. It reads the prefix and header body
 * from offset 0 and checks the header tag and magic. It then follows the header's settings
 * position to read and check the settings block, whose version and patient count give the last
 * answers. Reading goes through std::ifstream directly, not the database's file layer, so no Disk
 * Error question can come up.
 */
#include "database/DatabaseSignature.h"

#include "database/DatabaseFormat.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace DatabaseSignature {
namespace {

using namespace DatabaseFormat;

template <std::size_t Size> bool ReadAt(std::ifstream& File, std::int64_t Offset,
                                        std::array<std::byte, Size>& Bytes) {
    File.seekg(Offset);
    File.read(reinterpret_cast<char*>(Bytes.data()), static_cast<std::streamsize>(Size));
    // A file too short to hold Size bytes from Offset gives a short count and so false, which
    // every caller reports as "not a database".
    return static_cast<std::size_t>(File.gcount()) == Size;
}

} // namespace

std::string Problem(const std::string& Path) {
    std::ifstream file(Path, std::ios::binary);
    if (!file) {
        return std::string("it cannot be read (") + std::strerror(errno) + ")";
    }
    constexpr char NotADatabase[] = "it is not an Orvik patient database";
    std::array<std::byte, PrefixSize + HeaderBodySize> front{};
    if (!ReadAt(file, 0, front) ||
        DecodePrefix(std::span(front).first<PrefixSize>()).Tag != HeaderTag) {
        return NotADatabase;
    }
    const HeaderBlock header = DecodeHeader(std::span(front).subspan<PrefixSize, HeaderBodySize>());
    std::array<std::byte, PrefixSize + SettingsBodySize> settingsBlock{};
    // A settings position that OffsetOf cannot turn into a byte offset leaves the optional empty,
    // and that counts as not a database.
    const std::optional<std::int64_t> settingsOffset = OffsetOf(header.SettingsPosition);
    if (header.Magic != Magic || !settingsOffset || !ReadAt(file, *settingsOffset, settingsBlock) ||
        DecodePrefix(std::span(settingsBlock).first<PrefixSize>()).Tag != SettingsTag) {
        return NotADatabase;
    }
    const SettingsBlock settings =
        DecodeSettings(std::span(settingsBlock).subspan<PrefixSize, SettingsBodySize>());
    // The newer-version test comes before the range tests, so a newer file gets this message even
    // when its other fields look out of range here.
    if (settings.Version > CurrentVersion) {
        return "it was written in a newer format (version " + std::to_string(settings.Version) +
               ") than this program reads";
    }
    if (settings.Version < OldestVersion || settings.PatientCount < 0 ||
        settings.PatientCount > IndexCapacity) {
        return "its header is damaged";
    }
    return {};
}

} // namespace DatabaseSignature
