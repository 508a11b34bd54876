// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli bench: the three computer players and the immediate-win check on
// a fixed set of positions from every phase of a game, in both modes, with a
// fixed random list. Prints the work done, the time and a signature over every
// column and message produced: the signature changes only when the players'
// behaviour does.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/game.h"
#include "players/advice.h"
#include "players/choosers.h"

namespace potoran::cli {

namespace {

struct BenchPosition {
  const char* gap;
  const char* moves;
};

// Positions from games of the computer players, cut at the opening, early,
// middle and late phases, and a few finished games.
constexpr BenchPosition kPositions[] = {
#include "cli/bench_positions.inc"
};

constexpr float kBenchRandom[] = {0.13f, 0.72f, 0.45f, 0.91f, 0.05f, 0.58f, 0.33f, 0.86f, 0.27f, 0.64f, 0.99f, 0.5f};

// FNV-1a, 64 bits.
struct Signature {
  std::uint64_t h = 14695981039346656037ull;
  void Add(const std::string& text) {
    for (unsigned char ch : text) {
      h ^= ch;
      h *= 1099511628211ull;
    }
    h ^= 0xff;  // separator
    h *= 1099511628211ull;
  }
};

void RunBench() {
  Signature signature;
  SearchStats total;
  int count = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const BenchPosition& position : kPositions) {
    Game game;
    UseComputerPlayers(game);
    SetUpPosition(game, PositionOptions{position.moves, position.gap});
    game.stats = {};
    for (int kind = kWeak; kind <= kStrong; ++kind) {
      ListRandom random(std::vector<float>(std::begin(kBenchRandom), std::end(kBenchRandom)));
      game.SetRandom(&random);
      const int column = game.seatChooser(game, kind, game.SideToMove());
      game.busy = false;
      signature.Add(std::to_string(column));
      game.SetRandom(nullptr);
    }
    ListRandom random(std::vector<float>(std::begin(kBenchRandom), std::end(kBenchRandom)));
    game.SetRandom(&random);
    signature.Add(ImmediateWinCheck(game));
    game.SetRandom(nullptr);
    total.forcedWinCalls += game.stats.forcedWinCalls;
    total.makesFourCalls += game.stats.makesFourCalls;
    ++count;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char text[64];
  std::cout << "positions: " << count << '\n';
  std::cout << "SearchForcedWin calls: " << total.forcedWinCalls << '\n';
  std::cout << "MakesFour calls: " << total.makesFourCalls << '\n';
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  std::cout << "time: " << text << '\n';
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(total.makesFourCalls) / seconds);
  std::cout << "MakesFour calls per second: " << text << '\n';
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(total.forcedWinCalls) / seconds);
  std::cout << "SearchForcedWin calls per second: " << text << '\n';
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature.h));
  std::cout << "signature: " << text << '\n';
}

}  // namespace

void AddBenchCommand(CLI::App& app, Runner& run) {
  CLI::App* command = app.add_subcommand("bench", "the computer players on fixed positions: work, time, signature");
  command->callback([&run] { run = [] { RunBench(); }; });
}

}  // namespace potoran::cli
