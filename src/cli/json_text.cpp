/*
 * Reads JSON text through nlohmann's parser callback while keeping a stack of Frames, one per open
 * object or list. The stack lets a duplicate key or excess nesting be refused with its place; both
 * throw ShapeError out of the parse. Library exceptions become one-line messages, with any long
 * token they quote cut short. shownValue, shownText and shownPath bound any value, text or path to
 * a few dozen characters plus a length. They count UTF-8 characters by skipping continuation
 * bytes, and withThousands groups digits for these messages.
 */
#include "cli/json_text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tevrin {
namespace {

constexpr std::size_t kShownCharacters = 40; // a text longer than this is cut
constexpr std::size_t kCutCharacters = 32;   // to this

// Thrown by the reader's callback to stop at the first fault of the document's shape.
struct ShapeError {
    std::string text;
};

// One object or list being read: its name in the path, its keys so far or the
// number of its entries so far.
struct Frame {
    bool object;
    std::string name;
    // Keys already seen in this object, used to spot a duplicate.
    std::set<std::string> keys;
    std::string key;
    std::size_t entries = 0;
};

// "party/0: " for a fault inside party/0, nothing at the top.
std::string placeOf(const std::vector<Frame>& frames) {
    // Frame 0 is the top-level value, which has no name, so the path starts at frame 1.
    std::string pointer;
    for (std::size_t i = 1; i < frames.size(); ++i) pointer += "/" + frames[i].name;
    return pointer.empty() ? std::string() : shownPath(pointer) + ": ";
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Counts every byte that is not a 10xxxxxx continuation byte, so "é" (two bytes) counts as
    // one.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    return text.substr(0, at);
}

// The library's message without its "[json.exception.parse_error.101] " and
// with the text it last read cut to a few dozen characters.
std::string readerMessage(std::string message) {
    if (message.starts_with("[json.exception.")) {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    const std::string lastRead = "last read: '";
    if (const std::size_t from = message.find(lastRead); from != std::string::npos) {
        const std::size_t start = from + lastRead.size();
        // The opening quote of "last read: '" is always found, so end is never npos. When it is
        // the only quote, end < start and the token is empty.
        const std::size_t end = message.rfind('\'');
        const std::string_view token = std::string_view(message).substr(start, end > start ? end - start : 0);
        if (characterCount(token) > kShownCharacters)
            message = message.substr(0, start) + std::string(firstCharacters(token, kCutCharacters)) + "...' (" +
                      withThousands(characterCount(token)) + " characters)";
    }
    return message;
}

} // namespace

ParsedDocument parseDocument(std::string_view text) {
    std::vector<Frame> frames;
    // A new frame takes its name from the parent's current key or, in a list, the parent's entry
    // count, which is its index. Depth is checked before the push, so at most kMaxJsonDepth frames
    // are open.
    const auto entered = [&](bool object) {
        if (frames.size() >= kMaxJsonDepth)
            throw ShapeError{"nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
        std::string name;
        if (!frames.empty()) name = frames.back().object ? frames.back().key : std::to_string(frames.back().entries);
        frames.push_back({object, std::move(name), {}, {}, 0});
    };
    // A closed object or list counts as one entry of an enclosing list, while scalars are counted
    // by the value event.
    const auto left = [&] {
        frames.pop_back();
        if (!frames.empty() && !frames.back().object) ++frames.back().entries;
    };
    const nlohmann::json::parser_callback_t check = [&](int, nlohmann::json::parse_event_t event,
                                                        nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
            entered(true);
            break;
        case Event::array_start:
            entered(false);
            break;
        case Event::key: {
            Frame& frame = frames.back();
            frame.key = parsed.get<std::string>();
            // For example, {"a": 1, "a": 2} is refused here with the place of the object.
            if (!frame.keys.insert(frame.key).second)
                throw ShapeError{placeOf(frames) + "the key " + shownText(frame.key) + " is given twice"};
            break;
        }
        case Event::value:
            if (!frames.empty() && !frames.back().object) ++frames.back().entries;
            break;
        case Event::object_end:
        case Event::array_end:
            left();
            break;
        }
        // Returning true keeps every value in the tree.
        return true;
    };
    try {
        return {nlohmann::json::parse(text, check), {}};
    } catch (const ShapeError& error) {
        return {nullptr, error.text};
    } catch (const nlohmann::json::exception& error) { // a syntax error, or a number too large to hold
        return {nullptr, readerMessage(error.what())};
    }
}

std::string shownValue(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return shownText(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::array:
        return value.empty() ? "an empty list"
                             : "a list of " + withThousands(value.size()) + (value.size() == 1 ? " entry" : " entries");
    case nlohmann::json::value_t::object:
        return value.empty() ? "an empty object"
                             : "an object of " + withThousands(value.size()) + (value.size() == 1 ? " key" : " keys");
    default:
        return value.dump();
    }
}

std::string shownText(std::string_view text) {
    const auto quoted = [](std::string_view part) {
        // With the replace handler, invalid UTF-8 is written as the replacement character instead
        // of throwing.
        return nlohmann::json(std::string(part)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    const std::size_t count = characterCount(text);
    if (count <= kShownCharacters) return quoted(text);
    std::string cut = quoted(firstCharacters(text, kCutCharacters));
    // Puts "..." inside the closing quote.
    cut.insert(cut.size() - 1, "...");
    return cut + " (" + withThousands(count) + " characters)";
}

std::string shownPath(std::string_view pointer) {
    std::string path;
    // Running up to pointer.size() shows a trailing empty name too. For example, "/party/0/name"
    // becomes "party/0/name". A name over 40 characters or holding a quote or control character is
    // shown quoted.
    for (std::size_t from = pointer.starts_with('/') ? 1 : 0; from <= pointer.size();) {
        std::size_t to = pointer.find('/', from);
        if (to == std::string_view::npos) to = pointer.size();
        const std::string_view name = pointer.substr(from, to - from);
        const bool plain =
            characterCount(name) <= kShownCharacters && std::none_of(name.begin(), name.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"';
            });
        path += (path.empty() ? "" : "/") + (plain ? std::string(name) : shownText(name));
        from = to + 1;
    }
    return path;
}

std::string withThousands(std::size_t number) {
    std::string digits = std::to_string(number);
    // Commas go in from the right. For example, "1234567" becomes "1234,567" at 4, then
    // "1,234,567" at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

} // namespace tevrin
