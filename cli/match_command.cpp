// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli match: games between two computer seats, the first level always
// moving first, with one line per game and a summary of results and speed.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "cli/commands.h"
#include "cli/move_time_histogram.h"
#include "cli/usable_cores.h"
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
  // Without it the games follow one another in one game state; with it each
  // game is played on its own, on this many threads (0: every core).
  std::optional<int> jobs;
};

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

// More threads than this would only wait for each other (and for memory).
constexpr int kMostJobs = 1024;

// What the report needs of one game once it is over.
struct PlayedGame {
  int winner = 0;
  int moves = 0;
  std::array<std::int16_t, kMaxMoves + 1> columns = {};  // by move number
  std::vector<TimedMove> timed;
};

// A game state set up as a program run sets it up, for a match.
struct MatchGame {
  TwisterRandom random;
  Game game;
  MatchGame(TwisterRandom r, bool gap) : random(r), game(nullptr, &random) {
    UseComputerPlayers(game);
    game.StartUp();
    game.splitable = gap;
  }
};

void PlayInto(Game& game, const int kinds[3], PlayedGame& out) {
  out.timed.clear();
  out.moves = PlayComputerGame(game, kinds[1], kinds[2], &out.timed);
  out.winner = game.Winner();
  out.columns = game.moveCols;
}

// The seed of game n of a match whose games are independent: the match's
// seed and the game's number mixed (splitmix64), so that neighbouring games
// get unrelated streams.
std::uint32_t GameSeed(std::uint32_t seed, int n) {
  std::uint64_t z = (std::uint64_t{seed} << 32 | static_cast<std::uint32_t>(n)) + 0x9e3779b97f4a7c15u;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// The lines and figures of a match, fed one game at a time in game order.
class MatchReport {
 public:
  MatchReport(const MatchOptions& options, const int kinds[3]) : options_(options), kinds_{kinds[0], kinds[1], kinds[2]} {}

  void Add(int n, const PlayedGame& g) {
    for (const TimedMove& m : g.timed) {
      moveTimes_[m.seatKind].Add(m.seconds);
      thinking_ += m.seconds;
    }
    totalMoves_ += g.moves;
    ++wins_[g.winner];
    std::ostringstream line;
    line << "game " << n << ": ";
    if (g.winner == 1) line << "first (" << levelNames[kinds_[1]] << ") wins";
    else if (g.winner == 2) line << "second (" << levelNames[kinds_[2]] << ") wins";
    else line << "no winner";
    line << ", " << g.moves << " moves:";
    for (int m = 1; m <= g.moves; ++m) line << (m == 1 ? " " : ",") << g.columns[m];
    std::cout << line.str() << '\n';

    for (const TimedMove& m : g.timed) {
      if (static_cast<int>(slowest_.size()) == options_.slowest &&
          (slowest_.empty() || m.seconds <= slowest_.back().seconds))
        continue;
      std::string before;
      for (int k = 1; k < m.moveNo; ++k) {
        if (k > 1) before += ',';
        before += std::to_string(g.columns[k]);
      }
      const auto at = std::upper_bound(slowest_.begin(), slowest_.end(), m.seconds,
                                       [](double s, const SlowMove& e) { return s > e.seconds; });
      slowest_.insert(at, SlowMove{m.seconds, n, m.moveNo, m.seatKind, before});
      if (static_cast<int>(slowest_.size()) > options_.slowest) slowest_.pop_back();
    }
  }

  void Summary() const {
    std::cout << "first (" << levelNames[kinds_[1]] << "): " << wins_[1] << " wins\n";
    std::cout << "second (" << levelNames[kinds_[2]] << "): " << wins_[2] << " wins\n";
    std::cout << "no winner: " << wins_[0] << '\n';
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(totalMoves_) / options_.games);
    std::cout << "average length: " << text << " moves\n";
    std::snprintf(text, sizeof text, "%.0f", thinking_ > 0 ? static_cast<double>(totalMoves_) / thinking_ : 0.0);
    std::cout << "moves per second: " << text << '\n';
    for (int kind = kWeak; kind <= kStrong; ++kind) {
      const MoveTimeHistogram& t = moveTimes_[kind];
      if (t.count() == 0) continue;
      std::cout << levelNames[kind] << " move time: median " << Ms(t.Percentile(0.5)) << ", 99th percentile "
                << Ms(t.Percentile(0.99)) << ", max " << Ms(t.max()) << '\n';
    }
    if (!slowest_.empty()) {
      std::cout << "slowest moves:\n";
      for (const SlowMove& m : slowest_)
        std::cout << "  game " << m.game << ", move " << m.moveNo << ", " << levelNames[m.seatKind] << ", "
                  << Ms(m.seconds) << ": choose --level " << kLevelOptions[m.seatKind] << " --moves " << m.moves
                  << " --gap " << options_.gap << '\n';
    }
  }

 private:
  const MatchOptions& options_;
  int kinds_[3];
  int wins_[3] = {0, 0, 0};  // by player code; 0: no winner
  long totalMoves_ = 0;
  MoveTimeHistogram moveTimes_[4];  // by seat kind
  double thinking_ = 0.0;
  std::vector<SlowMove> slowest_;  // the slowest choices so far, slowest first
};

