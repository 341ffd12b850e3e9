// All of GameHelper: the rules over the tables and the live models. They keep no state of their own.
#pragma once

#include "game/core/rules/battle_setup.h"
#include "game/core/rules/cost_badge.h"
#include "game/core/rules/draws.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/items.h"
#include "game/core/rules/levels.h"
#include "game/core/rules/plants.h"
#include "game/core/rules/rewards.h"
#include "game/core/rules/skill_text.h"
#include "game/core/rules/tips.h"
