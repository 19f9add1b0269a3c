/*
 * Counts events in a plain array of the calling thread and moves that array into shared atomics
 * after 4096 events, at thread exit, or when the thread asks for the totals.
 */
#include "layout/nesting/counters.hpp"

#include <array>
#include <atomic>
#include <cstddef>

namespace plyfold::layout {
inline namespace nesting {

namespace {

// LayoutCounter values index the arrays directly with no bounds check, so adding a value means
// raising this count.
constexpr std::size_t counter_count = 8;

// Process-wide sums; never destroyed, so a thread that ends late can still
// add to them.
std::array<std::atomic<std::uint64_t>, counter_count>& totals() {
  static auto* sums = new std::array<std::atomic<std::uint64_t>, counter_count>{};
  return *sums;
}

struct ThreadCounts {
  std::array<std::uint64_t, counter_count> pending{};
  std::uint32_t since_flush = 0;

  void flush() {
    for (std::size_t i = 0; i < counter_count; ++i) {
      // Relaxed order is enough, as each sum stands alone and no other memory is published through
      // it.
      if (pending[i] != 0) totals()[i].fetch_add(pending[i], std::memory_order_relaxed);
      pending[i] = 0;
    }
    since_flush = 0;
  }
  ~ThreadCounts() { flush(); }
};

ThreadCounts& thread_counts() {
  thread_local ThreadCounts counts;
  return counts;
}

}  // namespace

void count_layout_event(LayoutCounter counter) {
  ThreadCounts& counts = thread_counts();
  ++counts.pending[static_cast<std::size_t>(counter)];
  if (++counts.since_flush >= 4096) counts.flush();
}

LayoutCounters layout_counters() {
  // Pushes the caller's pending counts out first, so its latest events are in the sums read below.
  thread_counts().flush();
  auto& t = totals();
  const auto get = [&](LayoutCounter c) {
    return t[static_cast<std::size_t>(c)].load(std::memory_order_relaxed);
  };
  return {get(LayoutCounter::nest_pieces_calls),  get(LayoutCounter::nest_at_positions_calls),
          get(LayoutCounter::nest_memo_hits),     get(LayoutCounter::nest_memo_misses),
          get(LayoutCounter::segment_memo_hits),  get(LayoutCounter::segment_memo_misses),
          get(LayoutCounter::nested_length_hits), get(LayoutCounter::nested_length_misses)};
}

}  // namespace nesting
}  // namespace plyfold::layout
