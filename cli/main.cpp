// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli: the game engine without windows, for tools and tests.
// Exit status: 0 success, 2 bad input (one line on stderr, nothing on stdout).
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "cli/bad_input.h"
#include "cli/commands.h"
#include "cli/position_setup.h"
#include "core/version.h"

namespace {

// The first argument that is not an option names the subcommand (the tool
// itself takes no option with a value). For an unknown one, the message that
// names it and the subcommands there are; empty when the name is known.
std::string UnknownSubcommand(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.empty() || a[0] == '-') continue;
    std::string known;
    for (const CLI::App* command : app.get_subcommands(std::function<bool(const CLI::App*)>())) {
      if (command->check_name(a)) return {};
      known += (known.empty() ? "" : ", ") + command->get_name();
    }
    return "unknown subcommand " + potoran::cli::Quoted(a) + " (the subcommands are " + known + ")";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace potoran::cli;
  CLI::App app{"ぽとらん engine tool"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "potoran-cli " POTORAN_VERSION_TEXT);
  Runner run;
  AddPositionCommand(app, run);
  AddChooseCommand(app, run);
  AddCheckCommand(app, run);
  AddMatchCommand(app, run);
  AddBenchCommand(app, run);
  if (const std::string unknown = UnknownSubcommand(app, argc, argv); !unknown.empty()) {
    std::cerr << "potoran-cli: " << unknown << '\n';
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "potoran-cli: " << ParseErrorLine(app, e, argc, argv) << '\n';
    return 2;
  }
  try {
    if (run) run();
  } catch (const UsageError& e) {
    std::cerr << "potoran-cli: " << e.message << '\n';
    return 2;
  }
  return 0;
}
