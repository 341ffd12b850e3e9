// Deletes the GL copies that the texture store gives back, and hands the C library's freed pages back to the
// system, on a thread of its own. Freeing copies that the C library mapped by themselves unmaps their
// pages, and a trim walks the whole heap: these take milliseconds that no frame can spare.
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
  // Before a frame's draws: what it released goes to the worker together, which is woken once and frees it
  // while the frame draws.
  void HandOver();
  // After a frame's draws. A trim holds the heap's lock as it walks, and the driver allocates as it draws,
  // so the heap is trimmed of what this frame handed over, and released as it drew, only now, while the
  // frame is shown and the next awaited.
  void FrameDrawn();

  uint64_t releases() const;
  uint64_t trims() const;
  double longestReleaseMs() const;

 private:
  void Work();
  void ReleaseWaiting(std::unique_lock<std::mutex>& lock);

  // The window thread's own.
  std::vector<GLuint> _released;
  // Handed over, and no trim asked for since.
  bool _untrimmed = false;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<GLuint> _waiting;
  bool _trimAsked = false;
  bool _stopping = false;
  uint64_t _releases = 0;
  uint64_t _trims = 0;
  double _longestReleaseMs = 0;
  // Last, so that the rest is there for as long as it works.
  std::unique_ptr<SharedContextThread> _worker;
};
