/*
 * Draws the chooser's preview for one save entry: the place is cleared to the panel face, then a
 * readable ScummVM save gets its thumbnail, when it has one, in a sunken red frame, plus its slot
 * number and its file name, shortened to fit.
 */
#include "screens/front/chooser_preview.h"

#include "save/save_set.h"
#include "ui/app.h"
#include "ui/prompts.h"
#include "ui/text_fit.h"

#include <string>

namespace tevrin {

namespace {

void drawPicture(Canvas& canvas, const ThumbnailPicture& thumbnail) {
    const ThumbnailPicture fitted = fitThumbnail(thumbnail, kPreviewPicture.width(), kPreviewPicture.height());
    Image image{fitted.width, fitted.height, {}};
    image.pixels.reserve(fitted.pixels.size());
    // The top byte is forced to full so every thumbnail pixel is drawn opaque.
    for (std::uint32_t pixel : fitted.pixels) image.pixels.push_back(0xFF000000u | pixel);
    drawSunkenFrame(canvas, kPreviewFrame, PanelPalette::Red);
    canvas.fillRect(kPreviewPicture.x1, kPreviewPicture.y1, kPreviewPicture.x2, kPreviewPicture.y2, kBlack);
    // Half the leftover width and height on each side centres the fitted picture in the black box.
    canvas.drawImage(image, kPreviewPicture.x1 + (kPreviewPicture.width() - image.width) / 2,
                     kPreviewPicture.y1 + (kPreviewPicture.height() - image.height) / 2, image.width, image.height);
}

} // namespace

void drawChooserPreview(App& app, const SaveListEntry* entry) {
    Canvas& canvas = app.canvas;
    canvas.fillRect(kPreviewArea.x1, kPreviewArea.y1, kPreviewArea.x2, kPreviewArea.y2, kChooserFace);
    // Clearing comes first, so nullptr, an unreadable file or a non-ScummVM name leaves the place
    // blank.
    if (entry == nullptr || !entry->readable) return;
    const std::string name = shownFileName(entry->fileName);
    if (!isScummvmSaveName(name)) return;
    if (entry->thumbnail) drawPicture(canvas, *entry->thumbnail);
    const int cx = kPreviewTextArea.centreX();
    drawCentredShadowUtf8(canvas, Font::Normal, "Slot " + std::to_string(slotOfFileName(name)), cx, kPreviewSlotY,
                          TextColour::Gold);
    const std::string fitted = shortenedInMiddle(name, kPreviewTextArea.width(), [&](std::string_view text) {
        return canvas.measureUtf8(Font::Normal, text).width;
    });
    drawCentredShadowUtf8(canvas, Font::Normal, fitted, cx, kPreviewNameY, TextColour::Gold);
}

} // namespace tevrin
