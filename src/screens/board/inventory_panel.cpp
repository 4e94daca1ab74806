/*
 * Draws a party member's inventory panel and supplies the hotspots that edit it.
 * openInventoryPanel closes any open panel, records the inventory panel and the slot in the board
 * state, then draws the character's picture, centred name, state icons, three skill bars and
 * equipped items. The handlers read the slot back from app.board->slot, write the save record, and
 * then redraw only what changed; rename and toggleState reopen the whole panel instead. Every
 * hotspot here is live only while the board's panel is the inventory panel.
 */
#include "screens/board/inventory_panel.h"

#include "gamedata/game_tables.h"
#include "screens/board/board_places.h"
#include "screens/board/board_values.h"
#include "screens/common/board_state.h"
#include "screens/common/equipment_table.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <array>
#include <string>
#include <utility>

namespace tevrin {

namespace {

using SkillMember = PerSlot<std::uint8_t> Sav::*;

// A skill bar: member picks the save field, which holds one value per party slot, and x places the
// bar.
struct Skill {
    SkillMember member;
    int x; // left edge of the fill
};
// Fighter, rogue and mage, in the order of the hotspot args 0..2 that dragSkill indexes by and of
// withSlot<0..2>.
constexpr std::array<Skill, 3> kSkills = {{{&Sav::chrFighter, 458}, {&Sav::chrRogue, 498}, {&Sav::chrMage, 536}}};

// A state icon: flag is the chrStatus bit it shows, and the picture is drawn only while that bit
// is set.
struct StateIcon {
    std::uint16_t flag;
    std::string_view picture;
    int x, y, width, height;
};
// The order matches the toggleState args 0..3 and the help prefixes POISON, STONED, ASLEEP and KO,
// which withSlot<3..6> supply.
constexpr std::array<StateIcon, 4> kStateIcons = {{
    {128, "INVPOIS", 382, 192, 26, 36},
    {64, "INVSTON", 414, 192, 24, 38},
    {4096, "INVSLEEP", 444, 192, 22, 38},
    {256, "INVKO", 470, 192, 36, 38},
}};

// The inventory picture whose equipment icons use the iconX6/iconY6 places of the equipment table.
constexpr int kTwoWeaponPicture = 6;

// Repaints the empty bar picture one pixel left of the fill first, so lowering the level leaves no
// old red above the new top; the fill then runs from skillBarTop(level) down to y 183.
void drawSkill(App& app, const Skill& skill, unsigned level) {
    app.canvas.drawImage("INVBAR", skill.x - 1, 67, 18, 116);
    app.canvas.fillRect(skill.x, skillBarTop(level), skill.x + 17, 183, kAccentRed);
}

// A target is skipped when its ref is 0 or when this picture has no such slot; a stored ref for a
// missing slot is therefore not drawn.
void drawEquipment(App& app, int slot, int picture) {
    const Sav& sav = app.edit.session.sav;
    for (const EquipmentTarget& target : kEquipmentTargets) {
        const OdlRef ref = (sav.*target.member)[slot];
        if (ref == 0 || !equipmentRect(target, picture)) continue; // empty, or a slot this character lacks
        const bool six = picture == kTwoWeaponPicture;
        drawItemIcon(app, ref, six ? target.iconX6 : target.iconX, six ? target.iconY6 : target.iconY);
    }
}

// A cancelled prompt (no value) keeps the old name; the panel is reopened either way so the
// centred name is drawn again.
void rename(App& app, int) {
    const int slot = app.board->slot;
    if (auto name = askText(app, "Name your character (10 chars max): "))
        app.edit.session.sav.chrName[slot] = std::move(*name);
    app.help.hovered = showHelp(app, "");
    openInventoryPanel(app, slot);
}

// Maps the pointer's y to a level; an unchanged level returns early, so a drag that stays on one
// step redraws nothing.
void dragSkill(App& app, int index) {
    const Skill& skill = kSkills[index];
    std::uint8_t& level = (app.edit.session.sav.*skill.member)[app.board->slot];
    const auto value = static_cast<std::uint8_t>(skillValueAt(app.input.y));
    if (value == level) return;
    level = value;
    drawSkill(app, skill, level);
    app.help.hovered = showHelp(app, "");
}

// Zeroing chrStatus is what marks the slot empty for slotEmpty and drawPartySlot; the NOCHRn
// picture covers the slot, selection moves to slot 0 and the panel closes.
void removeCharacter(App& app, int) {
    const int slot = app.board->slot;
    app.edit.session.sav.chrStatus[slot] = 0;
    app.canvas.drawImage("NOCHR" + std::to_string(slot), partySlotRect(slot));
    selectPartySlot(app, 0);
    closePanel(app);
    markChanged(app);
}

// XOR flips only this icon's bit, so a second click undoes the first; the party slot is redrawn
// because it shows the status overlays, then the panel is reopened to redraw the icons.
void toggleState(App& app, int index) {
    const int slot = app.board->slot;
    app.edit.session.sav.chrStatus[slot] ^= kStateIcons[index].flag;
    drawPartySlot(app, slot);
    openInventoryPanel(app, slot);
    app.help.hovered = showHelp(app, "");
}

// Names ending in "#" carry the panel's slot for the help line.
template <int Prefix>
std::string withSlot(const App& app, int) {
    // Prefix indexes this list, 0..2 for skills and 3..6 for states; e.g. withSlot<4> on slot 2
    // gives "STONED #2", whose number the help catalogue reads back as the slot.
    constexpr std::array<std::string_view, 7> kPrefixes = {"FIGHTER #", "ROGUE #",  "MAGE #", "POISON #",
                                                           "STONED #",  "ASLEEP #", "KO #"};
    return std::string(kPrefixes[Prefix]) + std::to_string(app.board->slot);
}

// The condition shared by every hotspot in this table.
constexpr auto kOpen = whilePanel<PanelState::InventoryPanel>;

// Each skill has two hotspots with one help name: the bar, which takes drags, and the label above
// it, which only shows help. Positional entries give name, rect, arg, condition and click handler,
// with the help-name function in eighth place.
constexpr Hotspot kInventoryHotspots[] = {
    {"RENAME", {435, 13, 563, 38}, 0, kOpen, rename},
    {.name = "FIGHTER #",
     .rect = {455, 75, 473, 191},
     .arg = 0,
     .condition = kOpen,
     .nameOf = withSlot<0>,
     .onDrag = dragSkill},
    {"FIGHTER #", {443, 49, 481, 74}, 0, kOpen, nullptr, nullptr, nullptr, withSlot<0>},
    {.name = "ROGUE #",
     .rect = {496, 75, 513, 191},
     .arg = 1,
     .condition = kOpen,
     .nameOf = withSlot<1>,
     .onDrag = dragSkill},
    {"ROGUE #", {483, 50, 521, 74}, 1, kOpen, nullptr, nullptr, nullptr, withSlot<1>},
    {.name = "MAGE #",
     .rect = {533, 75, 551, 191},
     .arg = 2,
     .condition = kOpen,
     .nameOf = withSlot<2>,
     .onDrag = dragSkill},
    {"MAGE #", {524, 50, 559, 74}, 2, kOpen, nullptr, nullptr, nullptr, withSlot<2>},
    {"REMOVE CHAR", {519, 198, 571, 244}, 0, kOpen, removeCharacter},
    {"POISON #", {379, 201, 404, 235}, 0, kOpen, toggleState, nullptr, nullptr, withSlot<3>},
    {"STONED #", {413, 200, 434, 236}, 1, kOpen, toggleState, nullptr, nullptr, withSlot<4>},
    {"ASLEEP #", {444, 199, 463, 234}, 2, kOpen, toggleState, nullptr, nullptr, withSlot<5>},
    {"KO #", {469, 200, 502, 233}, 3, kOpen, toggleState, nullptr, nullptr, withSlot<6>},
};

} // namespace

std::span<const Hotspot> inventoryHotspots() {
    return kInventoryHotspots;
}

// closePanel runs first so the previous panel's cleanup, such as dropping a pending spell line,
// happens before the new picture covers it.
void openInventoryPanel(App& app, int slot) {
    Canvas& canvas = app.canvas;
    const Sav& sav = app.edit.session.sav;
    closePanel(app);
    app.board->panel = PanelState::InventoryPanel;
    app.board->slot = slot;
    // The character table decides which INVn picture is drawn and which equipment layout
    // drawEquipment uses.
    const int picture = character(sav.chrCharacter[slot]).inventoryPicture;
    drawPanelPicture(canvas, "INV" + std::to_string(picture));
    // Centres the name on x 500.
    canvas.drawText(Font::Normal, sav.chrName[slot], 500 - canvas.textWidth(Font::Normal, sav.chrName[slot]) / 2, 8,
                    kWhite);
    // Opening a slot's inventory also makes it the selected party member.
    selectPartySlot(app, slot);
    for (const StateIcon& icon : kStateIcons)
        if (sav.chrStatus[slot] & icon.flag) canvas.drawImage(icon.picture, icon.x, icon.y, icon.width, icon.height);
    for (const Skill& skill : kSkills) drawSkill(app, skill, (sav.*skill.member)[slot]);
    drawEquipment(app, slot, picture);
    markChanged(app);
}

} // namespace tevrin
