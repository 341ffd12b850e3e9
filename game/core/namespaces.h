// Opens the game's namespaces, so that no rule, row or screen needs to qualify another.
#pragma once

#include "client/namespaces.h"

namespace HotFix::battle {}
namespace HotFix::helper {}
namespace Assets::mgr::ctrl {}
namespace Assets::mgr::hot {}
namespace Assets::Interface::item {}
namespace Assets::Interface::util {}

using namespace HotFix;
using namespace HotFix::battle;
using namespace HotFix::helper;
using namespace Assets::mgr;
using namespace Assets::mgr::ctrl;
using namespace Assets::mgr::hot;
using namespace Assets::Interface;
using namespace Assets::Interface::item;
using namespace Assets::Interface::util;
