// potoran-cli match: games between two computer seats, the first level always
// moving first, with one line per game and a summary of results and speed.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/turn_driver.h"
#include "players/choosers.h"

namespace potoran::cli {

namespace {

struct MatchOptions {
  std::string first;
  std::string second;
  int games = 10;
  std::optional<std::uint32_t> seed;
  std::string gap = "on";
};

int Kind(const std::string& level) {
  if (level == "weak") return kWeak;
  if (level == "medium") return kMedium;
  return kStrong;
}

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

void RunMatch(const MatchOptions& options) {
  if (options.games < 1) throw UsageError{"--games: must be at least 1"};
  const int kinds[3] = {0, Kind(options.first), Kind(options.second)};
  TwisterRandom random = options.seed ? TwisterRandom(*options.seed) : TwisterRandom();
  Game game(nullptr, &random);
  game.StartUp();
  game.splitable = options.gap == "on";

  int wins[3] = {0, 0, 0};  // by player code; 0: no winner
  long totalMoves = 0;
  std::vector<double> moveTimes[4];  // by seat kind
  double thinking = 0.0;

  for (int n = 1; n <= options.games; ++n) {
    game.sente = static_cast<std::int16_t>(kinds[1]);
    game.gote = static_cast<std::int16_t>(kinds[2]);
    game.StartGame({.openingBox = true, .exchangeSeats = false});
    bool refused = false;
    while (game.inPlay) {
      const int p = game.SideToMove();
      const auto start = std::chrono::steady_clock::now();
      int col = ChooseForSeat(game, kinds[p], p);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      game.busy = false;
      moveTimes[kinds[p]].push_back(seconds);
      thinking += seconds;
      if (!game.IsPlayable(col)) {
        // The board refuses a chosen column only at the edge of storage; the
        // computer then plays as in the game itself.
        col = NearestPlayable(game, col);
        if (col == kNoColumn) {
          game.EndGame(false);
          refused = true;
          break;
        }
      }
      game.PlayMove(col);
    }
    const int moves = game.Winner() != 0 || !refused ? game.moveNo : game.moveNo - 1;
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
}

}  // namespace

void AddMatchCommand(CLI::App& app, Runner& run) {
  auto options = std::make_shared<MatchOptions>();
  CLI::App* command = app.add_subcommand("match", "games between two computer players");
  const auto levels = CLI::IsMember({"weak", "medium", "strong"});
  command->add_option("--first", options->first, "level of the first player")->required()->check(levels);
  command->add_option("--second", options->second, "level of the second player")->required()->check(levels);
  // The count is checked by the match itself, whose message says what is wanted.
  command->add_option("--games", options->games, "number of games (at least 1)");
  command->add_option("--seed", options->seed, "seed of the random generator (default: the clock)");
  command->add_option("--gap", options->gap, "gap mode (default on, as a new program starts)")
      ->check(CLI::IsMember({"on", "off"}));
  command->callback([options, &run] { run = [options] { RunMatch(*options); }; });
}

}  // namespace potoran::cli
