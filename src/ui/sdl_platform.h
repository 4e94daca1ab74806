#pragma once
// The real window through SDL2. The header keeps SDL out of everyone else's sight.

#include "ui/image_store.h"
#include "ui/platform.h"

#include <memory>

namespace tevrin {

class SdlPlatform : public Platform {
public:
    // Makes the centred 640 x 400 window (times `scale`, lowered to what fits
    // the display; 0: the largest whole scale that fits) with its caption, icon
    // and the arrow pointer; it appears with the first present. Exits with a
    // message when no window can be made.
    SdlPlatform(const ImageStore& images, int scale);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::optional<InputEvent> nextEvent(int waitMs) override;
    void present(const Canvas& canvas) override;
    void setPointer(int icon) override;
    std::uint64_t nowMs() override;
    void beep() override;
    std::string openWithDesktop(const std::string& pathOrUrl) override;
    void closeWindow() override;
    bool windowOpen() const override;

    // The window closes right after its first picture: the start-up benchmark's end.
    void closeAfterFirstPresent();

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace tevrin
