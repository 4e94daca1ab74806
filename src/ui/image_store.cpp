/*
 * Holds every embedded picture in its own slot, decoded lazily and at most once through
 * std::call_once. The slots run from the 94 named pictures through the window icon to the item
 * pictures, and slotOf and slotName map between upper-case names and slot indices. A second slot
 * array holds the 40 x 40 icons, each scaled from its item picture's slot. decodeRest starts one
 * background thread that walks all slots through decodeAll; the destructor sets stopping_ and
 * joins it, so the thread ends before the slots are destroyed.
 */
#include "ui/image_store.h"

#include "gamedata/cp1252.h"
#include "gamedata/embedded_resources.h"

#include <cstdio>

namespace tevrin {

// The position of each name is its slot index.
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

namespace {

// The store's slots: the 94 pictures, the window icon, then the item pictures.
constexpr std::size_t kWindowIconSlot = kStorePictureNames.size();
constexpr std::size_t kFirstItemSlot = kWindowIconSlot + 1;

// Accepts exactly "ITEM" plus three digits below kIconCount: "ITEM007" gives 7, while "ITEM7",
// "ITEM0A1" and "ITEM152" give nothing.
std::optional<std::size_t> itemNumber(std::string_view upper) {
    constexpr std::string_view prefix = "ITEM";
    if (upper.size() != prefix.size() + 3 || !upper.starts_with(prefix)) return std::nullopt;
    std::size_t number = 0;
    for (char c : upper.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    if (number >= static_cast<std::size_t>(kIconCount)) return std::nullopt;
    return number;
}

std::optional<std::size_t> slotOf(std::string_view upper) {
    // Item names are tried first; "ITEMSLOT" and the other ITEM-prefixed picture names fail its
    // length check and are found in the table.
    if (auto item = itemNumber(upper)) return kFirstItemSlot + *item;
    if (upper == "AICO") return kWindowIconSlot;
    for (std::size_t i = 0; i < kStorePictureNames.size(); ++i)
        if (kStorePictureNames[i] == upper) return i;
    return std::nullopt;
}

// The inverse of slotOf: the resource name looked up for the slot.
std::string slotName(std::size_t slot) {
    if (slot < kWindowIconSlot) return std::string(kStorePictureNames[slot]);
    if (slot == kWindowIconSlot) return "AICO";
    return iconName(static_cast<int>(slot - kFirstItemSlot));
}

} // namespace

std::string iconName(int icon) {
    char name[16];
    // Zero-padded to three digits, so icon 7 gives "ITEM007".
    std::snprintf(name, sizeof name, "ITEM%03d", icon);
    return name;
}

ImageStore::ImageStore() = default;

ImageStore::~ImageStore() {
    // Setting stopping_ first ends decodeAll's loops after the current picture, so the join does
    // not wait for the whole store.
    stopping_ = true;
    if (rest_.joinable()) rest_.join();
}

const Image* ImageStore::picture(std::size_t index) const {
    // call_once lets both threads ask for one slot: one decodes, the other waits. A missing
    // resource or a failed decode leaves the image empty, reported as nullptr on every later call
    // without a retry.
    Slot& slot = pictures_[index];
    std::call_once(slot.once, [&] {
        const auto bytes = findResource(slotName(index));
        if (!bytes) return;
        if (auto image = decodeImage(*bytes)) slot.image = std::move(*image);
    });
    return slot.image.pixels.empty() ? nullptr : &slot.image;
}

const Image* ImageStore::scaledIcon(std::size_t number) const {
    Slot& slot = icons_[number];
    std::call_once(slot.once, [&] {
        // The item picture comes through its own slot, so find and the icon share a single decode.
        if (const Image* source = picture(kFirstItemSlot + number))
            slot.image = scaleBilinear(*source, kIconSize, kIconSize);
    });
    return slot.image.pixels.empty() ? nullptr : &slot.image;
}

const Image* ImageStore::find(std::string_view name) const {
    // Upper-casing in code page 1252 makes the lookup ignore case.
    const auto slot = slotOf(upperCp1252(name));
    return slot ? picture(*slot) : nullptr;
}

const Image* ImageStore::icon(int number) const {
    if (number < 0 || number >= kIconCount) return nullptr;
    return scaledIcon(static_cast<std::size_t>(number));
}

std::vector<std::string> ImageStore::decodeAll() const {
    std::vector<std::string> failed;
    // The icon pass only fills the scaled copies; failures are listed from the picture slots
    // alone.
    for (std::size_t i = 0; i < kPictureCount && !stopping_; ++i)
        if (picture(i) == nullptr) failed.push_back(slotName(i));
    for (std::size_t i = 0; i < icons_.size() && !stopping_; ++i) scaledIcon(i);
    return failed;
}

std::vector<std::string> ImageStore::missing() const {
    return decodeAll();
}

void ImageStore::decodeRest() const {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: each picture is decoded when first drawn.
    return;
#endif
    // restStarted_ makes later calls do nothing; the thread prints the missing names once its walk
    // ends.
    std::call_once(restStarted_, [this] {
        rest_ = std::thread([this] {
            for (const std::string& name : decodeAll())
                std::fprintf(stderr, "tevrin: picture %s is missing\n", name.c_str());
        });
    });
}

} // namespace tevrin
