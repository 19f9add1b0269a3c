// The calling thread's table of free-position answers. A key is every word
// that decides an answer: the roll values, the cut's length, the piece's
// size and the cut's placed geometry, so any cut, piece and layout of the
// thread may share it. Entries never go stale; emptying only bounds the
// memory.
#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "layout/counters.hpp"
#include "layout/memo_key.hpp"
#include "layout/nest.hpp"

namespace plyfold::layout {

namespace {

using Key = MemoKey;

struct ThreadMemo {
  Key scratch;
  std::unordered_map<Key, std::optional<PlanPoint>, MemoKeyHash> table;
  bool scratch_taken = false;  // between a miss and its store
  bool bypass = false;
};

ThreadMemo& thread_memo() {
  thread_local ThreadMemo memo;
  return memo;
}

}  // namespace

MemoAnswer nest_memo_get(const NestCut& cut, const NestPiece& piece, Length usable,
                         Length gap_across, Length gap_along, Length repeat) {
  ThreadMemo& memo = thread_memo();
  if (memo.bypass) return {};
  assert(!memo.scratch_taken && "a free-position lookup while the scratch key is in use");
  Key& key = memo.scratch;
  key.clear();
  for (const Length w :
       {usable, gap_across, gap_along, repeat, cut.length, piece.width, piece.length}) {
    key.push_back(static_cast<std::uint64_t>(w));
  }
  key.insert(key.end(), cut.signature.begin(), cut.signature.end());
  const auto found = memo.table.find(key);
  if (found != memo.table.end()) {
    count_layout_event(LayoutCounter::nest_memo_hits);
    return {true, found->second};
  }
  count_layout_event(LayoutCounter::nest_memo_misses);
  memo.scratch_taken = true;
  return {};
}

void nest_memo_put(std::optional<PlanPoint> position) {
  ThreadMemo& memo = thread_memo();
  if (memo.bypass) return;
  memo.scratch_taken = false;
  memo.table.insert_or_assign(memo.scratch, position);
}

void clear_nest_memo() {
  ThreadMemo& memo = thread_memo();
  memo.table.clear();
  memo.scratch.clear();
  memo.scratch_taken = false;
}

void set_nest_memo_bypass(bool bypass) { thread_memo().bypass = bypass; }

}  // namespace plyfold::layout
