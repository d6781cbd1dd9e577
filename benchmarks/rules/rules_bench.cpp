// Speed of the rules on real games: Load Game of whole games, and writing and reading FEN.
#include "control/game/game_engine.h"
#include "viewer/database/file_io.h"
#include "viewer/database/game_text.h"
#include "viewer/database/pgn_import.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};

} // namespace

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace tolvar;

// The movetexts of the benchmark file's games as the viewer imports them; games from
// set-up positions are left out, so every game starts from the start position.
const std::vector<std::string> &movetexts()
{
    static const std::vector<std::string> all = [] {
        QString path = QStringLiteral(PAVISTO_TEST_DATA_DIR "/big/benchmark-mainline-25k.pgn");
        if (!QFile::exists(path))
            path = QStringLiteral(PAVISTO_TEST_DATA_DIR "/pgn-extract/fischer.pgn");
        pavisto::GameDatabase games;
        pavisto::importPgn(games, pavisto::readFileBytes(path).bytes);
        std::vector<std::string> result;
        for (int game = 0; game < games.count(); ++game)
            if (!game_text::checkForForsyth(game_text::nonEmptyLines(games.tags(game))).isSetupGame)
                result.push_back(games.moves(game).toStdString());
        return result;
    }();
    return all;
}

// Load Game of real games, one game per iteration: every ply resolved, made and recorded
// (the FEN texts are left until they are asked for); games/s is items_per_second.
void BM_LoadRealGames(benchmark::State &state)
{
    const std::vector<std::string> &all = movetexts();
    tolvar::GameEngine engine;
    long long plies = 0;
    long long failed = 0;
    std::size_t next = 0;
    const long long allocationsBefore = allocations.load();
    for (auto _ : state) {
        engine.LoadGame(all[next]);
        next = (next + 1) % all.size();
        plies += engine.GameLength;
        failed += engine.ImportError;
    }
    state.counters["ns/ply"] =
        benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["plies/s"] = benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["allocs/ply"] = static_cast<double>(allocations.load() - allocationsBefore) / std::max(1LL, plies);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
    state.SetLabel(std::to_string(all.size()) + " games");
}
BENCHMARK(BM_LoadRealGames)->Unit(benchmark::kMicrosecond);

void BM_WriteForsyth(benchmark::State &state)
{
    auto engine = std::make_unique<RulesEngine>();
    engine->LoadFEN("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 4 9");
    for (auto _ : state) {
        engine->WriteForsyth();
        benchmark::DoNotOptimize(engine->Forsyth.data());
    }
}
BENCHMARK(BM_WriteForsyth);

void BM_SetupNewGame(benchmark::State &state)
{
    auto engine = std::make_unique<RulesEngine>();
    for (auto _ : state)
        engine->SetupNewGame();
}
BENCHMARK(BM_SetupNewGame)->Unit(benchmark::kMicrosecond);

void BM_ReadForsyth(benchmark::State &state)
{
    auto engine = std::make_unique<RulesEngine>();
    const std::string fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 4 9";
    for (auto _ : state) {
        engine->Forsyth = fen;
        engine->ReadForsyth();
    }
}
BENCHMARK(BM_ReadForsyth);

} // namespace

BENCHMARK_MAIN();
