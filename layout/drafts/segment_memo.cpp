/*
 * Keeps clipping results under an exact list of numbers built from their inputs. A lookup leaves
 * its key in the memo and a store files its pieces under that key, so after a miss the store must
 * come before another lookup. The bypass switch is separate state of the thread: lookups do not
 * consult it, so code that creates a memo has to ask.
 */
#include "layout/drafts/segment_memo.hpp"

#include <utility>

#include "layout/nesting/counters.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

thread_local bool bypass_memo = false;

}  // namespace

std::size_t SegmentMemo::Hash::operator()(const std::vector<std::int64_t>& key) const noexcept {
  std::uint64_t h = 0xCBF29CE484222325ULL ^ key.size();
  for (const std::int64_t w : key) {
    h ^= static_cast<std::uint64_t>(w);
    h *= 0x100000001B3ULL;
    // In a product, high bits do not reach lower ones; the shift brings them down so that they
    // count in the next round.
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

std::optional<std::vector<geom::Shape>> SegmentMemo::find(Step step, std::uint8_t lay,
                                                          units::Length a, units::Length b,
                                                          const geom::PlanBox& box,
                                                          std::span<const geom::Shape> subject) {
  key_.clear();
  key_.insert(key_.end(), {static_cast<std::int64_t>(step), lay, a, b, box.min_x, box.min_y,
                           box.max_x, box.max_y, static_cast<std::int64_t>(subject.size())});
  for (const geom::Shape& shape : subject) {
    const auto contours = geom::shape_contours(shape);
    // The counts keep differently divided points apart: contours of 3 and 4 points cannot read
    // like contours of 4 and 3.
    key_.push_back(static_cast<std::int64_t>(contours.size()));
    for (const auto contour : contours) {
      key_.push_back(static_cast<std::int64_t>(contour.size()));
      for (const geom::PlanPoint p : contour) {
        key_.push_back(p.x);
        key_.push_back(p.y);
      }
    }
  }
  const auto found = table_.find(key_);
  if (found == table_.end()) {
    count_layout_event(LayoutCounter::segment_memo_misses);
    return std::nullopt;
  }
  count_layout_event(LayoutCounter::segment_memo_hits);
  return found->second;
}

void SegmentMemo::store(std::vector<geom::Shape> pieces) {
  table_.insert_or_assign(key_, std::move(pieces));
}

void set_segment_memo_bypass(bool bypass) { bypass_memo = bypass; }
bool segment_memo_bypassed() { return bypass_memo; }

}  // namespace drafts
}  // namespace plyfold::layout
