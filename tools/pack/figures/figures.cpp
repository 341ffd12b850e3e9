/*
 * Finds the drawings of figures and queues their compilation. The shared parts are read first;
 * then each folder gets a job that matches its drawings with its rigs and queues a cached
 * compilation for each pair. The jobs refer to the sources and the build, so both must outlive the
 * run.
 */
#include "tools/pack/figures/figures.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/pack/figures/drawing.h"
#include "tools/pack/figures/figure_compiler.h"

namespace Pack {
namespace {

constexpr std::string_view kFolder = "figures";
constexpr std::string_view kPartsFolder = "figures/parts";

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Reports a failure under `source`, and tells whether there was none.
bool Attempt(Build& build, const std::string& source, const Action& step) {
  // Unlike Build::Try it returns the outcome, which AddFolderJobs needs for its rigs.
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    build.Report(source, failure.what());
    return false;
  }
}

// The rigs of one folder, as JSON by the path of their drawing.
struct Rigs {
  void Add(const Sources& sources, const std::string& path) {
    const auto entries = nlohmann::json::parse(sources.Evaluate(path));
    for (const auto& entry : entries.items()) {
      // The key "a" in figures/x/rigs.jsonnet stands for figures/x/a.svg.
      const std::string drawing = fmt::format("{}/{}.svg", FolderOf(path), entry.key());
      // The map grows over all rig files of the folder, so a second rig is noticed even in another
      // file.
      if (!byDrawing.emplace(drawing, entry.value().dump()).second) Fail("{} has a rig already", entry.key());
    }
    for (const auto& entry : byDrawing) {
      if (!sources.Contains(entry.first)) Fail("there is no {}", entry.first);
    }
  }

  std::map<std::string, std::string> byDrawing;
};

void AddFolderJobs(const Sources& sources, Build& build, const SharedParts& parts, const std::string& folder,
                   const std::vector<std::string>& drawings) {
  Rigs rigs;
  bool allRead = true;
  for (const std::string& path : sources.List(folder, ".jsonnet")) {
    // Rig files in deeper folders are passed over, as their keys name drawings beside them.
    if (FolderOf(path) == folder) allRead &= Attempt(build, path, [&] { rigs.Add(sources, path); });
  }
  for (const std::string& path : drawings) {
    const auto rig = rigs.byDrawing.find(path);
    if (rig == rigs.byDrawing.end()) {
      // After a failed rig file the missing rig may well be in there, and this message would
      // mislead.
      if (allRead) build.Report(path, "no .jsonnet file of its folder gives it a rig");
      continue;
    }
    Attempt(build, path, [&] {
      const std::string svg = parts.Complete(sources.Read(path));
      // The completed SVG is part of the cache's key, so a change to a shared part remakes the
      // figures that use it.
      build.Make(path, svg + rig->second, [name = StemOf(path), svg, json = rig->second](Products& products) {
        CompileFigure(name, svg, json, products);
      });
    });
  }
}

}  // namespace

void AddFigureJobs(const Sources& sources, Build& build, const std::vector<std::string>& filters) {
  // Shared ownership keeps the parts alive for jobs that run after this function has returned.
  const auto parts = std::make_shared<SharedParts>();
  std::map<std::string, std::vector<std::string>> folders;
  for (const std::string& path : sources.List(kFolder, ".svg")) {
    const auto matches = [&](const std::string& filter) { return path.find(filter) != std::string::npos; };
    // Tested before the filters, so a filtered build still has every shared part.
    if (path.starts_with(kPartsFolder)) {
      Attempt(build, path, [&] { parts->Add(sources.Read(path)); });
    } else if (filters.empty() || std::ranges::any_of(filters, matches)) {
      folders[FolderOf(path)].push_back(path);
    }
  }
  for (const auto& folder : folders) {
    // Queued only after the loop above has added all parts; from here on they are just read, so
    // the threads need no lock for them.
    build.Do(folder.first, [&sources, &build, parts, folder] {
      AddFolderJobs(sources, build, *parts, folder.first, folder.second);
    });
  }
}

}  // namespace Pack
