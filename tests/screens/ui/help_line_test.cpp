// Help-line texts for hotspot names, and their two lines in the box.
#include "gamedata/item_catalogue.h"
#include "screens/common/help_texts.h"
#include "screens/common/picker_state.h"
#include "test_app.h"
#include "ui/help_line.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

// A party of Lora (slot 0, a body type that is not hers), Kieran (slot 1) and
// Dawn (slot 2, stunned), a scroll with spell 3 at position 1, and map 3.
void setUpParty(App& app) {
    Sav& sav = app.edit.session.sav;
    sav.chrName = {"Lora", "Kieran", "Dawn"};
    sav.chrCharacter = {4, 8, 7};
    sav.chrBodyType = {0, 1, 1};
    sav.chrStatus = {1, 1 + 128, 1 + 64};
    sav.chrFighter = {2, 4, 6};
    sav.magSpells = {255, 3, 255, 255, 255, 255, 255};
    sav.locMap = 3;
    app.catalogue = loadCatalogue();
    app.options.invincible = true;
}

struct TextCase {
    const char* name;
    const char* text;
};

const TextCase kTexts[] = {
    // Scroll positions: empty 255 or filled.
    {"ADD/REMOVE SPELL #0", "Click here to add spell #1 to the scroll"},
    {"ADD/REMOVE SPELL #1", "Click here to remove spell #2 from the scroll"},
    {"SELECT SPELL #0", ""},
    {"SELECT SPELL #1", "Click to select spell #2 as the current spell"},
    // The spell chooser; the unofficial spell carries its warning.
    {"SPELL #9", "Select \"*Guardian\" as new spell (unofficial spell, experimental)"},
    {"SPELL #3", "Select \"Fireball\" as new spell"},
    // "her" by character (Lora, Dawn), not by body type; "him" for Kieran.
    {"POISON #0", "Lora is currently sane. Click the icon to poison her"},
    {"POISON #1", "Kieran is currently poisoned. Click the icon to heal him"},
    {"STONED #2", "Dawn is currently stunned. Click the icon to give her her spirits back"},
    {"STONED #1", "Kieran is currently alert. Click the icon to stun him"},
    {"ASLEEP #0", "Lora is currently awake. Click the icon to make her sleep"},
    {"KO #1", "Kieran is currently conscious. Click the icon to knock him out"},
    {"FIGHTER #1", "Kieran is Fighter level 4. Drag the bar to change"},
    {"CHR2 HP", "Click here to view/change Dawn's health points"},
    {"CHR0 IN", "Click here to access Lora's inventory, state and skills levels"},
    {"ADD CHR#7", "Choose Dawn as a new companion"},
    // Items: illegal references, attack and defence parts, code 0.
    {"ITEM #-12", "Illegal ODL address 13. Click to remove"},
    {"ITEM #300", "Illegal object 300. Click to remove"},
    {"ITEM #122", "Treant Stick (A:5). Click to equip this item"},
    {"ITEM #45", "Dagger \"Riposte\" (A:5,D:25). Click to equip this item"},
    {"ITEM #216", "Salve. Click to equip this item"},
    {"ITEM #0", "Illegal object. Click to remove"},
    // Maps: where the party is, or where it may go.
    {"MAP #2", "You are currently in Southland Forest"},
    {"MAP #0", "Click to travel to Gladstone Keep"},
    // Options and fixed names.
    {"INVINCIBLE", "Uncheck the checkbox to make your party sensitive to damage"},
    {"INFINIMAGI", "Check the checkbox and your party's magic will instantly refill after casting a spell"},
    {"SWORD2", "Drop an item here to equip character's second sword"},
    {"DEFENSE-", "Click here to sort items by decreasing Defense level (higher first)"},
    // A name in neither table.
    {"NO SUCH HOTSPOT", ""},
    {"", ""},
};

TEST(HelpText, NamesGiveTheirComposedTexts) {
    TestApp t;
    setUpParty(t.app);
    for (const TextCase& c : kTexts) EXPECT_EQ(helpText(t.app, c.name), c.text) << c.name;
}

TEST(HelpText, FilterCountsItsItems) {
    struct Case {
        const char* filter;
        std::uint16_t listLast;
        const char* text;
    };
    const Case cases[] = {
        {"", 10, "Click to filter the list on part of all of an item name"},
        {"axe", 0, "List filtered on \"axe\": 1 item. Click to remove filter"},
        {"axe", 6, "List filtered on \"axe\": 7 items. Click to remove filter"},
        {"zzz", kEmptyList, "List filtered on \"zzz\": no item. Click to remove filter"},
    };
    for (const Case& c : cases) {
        TestApp t;
        t.app.picker->filter = c.filter;
        t.app.picker->last = c.listLast;
        EXPECT_EQ(helpText(t.app, "FILTER"), c.text) << c.filter << " " << c.listLast;
    }
    TestApp t;
    t.app.picker->filter = "zzz";
    EXPECT_EQ(helpText(t.app, "NO ITEM"), "No item with \"zzz\" in its name. Change your filter");
}

TEST(HelpLine, WrapsAtTheLastBlanksAndCutsTheSecondLine) {
    const auto tenPerCharacter = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    const std::string fortyTwo(42, 'a'), fifty(50, 'b');
    struct Case {
        std::string text, first, second;
    };
    const Case cases[] = {
        {"fits on one line", "fits on one line", ""},
        {fortyTwo, fortyTwo, ""}, // exactly 420 px fits
        // Words move to line 2 one by one until line 1 fits.
        {fortyTwo + " tail end", fortyTwo, "tail end"},
        {"head " + fortyTwo + " x", "head", fortyTwo}, // line 2 too wide: cut at its end
        // No blank at all: everything moves to line 2, which is cut to 420 px.
        {fifty, "", fifty.substr(0, 42)},
    };
    for (const Case& c : cases) {
        const HelpLines lines = wrapHelpText(c.text, tenPerCharacter);
        EXPECT_EQ(lines.first, c.first) << c.text;
        EXPECT_EQ(lines.second, c.second) << c.text;
    }
}

TEST(HelpLine, ShowsTwoLinesInTheBoxPresentsAndReturnsTheName) {
    TestApp t;
    t.app.helpTextOf = &helpText;
    t.app.canvas.clear(kAccentRed);
    EXPECT_EQ(showHelp(t.app, "TEMP"), "TEMP");
    presentChanges(t.app);
    EXPECT_EQ(t.platform.presents, 1);
    auto whiteIn = [&](int y1, int y2, int x1, int x2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (t.platform.presentedPixel(x, y) == kWhite) return true;
        return false;
    };
    EXPECT_TRUE(whiteIn(244, 256, 186, 606));  // line 1
    EXPECT_TRUE(whiteIn(260, 274, 186, 606));  // line 2: this text is wider than 420 px
    EXPECT_FALSE(whiteIn(240, 290, 607, 639)); // nothing past 186 + 420
    EXPECT_EQ(t.platform.presentedPixel(611, 281), kPanelBackground);
    EXPECT_EQ(t.platform.presentedPixel(613, 281), kAccentRed);

    showHelp(t.app, "");
    presentChanges(t.app);
    EXPECT_FALSE(whiteIn(244, 282, 186, 612)); // an empty name clears the line
}

} // namespace
} // namespace tevrin
