/*
 * Holds two process-wide facts, whether a frame was painted as an atomic flag and the renderer in
 * use behind a lock, with a separate way of locking for a panic.
 */
#include "app/os/graphics_state.hpp"

#include <atomic>

namespace plyfold::app::os {

namespace {

std::atomic<bool> painted{false};

struct RendererSlot {
  base::OwnedLock lock;
  std::optional<Renderer> value;
};

// Allocated once and never freed, so that a thread still running during exit finds it intact.
RendererSlot& slot() {
  static RendererSlot* const s = new RendererSlot;
  return *s;
}

}  // namespace

void mark_first_frame_painted() noexcept { painted.store(true, std::memory_order_release); }
bool first_frame_painted() noexcept { return painted.load(std::memory_order_acquire); }

void set_renderer_in_use(Renderer renderer) {
  if (auto held = slot().lock.lock()) slot().value = renderer;
}

std::optional<Renderer> renderer_in_use() {
  auto held = slot().lock.lock();
  // None can mean that the lock wasn't had as well as that no renderer was set.
  if (!held) return std::nullopt;
  return slot().value;
}

std::optional<Renderer> renderer_in_use_for_panic() {
  auto held = slot().lock.lock_for_panic();
  if (!held) return std::nullopt;
  return slot().value;
}

void reset_graphics_state_for_tests() {
  painted.store(false);
  if (auto held = slot().lock.lock()) slot().value.reset();
}

}  // namespace plyfold::app::os
