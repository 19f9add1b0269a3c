#pragma once
// The number a room's two lays are compared by: the room's strips at shift
// 0, their cut lengths under the room's pattern (from the origin that needs
// the least carpet, when the anchor asks for it), and the roll those strips
// take packed side by side across the roll.
//
// A plain function of its inputs; any thread.
#include <cstdint>
#include <span>
#include <vector>

#include "layout/drafts/cut_shapes.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// The roll the lanes take, then the number of strips; compared in that
// order.
struct LayScore {
  std::int64_t total = 0;
  std::int64_t strips = 0;

  friend bool operator==(const LayScore&, const LayScore&) = default;
};

// The best of the strips' pattern origins: the one of least summed cut
// length over the strips at least min_piece wide, trying each strip's start
// once per remainder of the repeat; ties keep the earlier, the given origin
// first. `tried` lists the origins tried, in order.
struct OriginChoice {
  Length origin = 0;
  std::vector<Length> tried;
};
OriginChoice best_strip_origin(std::span<const Shape> strips, std::span<const Length> offsets,
                               const LayoutRules& rules, std::uint8_t lay, Length origin);

LayScore score_lay(std::span<const Shape> shapes, const LayoutRules& rules,
                   const PatternAnchor& anchor, std::uint8_t lay, SegmentMemo* memo = nullptr);

}  // namespace drafts
}  // namespace plyfold::layout
