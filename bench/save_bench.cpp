// The save engine on the Disk new-game template, the text dump and the
// catalogue parse: the work behind opening, writing and dumping a save.

#include "gamedata/embedded_resources.h"
#include "gamedata/item_catalogue.h"
#include "save/save_layout.h"
#include "save/text_dump.h"

#include <cstdint>
#include <span>
#include <string>

#include <benchmark/benchmark.h>

namespace tevrin {
namespace {

// The template, or an empty span when it is missing (the benchmark then reports an error).
std::span<const std::uint8_t> diskTemplate() {
    return findResource("NEWSAVDI").value_or(std::span<const std::uint8_t>{});
}

void BM_DecodeSave(benchmark::State& state) {
    const auto file = diskTemplate();
    if (detectEdition(file) != SaveEdition::Disk) {
        state.SkipWithError("NEWSAVDI is not a Disk save");
        return;
    }
    for (auto _ : state) {
        Sav sav = decodeSave(file, SaveEdition::Disk);
        benchmark::DoNotOptimize(sav);
    }
}
BENCHMARK(BM_DecodeSave);

void BM_EncodeSave(benchmark::State& state) {
    const auto file = diskTemplate();
    const Sav sav = decodeSave(file, SaveEdition::Disk);
    SaveBuffer buffer(file.begin(), file.end());
    for (auto _ : state) {
        encodeSave(buffer, sav, SaveEdition::Disk);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // The written bytes must read back as the same record (the character ids
    // are written in their positive form, so the bytes themselves may differ).
    if (decodeSave(buffer, SaveEdition::Disk) != sav) state.SkipWithError("the written save reads back differently");
}
BENCHMARK(BM_EncodeSave);

void BM_TextDump(benchmark::State& state) {
    const Sav sav = decodeSave(diskTemplate(), SaveEdition::Disk);
    const ItemCatalogue catalogue = loadCatalogue();
    const ExeOptions options;
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string text = textDump(sav, catalogue, options);
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_TextDump);

void BM_LoadCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        ItemCatalogue catalogue = loadCatalogue();
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_LoadCatalogue);

} // namespace
} // namespace tevrin
