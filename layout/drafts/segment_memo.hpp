#pragma once
// Answers of the floor intersections of one room's draft, so that scoring
// both lays, cutting the strips and trying pattern origins never clip the
// same floor against the same rectangle twice. A key holds every input of
// the intersection exactly (which step asks, the lay, both positions, the
// box and the subject's points), so a stored answer is the one the step
// would work out again.
//
// One memo belongs to one draft on one thread; it is never shared.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "geom/box.hpp"
#include "geom/shape.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace drafts {

class SegmentMemo {
 public:
  enum class Step : std::uint8_t { band_floor = 0, fill_segment = 1 };

  // The stored pieces for these inputs, or none.
  std::optional<std::vector<geom::Shape>> find(Step step, std::uint8_t lay, units::Length a,
                                               units::Length b, const geom::PlanBox& box,
                                               std::span<const geom::Shape> subject);
  // Stores the pieces under the key of the last find.
  void store(std::vector<geom::Shape> pieces);

 private:
  struct Hash {
    std::size_t operator()(const std::vector<std::int64_t>& key) const noexcept;
  };
  std::vector<std::int64_t> key_;
  std::unordered_map<std::vector<std::int64_t>, std::vector<geom::Shape>, Hash> table_;
};

// For tests: with bypass on, the calling thread's drafts use no memo.
void set_segment_memo_bypass(bool bypass);
bool segment_memo_bypassed();

}  // namespace drafts
}  // namespace plyfold::layout
