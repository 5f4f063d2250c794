#pragma once
// UTF-8 checks and conversions shared by the reader and the writer.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nrbf {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Length of the sequence a lead byte starts (1-4), 0 for a byte that cannot start one.
size_t Utf8SequenceLength(unsigned char lead);
// The code point of one complete, valid sequence.
std::optional<char32_t> DecodeUtf8(std::string_view sequence);
// Nullopt for a surrogate or a value above U+10FFFF.
std::optional<std::string> EncodeUtf8(char32_t codePoint);
// Decimal text as the format stores it: an optional minus, digits, optionally a point and digits.
bool IsDecimalText(std::string_view text);

}  // namespace nrbf
