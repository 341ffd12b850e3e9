// Every row class.
#pragma once

#include "game/core/config/item_rows.h"
#include "game/core/config/level_rows.h"
#include "game/core/config/presentation_rows.h"
#include "game/core/config/progress_rows.h"
#include "game/core/config/unit_rows.h"
