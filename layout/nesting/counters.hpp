#pragma once
// Counts of the layout's hot calls and memo answers, for the tests and the
// benchmarks. They never change a result.
//
// Each thread counts on its own and adds its counts to process-wide
// relaxed atomics now and then and when it ends, so the hot path takes no
// shared cache line. layout_counters() gives those sums plus the calling
// thread's own counts not yet added: exact for the calling thread and for
// threads that have ended, a little behind for threads still running.
#include <cstdint>

namespace plyfold::layout {
inline namespace nesting {

struct LayoutCounters {
  std::uint64_t nest_pieces_calls = 0;
  std::uint64_t nest_at_positions_calls = 0;
  std::uint64_t nest_memo_hits = 0;
  std::uint64_t nest_memo_misses = 0;
  std::uint64_t segment_memo_hits = 0;
  std::uint64_t segment_memo_misses = 0;
  std::uint64_t nested_length_hits = 0;
  std::uint64_t nested_length_misses = 0;
};

enum class LayoutCounter : std::uint8_t {
  nest_pieces_calls = 0,
  nest_at_positions_calls = 1,
  nest_memo_hits = 2,
  nest_memo_misses = 3,
  segment_memo_hits = 4,
  segment_memo_misses = 5,
  nested_length_hits = 6,
  nested_length_misses = 7,
};

void count_layout_event(LayoutCounter counter);

LayoutCounters layout_counters();

}  // namespace nesting
}  // namespace plyfold::layout
