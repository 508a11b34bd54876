// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli match: games between two computer seats, the first level always
// moving first, with one line per game and a summary of results and speed.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/game.h"
#include "players/choosers.h"
#include "players/computer_game.h"

namespace potoran::cli {

namespace {

struct MatchOptions {
  std::string first;
  std::string second;
  int games = 10;
  std::optional<std::uint32_t> seed;
  std::string gap = "on";
  int slowest = 0;  // how many of the slowest choices to list
};

double Percentile(std::vector<double> v, double fraction) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t k = static_cast<std::size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(k, v.size() - 1)];
}

std::string Ms(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000.0);
  return text;
}

// A choice among the slowest of the match, with the position it was made in.
struct SlowMove {
  double seconds;
  int game;
  int moveNo;
  int seatKind;
  std::string moves;  // the moves before it, as --moves takes them
};

void RunMatch(const MatchOptions& options) {
  if (options.games < 1) throw UsageError{"--games: must be at least 1"};
  if (options.slowest < 0) throw UsageError{"--slowest: must not be negative"};
  const int kinds[3] = {0, LevelKind(options.first), LevelKind(options.second)};
  TwisterRandom random = options.seed ? TwisterRandom(*options.seed) : TwisterRandom();
  Game game(nullptr, &random);
  UseComputerPlayers(game);
  game.StartUp();
  game.splitable = options.gap == "on";

  int wins[3] = {0, 0, 0};  // by player code; 0: no winner
  long totalMoves = 0;
  std::vector<double> moveTimes[4];  // by seat kind
  double thinking = 0.0;
  std::vector<SlowMove> slowest;  // the slowest choices so far, slowest first
  std::vector<TimedMove> timed;

  for (int n = 1; n <= options.games; ++n) {
    timed.clear();
    const int moves = PlayComputerGame(game, kinds[1], kinds[2], &timed);
    for (const TimedMove& m : timed) {
      moveTimes[m.seatKind].push_back(m.seconds);
      thinking += m.seconds;
    }
    totalMoves += moves;
    ++wins[game.Winner()];
    std::ostringstream line;
    line << "game " << n << ": ";
    if (game.Winner() == 1) line << "first (" << levelNames[kinds[1]] << ") wins";
    else if (game.Winner() == 2) line << "second (" << levelNames[kinds[2]] << ") wins";
    else line << "no winner";
    line << ", " << moves << " moves:";
    for (int m = 1; m <= moves; ++m) line << (m == 1 ? " " : ",") << game.moveCols[m];
    std::cout << line.str() << '\n';

    for (const TimedMove& m : timed) {
      if (static_cast<int>(slowest.size()) == options.slowest &&
          (slowest.empty() || m.seconds <= slowest.back().seconds))
        continue;
      std::string before;
      for (int k = 1; k < m.moveNo; ++k) {
        if (k > 1) before += ',';
        before += std::to_string(game.moveCols[k]);
      }
      const auto at = std::upper_bound(slowest.begin(), slowest.end(), m.seconds,
                                       [](double s, const SlowMove& e) { return s > e.seconds; });
      slowest.insert(at, SlowMove{m.seconds, n, m.moveNo, m.seatKind, before});
      if (static_cast<int>(slowest.size()) > options.slowest) slowest.pop_back();
    }
  }

  std::cout << "first (" << levelNames[kinds[1]] << "): " << wins[1] << " wins\n";
  std::cout << "second (" << levelNames[kinds[2]] << "): " << wins[2] << " wins\n";
  std::cout << "no winner: " << wins[0] << '\n';
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(totalMoves) / options.games);
  std::cout << "average length: " << text << " moves\n";
  std::snprintf(text, sizeof text, "%.0f", thinking > 0 ? static_cast<double>(totalMoves) / thinking : 0.0);
  std::cout << "moves per second: " << text << '\n';
  for (int kind = kWeak; kind <= kStrong; ++kind) {
    const std::vector<double>& t = moveTimes[kind];
    if (t.empty()) continue;
    std::cout << levelNames[kind] << " move time: median " << Ms(Percentile(t, 0.5)) << ", 99th percentile "
              << Ms(Percentile(t, 0.99)) << ", max " << Ms(*std::max_element(t.begin(), t.end())) << '\n';
  }
  if (!slowest.empty()) {
    std::cout << "slowest moves:\n";
    for (const SlowMove& m : slowest)
      std::cout << "  game " << m.game << ", move " << m.moveNo << ", " << levelNames[m.seatKind] << ", "
                << Ms(m.seconds) << ": choose --level " << kLevelOptions[m.seatKind] << " --moves " << m.moves
                << " --gap " << options.gap << '\n';
  }
}

}  // namespace

void AddMatchCommand(CLI::App& app, Runner& run) {
  auto options = std::make_shared<MatchOptions>();
  CLI::App* command = app.add_subcommand("match", "games between two computer players");
  const CLI::Validator levels = OneOf({"weak", "medium", "strong"});
  command->add_option("--first", options->first, "level of the first player")->required()->check(levels);
  command->add_option("--second", options->second, "level of the second player")->required()->check(levels);
  command->add_option("--games", options->games, "number of games (at least 1)")
      ->check(WholeNumberIn(1, std::numeric_limits<int>::max()));
  command->add_option("--seed", options->seed, "seed of the random generator (default: the clock)")
      ->check(WholeNumberIn(0, std::numeric_limits<std::uint32_t>::max()));
  command->add_option("--gap", options->gap, "gap mode (default on, as a new program starts)")
      ->check(OneOf({"on", "off"}));
  command->add_option("--slowest", options->slowest,
                      "list the N slowest choices with the moves before each, to replay with choose")
      ->check(WholeNumberIn(0, std::numeric_limits<int>::max()));
  command->callback([options, &run] { run = [options] { RunMatch(*options); }; });
}

}  // namespace potoran::cli
