#pragma once
// The pictures of the program, decoded once at start-up from the embedded
// resources, and the 152 item icons kept at their drawing size of 40 x 40.

#include "ui/image.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

inline constexpr int kIconCount = 152;
inline constexpr int kIconSize = 40;
inline constexpr int kBusyIcon = 133; // the hourglass

// The 94 pictures of the store, in their loading order.
extern const std::array<std::string_view, 94> kStorePictureNames;

// "ITEM" + three digits.
std::string iconName(int icon);

class ImageStore {
public:
    // Upper-cases the name; nullptr for a name the store does not hold.
    const Image* find(std::string_view name) const;
    void add(std::string name, Image image);

    // Icon 0..151 at 40 x 40; nullptr when out of range or missing.
    const Image* icon(int number) const;
    void setIcon(int number, Image image);

private:
    std::map<std::string, Image, std::less<>> images_;
    std::array<Image, kIconCount> icons_{};
};

// Decodes the 94 pictures, the window icon AICO and ITEM000..ITEM151. Names that
// are missing or do not decode are listed in `missing`.
ImageStore loadImageStore(std::vector<std::string>* missing = nullptr);

} // namespace tevrin
