// The calling thread's table of free-position answers. A key is every word
// that decides an answer: the roll values, the cut's length, the piece's
// size and the cut's placed geometry, so any cut, piece and layout of the
// thread may share it. Entries never go stale; emptying only bounds the
// memory.
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "layout/nesting/counters.hpp"
#include "layout/nesting/memo_key.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
inline namespace nesting {

namespace {

struct ThreadNestMemo {
  HashedKey scratch;
  HashedKeyMap<std::optional<PlanPoint>> table;
  std::size_t words = 0;       // of the stored keys
  bool scratch_taken = false;  // between a miss and its store
  bool bypass = false;
};

// About 32 MB of key words a thread.
constexpr std::size_t nest_memo_words = std::size_t{1} << 22;

ThreadNestMemo& thread_nest_memo() {
  thread_local ThreadNestMemo memo;
  return memo;
}

}  // namespace

MemoAnswer nest_memo_get(const NestCut& cut, const NestPiece& piece, Length usable,
                         Length gap_across, Length gap_along, Length repeat) {
  ThreadNestMemo& memo = thread_nest_memo();
  if (memo.bypass) return {};
  assert(!memo.scratch_taken && "a free-position lookup while the scratch key is in use");
  const std::array<std::uint64_t, 7> head = {
      static_cast<std::uint64_t>(usable),      static_cast<std::uint64_t>(gap_across),
      static_cast<std::uint64_t>(gap_along),   static_cast<std::uint64_t>(repeat),
      static_cast<std::uint64_t>(cut.length),  static_cast<std::uint64_t>(piece.width),
      static_cast<std::uint64_t>(piece.length)};
  // The cut keeps its signature's hash, so a lookup hashes only the head.
  std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ (head.size() + cut.signature.size());
  for (const std::uint64_t w : head) h = mix_memo_word(h, w);
  h = mix_memo_word(h, cut.signature_hash);
  const SplitKey key{static_cast<std::size_t>(h ^ (h >> 33)), head, cut.signature};
  const auto found = memo.table.find(key);
  if (found != memo.table.end()) {
    count_layout_event(LayoutCounter::nest_memo_hits);
    return {true, found->second};
  }
  count_layout_event(LayoutCounter::nest_memo_misses);
  memo.scratch.hash = key.hash;
  memo.scratch.words.assign(head.begin(), head.end());
  memo.scratch.words.insert(memo.scratch.words.end(), cut.signature.begin(), cut.signature.end());
  memo.scratch_taken = true;
  return {};
}

void nest_memo_put(std::optional<PlanPoint> position) {
  ThreadNestMemo& memo = thread_nest_memo();
  if (memo.bypass) return;
  memo.scratch_taken = false;
  // A long search on one thread would otherwise keep every answer it ever
  // found; starting afresh costs a few searches again, never a result.
  if (memo.words + memo.scratch.words.size() > nest_memo_words) {
    memo.table.clear();
    memo.words = 0;
  }
  if (memo.table.insert_or_assign(memo.scratch, position).second) {
    memo.words += memo.scratch.words.size();
  }
}

void clear_nest_memo() {
  ThreadNestMemo& memo = thread_nest_memo();
  memo.table.clear();
  memo.words = 0;
  memo.scratch.words.clear();
  memo.scratch_taken = false;
}

void set_nest_memo_bypass(bool bypass) { thread_nest_memo().bypass = bypass; }

}  // namespace nesting
}  // namespace plyfold::layout
