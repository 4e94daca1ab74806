#pragma once
// The whole program state: one value created at start-up and passed by
// reference to every screen. Nothing lives in globals, so every test starts
// from a fresh App.

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_record.h"
#include "save/save_session.h"
#include "save/save_set.h"
#include "ui/canvas.h"
#include "ui/edit_history.h"
#include "ui/edit_state.h"
#include "ui/fonts.h"
#include "ui/image_store.h"
#include "ui/input.h"
#include "ui/platform.h"
#include "ui/rect.h"
#include "ui/state_box.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

struct App;

// Each screen's own state, defined in its folder of src/screens.
struct WelcomeState;  // screens/front/welcome_state.h
struct ChooserState;  // screens/front/chooser_state.h
struct BoardState;    // screens/common/board_state.h
struct PickerState;   // screens/common/picker_state.h
struct MapState;      // screens/map/map_state.h
struct AboutState;    // screens/about/about_state.h
struct QuestionState; // screens/common/question_state.h

enum class Screen {
    Welcome = 1,
    Chooser,
    Board,
    SaveConfirm,
    Map,
    MapHelp,
    About,
    ErrorPanel,
    EditionNewGame,
    EditionRepair,
    UnsavedQuestion, // before closing the window or opening another save
    DiskChanged,     // the save changed on disk since it was read
};
inline constexpr std::size_t kScreenCount = 12;

constexpr std::size_t screenIndex(Screen screen) {
    return static_cast<std::size_t>(screen);
}

// The parts of the canvas drawn since the last present.
struct Damage {
    bool whole = false;
    std::vector<Rect> rects;
    bool any() const { return whole || !rects.empty(); }
};

// One pass of a screen: run its hotspot chain once.
using ScreenPass = void (*)(App& app);

struct App {
    App(Platform& platform, const ImageStore& images, const Fonts& fonts);

    Platform& platform;
    const ImageStore& images;
    const Fonts& fonts;
    Canvas canvas;
    std::filesystem::path gameFolder;
    // Folders looked in that held neither saves nor MAIN.EXE; the welcome
    // screen names them. Empty when the game folder is a game's folder.
    std::vector<std::filesystem::path> foldersWithoutSaves;
    // Where ScummVM keeps saves on this system, when no folder was named: their
    // Lands of Lore saves follow the game folder's in the list.
    std::vector<std::filesystem::path> scummvmFolders;

    InputState input;
    Screen screen = Screen::Welcome;
    std::array<ScreenPass, kScreenCount + 1> screenPasses{}; // indexed by screenIndex; nullptr = nothing
    // A screen that animates sets this in each pass: the loop wakes it after so
    // many ms even without input. -1: wait for input.
    int wakeAfterMs = -1;
    // What was drawn since the last present: the whole window or rectangles.
    Damage damage;
    // Escape held + right press, on every screen and inside modal waits.
    void (*onDumpChord)(App& app) = nullptr;
    // Closing the window: whether nothing would be lost (it closes at once),
    // and what the next pass does otherwise (asks).
    bool (*mayCloseNow)(const App& app) = nullptr;
    void (*onCloseRequest)(App& app) = nullptr;
    // The help line's text for a hotspot name; nullptr: no texts.
    std::string (*helpTextOf)(const App& app, std::string_view name) = nullptr;

    // The program-wide edition, the game folder's executable options and saves.
    SaveEdition editionInUse = SaveEdition::Disk;
    ExeOptions options;
    SaveList saveList; // sorted
    int currentEntry = -1;
    ItemCatalogue catalogue{};

    // The open save and the hand, and the steps of editing them.
    EditState edit;
    EditHistory history;
    HelpLineState help;

    // Each screen's own state, made on first use (StateBox).
    StateBox<WelcomeState> welcome;
    StateBox<ChooserState> chooser;
    StateBox<BoardState> board;
    StateBox<PickerState> picker;
    StateBox<MapState> map;
    StateBox<AboutState> about;
    StateBox<QuestionState> question; // the save, unsaved-edits and changed-on-disk questions
};

// Shows the pointer picture and remembers nothing else: screens keep their own state.
void setPointer(App& app, int icon);

// Marks the whole window, or a rectangle of it, as drawn anew: the loop pass
// presents the canvas once at its end when anything was marked.
void markChanged(App& app);
void markChanged(App& app, const Rect& rect);
// Presents the canvas when anything was marked since the last present, and
// clears the marks. Called by the loop pass and by the modal waits (pauses,
// text input) before they wait, so what they wait over is shown.
void presentChanges(App& app);

} // namespace tevrin
