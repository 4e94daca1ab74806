#pragma once
// The list of saves the chooser shows.

#include "save/thumbnail_picture.h"

#include <optional>
#include <string>
#include <vector>

namespace tevrin {

// The largest listed picture: the size ScummVM gives its thumbnails; a larger
// one is shrunk to it when listed.
inline constexpr int kListedThumbnailWidth = 160;
inline constexpr int kListedThumbnailHeight = 100;

// One listed save: the text the chooser shows and the file it was read from.
struct SaveListEntry {
    std::string text;     // "nnn|description"
    std::string fileName; // the exact name in the folder
    bool readable = true; // false: the file could not be read (its description is empty)
    // A ScummVM save's picture of the game, at most kListedThumbnailWidth x kListedThumbnailHeight.
    std::optional<ThumbnailPicture> thumbnail = std::nullopt;

    friend bool operator==(const SaveListEntry&, const SaveListEntry&) = default;
};
using SaveList = std::vector<SaveListEntry>;

} // namespace tevrin
