#pragma once
// The pictures of the program, decoded from the embedded resources on first
// use, and the 152 item icons, scaled to their drawing size of 40 x 40 on first
// use. Start-up decodes only what the first screen draws; decodeRest() then
// decodes the others on a second thread, so that later screens find them ready.

#include "ui/image.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tevrin {

inline constexpr int kIconCount = 152;
inline constexpr int kIconSize = 40;
inline constexpr int kBusyIcon = 133; // the hourglass

// The 94 pictures of the store besides the window icon and the item pictures.
extern const std::array<std::string_view, 94> kStorePictureNames;

// "ITEM" + three digits.
std::string iconName(int icon);

class ImageStore {
public:
    ImageStore();
    ~ImageStore(); // stops decodeRest's thread
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // A picture by name, any case: the 94 pictures, "AICO" and "ITEM000".."ITEM151"
    // at their own size. nullptr for a name the store does not hold or a
    // picture that does not decode.
    const Image* find(std::string_view name) const;
    // Icon 0..151 at 40 x 40; nullptr when out of range or missing.
    const Image* icon(int number) const;

    // Decodes everything not decoded yet on a second thread, once.
    void decodeRest() const;
    // Decodes everything and lists the names that are missing or do not decode.
    std::vector<std::string> missing() const;

private:
    // A picture decoded at most once, by whichever thread needs it first.
    struct Slot {
        std::once_flag once;
        Image image;
    };
    static constexpr std::size_t kPictureCount = kStorePictureNames.size() + 1 + kIconCount;

    const Image* picture(std::size_t index) const;
    const Image* scaledIcon(std::size_t number) const;
    // Stops early, with a partial list, when the store is being destroyed.
    std::vector<std::string> decodeAll() const;

    mutable std::array<Slot, kPictureCount> pictures_;
    mutable std::array<Slot, kIconCount> icons_;
    mutable std::once_flag restStarted_;
    mutable std::atomic<bool> stopping_{false};
    mutable std::thread rest_;
};

} // namespace tevrin
