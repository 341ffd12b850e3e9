// All of MiscHelper but big_chance.h.
#pragma once

#include "game/core/helpers/chance.h"
#include "game/core/helpers/containers.h"
#include "game/core/helpers/geometry.h"
#include "game/core/helpers/unix_time.h"
#include "game/core/helpers/wording.h"
