/*
 * Reads the command line, plays one script from a file or standard input, and turns any exception
 * that reaches main into a logged error and a failing exit code. What the script prints goes to
 * standard output and the game's log to standard error, so the two can be separated.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/playtest/script.h"

namespace {

using AdMode = LocalAdNetwork::Mode;

void Play(const DriverOptions& options, const std::string& scriptFile) {
  std::ifstream file;
  if (scriptFile != "-") {
    file.open(scriptFile);
    file.peek();  // A folder opens like a file, and fails only here.
    if (!file) Fail("cannot read {}", scriptFile);
  }
  Driver driver(options);
  RunScript(driver, file.is_open() ? file : std::cin, std::cout, std::cerr);
  // Quitting here rather than leaving it to the destructor lets errors logged at the end fail the
  // run; the destructor checks no log.
  driver.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  const std::map<std::string, AdMode> adModes{
      {"watch", AdMode::Watch}, {"skip", AdMode::Skip}, {"none", AdMode::None}};
  CLI::App command("Plays Hedgerow by a script, with no window. The commands are in docs/playtest.md.");
  DriverOptions options;
  std::string ads = "watch";
  std::string script;
  options.AddTo(command);
  command.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
  command.add_option("--now", options.now, "The wall clock at the start")->type_name("UNIX_SECONDS");
  command.add_option("--ads", ads, "What becomes of an ad")->check(CLI::IsMember(adModes));
  command.add_option("SCRIPT", script, "A file, or - for standard input")->required();
  CLI11_PARSE(command, argc, argv);
  // The option's check admits only keys of this map, and the default is one of them, so the lookup
  // finds its entry.
  options.ads = adModes.at(ads);
  Play(options, script);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  Log::Error(failure.what());
  return EXIT_FAILURE;
}
