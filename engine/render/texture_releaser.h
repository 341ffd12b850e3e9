// Deletes the GL copies that the texture store gives back, and then hands the C library's freed pages back
// to the system, on a thread of its own. Freeing a copy of a megabyte or more unmaps its pages, and a trim
// walks the whole heap: each takes milliseconds, which no frame can spare.
#pragma once

#include <GLES3/gl3.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class SharedContextThread;
class Window;

class TextureReleaser {
 public:
  explicit TextureReleaser(const Window& window);
  ~TextureReleaser();
  TextureReleaser(const TextureReleaser&) = delete;
  TextureReleaser& operator=(const TextureReleaser&) = delete;

  // On the window's thread, which must not use the name again. Where the driver shares no context, the
  // copy is deleted there and then, and the heap is left as it is.
  void Release(GLuint name);
  // Once a frame: what it released goes to the worker together, which is woken once.
  void HandOver();

  uint64_t releases() const;
  double longestReleaseMs() const;

 private:
  void Work();
  void ReleaseWaiting(std::unique_lock<std::mutex>& lock);

  // The window thread's own.
  std::vector<GLuint> _released;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<GLuint> _waiting;
  bool _stopping = false;
  uint64_t _releases = 0;
  double _longestReleaseMs = 0;
  // Last, so that the rest is there for as long as it works.
  std::unique_ptr<SharedContextThread> _worker;
};
