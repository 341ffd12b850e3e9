// What the game asks of the program that runs it. The window and the main loop obey.
#pragma once

namespace Application {

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;

// The main loop ends after this frame.
void Quit();
bool quitRequested();

void SetTargetFrameRate(int framesPerSecond);
int targetFrameRate();

// A desktop only tells kNeverSleep from every other value.
void SetSleepTimeout(int seconds);
int sleepTimeout();

}  // namespace Application
