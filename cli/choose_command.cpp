// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli choose: the column a computer player picks for the side to move,
// with the faces it showed on the way. Also the --random option that the
// computer players' subcommands share.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/number_list.h"
#include "cli/position_setup.h"
#include "core/game.h"
#include "players/choosers.h"
#include "players/face_recorder.h"

namespace potoran::cli {

// Turns the options into one call of the game's seat chooser and prints the outcome as a single
// line of JSON. Parsing the command line only stores the work in run; the random list, the
// position and the side to move are examined when that work executes. The hooks and the random
// source are attached once the position is set up, just before the choice.
std::vector<float> ParseRandomList(const std::string& list) {
  // A NaN fails both comparisons, so it is refused just as 1 is.
  return ParseNumberList<float>(
      list, [](float value) { return value >= 0.0f && value < 1.0f; },
      [](int n, const std::string& quoted) {
        return "--random: item " + std::to_string(n) + ": " + quoted + " is not a number in [0, 1)";
      });
}

std::unique_ptr<RandomSource> MakeRandom(const std::string& list) {
  // The parser would refuse an empty list as one empty item, so it has to be caught here.
  if (list.empty()) return std::make_unique<TwisterRandom>();
  return std::make_unique<ListRandom>(ParseRandomList(list));
}

namespace {

struct ChooseOptions {
  PositionOptions position;
  std::string random;
  std::string level;
};

}  // namespace

int LevelKind(const std::string& level) {
  // kStrong is the fallback, not a tested case: a name that matches neither "weak" nor "medium"
  // ends there.
  for (int kind = kWeak; kind < kStrong; ++kind)
    if (level == kLevelOptions[kind]) return kind;
  return kStrong;
}

void AddChooseCommand(CLI::App& app, Runner& run) {
  // Shared ownership keeps the options alive for the callback and the stored work, which both run
  // after this function has returned.
  auto options = std::make_shared<ChooseOptions>();
  CLI::App* command = app.add_subcommand("choose", "the column a computer player picks for the side to move");
  AddPositionOptions(*command, options->position);
  command->add_option("--random", options->random, "comma-separated random values in [0, 1), used in turn");
  command->add_option("--level", options->level, "computer level")
      ->required()
      ->check(OneOf({"weak", "medium", "strong"}));
  command->callback([options, &run] {
    run = [options] {
      std::unique_ptr<RandomSource> random = MakeRandom(options->random);
      Game game;
      UseComputerPlayers(game);
      SetUpPosition(game, options->position);
      RequireSideToMove(game);
      FaceRecorder recorder;
      game.SetHooks(&recorder);
      game.SetRandom(random.get());
      const int column = game.seatChooser(game, LevelKind(options->level), game.SideToMove());
      nlohmann::ordered_json out;
      out["column"] = column;
      out["faces"] = recorder.faces;
      out["caption"] = recorder.caption;
      std::cout << out.dump() << '\n';
      // recorder is declared after game and so destroyed before it; detaching keeps game from
      // holding a dead pointer.
      game.SetHooks(nullptr);
      game.SetRandom(nullptr);
    };
  });
}

}  // namespace potoran::cli
