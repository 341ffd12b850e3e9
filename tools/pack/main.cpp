// The command that packs the content. The build runs it; by hand it needs no arguments.
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"
#include "engine/ui/engine.h"
#include "game/module.h"
#include "tools/pack/packer.h"

namespace {

int PackAndReport(const Pack::Options& options) {
  const World world;
  RegisterEngine();
  RegisterGameModule();
  const std::vector<std::string> errors = Pack::PackContent(options);
  for (const std::string& error : errors) Log::Error(error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  Pack::Options options{.content = HEDGEROW_SOURCE_DIR "/content",
                        .output = Files::ProgramFolder() + "/package",
                        .cache = Files::ProgramFolder() + "/pack-cache",
                        .code = {HEDGEROW_SOURCE_DIR "/client", HEDGEROW_SOURCE_DIR "/game"}};
  CLI::App app("Packs Hedgerow's content");
  app.option_defaults()->always_capture_default();
  app.add_option("--content", options.content, "The folder to pack");
  app.add_option("--output", options.output, "Where the packages go");
  app.add_option("--cache", options.cache, "Where results are kept between runs")->envname("HEDGEROW_PACK_CACHE");
  CLI11_PARSE(app, argc, argv);

  int status = EXIT_FAILURE;
  Guarded([&] { status = PackAndReport(options); });
  return status;
}
