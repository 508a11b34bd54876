// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli check: the immediate-win check for the side to move, with the
// line of a forced win it finds.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/game.h"
#include "players/advice.h"

namespace potoran::cli {

namespace {
// Registers a subcommand in two stages: parsing fills the options and stores a closure in the
// runner, and the closure later sets up the game, runs the check and prints one line of JSON.
struct CheckOptions {
  PositionOptions position;
  std::string random;
};
}  // namespace

void AddCheckCommand(CLI::App& app, Runner& run) {
  // Shared because the parser and the stored closure both use the options after this function has
  // returned.
  auto options = std::make_shared<CheckOptions>();
  CLI::App* command = app.add_subcommand("check", "the immediate-win check for the side to move");
  AddPositionOptions(*command, options->position);
  command->add_option("--random", options->random, "comma-separated random values in [0, 1), used in turn");
  command->callback([options, &run] {
    run = [options] {
      // Declared before the game, so it is destroyed after it.
      std::unique_ptr<RandomSource> random = MakeRandom(options->random);
      Game game;
      SetUpPosition(game, options->position);
      RequireSideToMove(game);
      game.SetRandom(random.get());
      nlohmann::ordered_json out;
      const CheckFinding finding = ImmediateWinCheckWithLine(game);
      out["message"] = finding.message;
      // Made an array explicitly, so that a check without a line prints [] and not null.
      nlohmann::ordered_json line = nlohmann::ordered_json::array();
      for (const LineMove& m : finding.line) {
        line.push_back({{"column", m.column}, {"height", m.height}, {"player", m.player}});
      }
      out["line"] = line;
      std::cout << out.dump() << '\n';
      game.SetRandom(nullptr);
    };
  });
}

}  // namespace potoran::cli
