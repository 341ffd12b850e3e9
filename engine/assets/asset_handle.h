// One load of one asset. It keeps the asset in memory until it is released or dropped; so does each copy.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/resource.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

class AssetHandle {
 public:
  // A finished load of nothing.
  AssetHandle() = default;
  AssetHandle(ResourcePtr asset, int64_t readyFrame) : _asset(std::move(asset)), _readyFrame(readyFrame) {}

  bool done() const { return Time::frame() >= _readyFrame; }
  // `co_await handle` waits until it is done.
  Until operator co_await() const {
    return Until([readyFrame = _readyFrame] { return Time::frame() >= readyFrame; });
  }

  // Empty before the load is done, after the release, and when the asset is missing or no T.
  template <class T>
  AssetPtr<T> As() const {
    return done() ? AssetCast<T>(_asset) : AssetPtr<T>();
  }

  void Release() { _asset.reset(); }

 private:
  ResourcePtr _asset;
  int64_t _readyFrame = 0;
};
