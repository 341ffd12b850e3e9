// The game-logic module, as the framework finds it.
#pragma once

// Makes the entry, the screens and every component that a template may name known for this run.
void RegisterGameModule();
