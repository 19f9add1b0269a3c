/*
 * Answers questions about a finished carpet layout without changing it: it looks up rooms and
 * pieces, turns areas and lengths into display text, and works out where a dragged seam or stair
 * split ends up. Lengths count sixteenths of an inch, so 16 is the whole-inch step and areas are
 * in square sixteenths. Each area figure is computed once as a rounded integer, in tenths of a
 * percent or hundredths of a square yard, and the text functions only format that integer. The two
 * move functions return an edited copy of the cuts or splits, leaving it to the caller to store
 * it.
 */
#include "layout/drafts/queries.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "job/derived/room_product.hpp"
#include "layout/nesting/nest.hpp"
#include "plan/model/geometry.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::i128;

namespace {

constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();

// The roll's area, square sixteenths, held at the largest 64-bit value.
i128 roll_area(const CarpetLayout& layout) {
  // Widened before multiplying, since two 64-bit lengths can overflow 64 bits. Only the top is
  // held; waste_tenths turns away zero and negative areas itself.
  const i128 area = static_cast<i128>(layout.rules.roll) * layout.length;
  return area > i64_max ? i64_max : area;
}

std::int64_t clamp_to_i64(i128 v) {
  if (v > i64_max) return i64_max;
  if (v < i64_min) return i64_min;
  return static_cast<std::int64_t>(v);
}

}  // namespace

