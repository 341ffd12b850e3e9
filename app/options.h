// The command-line options that every program which runs the game takes.
#pragma once

#include <string>

namespace CLI {
class App;
}

struct Options {
  // Empty leaves the choice to the program.
  std::string dataDir;
  // Where F1 saves its pictures. Empty keeps them inside the data folder.
  std::string captureDir;
  int width = 1334;
  int height = 750;

  void AddTo(CLI::App& command);
};
