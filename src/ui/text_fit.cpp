/*
 * Shortens UTF-8 text to a pixel width by dropping whole characters from its middle and putting an
 * ellipsis in their place, trying ever fewer kept characters against the caller's measure until
 * one fits.
 */
#include "ui/text_fit.h"

#include <vector>

namespace tevrin {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Where each UTF-8 character starts, and the text's end.
std::vector<std::size_t> characterStarts(std::string_view utf8) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(utf8.size());
    return starts;
}

} // namespace

std::string shortenedInMiddle(std::string_view utf8, int width, const std::function<int(std::string_view)>& measure) {
    if (measure(utf8) <= width) return std::string(utf8);
    const std::vector<std::size_t> starts = characterStarts(utf8);
    const std::size_t count = starts.size() - 1;
    // Starts with one character fewer than the whole text. With 5 characters, kept 4 gives a head
    // of 2 and a tail of 2, then kept 3 gives a head of 2 and a tail of 1.
    for (std::size_t kept = count - 1; kept > 0; --kept) {
        const std::size_t head = (kept + 1) / 2;
        const std::size_t tail = kept / 2;
        std::string shown(utf8.substr(0, starts[head]));
        shown.append(kEllipsis).append(utf8.substr(starts[count - tail]));
        if (measure(shown) <= width) return shown;
    }
    // Only the ellipsis is left when even one character beside it is too wide, whether or not the
    // ellipsis itself fits.
    return std::string(kEllipsis);
}

} // namespace tevrin
