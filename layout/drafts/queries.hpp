#pragma once
// What the screens and pages read off a carpet layout: a room by its id,
// a room's lay and typed seam shift, the waste and square-yard texts, the
// size and steps of a cut, where a piece lies on the roll, the seam under
// the pointer, where a dragged seam, butt seam or stair split goes, even
// stair splits, a group's pattern origin and the notes for seams that run
// under furniture.
//
// Nothing here changes its arguments or fails: a question without an
// answer gives none. Lengths saturate, areas and distances are exact
// 128-bit integers. The seam pick allocates nothing, since the plan canvas
// asks it for every pointer move. Plain functions; any thread may call them
// on records it holds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/product.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::layout {
inline namespace drafts {

// A note on a seam that runs under furniture.
struct SeamNote {
  std::string room;  // the laid room's id
  std::string text;
  std::uint64_t seam_number = 0;  // the n of "seam S<n>"

  friend bool operator==(const SeamNote&, const SeamNote&) = default;
};

enum class SeamKind : std::uint8_t { butt = 0, strip = 1 };

// The seam under the pointer. A butt seam names its narrow strip and cut
// within the room; a strip seam only its room.
struct SeamPick {
  SeamKind kind = SeamKind::strip;
  std::size_t room = 0;  // into the list given
  std::uint64_t narrow_strip = 0;
  std::uint64_t cut = 0;

  friend bool operator==(const SeamPick&, const SeamPick&) = default;
};

// The first room with that id, byte for byte, borrowed from the layout;
// null when none has it.
const LaidRoom* laid_room_by_id(const CarpetLayout& layout, std::string_view id);

struct LayAndShift {
  std::uint8_t lay = lay_unset;
  Length shift = 0;

  friend bool operator==(const LayAndShift&, const LayAndShift&) = default;
};

// A room entry's typed seam shift: kept only when it reads as a signed
// length of whole inches, else 0.
Length typed_seam_shift(const job::RoomLayout& entry);

// The lay byte and typed shift of the room's layout entry; (2, 0) without
// a layout or an entry.
LayAndShift room_lay_and_shift(const std::optional<job::Layout>& layout, std::string_view id);

// "Waste 12.5%": the roll area the pieces leave over, in tenths of a
// percent, halves away from zero; negative when the pieces cover more than
// the roll. None when the roll area is 0 or less or the percent is past
// 64 bits.
std::optional<std::string> waste_text(const CarpetLayout& layout);
// The same waste as a signed number of tenths of a percent.
std::optional<std::int64_t> waste_tenths(const CarpetLayout& layout);

// Hundredths of a square yard of roll width times length, halves up, held
// at the 64-bit ends.
std::int64_t area_sy_hundredths(const CarpetLayout& layout);
// "13.33 SY".
std::string sy_hundredths_text(std::int64_t hundredths);
std::string area_sy_text(const CarpetLayout& layout);
// The sum of each roll's own rounded hundredths; `whole` is not read.
std::string job_area_sy_text(const JobCarpetLayout& job);

// "11'9 x 10'3": width, then cut length, to the whole inch.
std::string cut_size_text(const LaidPiece& piece);
// "1 step", "3 steps", "3 steps + top riser"; none for a piece cut from a
// strip.
std::optional<std::string> cut_steps_text(const LaidPiece& piece);
// Width, then cut length, as cut_size_text.
std::string strip_size_text(const NarrowStrip& strip);
// Feet and whole inches.
std::string layout_inches_text(Length n);
std::string roll_cut_length_text(const RollCut& cut);

// Where the cut's piece i starts along the roll; a missing offset counts 0.
Length piece_position_in_cut(const RollCut& cut, std::size_t i);

// The cut a piece lies in, borrowed from the layout.
struct PieceCut {
  const RollCut* cut = nullptr;  // never null in an answer
  std::size_t cut_index = 0;     // into the layout's cuts
  std::size_t slot = 0;          // the piece's entry in the cut's lists
  std::uint8_t nested = 0;       // 0 when the nested list is short

  friend bool operator==(const PieceCut&, const PieceCut&) = default;
};
// The first cut whose pieces hold the (room, piece) pair; none when no cut
// does.
std::optional<PieceCut> roll_cut_of_piece(const CarpetLayout& layout,
                                          std::pair<std::uint64_t, std::uint64_t> piece);

// The first butt seam of any room within `distance` of the point, else the
// first strip seam of a room that is no flight; none when no seam is that
// near. Exact: a distance too large to tell in 128 bits is not near.
std::optional<SeamPick> seam_at_point(std::span<const LaidRoom> rooms, PlanPoint point,
                                      Length distance);

// How far the room's first seam lies across the lay from its floor's edge,
// to the whole inch, in [0, usable width).
Length room_seam_shift(const LaidRoom& room, const LayoutRules& rules);

// The shift to store after dragging the seams: the drag to the whole inch
// plus the room's shift, less whole usable widths; the remainder keeps the
// sum's sign.
Length wrapped_seam_shift(const LaidRoom& room, Length drag, const LayoutRules& rules);

// The strip's cuts with cut `index` moved by the distance to the whole
// inch, kept six inches from its neighbours and the strip's ends; the cuts
// as they were when there is no such room. None past the end of the cuts.
std::optional<std::vector<Length>> move_butt_seam(const NarrowStrip& strip, std::size_t index,
                                                  Length distance);

// The flight's splits with split `index` moved by `steps`, kept between
// its neighbours and within the flight. None past the end of the splits or
// when the split would pass 32 bits.
std::optional<std::vector<std::uint32_t>> move_stair_split(const StairLayout& stairs,
                                                           std::size_t index, std::int64_t steps);

// The splits that cut n steps into k pieces of near-equal steps: the
// ceiling of i·n / k for i from 1 to k - 1, with k held within [1, n].
std::vector<std::uint32_t> even_stair_splits(std::uint32_t n, std::uint64_t pieces);

// The point a group's pattern is measured from: for an unplaced section
// group, the start of the first group (in plan order) with the same two
// name texts whose start is not hidden, its own start when none; for any
// other group the plan's centre. None past the end of the groups.
std::optional<PlanPoint> group_pattern_origin(const plan::Plan& plan, std::size_t group);

// One note for every seam and furniture item it runs under, for the rooms
// laid from a plan room. Seams are numbered over every such room, strip
// seams before butt seams, noted or not.
std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan, const CarpetLayout& layout);
// The same over laid rooms alone, as the review list is given them.
std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan,
                                            std::span<const LaidRoom> rooms);

}  // namespace drafts
}  // namespace plyfold::layout
