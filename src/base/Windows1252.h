#pragma once

#include <string>

// Conversion between UTF-8 text in memory and the Windows-1252 bytes that database files hold.
// Every character becomes exactly one byte, so a text keeps its character count in the file.
namespace Windows1252 {

// One byte per character of Text; a character the code page lacks, and a byte of Text that
// starts no valid UTF-8 sequence, become "?".
std::string FromUtf8(const std::string& Text);

// The UTF-8 text of Windows-1252 bytes. The five bytes the code page leaves undefined (81, 8D,
// 8F, 90, 9D) stand for the control characters of the same code, so that any byte string comes
// back unchanged through FromUtf8.
std::string ToUtf8(const std::string& Bytes);

} // namespace Windows1252
