// One of SDL's subsystems, running for as long as this lives.
#pragma once

#include <cstdint>

class SdlSubsystem {
 public:
  explicit SdlSubsystem(uint32_t flag);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool running() const { return _running; }

 private:
  uint32_t _flag;
  bool _running;
};

// Drops standard error while it lives. System libraries complain there of every device that they try in vain.
class MutedStandardError {
 public:
  MutedStandardError();
  ~MutedStandardError();
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int _saved;
};
