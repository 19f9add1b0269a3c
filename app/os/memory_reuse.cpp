#include "app/os/memory_reuse.hpp"

#include <malloc.h>

#include <cstddef>

namespace plyfold::app::os {

namespace {

// What the interface thread's heap keeps free at its top.
constexpr std::size_t kept_at_top = std::size_t{64} << 20;

}  // namespace

void keep_freed_memory_for_reuse() {
  // Fixed thresholds also stop glibc moving them with each large free.
  (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  (void)::mallopt(M_TRIM_THRESHOLD, static_cast<int>(kept_at_top));
}

// glibc trims every arena or none. Padded by what the interface thread's
// own frees keep, its heap's top (where a frame's large lists go back last)
// stays; the free blocks inside every arena go, the ended worker's with them.
// A cap on the arenas (M_ARENA_MAX) instead, with no trim, measured worse:
// the workers then share the interface thread's heap and each arena kept
// its peak, 60 to 110 MB more for a large job.
void give_back_freed_memory() { (void)::malloc_trim(kept_at_top); }

}  // namespace plyfold::app::os
