#include "app/os/memory_reuse.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace plyfold::app::os {
namespace {

// The pages of [from, from + size) the process holds in memory; a range no
// longer mapped holds none.
std::size_t resident_pages(const char* from, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(from) + size) & ~(page - 1);
  if (end <= start) return 0;
  std::vector<unsigned char> held((end - start) / page);
  if (::mincore(reinterpret_cast<void*>(start), end - start, held.data()) != 0) return 0;
  std::size_t n = 0;
  for (const unsigned char h : held) n += h & 1U;
  return n;
}

// A frame's large list, freed last, lies at the top of the interface
// thread's heap, where the allocator keeps it for the next frame. A worker
// ending hands back what is free elsewhere, never that.
TEST(MemoryReuse, AWorkerEndingLeavesTheInterfaceThreadsHeapTopInPlace) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
  keep_freed_memory_for_reuse();
  constexpr std::size_t size = std::size_t{16} << 20;
  auto* const list = static_cast<char*>(std::malloc(size));
  ASSERT_NE(list, nullptr);
  std::memset(list, 1, size);
  const std::size_t held = resident_pages(list, size);
  ASSERT_GT(held, 0u);
  // A pointer kept only for its address: the block's pages are looked at,
  // never touched, once it is freed.
  const char* const at = list;
  std::free(list);
  give_back_freed_memory();
  EXPECT_GE(resident_pages(at, size), held * 9 / 10);
}

}  // namespace
}  // namespace plyfold::app::os
