// The item picker's list, a full party-board redraw, a pass that changes one
// element and an idle pass, on a fresh App over the scripted platform: the
// steps a user waits on while editing.

#include "gamedata/embedded_resources.h"
#include "save/save_layout.h"
#include "screens/common/navigation.h"
#include "screens/common/picker_state.h"
#include "screens/items/item_list.h"
#include "screens/register_screens.h"
#include "support/shared_pictures.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/event_loop.h"
#include "ui/scripted_platform.h"

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace tevrin {
namespace {

const ItemCatalogue& shippedCatalogue() {
    static const ItemCatalogue catalogue = loadCatalogue();
    return catalogue;
}

void BM_MatchingItemCodes(benchmark::State& state, int category, std::string_view filter) {
    const ItemCatalogue& catalogue = shippedCatalogue();
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<ItemCode> codes = matchingItemCodes(catalogue, category, filter);
        count = codes.size();
        benchmark::DoNotOptimize(codes.data());
    }
    if (count == 0) state.SkipWithError("the list is empty");
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK_CAPTURE(BM_MatchingItemCodes, all, kAllCategories, "");
BENCHMARK_CAPTURE(BM_MatchingItemCodes, all_filtered, kAllCategories, "sword");

// Sorts the All tab's list; the copy of the unsorted list is part of each pass.
void BM_SortItemCodes(benchmark::State& state, PickerSort sort) {
    const ItemCatalogue& catalogue = shippedCatalogue();
    const std::vector<ItemCode> unsorted = matchingItemCodes(catalogue, kAllCategories, "");
    for (auto _ : state) {
        std::vector<ItemCode> codes = unsorted;
        sortItemCodes(catalogue, sort, codes);
        benchmark::DoNotOptimize(codes.data());
    }
    state.counters["items"] = static_cast<double>(unsorted.size());
}
BENCHMARK_CAPTURE(BM_SortItemCodes, name_up, PickerSort::NameUp);
BENCHMARK_CAPTURE(BM_SortItemCodes, attack_down, PickerSort::AttackDown);

// The Disk new-game template as the open save; false (and the benchmark
// skipped) when the template is missing.
bool openDiskTemplate(App& app, benchmark::State& state) {
    const auto file = findResource("NEWSAVDI");
    if (!file) {
        state.SkipWithError("NEWSAVDI is missing");
        return false;
    }
    app.catalogue = shippedCatalogue();
    app.edit.session.sav = decodeSave(*file, SaveEdition::Disk);
    return true;
}

// Background, three party slots, special items, purse, backpack strip and
// spare slots, and the present that shows them.
void BM_RedrawBoard(benchmark::State& state) {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
    if (!openDiskTemplate(app, state)) return;
    enterBoard(app); // first draw outside the timing: fills the scaled-picture caches
    const int presentsBefore = platform.presents;
    for (auto _ : state) {
        redrawBoard(app);
        presentChanges(app);
        benchmark::DoNotOptimize(platform.lastFrame.data());
    }
    if (platform.presents == presentsBefore) state.SkipWithError("the redraw presented nothing");
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMicrosecond);

// One element: a loop pass in which the purse bar is dragged by a pixel, so
// the bar and the purse figure change and the frame is presented.
void BM_DragPurseBarOnePixel(benchmark::State& state) {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
    if (!openDiskTemplate(app, state)) return;
    registerScreenPasses(app);
    enterBoard(app);
    platform.click(600, 220).wait(1); // open the purse
    runPass(app);
    runPass(app);
    platform.move(400, 226).press().wait(1);
    runPass(app);
    int x = 400;
    const int presentsBefore = platform.presents;
    for (auto _ : state) {
        x = x == 400 ? 402 : 400;
        platform.move(x, 226).wait(1);
        runPass(app);
        benchmark::DoNotOptimize(platform.lastFrame.data());
    }
    if (platform.presents == presentsBefore) state.SkipWithError("the drag presented nothing");
}
BENCHMARK(BM_DragPurseBarOnePixel)->Unit(benchmark::kMicrosecond);

// A loop pass with no button held and nothing to draw: the pointer moves a
// pixel over the board. The pass ends by comparing the editable state with
// the last recorded one.
void BM_IdlePointerPass(benchmark::State& state) {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
    if (!openDiskTemplate(app, state)) return;
    registerScreenPasses(app);
    enterBoard(app);
    platform.move(300, 100).wait(1);
    runPass(app);
    int x = 300;
    for (auto _ : state) {
        x = x == 300 ? 302 : 300;
        platform.move(x, 100).wait(1);
        runPass(app);
        benchmark::DoNotOptimize(app.input.x);
    }
    if (!app.history.steps.empty()) state.SkipWithError("a pointer move recorded an edit");
}
BENCHMARK(BM_IdlePointerPass)->Unit(benchmark::kMicrosecond);

// The end of such a pass alone: the editable state compared with the last
// recorded one, unchanged.
void BM_RecordEditsUnchanged(benchmark::State& state) {
    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
    if (!openDiskTemplate(app, state)) return;
    enterBoard(app);
    for (auto _ : state) {
        recordEdits(app);
        benchmark::DoNotOptimize(app.history.steps.data());
    }
    if (!app.history.steps.empty()) state.SkipWithError("an unchanged state recorded an edit");
}
BENCHMARK(BM_RecordEditsUnchanged)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace tevrin
