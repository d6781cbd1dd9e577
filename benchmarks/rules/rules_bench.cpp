// Speed of the rules on real games: Load Game of whole games, and writing and reading FEN.
#include "control/game/game_engine.h"
#include "tests/control/rules/replay_support.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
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

// Games from set-up positions are left out: every game starts from the start position.
const std::vector<tolvar::testing::GameMoves> &games()
{
    static const std::vector<tolvar::testing::GameMoves> all = [] {
        std::string path = std::string(PAVISTO_TEST_DATA_DIR) + "/big/benchmark-mainline-25k.pgn";
        if (!std::filesystem::exists(path))
            path = std::string(PAVISTO_TEST_DATA_DIR) + "/pgn-extract/fischer.pgn";
        std::vector<tolvar::testing::GameMoves> result;
        for (auto &game : tolvar::testing::readPgnGames(path))
            if (game.fen.empty() && game.moves.size() <= MaxPly)
                result.push_back(std::move(game));
        return result;
    }();
    return all;
}

// The movetext of a game as the viewer hands it to Load Game.
std::string movetextOf(const tolvar::testing::GameMoves &game)
{
    std::string movetext;
    for (const std::string &san : game.moves)
        movetext += san + ' ';
    return movetext + '*';
}

// Load Game of real games, one game per iteration: every ply resolved, made and recorded
// (the FEN texts are left until they are asked for); games/s is items_per_second.
void BM_LoadRealGames(benchmark::State &state)
{
    std::vector<std::string> movetexts;
    for (const auto &game : games())
        movetexts.push_back(movetextOf(game));
    tolvar::GameEngine engine;
    long long plies = 0;
    long long failed = 0;
    std::size_t next = 0;
    const long long allocationsBefore = allocations.load();
    for (auto _ : state) {
        engine.LoadGame(movetexts[next]);
        next = (next + 1) % movetexts.size();
        plies += engine.GameLength;
        failed += engine.ImportError;
    }
    state.counters["ns/ply"] =
        benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["plies/s"] = benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["allocs/ply"] = static_cast<double>(allocations.load() - allocationsBefore) / std::max(1LL, plies);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()));
    state.SetLabel(std::to_string(movetexts.size()) + " games");
}
BENCHMARK(BM_LoadRealGames)->Unit(benchmark::kMicrosecond);

void BM_WriteForsyth(benchmark::State &state)
{
    auto engine = tolvar::testing::engineAt("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 4 9");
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