const LaidRoom* laid_room_by_id(const CarpetLayout& layout, std::string_view id) {
  for (const LaidRoom& room : layout.rooms) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

Length typed_seam_shift(const job::RoomLayout& entry) {
  if (!entry.shift) return 0;
  const auto read = units::parse_signed_length(*entry.shift);
  // Sixteen sixteenths make an inch, so 32 and -32 are kept while 40, two and a half inches, gives
  // 0.
  return read && *read % 16 == 0 ? *read : 0;
}

LayAndShift room_lay_and_shift(const std::optional<job::Layout>& layout, std::string_view id) {
  if (!layout) return {};
  const job::RoomLayout* entry = job::find_room_layout(layout->rooms, id);
  if (entry == nullptr) return {};
  return {lay_byte(entry->lay), typed_seam_shift(*entry)};
}

std::optional<std::int64_t> waste_tenths(const CarpetLayout& layout) {
  const i128 roll = roll_area(layout);
  if (roll <= 0) return std::nullopt;
  // Both areas fit 64 bits, so their difference times 1000 fits 128.
  const i128 numerator = (roll - laid_area(layout)) * 1000;
  i128 q = numerator / roll;
  const i128 r = numerator % roll;
  // Division truncates toward zero, so a remainder of at least half the roll area moves the
  // quotient one further from zero, in the numerator's direction. A roll area of 1000 with 875
  // laid gives 125000 / 1000 = 125 tenths and no remainder.
  if (2 * base::magnitude128(r) >= static_cast<base::u128>(roll)) q += numerator < 0 ? -1 : 1;
  if (q > i64_max || q < i64_min) return std::nullopt;
  return static_cast<std::int64_t>(q);
}

std::optional<std::string> waste_text(const CarpetLayout& layout) {
  const std::optional<std::int64_t> q = waste_tenths(layout);
  if (!q) return std::nullopt;
  const std::uint64_t tenths = base::magnitude(*q);
  std::string out = "Waste ";
  // The sign is written on its own because -3 tenths has a whole part of 0, which would lose it;
  // the result is "Waste -0.3%".
  if (*q < 0) out += '-';
  out += std::to_string(tenths / 10);
  out += '.';
  out += std::to_string(tenths % 10);
  out += '%';
  return out;
}

std::int64_t area_sy_hundredths(const CarpetLayout& layout) {
  // A yard is 576 sixteenths, and 576 squared is 331,776.
  constexpr i128 square_yard = 331'776;
  constexpr i128 half_yard = 165'888;
  const i128 area = static_cast<i128>(layout.rules.roll) * layout.length;
  const auto scaled = base::checked_mul128(area, 100);
  // Past 128 bits the hundredths are far past 64 bits too.
  if (!scaled) return area < 0 ? i64_min : i64_max;
  // Adding half a yard and then flooring rounds halves up for negative areas too. A roll 2304 wide
  // and 1920 long has area 4,423,680, which gives 1333 hundredths, or "13.33 SY".
  const auto lifted = base::checked_add128(*scaled, half_yard);
  // The added half is positive, so this sum can only overflow upward.
  if (!lifted) return i64_max;
  return clamp_to_i64(base::div_floor(*lifted, square_yard));
}

std::string sy_hundredths_text(std::int64_t hundredths) {
  const std::uint64_t h = base::magnitude(hundredths);
  std::string out = hundredths < 0 ? "-" : "";
  out += std::to_string(h / 100);
  out += '.';
  const std::uint64_t cents = h % 100;
  // Without the padding 1305 hundredths would read "13.5" instead of "13.05".
  if (cents < 10) out += '0';
  out += std::to_string(cents);
  out += " SY";
  return out;
}

std::string area_sy_text(const CarpetLayout& layout) {
  return sy_hundredths_text(area_sy_hundredths(layout));
}

std::string job_area_sy_text(const JobCarpetLayout& job) {
  std::int64_t sum = 0;
  for (const RollLayout& roll : job.rolls) {
    // Adding the rounded figures keeps the total equal to the sum of the per-roll texts, short of
    // saturation.
    sum = base::saturating_add(sum, area_sy_hundredths(roll.layout));
  }
  return sy_hundredths_text(sum);
}

std::string cut_size_text(const LaidPiece& piece) {
  return units::length_text_whole_inches(piece.width) + " x " +
         units::length_text_whole_inches(piece.cut_length);
}

std::optional<std::string> cut_steps_text(const LaidPiece& piece) {
  if (!piece.steps) return std::nullopt;
  std::string out = piece.steps->steps == 1 ? std::string("1 step")
                                            : std::to_string(piece.steps->steps) + " steps";
  if (piece.steps->top_riser) out += " + top riser";
  return out;
}

std::string strip_size_text(const NarrowStrip& strip) {
  return units::length_text_whole_inches(strip.width) + " x " +
         units::length_text_whole_inches(strip.cut_length);
}

std::string layout_inches_text(Length n) { return units::length_text_whole_inches(n); }

std::string roll_cut_length_text(const RollCut& cut) { return layout_inches_text(cut.length); }

Length piece_position_in_cut(const RollCut& cut, std::size_t i) {
  const Length along = i < cut.along.size() ? cut.along[i] : 0;
  return base::saturating_add(cut.start, along);
}

std::optional<PieceCut> roll_cut_of_piece(const CarpetLayout& layout,
                                          std::pair<std::uint64_t, std::uint64_t> piece) {
  for (std::size_t c = 0; c < layout.cuts.size(); ++c) {
    const RollCut& cut = layout.cuts[c];
    const auto at = std::find(cut.pieces.begin(), cut.pieces.end(), piece);
    if (at == cut.pieces.end()) continue;
    const auto slot = static_cast<std::size_t>(at - cut.pieces.begin());
    const std::uint8_t nested = slot < cut.nested.size() ? cut.nested[slot] : 0;
    return PieceCut{&cut, c, slot, nested};
  }
  return std::nullopt;
}

std::optional<std::vector<Length>> move_butt_seam(const NarrowStrip& strip, std::size_t index,
                                                  Length distance) {
  // Cuts stay six inches from each other and from the strip's ends.
  constexpr Length least_gap = 96;
  if (index >= strip.cuts.size()) return std::nullopt;
  std::vector<Length> cuts = strip.cuts;
  // The lower bound rounds up and the upper one down, so whole-inch bounds still respect the gap.
  // With neighbours at 100 and 500 they are 208 and 400; a cut at 300 dragged by 150 rounds to 448
  // and is held at 400.
  const Length low =
      index == 0 ? least_gap : ceil16(base::saturating_add(cuts[index - 1], least_gap));
  const Length next = index + 1 < cuts.size() ? cuts[index + 1] : strip.length;
  const Length high = floor16(base::saturating_sub(next, least_gap));
  // No whole-inch spot leaves both gaps, so the cuts come back unmoved; std::clamp also needs
  // ordered bounds.
  if (high < low) return cuts;
  const Length moved = plan::round_to_inch(base::saturating_add(cuts[index], distance));
  cuts[index] = std::clamp(moved, low, high);
  return cuts;
}

std::optional<std::vector<std::uint32_t>> move_stair_split(const StairLayout& stairs,
                                                           std::size_t index, std::int64_t steps) {
  if (index >= stairs.splits.size()) return std::nullopt;
  // Split values and the step count are 32-bit, so these never overflow.
  const std::int64_t low = index == 0 ? 1 : std::int64_t{stairs.splits[index - 1]} + 1;
  std::int64_t high = index + 1 < stairs.splits.size() ? std::int64_t{stairs.splits[index + 1]} - 1
                                                       : std::int64_t{stairs.step_count} - 1;
  // With no room between the neighbours the range collapses to low, which keeps the bounds valid
  // for std::clamp.
  if (high < low) high = low;
  const std::int64_t moved =
      std::clamp(base::saturating_add(std::int64_t{stairs.splits[index]}, steps), low, high);
  // Reached when the previous split is already the largest 32-bit value, which puts low one past
  // it.
  if (moved < 0 || moved > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> splits = stairs.splits;
  splits[index] = static_cast<std::uint32_t>(moved);
  return splits;
}

std::vector<std::uint32_t> even_stair_splits(std::uint32_t n, std::uint64_t pieces) {
  // A count past 32 bits is taken as one piece, giving no splits; other counts are held to the
  // number of steps, and zero steps or zero pieces also give one piece.
  std::uint64_t k = pieces > std::numeric_limits<std::uint32_t>::max() ? 1 : pieces;
  k = std::min<std::uint64_t>(k, std::max<std::uint64_t>(n, 1));
  if (k == 0) k = 1;
  std::vector<std::uint32_t> splits;
  splits.reserve(k - 1);
  // i < 2^32 and n < 2^32, so i·n fits 64 bits.
  for (std::uint64_t i = 1; i < k; ++i) {
    // Adding k - 1 before dividing takes the ceiling. Thirteen steps in three pieces give 15 / 3 =
    // 5 and 28 / 3 = 9, so the runs are 5, 4 and 4 steps. As k is at most n, the splits strictly
    // increase.
    splits.push_back(static_cast<std::uint32_t>((i * n + k - 1) / k));
  }
  return splits;
}

}  // namespace drafts
}  // namespace plyfold::layout
