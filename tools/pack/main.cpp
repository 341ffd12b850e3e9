// The command that packs the content. The build runs it; by hand it needs no arguments.
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"
#include "engine/ui/engine.h"
#include "game/module.h"
#include "tools/pack/packer.h"

namespace {

// The world and both registrations come before the packing, and the world lives until it has
// ended. Drawing contact sheets does without them.
std::vector<std::string> PackWithGame(const Pack::Options& options) {
  const World world;
  RegisterEngine();
  RegisterGameModule();
  return Pack::PackContent(options);
}

// Logs every error before it gives the exit code, so one run shows them all.
int Report(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) Log::Error(error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The try spans the whole body, so an exception from either job is logged and becomes a failing
// exit code.
int main(int argc, char** argv) try {
  Pack::Options options{.content = HEDGEROW_SOURCE_DIR "/content",
                        .output = Files::ProgramFolder() + "/package",
                        .cache = Files::ProgramFolder() + "/pack-cache",
                        .code = {HEDGEROW_SOURCE_DIR "/client", HEDGEROW_SOURCE_DIR "/game"}};
  CLI::App app("Packs Hedgerow's content");
  // Holds for options added after it, so it must come first; help then shows the default paths.
  app.option_defaults()->always_capture_default();
  app.add_option("--content", options.content, "The folder to pack");
  app.add_option("--output", options.output, "Where the packages go");
  // The command line overrules the variable, and the variable the default.
  app.add_option("--cache", options.cache, "Where results are kept between runs")
      ->envname("HEDGEROW_PACK_CACHE");
  std::string sheets;
  std::vector<std::string> filters;
  CLI::Option* sheetsOption =
      app.add_option("--sheets", sheets, "Only draw contact sheets of the figures, into this folder");
  // Takes "rose,fern" as two filters, and is refused without --sheets.
  app.add_option("filter", filters, "Parts of the names of the figures to draw")
      ->delimiter(',')
      ->needs(sheetsOption);
  CLI11_PARSE(app, argc, argv);

  return Report(sheets.empty() ? PackWithGame(options) : Pack::DrawSheets(options, sheets, filters));
} catch (const std::exception& failure) {
  Log::Error(failure.what());
  return EXIT_FAILURE;
}
