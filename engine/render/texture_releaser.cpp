#include "engine/render/texture_releaser.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/device/window.h"

namespace {

// A software renderer keeps the views through which a context has sampled a texture, and with them its
// pages, until that context draws again. Changing what may be sampled lets them go here and now, so that
// the pages go with the name, on the worker. It leaves the texture bound.
void LetViewsGo(GLuint name) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

}  // namespace

TextureReleaser::TextureReleaser(const Window& window)
    : _worker(window.StartSharingThread([this] { Work(); })) {}

TextureReleaser::~TextureReleaser() {
  HandOver();
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _worker.reset();
}

void TextureReleaser::Release(GLuint name) {
  if (!_worker) {
    glDeleteTextures(1, &name);
    return;
  }
  LetViewsGo(name);
  _released.push_back(name);
}

void TextureReleaser::HandOver() {
  if (_released.empty()) return;
  // A binding would keep the last one's pages here.
  glBindTexture(GL_TEXTURE_2D, 0);
  {
    const std::lock_guard lock(_mutex);
    _waiting.insert(_waiting.end(), _released.begin(), _released.end());
  }
  _released.clear();
  _untrimmed = true;
  _wake.notify_one();
}

void TextureReleaser::FrameDrawn() {
  HandOver();
  if (!std::exchange(_untrimmed, false)) return;
  {
    const std::lock_guard lock(_mutex);
    _trimAsked = true;
  }
  _wake.notify_one();
}

uint64_t TextureReleaser::releases() const {
  const std::lock_guard lock(_mutex);
  return _releases;
}

uint64_t TextureReleaser::trims() const {
  const std::lock_guard lock(_mutex);
  return _trims;
}

double TextureReleaser::longestReleaseMs() const {
  const std::lock_guard lock(_mutex);
  return _longestReleaseMs;
}

// What the last frames gave back goes before the context does.
void TextureReleaser::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return !_waiting.empty() || _trimAsked || _stopping; });
    // A trim goes after every delete handed over before it was asked for.
    while (!_waiting.empty()) ReleaseWaiting(lock);
    if (std::exchange(_trimAsked, false)) {
      lock.unlock();
      malloc_trim(0);
      lock.lock();
      ++_trims;
    }
    if (_stopping && _waiting.empty()) return;
  }
}

void TextureReleaser::ReleaseWaiting(std::unique_lock<std::mutex>& lock) {
  const std::vector<GLuint> names = std::exchange(_waiting, {});
  lock.unlock();
  const auto start = std::chrono::steady_clock::now();
  glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  lock.lock();
  ++_releases;
  _longestReleaseMs = std::max(_longestReleaseMs, spent.count());
}
