// Sole ownership of a C library's object, which `Free` ends: Owned<sqlite3, sqlite3_close>.
#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
