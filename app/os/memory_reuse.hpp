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
//
// What is kept that way is kept in every arena of the allocator, and a
// worker thread (a layout, the jobs scan) has an arena of its own: each
// would keep up to 64 MiB its work freed, long after it ended. A worker
// gives that back as it ends (`give_back_freed_memory`), so that what stays
// kept is the interface thread's, which reuses it frame after frame.
namespace plyfold::app::os {

void keep_freed_memory_for_reuse();

// The free blocks inside every arena handed back to the system; the free
// top of the interface thread's heap stays, up to the 64 MiB its own frees
// keep. For a worker's last step, never the interface thread's: it walks
// the whole heap, each arena under its lock. Any thread.
void give_back_freed_memory();

}  // namespace plyfold::app::os
