// Libraries that keep a little memory until the process ends, which LeakSanitizer would call a leak:
// fontconfig holds its settings once a sheet's captions are laid out, and D-Bus keeps a connection that SDL
// opened on a real display. Linked into every test program; without LeakSanitizer nothing calls it.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is LeakSanitizer's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
