/*
 * Builds a key from the arrangement, hashes it and looks it up in the calling thread's table; a
 * miss runs nest_pieces_length and stores the answer. find_nested_length and keep_nested_length
 * reach the same table with a key the caller supplies, so they share answers only with keys laid
 * out as nested_length_key lays them out. A count of stored words runs beside the table, and
 * nested_roll_length empties the table when a new key would take that count past the limit.
 */
#include "layout/nesting/length_memo.hpp"

#include <utility>

#include "base/arith.hpp"
#include "geom/shape.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/driver.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
inline namespace nesting {

namespace {

struct ThreadLengthMemo {
  HashedKey scratch;
  HashedKeyMap<Length> table;
  std::size_t words = 0;  // of the stored keys
  bool bypass = false;
};

// About 64 MB of key words a thread: one arrangement's key runs to
// thousands of words on a large job.
constexpr std::size_t length_memo_words = std::size_t{1} << 23;

ThreadLengthMemo& thread_length_memo() {
  thread_local ThreadLengthMemo memo;
  return memo;
}

std::uint64_t word(std::int64_t v) { return static_cast<std::uint64_t>(v); }

}  // namespace

void nested_length_key(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                       bool stairs_option, MemoKey& key) {
  constexpr std::uint64_t no_shape = 255;
  constexpr std::uint64_t shape_end = 254;
  const RollValues v = roll_values(rules);
  const job::ResolvedSettings& s = rules.settings;
  key.clear();
  key.insert(key.end(),
             {word(v.usable), word(v.gap_across), word(rules.length_repeat),
              rules.half_drop ? 1U : 0U, try_core ? 1U : 0U, stairs_option ? 1U : 0U,
              word(s.min_piece), word(s.cut_step), word(v.gap_along), s.flight_share ? 1U : 0U});
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const LaidRoom& room = rooms[r];
    for (const LaidPiece& piece : room.pieces) {
      // Pieces narrower than min_piece are keyed too, although the packing drops them, so
      // arrangements that differ only in those get separate entries.
      key.insert(key.end(),
                 {r, room.lay == lay_along_x ? 1U : 0U, room.lay_reason == reason_flight ? 1U : 0U,
                  word(piece.cut_length), word(piece.pattern_offset), word(piece.width)});
      if (!piece.shape) {
        key.push_back(no_shape);
        continue;
      }
      for (const auto contour : geom::shape_contours(*piece.shape)) {
        key.push_back(contour.size());
        for (const PlanPoint p : contour) {
          key.push_back(word(p.x));
          key.push_back(word(p.y));
        }
      }
      key.push_back(shape_end);
    }
  }
}

Length nested_roll_length(std::span<const LaidRoom> rooms, const LayoutRules& rules, bool try_core,
                          bool stairs_option) {
  ThreadLengthMemo& memo = thread_length_memo();
  if (!memo.bypass) {
    nested_length_key(rooms, rules, try_core, stairs_option, memo.scratch.words);
    // Must follow every rebuild of the words: the table picks the bucket and compares by the kept
    // hash, so an old one would miss a stored key.
    rehash_key(memo.scratch);
    if (const auto found = memo.table.find(memo.scratch); found != memo.table.end()) {
      count_layout_event(LayoutCounter::nested_length_hits);
      return found->second;
    }
    count_layout_event(LayoutCounter::nested_length_misses);
  }
  const Length sum = nest_pieces_length(rooms, rules, try_core, stairs_option);
  // The nesting never measures through this table, so the scratch key is
  // still this arrangement's.
  if (!memo.bypass) {
    // Bounded like the free-position memo: emptying costs measurements
    // again, never a result.
    if (memo.words + memo.scratch.words.size() > length_memo_words) clear_layout_memo();
    // Only a new entry adds to the count, as a replaced one keeps its stored key. The clearing
    // above leaves the scratch key alone, so it can still be stored here.
    if (memo.table.insert_or_assign(memo.scratch, sum).second) {
      memo.words += memo.scratch.words.size();
    }
  }
  return sum;
}

std::optional<Length> find_nested_length(const MemoKey& key) {
  const ThreadLengthMemo& memo = thread_length_memo();
  // hashed_key takes its words by value, so this lookup copies the key, unlike the one in
  // nested_roll_length.
  const auto found = memo.table.find(hashed_key(key));
  if (found == memo.table.end()) return std::nullopt;
  return found->second;
}

bool keep_nested_length(MemoKey key, Length length) {
  ThreadLengthMemo& memo = thread_length_memo();
  // Read now because the key is moved away on the next line.
  const std::size_t words = key.size();
  auto [at, added] = memo.table.try_emplace(hashed_key(std::move(key)), length);
  if (added) memo.words += words;
  // try_emplace leaves an existing entry as it was, so the new length has to be written
  // separately.
  if (!added) at->second = length;
  return !added;
}

void clear_layout_memo() {
  ThreadLengthMemo& memo = thread_length_memo();
  memo.table.clear();
  // Must fall with the table, or later stores would find the limit passed and empty it again and
  // again.
  memo.words = 0;
}

void set_layout_memo_bypass(bool bypass) { thread_length_memo().bypass = bypass; }

}  // namespace nesting
}  // namespace plyfold::layout
