/*
 * Handles the magic scroll in the board's corner and the spell chooser it opens. The scroll counts
 * as present when its mask bit is set in specialItems: the bare corner adds it, and the strip on
 * its left removes it. Each line has a plus or minus button. Plus on an empty line opens the
 * chooser with that line stored in pendingScrollSlot, and minus empties the line. chooseSpell
 * writes the chosen value into the pending line, makes it the current spell and closes the
 * chooser.
 */
#include "screens/board/scroll_panel.h"

#include "gamedata/game_tables.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"

#include <array>
#include <string>

namespace tevrin {

namespace {

constexpr Rgb kDarkRed{139, 0, 0};
constexpr std::uint8_t kGuardian = 96; // the chooser's last entry, stored under the game's own code

bool scrollPresent(const App& app) {
    return (app.edit.session.sav.specialItems & app.edit.session.masks.scroll) != 0;
}
bool scrollMissing(const App& app, int) {
    return !scrollPresent(app);
}
bool scrollShown(const App& app, int) {
    return scrollPresent(app);
}

// Rows are 20 pixels high; e.g. y 75 with top 34 gives (75 - 34) / 20 = 2.
int spellLineAt(int y, int top) {
    return (y - top) / 20;
}

// Adds the mask to specialItems; the hotspot is live only while the scroll's bit is clear, so this
// sets that bit.
void addScroll(App& app, int) {
    app.edit.session.sav.specialItems += app.edit.session.masks.scroll;
    drawScrollPanel(app);
    markChanged(app);
}

// With the chooser open, the pending line is dropped before closePanel, so closePanel does not
// redraw the scroll that NOSCROLL is about to cover.
void removeScroll(App& app, int) {
    if (app.board->panel == PanelState::SpellChooser) {
        app.board->pendingScrollSlot = -1;
        closePanel(app);
    }
    app.edit.session.sav.specialItems -= app.edit.session.masks.scroll;
    app.canvas.drawImage("NOSCROLL", 0, 0, 196, 184);
    markChanged(app);
}

std::string addOrRemoveName(const App& app, int) {
    return "ADD/REMOVE SPELL #" + std::to_string(spellLineAt(app.input.y, 34));
}

void addOrRemoveSpell(App& app, int) {
    const int line = spellLineAt(app.input.y, 34);
    Sav& sav = app.edit.session.sav;
    if (sav.magSpells[line] == kNoSpell) {
        closePanel(app);
        app.board->pendingScrollSlot = line;
        app.board->panel = PanelState::SpellChooser;
        drawPanelPicture(app.canvas, "SPELLS");
        drawScrollPanel(app);
        markChanged(app);
        return;
    }
    sav.magSpells[line] = kNoSpell;
    sav.magCurSpell = 0;
    drawScrollPanel(app);
    app.help.hovered = showHelp(app, "");
}

std::string selectName(const App& app, int) {
    return "SELECT SPELL #" + std::to_string(spellLineAt(app.input.y, 32));
}

// Empty lines cannot become the current spell.
void selectSpell(App& app, int) {
    const int line = spellLineAt(app.input.y, 32);
    Sav& sav = app.edit.session.sav;
    if (sav.magSpells[line] == kNoSpell) return;
    sav.magCurSpell = static_cast<std::uint8_t>(line);
    drawScrollPanel(app);
    markChanged(app);
}

// Chooser entries 0..8 store their own index, and entry 9 stores kGuardian.
constexpr std::array<std::uint8_t, 10> kChooserValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, kGuardian};

// Without a pending line the click only redraws the scroll and closes the chooser.
void chooseSpell(App& app, int entry) {
    Sav& sav = app.edit.session.sav;
    if (app.board->pendingScrollSlot >= 0) {
        sav.magSpells[app.board->pendingScrollSlot] = kChooserValues[entry];
        sav.magCurSpell = static_cast<std::uint8_t>(app.board->pendingScrollSlot);
    }
    drawScrollPanel(app);
    closePanel(app);
    markChanged(app);
}

constexpr auto kSpellChooserOpen = whilePanel<PanelState::SpellChooser>;

constexpr Hotspot kScrollHotspots[] = {
    {"ADD SCROLL", {25, 11, 191, 187}, 0, scrollMissing, addScroll},
    {"REMOVE SCROLL", {0, 11, 25, 181}, 0, scrollShown, removeScroll},
    {"ADD/REMOVE SPELL #", {174, 34, 188, 168}, 0, scrollShown, addOrRemoveSpell, nullptr, nullptr, addOrRemoveName},
    {"SELECT SPELL #", {34, 32, 172, 170}, 0, scrollShown, selectSpell, nullptr, nullptr, selectName},
    {"SPELL #0", {258, 53, 317, 109}, 0, kSpellChooserOpen, chooseSpell},
    {"SPELL #1", {228, 122, 271, 165}, 1, kSpellChooserOpen, chooseSpell},
    {"SPELL #2", {486, 187, 572, 246}, 2, kSpellChooserOpen, chooseSpell},
    {"SPELL #3", {445, 50, 505, 103}, 3, kSpellChooserOpen, chooseSpell},
    {"SPELL #4", {340, 185, 437, 247}, 4, kSpellChooserOpen, chooseSpell},
    {"SPELL #5", {490, 110, 572, 174}, 5, kSpellChooserOpen, chooseSpell},
    {"SPELL #6", {350, 46, 422, 105}, 6, kSpellChooserOpen, chooseSpell},
    {"SPELL #7", {532, 0, 572, 40}, 7, kSpellChooserOpen, chooseSpell},
    {"SPELL #8", {219, 180, 318, 247}, 8, kSpellChooserOpen, chooseSpell},
    {"SPELL #9", {291, 122, 470, 165}, 9, kSpellChooserOpen, chooseSpell},
};

} // namespace

std::span<const Hotspot> scrollHotspots() {
    return kScrollHotspots;
}

// Lines start at y 22 and are 20 pixels apart; the current spell is red, and an empty line pending
// in the chooser shows a dashed placeholder.
void drawScrollPanel(App& app) {
    const Sav& sav = app.edit.session.sav;
    Canvas& canvas = app.canvas;
    canvas.drawImage("SCROLL", 0, 0, 196, 184);
    for (int line = 0; line < kScrollPositions; ++line) {
        const int top = 22 + 20 * line;
        const std::uint8_t spell = sav.magSpells[line];
        if (spell != kNoSpell) {
            canvas.drawText(Font::Normal, spellName(spell), 48, top, line == sav.magCurSpell ? kAccentRed : kBlack);
            canvas.drawImage("MINUS", 176, top + 4, 16, 16);
        } else {
            if (line == app.board->pendingScrollSlot)
                canvas.drawText(Font::Normal, " - - - - - - - -", 48, top, kDarkRed);
            canvas.drawImage("PLUS", 176, top + 4, 16, 16);
        }
    }
}

} // namespace tevrin
