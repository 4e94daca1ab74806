#pragma once
// Reading a JSON document from outside, and showing what it gave in a message:
// the reader bounds the nesting and refuses a key given twice; a value is shown
// in a few dozen characters at most, whatever its size.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tevrin {

// Deeper than any document of the export's form, far below what a recursive
// walk of the tree could not take.
inline constexpr std::size_t kMaxJsonDepth = 32;

struct ParsedDocument {
    nlohmann::json value;
    std::string error; // one line, without the library's identifiers; empty when read
};

ParsedDocument parseDocument(std::string_view text);

// `"AAAA..." (1,000,000 characters)`, `12`, `null`, `a list of 3 entries`.
std::string shownValue(const nlohmann::json& value);

// A text as JSON writes it, cut to a few dozen characters with its length.
std::string shownText(std::string_view text);

// A place in the document ("party/0/name"), each name as shownText shows it
// when it is long or holds control characters.
std::string shownPath(std::string_view pointer);

// 59990 → "59,990".
std::string withThousands(std::size_t number);

} // namespace tevrin
