// Opens the framework's namespaces, whose names every screen and rule uses.
#pragma once

namespace Kestrin::Runtime {}
namespace Assets::Utils {}

using namespace Kestrin::Runtime;
using namespace Assets::Utils;
