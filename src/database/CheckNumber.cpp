// The check number derived from a patient's password, and the password check.
#include "base/Windows1252.h"
#include "patient/Patient.h"

#include <algorithm>
#include <cstddef>

namespace {

// A checksum scheme: the sum over the characters of ((code mod Divisor) x position) mod Modulus,
// plus Offset.
struct CheckScheme {
    std::uint32_t Divisor;
    std::uint32_t Modulus;
    std::uint32_t Offset;
};

constexpr CheckScheme CurrentScheme{22, 256, 256};
constexpr CheckScheme OlderScheme{13, 7, 0};
constexpr std::int32_t FirstCurrentCheckNumber = 256;
// Validation looks at no more characters than this.
constexpr std::size_t ValidatedLength = 32;

// The characters count with their Windows-1252 codes. The sum is held in 32 bits and wraps
// like one, which no password of a realistic length comes near.
std::int32_t CheckSum(const std::string& Codes, const CheckScheme& Scheme) {
    std::uint32_t sum = Scheme.Offset;
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        const auto code = static_cast<unsigned char>(Codes[i]);
        const auto position = static_cast<std::uint32_t>(i + 1);
        sum += ((code % Scheme.Divisor) * (position % Scheme.Modulus)) % Scheme.Modulus;
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace

void Patient::SetCheckNumber(const std::string& Password) {
    m_CheckNumber = CheckSum(Windows1252::FromUtf8(Password), CurrentScheme);
}

bool Patient::ValidPassword(const std::string& Password) const {
    std::string codes = Windows1252::FromUtf8(Password);
    codes.resize(std::min(codes.size(), ValidatedLength));
    const CheckScheme& scheme =
        m_CheckNumber >= FirstCurrentCheckNumber ? CurrentScheme : OlderScheme;
    return CheckSum(codes, scheme) == m_CheckNumber;
}
