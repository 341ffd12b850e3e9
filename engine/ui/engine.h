// Makes the engine's components and asset kinds known by name, for one run.
#pragma once

void RegisterEngine();
