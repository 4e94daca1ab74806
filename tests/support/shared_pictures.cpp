/*
 * Function-local statics build one image store and one font set, on first use.
 */
#include "support/shared_pictures.h"

namespace tevrin {

const ImageStore& sharedImages() {
    static const ImageStore images;
    return images;
}

const Fonts& sharedFonts() {
    static const Fonts fonts;
    return fonts;
}

} // namespace tevrin
