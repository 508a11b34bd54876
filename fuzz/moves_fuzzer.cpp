// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's --moves list: ParseMoves on any text, then, when it parses,
// ReplayMoves in both modes. The replay is compared with the plain model of
// the rules in rules_model.h: the tool must accept exactly the moves the model
// accepts, stop at the same move when it refuses one, and leave the same
// board, range, move record and winner. Every window operation the engine asks
// for must stay inside the playable area.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/position_setup.h"
#include "fuzz/rules_model.h"

namespace {

using namespace potoran;
using namespace potoran::fuzz;

void Replay(const std::vector<int>& columns, bool gap) {
  Game& game = ScratchGame(gap);

  Model model(gap);
  int accepted = 0;
  while (accepted < static_cast<int>(columns.size()) && model.Accepts(columns[accepted])) {
    model.Play(columns[accepted]);
    ++accepted;
  }

  bool refused = false;
  try {
    cli::ReplayMoves(game, columns);
  } catch (const cli::UsageError& e) {
    refused = true;
    // "move N: ..." names the refused move.
    const int n = std::atoi(e.message.c_str() + (e.message.rfind("move ", 0) == 0 ? 5 : 0));
    Require(n == accepted + 1, "the tool refused another move than the rules do", n, accepted + 1);
  }
  Require(refused == (accepted < static_cast<int>(columns.size())), "the tool and the rules disagree on the list", refused,
          accepted);
  Compare(game, model, columns, accepted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<int> columns;
  try {
    columns = cli::ParseMoves(text);
  } catch (const cli::UsageError& e) {
    Require(!e.message.empty(), "empty message for a bad list");
    return 0;
  }
  // What parses is a comma-separated list of whole numbers, one per item.
  Require(columns.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + (text.empty() ? 0 : 1),
          "item count differs from the commas", static_cast<long>(columns.size()));
  Replay(columns, true);
  Replay(columns, false);
  return 0;
}
