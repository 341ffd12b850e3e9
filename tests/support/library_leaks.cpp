// Memory that libraries keep until the process ends is no leak of ours. The leak checker, when it is built
// in, asks for this list; elsewhere nothing calls it.
//
// Fontconfig keeps its caches, which text in a rendered drawing fills; SDL leaves its D-Bus connection open
// when a window has met a real display.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker looks for this very name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
