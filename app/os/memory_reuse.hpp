#pragma once
// How the C library's allocator keeps freed memory: for reuse by the
// process, up to 64 MiB at the top of its heap, with blocks under 32 MiB
// taken from the heap rather than each from a mapping of its own.
//
// A wheel notch over a large plan frees and makes again lists of several
// megabytes (the picture at the new ratio, the painted list, the cut
// lines); by glibc's own thresholds each comes from a fresh mapping, and
// every page of it is faulted in again, frame after frame. Kept, they are
// reused as they are.
//
// Process-wide. Call once, first thing in main, before any thread starts.
namespace plyfold::app::os {

void keep_freed_memory_for_reuse();

}  // namespace plyfold::app::os
