#pragma once
// The decoded pictures and the fonts, one of each for all screen tests of a
// process (they never change).

#include "ui/fonts.h"
#include "ui/image_store.h"

namespace tevrin {

const ImageStore& sharedImages();
const Fonts& sharedFonts();

} // namespace tevrin
