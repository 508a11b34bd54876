// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli position: the board, range, threat map and reach of a position.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/game.h"
#include "core/winning_line.h"

namespace potoran::cli {

nlohmann::ordered_json PositionJson(Game& game) {
  nlohmann::ordered_json out;
  out["moveNo"] = game.moveNo;
  out["leftCol"] = game.leftCol;
  out["rightCol"] = game.rightCol;
  out["inPlay"] = game.inPlay;
  out["winner"] = game.Winner();
  nlohmann::ordered_json columns = nlohmann::ordered_json::object();
  for (int c = game.leftCol; c <= game.rightCol; ++c) {
    std::string stack;
    for (int h = 0; h < game.StackHeight(c); ++h) stack += static_cast<char>('0' + game.board.at(c, h));
    columns[std::to_string(c)] = stack;
  }
  out["columns"] = columns;
  nlohmann::ordered_json threats = nlohmann::ordered_json::object();
  for (int c = kLeftmostCol; c <= kRightmostCol; ++c) {
    std::string marks;
    bool any = false;
    for (int h = -1; h <= kTopRow; ++h) {
      const int m = game.threatMap.at(c, h);
      any = any || m != 0;
      marks += static_cast<char>('0' + m);
    }
    if (any) threats[std::to_string(c)] = marks;
  }
  out["threats"] = threats;
  const int reach1 = game.CountReach(1);
  const int reach2 = game.CountReach(2);
  out["reach"] = {reach1, reach2};
  // A finished game says so, with the cells of its winning line (none when it
  // ended without a winner). A game in play prints exactly the members above.
  if (!game.inPlay) {
    out["finished"] = true;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const BoardCell& cell : FinalWinningCells(game)) cells.push_back({cell.col, cell.h});
    out["winningCells"] = cells;
  }
  return out;
}

void AddPositionCommand(CLI::App& app, Runner& run) {
  auto options = std::make_shared<PositionOptions>();
  CLI::App* command = app.add_subcommand("position", "print a position as JSON");
  AddPositionOptions(*command, *options);
  command->callback([options, &run] {
    run = [options] {
      Game game;
      SetUpPosition(game, *options);
      std::cout << PositionJson(game).dump() << '\n';
    };
  });
}

}  // namespace potoran::cli