// Independent games on several threads. Each thread takes the next game's
// number, plays it in a game state of its own and leaves it in a ring of
// finished games, which this thread reports in game order. A thread runs at
// most the ring's length ahead of the report, so memory stays bounded.
void PlayIndependentGames(const MatchOptions& options, const int kinds[3], std::uint32_t seed, int threads,
                          MatchReport& report) {
  const int ringSize = std::max(threads * 64, 1024);
  std::vector<PlayedGame> ring(static_cast<std::size_t>(ringSize));
  std::vector<char> done(static_cast<std::size_t>(ringSize), 0);
  std::mutex lock;
  std::condition_variable changed;
  int next = 1;      // the next game to hand out
  int reported = 0;  // games reported so far
  const bool gap = options.gap == "on";

  auto work = [&] {
    PlayedGame played;
    for (;;) {
      int n;
      {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [&] { return next > options.games || next <= reported + ringSize; });
        if (next > options.games) return;
        n = next++;
      }
      MatchGame state(TwisterRandom(GameSeed(seed, n)), gap);
      PlayInto(state.game, kinds, played);
      {
        const std::lock_guard<std::mutex> hold(lock);
        const auto at = static_cast<std::size_t>((n - 1) % ringSize);
        std::swap(ring[at], played);
        done[at] = 1;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  PlayedGame current;
  for (int n = 1; n <= options.games; ++n) {
    const auto at = static_cast<std::size_t>((n - 1) % ringSize);
    {
      std::unique_lock<std::mutex> hold(lock);
      changed.wait(hold, [&] { return done[at] != 0; });
      std::swap(ring[at], current);
      done[at] = 0;
    }
    report.Add(n, current);
    {
      const std::lock_guard<std::mutex> hold(lock);
      reported = n;
    }
    changed.notify_all();
  }
  for (std::thread& t : pool) t.join();
}

void RunMatch(const MatchOptions& options) {
  if (options.games < 1) throw UsageError{"--games: must be at least 1"};
  if (options.slowest < 0) throw UsageError{"--slowest: must not be negative"};
  const int kinds[3] = {0, LevelKind(options.first), LevelKind(options.second)};
  MatchReport report(options, kinds);
  if (options.jobs) {
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    int threads = *options.jobs != 0 ? *options.jobs : UsableCores();
    threads = std::clamp(threads, 1, options.games);
    PlayIndependentGames(options, kinds, seed, threads, report);
  } else {
    // One game state and one random stream for the whole match, as one run
    // of the game plays game after game.
    MatchGame state(options.seed ? TwisterRandom(*options.seed) : TwisterRandom(), options.gap == "on");
    PlayedGame played;
    for (int n = 1; n <= options.games; ++n) {
      PlayInto(state.game, kinds, played);
      report.Add(n, played);
    }
  }
  report.Summary();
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
  command->add_option("--jobs", options->jobs,
                      "play the games independently of each other on N threads (0: every core)")
      ->check(WholeNumberIn(0, kMostJobs));
  command->callback([options, &run] { run = [options] { RunMatch(*options); }; });
}

}  // namespace potoran::cli
