#include "gamedata/item_catalogue.h"

#include "gamedata/embedded_resources.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tevrin {
namespace {

constexpr std::size_t kCategoryLength = 19;
constexpr std::size_t kNameLength = 49;
constexpr std::size_t kFieldCount = 6;

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
    }
}

// Leading blanks are skipped; a field that then begins with a double quote
// runs to the next double quote (the rest up to the comma is ignored),
// otherwise to the next comma with its trailing blanks removed.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at <= line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        std::string field;
        if (at < line.size() && line[at] == '"') {
            const auto close = line.find('"', at + 1);
            field = line.substr(at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1);
            at = close == std::string_view::npos ? line.size() : close + 1;
            at = std::min(line.find(',', at), line.size());
        } else {
            const auto comma = std::min(line.find(',', at), line.size());
            field = line.substr(at, comma - at);
            field.erase(field.find_last_not_of(' ') + 1);
            at = comma;
        }
        fields.push_back(std::move(field));
        ++at; // past the comma; past the end when there is none
    }
    fields.resize(std::max(fields.size(), kFieldCount));
    return fields;
}

// The leading decimal number of the text, 0 if none; large numbers stop growing.
std::uint32_t leadingNumber(std::string_view text) {
    std::uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(c - '0'), 1'000'000);
    }
    return value;
}

std::uint16_t wordField(std::string_view text) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(leadingNumber(text), 0xFFFF));
}

} // namespace

ItemCatalogue parseCatalogue(std::string_view text) {
    ItemCatalogue catalogue{};
    for (std::string_view line : splitLines(text)) {
        // An empty line (such as after a final CR LF) is no row; read as code 0
        // it would wipe the row of code 0.
        if (line.empty()) continue;
        const auto fields = splitFields(line);
        const std::uint32_t code = leadingNumber(fields[0]);
        if (code >= kCatalogueSize) continue;
        catalogue[code] = {wordField(fields[1]), fields[2].substr(0, kCategoryLength), fields[3].substr(0, kNameLength),
                           wordField(fields[4]), wordField(fields[5])};
    }
    return catalogue;
}

ItemCatalogue loadCatalogue() {
    const auto resource = findResource("ITEMSDESC");
    if (!resource) return {};
    return parseCatalogue(std::string_view(reinterpret_cast<const char*>(resource->data()), resource->size()));
}

} // namespace tevrin
