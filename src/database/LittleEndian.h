#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Little-endian fields of the database file: a writer that appends them to a byte buffer and a
// reader that takes them one after another from a span, whatever the byte order of the machine.
namespace LittleEndian {

class Writer {
public:
    Writer& Int16(std::int16_t Value) { return Unsigned(static_cast<std::uint16_t>(Value), 2); }
    Writer& Int32(std::int32_t Value) { return Unsigned(static_cast<std::uint32_t>(Value), 4); }
    Writer& Float32(float Value) { return Unsigned(std::bit_cast<std::uint32_t>(Value), 4); }
    Writer& Bytes(const std::string& Text) {
        for (const char c : Text) {
            m_Bytes.push_back(static_cast<std::byte>(c));
        }
        return *this;
    }
    Writer& Zeros(std::size_t Count) {
        m_Bytes.insert(m_Bytes.end(), Count, std::byte{0});
        return *this;
    }

    const std::vector<std::byte>& Result() const& { return m_Bytes; }
    std::vector<std::byte> Result() && { return std::move(m_Bytes); }

private:
    Writer& Unsigned(std::uint32_t Value, int Size) {
        for (int i = 0; i < Size; ++i) {
            m_Bytes.push_back(static_cast<std::byte>((Value >> (8 * i)) & 0xFFu));
        }
        return *this;
    }

    std::vector<std::byte> m_Bytes;
};

// Reading past the end of the span is a programming error (the callers size their buffers from
// the layout) and throws std::out_of_range.
class Reader {
public:
    explicit Reader(std::span<const std::byte> Bytes) : m_Bytes(Bytes) {}

    std::int16_t Int16() { return static_cast<std::int16_t>(Unsigned(2)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }
    float Float32() { return std::bit_cast<float>(Unsigned(4)); }
    std::string Bytes(std::size_t Count) {
        const std::span<const std::byte> taken = Take(Count);
        return {reinterpret_cast<const char*>(taken.data()), taken.size()};
    }

private:
    std::uint32_t Unsigned(std::size_t Size) {
        std::uint32_t value = 0;
        const std::span<const std::byte> taken = Take(Size);
        for (std::size_t i = 0; i < Size; ++i) {
            value |= std::to_integer<std::uint32_t>(taken[i]) << (8 * i);
        }
        return value;
    }

    std::span<const std::byte> Take(std::size_t Count) {
        if (Count > m_Bytes.size() - m_Offset) {
            throw std::out_of_range("read beyond the end of a field buffer");
        }
        const std::span<const std::byte> taken = m_Bytes.subspan(m_Offset, Count);
        m_Offset += Count;
        return taken;
    }

    std::span<const std::byte> m_Bytes;
    std::size_t m_Offset = 0;
};

} // namespace LittleEndian
