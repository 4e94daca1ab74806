/*
 * Offers nine hotspots, live only while the companion chooser panel is open, each carrying the
 * game character id 1..9 as its argument. A click asks for a name, then fills the party slot held
 * in app.board->slot from that character's table entry. It then draws and selects the slot, closes
 * the panel and clears the help line.
 */
#include "screens/board/companion_chooser.h"

#include "gamedata/game_tables.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <optional>
#include <string>
#include <utility>

namespace tevrin {

namespace {

void chooseCompanion(App& app, int id) {
    const int slot = app.board->slot;
    Sav& sav = app.edit.session.sav;
    std::optional<std::string> name = askText(app, "Name your character (10 chars max): ");
    // Nothing in the slot has been changed yet, so a closed window leaves it exactly as it was.
    if (!name) { // the window is closing: the companion does not join
        closePanel(app);
        app.help.hovered = showHelp(app, "");
        return;
    }
    // A non-zero status marks the slot as holding a member.
    sav.chrStatus[slot] = 1;
    sav.chrName[slot] = std::move(*name);
    const Character& chosen = character(id);
    sav.chrBodyType[slot] = chosen.bodyType;
    // Ids 1..9 fit the byte.
    sav.chrCharacter[slot] = static_cast<std::uint8_t>(id);
    sav.chrVoice[slot] = chosen.voice;
    drawPartySlot(app, slot);
    selectPartySlot(app, slot);
    closePanel(app);
    app.help.hovered = showHelp(app, "");
}

constexpr auto kCompanionChooserOpen = whilePanel<PanelState::CompanionChooser>;

constexpr Hotspot kCompanionHotspots[] = {
    {"ADD CHR#1", {255, 9, 319, 80}, 1, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#2", {364, 9, 427, 79}, 2, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#3", {474, 10, 537, 79}, 3, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#4", {255, 89, 319, 161}, 4, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#5", {363, 90, 427, 160}, 5, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#6", {474, 89, 537, 160}, 6, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#7", {255, 174, 319, 245}, 7, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#8", {363, 174, 427, 244}, 8, kCompanionChooserOpen, chooseCompanion},
    {"ADD CHR#9", {474, 174, 537, 244}, 9, kCompanionChooserOpen, chooseCompanion},
};

} // namespace

std::span<const Hotspot> companionHotspots() {
    return kCompanionHotspots;
}

} // namespace tevrin
