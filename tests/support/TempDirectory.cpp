/*
 * Creates a uniquely named directory under the system temporary directory on construction and
 * removes it recursively on destruction. File joins a name onto that path. The static whole-file
 * helpers read and write raw bytes and throw std::runtime_error when the file cannot be opened or
 * written.
 */
#include "support/TempDirectory.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace {

std::filesystem::path MakeUniqueDirectory() {
    std::random_device seed;
    std::mt19937_64 generator(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // Each name carries a random 64-bit number; create_directory returns false when the name
    // already exists, so a clash tries another number, up to 100 attempts before throwing.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / ("orvik-test-" + std::to_string(generator()));
        if (std::filesystem::create_directory(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

} // namespace

TempDirectory::TempDirectory() : m_Path(MakeUniqueDirectory()) {}

TempDirectory::~TempDirectory() {
    // The error_code overload keeps remove_all from throwing out of a destructor; a failed removal
    // is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempDirectory::File(const std::string& Name) const {
    return (m_Path / Name).string();
}

std::vector<std::byte> TempDirectory::ReadBytes(const std::string& Path) {
    std::ifstream stream(Path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + Path);
    }
    // istreambuf_iterator copies every byte, whitespace included, without formatting; an empty
    // file gives an empty vector.
    const std::vector<char> chars{std::istreambuf_iterator<char>(stream),
                                  std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(),
                   [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

void TempDirectory::WriteBytes(const std::string& Path, const std::vector<std::byte>& Bytes) {
    // trunc discards any old content. A failed open also leaves the stream failed, so the one
    // check after write covers both the open and the write.
    std::ofstream stream(Path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(Bytes.data()),
                 static_cast<std::streamsize>(Bytes.size()));
    if (!stream) {
        throw std::runtime_error("cannot write " + Path);
    }
}
