#pragma once
// The subcommands of potoran-cli. Each Add*Command registers its options; its
// callback stores the work in the runner, which main runs after parsing, so
// that every failure is reported the same way (one line on stderr, exit 2).
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace CLI {
class App;
}

namespace potoran {
class Game;
}

namespace potoran::cli {

using Runner = std::function<void()>;

void AddPositionCommand(CLI::App& app, Runner& run);

// The JSON object of the position subcommand.
nlohmann::ordered_json PositionJson(Game& game);

}  // namespace potoran::cli
