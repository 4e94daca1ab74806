/*
 * Draws and edits the health and magic panels, two copies of one layout described by the entries
 * of kPanels. openPointsPanel records the panel in app.board->panel, then draws the member's title
 * and portrait, a current and a maximum bar each with its number, and the cheat option below.
 * Hotspots are gated on that panel state, so the bar rectangles shared by both panels act for the
 * open panel only. A drag turns the pointer's y into a value and keeps current at or below
 * maximum, and the option box flips one flag of app.options.
 */
#include "screens/board/health_magic_panels.h"

#include "screens/board/board_values.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"

#include <array>
#include <string>
#include <string_view>

namespace tevrin {

namespace {

constexpr Rgb kBarFrame{142, 113, 93};
// The left edge of each bar; drawBar fills 18 px to the right of it.
constexpr int kCurrentBarX = 500;
constexpr int kMaximumBarX = 534;
// Where a drag sets each bar, in both panels.
constexpr Rect kCurrentBarHotspot{498, 38, 516, 244};
// y = 244 is step 0 and y = 38 is step 103, the full scale: y = 141 gives step 51, and on the
// health scale 127 * 51 / 103 = 62.
constexpr Rect kMaximumBarHotspot{532, 38, 550, 244};

using PointsMember = PerSlot<std::uint16_t> Sav::*;

// One panel's layout and data; kPanels holds the health entry at kHealth and the magic one at
// kMagic, and the hotspots' arguments rely on that order.
struct PointsPanel {
    PanelState state;
    std::string_view titleSuffix;
    int portraitTop; // of the black frame around the portrait
    int scale;       // the value a full bar stands for
    PointsMember current;
    PointsMember maximum;
    Rgb currentFill;
    Rgb maximumFill;
    bool ExeOptions::*option;
    int optionY;
    // The second line may be empty, and then it is not drawn.
    std::array<std::string_view, 2> optionLabel;
    std::string_view missingLine;
    std::string_view unknownLine; // when MAIN.EXE does not show whether the cheat is on
    std::string_view cheatName;   // of the message when the box cannot be ticked
    FileErrorKind noSite;         // the reason shown when MAIN.EXE has no place for the panel's cheat
};

constexpr std::array<PointsPanel, 2> kPanels = {{
    {PanelState::HealthPanel,
     "'s Health Points",
     64,
     127,
     &Sav::chrHPcur,
     &Sav::chrHPmax,
     {4, 117, 24},
     {65, 195, 40},
     &ExeOptions::invincible,
     192,
     {"Make all characters invincible", ""},
     "Unable to provide invincibility.",
     "Invincibility: on or off, unknown.",
     "Invincibility",
     FileErrorKind::NoInvincibilitySite},
    {PanelState::MagicPanel,
     "'s Magic Points",
     36,
     255,
     &Sav::chrMPcur,
     &Sav::chrMPmax,
     {32, 40, 203},
     {81, 138, 255},
     &ExeOptions::infinimagi,
     196,
     {"Make all characters have", "infinite magic"},
     "Unable to provide infinite magic.",
     "Infinite magic: on or off, unknown.",
     "Infinite magic",
     FileErrorKind::NoMagicSite},
}};
constexpr int kHealth = 0;
constexpr int kMagic = 1;

constexpr std::array<std::string_view, 4> kMagicNotes = {"Note: the MP levels have", "direct effect on the level",
                                                         "of spells the character", "can cast."};

// Blanks the whole column 30..236 first so a shorter bar leaves nothing behind, then fills up from
// 236 by 2 px per step; 103 steps reach 30, the top.
void drawBar(App& app, int x, int steps, Rgb fill) {
    app.canvas.fillRect(x, 30, x + 18, 236, kBlack);
    app.canvas.fillRect(x, 236 - 2 * steps, x + 18, 236, fill);
}

// The current number stands right-aligned at 516, the maximum left-aligned at 534.
void drawNumber(App& app, unsigned value, bool maximum) {
    Canvas& canvas = app.canvas;
    const std::string text = std::to_string(value);
    const TextSize size = canvas.measure(Font::Small, text);
    // Each number erases its own box before drawing, as a shorter number would not cover a longer
    // one; the text's bottom sits at y = 24.
    if (maximum) {
        canvas.fillRect(534, 0, 574, 28, kPanelBackground);
        canvas.drawText(Font::Small, text, 534, 24 - size.height, kWhite);
    } else {
        canvas.fillRect(480, 0, 520, 28, kPanelBackground);
        canvas.drawText(Font::Small, text, 516 - size.width, 24 - size.height, kWhite);
    }
}

void drawCheckBox(App& app, const PointsPanel& panel) {
    app.canvas.drawImage(app.options.*panel.option ? "CHECK1" : "CHECK0", 226, panel.optionY, 20, 20);
}

// Covers three cases: cheats cannot be switched at all (two red lines, the second saying whether
// the state is merely unknown), the executable has no place for this cheat (a greyed box with the
// reason), or the box with its label.
void drawOption(App& app, const PointsPanel& panel) {
    Canvas& canvas = app.canvas;
    if (!cheatsSwitchable(app.options)) {
        canvas.drawText(Font::Normal, cheatsUnavailableLine(app.options), 226, panel.optionY, kAccentRed);
        const bool unknown = cheatsStateUnknown(app.options).has_value();
        canvas.drawText(Font::Normal, unknown ? panel.unknownLine : panel.missingLine, 226, panel.optionY + 20,
                        kAccentRed);
        return;
    }
    if (!cheatHasSite(app.options, panel.option)) {
        // The box greyed out, with the reason in place of its label: it does not react.
        const std::string reason = reasonText({panel.noSite, {}, {}});
        // The reason is split at " for ": "X for Y" prints X, then "for Y" on the next line, with
        // cut + 1 skipping the space.
        const std::size_t cut = reason.find(" for ");
        canvas.fillRect(226, panel.optionY, 246, panel.optionY + 20, kEditionGrey);
        canvas.drawText(Font::Normal, reason.substr(0, cut), 248, panel.optionY, kEditionGrey);
        canvas.drawText(Font::Normal, reason.substr(cut + 1), 248, panel.optionY + 20, kEditionGrey);
        return;
    }
    drawCheckBox(app, panel);
    canvas.drawText(Font::Normal, panel.optionLabel[0], 248, panel.optionY, kWhite);
    if (!panel.optionLabel[1].empty())
        canvas.drawText(Font::Normal, panel.optionLabel[1], 248, panel.optionY + 20, kWhite);
}

void openPointsPanel(App& app, int slot, const PointsPanel& panel) {
    Canvas& canvas = app.canvas;
    const Sav& sav = app.edit.session.sav;
    // Set before drawing, since the gated hotspots read it.
    app.board->panel = panel.state;
    canvas.fillRect(kPanelArea.x1, kPanelArea.y1, kPanelArea.x2, kPanelArea.y2, kPanelBackground);

    const std::string title = sav.chrName[slot] + std::string(panel.titleSuffix);
    const TextSize titleSize = canvas.measure(Font::Normal, title);
    canvas.drawText(Font::Normal, title, 232, 4, kWhite);
    canvas.drawLine(232, 6 + titleSize.height, 232 + titleSize.width, 6 + titleSize.height, kWhite);

    // The portrait is centred under the title: a 66 x 68 black frame around the 62 x 64 picture, 2
    // px in on each side.
    const int cx = 232 + titleSize.width / 2;
    canvas.fillRect(cx - 33, panel.portraitTop, cx + 33, panel.portraitTop + 68, kBlack);
    canvas.drawImage("CHR" + std::to_string(sav.chrCharacter[slot]), cx - 31, panel.portraitTop + 2, 62, 64);
    selectPartySlot(app, slot);
    if (panel.state == PanelState::MagicPanel) {
        canvas.drawImage("SPELLLEVEL", 226, 112, 44, 68);
        for (std::size_t line = 0; line < kMagicNotes.size(); ++line)
            canvas.drawText(Font::Normal, kMagicNotes[line], 272, 106 + 20 * static_cast<int>(line), kWhite);
    }

    const TextSize slash = canvas.measure(Font::Small, "/");
    // The slash is centred at x = 524, halfway between the current number's right edge 516 and the
    // maximum's left edge 534.
    canvas.drawText(Font::Small, "/", 524 - slash.width / 2, 24 - slash.height, kWhite);
    canvas.fillRect(498, 28, 516, 234, kBarFrame);
    canvas.fillRect(532, 28, 550, 234, kBarFrame);
    const unsigned current = (sav.*panel.current)[slot];
    const unsigned maximum = (sav.*panel.maximum)[slot];
    drawBar(app, kCurrentBarX, pointsBarSteps(current, panel.scale), panel.currentFill);
    drawNumber(app, current, false);
    drawBar(app, kMaximumBarX, pointsBarSteps(maximum, panel.scale), panel.maximumFill);
    drawNumber(app, maximum, true);
    drawOption(app, panel);
    markChanged(app);
}

// arg: panel index * 2 + (1 for the maximum bar).
void dragPoints(App& app, int arg) {
    const PointsPanel& panel = kPanels[arg / 2];
    const bool draggingMaximum = arg % 2 == 1;
    const int steps = pointsStepAt(app.input.y);
    const auto value = static_cast<std::uint16_t>(pointsValueAt(app.input.y, panel.scale));
    std::uint16_t& current = (app.edit.session.sav.*panel.current)[app.board->slot];
    std::uint16_t& maximum = (app.edit.session.sav.*panel.maximum)[app.board->slot];
    std::uint16_t& dragged = draggingMaximum ? maximum : current;
    if (value == dragged) return;
    dragged = value;
    // Current above maximum raises the maximum; maximum below current lowers the current.
    const bool followerMoves = draggingMaximum ? maximum < current : current > maximum;
    // Both end equal to the dragged value: on the health panel y = 100 gives step 72 and value 127
    // * 72 / 103 = 88, so dragging current there with maximum 80 sets both to 88 and redraws both
    // bars.
    if (followerMoves) (draggingMaximum ? current : maximum) = value;
    if (!draggingMaximum || followerMoves) {
        // The bars are drawn from the pointer's step, not recomputed from the stored value.
        drawBar(app, kCurrentBarX, steps, panel.currentFill);
        drawNumber(app, current, false);
    }
    if (draggingMaximum || followerMoves) {
        drawBar(app, kMaximumBarX, steps, panel.maximumFill);
        drawNumber(app, maximum, true);
    }
    markChanged(app);
}

void toggleOption(App& app, int index) {
    const PointsPanel& panel = kPanels[index];
    bool& option = app.options.*panel.option;
    CheatState wanted{app.options.invincible, app.options.infinimagi};
    (panel.option == &ExeOptions::invincible ? wanted.invincible : wanted.infinimagi) = !option;
    // Only switching on is checked; switching off always goes through. The wanted state differs
    // from the current one only in this panel's flag.
    if (!option && !cheatsCanBeCarried(app.options, wanted)) {
        // Saving would leave MAIN.EXE in a state the next start cannot switch back.
        showMessage(app, std::string(panel.cheatName) +
                             " stays off: " + reasonText({FileErrorKind::CheatsNotToldApart, {}, {}}));
        return;
    }
    option = !option;
    // The old box is erased first, as the new picture is drawn over the same 20 x 20 area.
    app.canvas.fillRect(226, panel.optionY, 246, panel.optionY + 20, kPanelBackground);
    drawCheckBox(app, panel);
    app.help.hovered = showHelp(app, "");
}

// Gates the option hotspots on the same tests drawOption uses, so a box shown greyed or replaced
// by red text does not react.
template <PanelState State>
bool withExecutable(const App& app, int index) {
    return app.board->panel == State && cheatsSwitchable(app.options) &&
           cheatHasSite(app.options, kPanels[static_cast<std::size_t>(index)].option);
}

constexpr auto kHealthOpen = whilePanel<PanelState::HealthPanel>;
constexpr auto kMagicOpen = whilePanel<PanelState::MagicPanel>;
constexpr auto kHealthExe = withExecutable<PanelState::HealthPanel>;
constexpr auto kMagicExe = withExecutable<PanelState::MagicPanel>;

// Each panel has a pair of option hotspots: the first, on the box, toggles; the second, over the
// label, has no click handler. The bar entries share rectangles across the panels and are told
// apart by their conditions.
constexpr Hotspot kPointsHotspots[] = {
    {.name = "HP CUR", .rect = kCurrentBarHotspot, .arg = 2 * kHealth, .condition = kHealthOpen, .onDrag = dragPoints},
    {.name = "HP MAX",
     .rect = kMaximumBarHotspot,
     .arg = 2 * kHealth + 1,
     .condition = kHealthOpen,
     .onDrag = dragPoints},
    {"INVINCIBLE", {223, 199, 242, 219}, kHealth, kHealthExe, toggleOption},
    {"INVINCIBLE", {243, 199, 487, 221}, kHealth, kHealthExe},
    {.name = "MP CUR", .rect = kCurrentBarHotspot, .arg = 2 * kMagic, .condition = kMagicOpen, .onDrag = dragPoints},
    {.name = "MP MAX",
     .rect = kMaximumBarHotspot,
     .arg = 2 * kMagic + 1,
     .condition = kMagicOpen,
     .onDrag = dragPoints},
    {"INFINIMAGI", {223, 203, 242, 223}, kMagic, kMagicExe, toggleOption},
    {"INFINIMAGI", {243, 203, 456, 244}, kMagic, kMagicExe},
};

} // namespace

std::span<const Hotspot> pointsPanelHotspots() {
    return kPointsHotspots;
}

void openHealthPanel(App& app, int slot) {
    openPointsPanel(app, slot, kPanels[kHealth]);
}
void openMagicPanel(App& app, int slot) {
    openPointsPanel(app, slot, kPanels[kMagic]);
}

} // namespace tevrin
