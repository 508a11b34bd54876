// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of potoran-cli. Each Add*Command registers its options; its
// callback stores the work in the runner, which main runs after parsing, so
// that every failure is reported the same way (one line on stderr, exit 2).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace CLI {
class App;
}

namespace potoran {
class Game;
class RandomSource;
}

namespace potoran::cli {

using Runner = std::function<void()>;

void AddPositionCommand(CLI::App& app, Runner& run);

// The JSON object of the position subcommand.
nlohmann::ordered_json PositionJson(Game& game);

// The computer levels as the command line names them, by seat kind (kWeak,
// kMedium, kStrong; the human, 0, has none).
inline constexpr const char* kLevelOptions[4] = {"", "weak", "medium", "strong"};
// The seat kind of a level the command line named (the option checked it).
int LevelKind(const std::string& level);

// The computer players' subcommands (choose_command.cpp and its neighbours).
void AddChooseCommand(CLI::App& app, Runner& run);
void AddCheckCommand(CLI::App& app, Runner& run);
void AddMatchCommand(CLI::App& app, Runner& run);
void AddBenchCommand(CLI::App& app, Runner& run);

// --random LIST: comma-separated values in [0, 1), each a 32-bit float.
// Throws UsageError on a malformed or out-of-range item.
std::vector<float> ParseRandomList(const std::string& list);
// The generator of a command: the list, cycled, or the clock without one.
std::unique_ptr<RandomSource> MakeRandom(const std::string& list);

}  // namespace potoran::cli
