#pragma once

#include <QString>

#include <string_view>

// The core's words (UTF-8) as the toolkit shows them.
inline QString ViewText(std::string_view Words) {
    return QString::fromUtf8(Words.data(), static_cast<qsizetype>(Words.size()));
}
