// An import of a document with many short keys, at two sizes: the time per
// key must stay the same as the document grows (the refusal of every unknown
// key, the check for keys given twice and the counting past ten refusals).

#include "cli/json_import.h"
#include "gamedata/embedded_resources.h"
#include "gamedata/item_catalogue.h"
#include "save/save_layout.h"

#include <cstdint>
#include <span>
#include <string>

#include <benchmark/benchmark.h>

namespace tevrin {
namespace {

// {"k0":0,"k1":0,...}: `count` short keys, none of them the export's.
std::string shortKeys(std::size_t count) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

// The keys at the top, or as entries of the object list ("no entry k5").
std::string document(std::size_t count, bool inObjects) {
    return inObjects ? "{\"objects\":" + shortKeys(count) + "}" : shortKeys(count);
}

template <bool InObjects>
void BM_ImportShortKeys(benchmark::State& state) {
    const auto file = findResource("NEWSAVDI").value_or(std::span<const std::uint8_t>{});
    if (detectEdition(file) != SaveEdition::Disk) {
        state.SkipWithError("NEWSAVDI is not a Disk save");
        return;
    }
    const ItemCatalogue catalogue = loadCatalogue();
    const CheatFacts cheats;
    const auto keys = static_cast<std::size_t>(state.range(0));
    const std::string text = document(keys, InObjects);
    for (auto _ : state) {
        const ImportResult result = importEdits(text, file, SaveEdition::Disk, cheats, catalogue);
        // Every key is refused: ten named, the rest counted in one line.
        if (result.ok()) state.SkipWithError("the unknown keys were not refused");
        benchmark::DoNotOptimize(&result);
    }
    state.SetComplexityN(state.range(0));
    state.counters["keys"] = static_cast<double>(keys);
}
// 95,000 keys and half as many: a linear import takes twice the time for twice the keys.
void twoSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(47'500)->Arg(95'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
BENCHMARK(BM_ImportShortKeys<false>)->Name("BM_ImportShortKeys/top")->Apply(twoSizes);
BENCHMARK(BM_ImportShortKeys<true>)->Name("BM_ImportShortKeys/objects")->Apply(twoSizes);

} // namespace
} // namespace tevrin
