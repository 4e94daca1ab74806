#include "ui/image_store.h"

#include "gamedata/cp1252.h"
#include "gamedata/embedded_resources.h"

#include <cstdio>

namespace tevrin {

const std::array<std::string_view, 94> kStorePictureNames = {
    "WELC",     "BOARD",    "TEVRIN",   "SAVU",      "SAVD",     "CHR_BOARD",  "CHR1",      "CHR2",       "CHR3",
    "CHR4",     "CHR5",     "CHR6",     "CHR7",      "CHR8",     "CHR9",       "NOCHR0",    "NOCHR1",     "NOCHR2",
    "POIS",     "STON",     "COMPASS",  "ATLAS",     "LANTERN",  "SCROLL",     "NOCOMPASS", "NOATLAS",    "NOLANTERN",
    "NOSCROLL", "PLUS",     "MINUS",    "SPELLS",    "MONEY",    "CHARACTERS", "CHECK0",    "CHECK1",     "SPELLLEVEL",
    "INV1",     "INV2",     "INV3",     "INV4",      "INV5",     "INV6",       "INVSLEEP",  "INVKO",      "INVPOIS",
    "INVSTON",  "INVBAR",   "ITEMSLOT", "ITEMBOARD", "ITEMDOWN", "ITEMUP",     "ITEMVOID",  "ITEMFILTER", "ITEMCAT0",
    "ITEMCAT1", "ITEMCAT2", "ITEMCAT3", "ITEMCAT4",  "ITEMCAT5", "ITEMCAT6",   "ITEMCAT7",  "ITEMCAT8",   "ITEMCAT9",
    "MAPALL",   "MAP01",    "MAP02",    "MAP03",     "MAP04",    "MAP05",      "MAP06",     "MAP07",      "MAP08",
    "MAP09",    "MAP10",    "MAP11",    "MAP12",     "MAP13",    "MAP14",      "MAP15",     "MAP16",      "MAP17",
    "MAP18",    "MAP19",    "MAP20",    "MAP21",     "MAP22",    "MAP23",      "MAP24",     "MAP25",      "MAP26",
    "MAP27",    "MAP28",    "MAP29",    "KESTRAL",
};

std::string iconName(int icon) {
    char name[16];
    std::snprintf(name, sizeof name, "ITEM%03d", icon);
    return name;
}

const Image* ImageStore::find(std::string_view name) const {
    const auto it = images_.find(upperCp1252(name));
    return it == images_.end() ? nullptr : &it->second;
}

void ImageStore::add(std::string name, Image image) {
    images_.insert_or_assign(std::move(name), std::move(image));
}

const Image* ImageStore::icon(int number) const {
    if (number < 0 || number >= kIconCount) return nullptr;
    const Image& image = icons_[static_cast<std::size_t>(number)];
    return image.pixels.empty() ? nullptr : &image;
}

void ImageStore::setIcon(int number, Image image) {
    if (number >= 0 && number < kIconCount) icons_[static_cast<std::size_t>(number)] = std::move(image);
}

namespace {

std::optional<Image> decodeResource(std::string_view name) {
    const auto bytes = findResource(name);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes);
}

} // namespace

ImageStore loadImageStore(std::vector<std::string>* missing) {
    ImageStore store;
    auto note = [&](std::string_view name) {
        if (missing) missing->emplace_back(name);
    };
    for (std::string_view name : kStorePictureNames) {
        if (auto image = decodeResource(name))
            store.add(std::string(name), std::move(*image));
        else
            note(name);
    }
    if (auto image = decodeResource("AICO"))
        store.add("AICO", std::move(*image));
    else
        note("AICO");
    for (int i = 0; i < kIconCount; ++i) {
        const std::string name = iconName(i);
        auto image = decodeResource(name);
        if (!image) {
            note(name);
            continue;
        }
        store.setIcon(i, scaleBilinear(*image, kIconSize, kIconSize));
        store.add(name, std::move(*image));
    }
    return store;
}

} // namespace tevrin
