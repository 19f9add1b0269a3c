#include "app/os/memory_reuse.hpp"

#include <malloc.h>

namespace plyfold::app::os {

void keep_freed_memory_for_reuse() {
  // Fixed thresholds also stop glibc moving them with each large free.
  (void)::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  (void)::mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void give_back_freed_memory() { (void)::malloc_trim(0); }

}  // namespace plyfold::app::os
