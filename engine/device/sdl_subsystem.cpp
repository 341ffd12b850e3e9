/*
 * Starts and stops SDL subsystems, with standard error sent to /dev/null while one starts.
 */
#include "engine/device/sdl_subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

SdlSubsystem::SdlSubsystem(uint32_t flag) : _flag(flag) {
  const MutedStandardError muted;
  _running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (_running) SDL_QuitSubSystem(_flag);
  // A mask of 0 asks for every running subsystem, so SDL itself shuts down with the last one.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

MutedStandardError::MutedStandardError() : _saved(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStandardError::~MutedStandardError() {
  dup2(_saved, STDERR_FILENO);
  close(_saved);
}
