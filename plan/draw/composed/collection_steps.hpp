#pragma once
// Small collecting and testing steps of the plan drawing: the segments a
// label keeps clear of, the spans of a line that boxes and segments cover
// and the pieces left between them, the search of a merged room's part
// line offset, the pieces of open-floor runs under a box, the ring and
// room tests, the bounds of a label over its spots, and the wall-label
// records of the drag handles.
//
// Every step is a pure function of its inputs, walks its sources in the
// order given and keeps input order in what it yields; none sorts except
// where it says which order it hands its list to. Box tests are closed
// (touching counts) unless a step says strictly. A point on a ring's edge
// is in the ring.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/draw_orders.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// The label box of one wall's length, as the drag-handle step lists it:
// the wall by (group, room, wall) in the plan, then the box's centre and
// half sizes. The labels the drawing placed are these entries.
using WallLabelEntry = PlacedWallLabel;

// A drag handle of the plan canvas: its box, its kind (2 for a wall
// label) and its section (group) index.
struct HandleRecord {
  geom::PlanBox box;
  std::uint8_t kind = 0;
  std::size_t section = 0;

  friend bool operator==(const HandleRecord&, const HandleRecord&) = default;
};

inline constexpr std::uint8_t handle_kind_wall_label = 2;

// What a line is clipped against: a box or a segment.
using ClearElement = std::variant<geom::PlanBox, Segment>;

// The segment of every line item whose class is not the paper-only class,
// in list order; then, room by room of every group and then of the
// further rooms, every edge of the room's outline, of each hole ring and
// of each closet outline and opening (edge k joins corner k to corner
// k + 1, the last to the first); then the edges of the further rings. A
// ring of one point gives one edge from it to itself; empty rings none.
// The room-tag search keeps its own list, which leaves hole rings out.
std::vector<Segment> clearance_segments(std::span<const PlanDrawItem> items,
                                        std::span<const PlanGroup> groups,
                                        std::span<const PlanRoom> further_rooms = {},
                                        std::span<const Ring> further_rings = {});

// The span of line a-b that one element covers, in positions along the
// line: the dot product of (point − a) with (b − a), exact in 128 bits
// (the differences saturate at ±(2^63 − 1)). A box covers the range of its
// four corners' positions when the line meets it; a segment covers the
// range of its two ends when it lies on the line (both ends collinear);
// anything else, and a line of no length, covers nothing.
std::optional<CoveredSpan> covered_span(geom::PlanPoint a, geom::PlanPoint b,
                                        const ClearElement& element);

// The covered span of every element that gives one, in element order
// (not sorted).
std::vector<CoveredSpan> covered_spans_on_line(geom::PlanPoint a, geom::PlanPoint b,
                                               std::span<const ClearElement> elements);

// The pieces of segment a-b that no element covers: the spans sorted by
// the covered-span order, the gaps between them kept from a toward b. A
// point at position t is a + (b − a) × t / |b − a|², truncated toward
// zero; an end of the line keeps its own point. A line of no length gives
// nothing; a line nothing covers comes back as one piece equal to it.
std::vector<Segment> clip_line_clear(Segment line, std::span<const ClearElement> elements);

// The way a part line is moved: each coordinate goes back by
// d × component / divisor (a divisor of 0 counts as 1).
struct MoveDirection {
  units::Length dx = 0;
  units::Length dy = 0;
  units::Length divisor = 1;
};

struct PartLineMove {
  units::Length d = 0;
  Segment first;
  Segment second;

  friend bool operator==(const PartLineMove&, const PartLineMove&) = default;
};

// The first offset d = k × step (k = 0, 1, 2, ...) at which both moved
// segments come back whole from the clipping (exactly one piece, equal to
// the moved segment). Once d passes the span, nothing, with gave_up set;
// gave_up is left alone when a move is found. A step of 0 or less tries
// only d = 0.
std::optional<PartLineMove> part_line_offset(units::Length step, units::Length span, Segment first,
                                             Segment second, MoveDirection move,
                                             std::span<const ClearElement> elements, bool& gave_up);

// The kept wall lines of merged rooms, drawn between the furniture and its
// labels. Which of a merged room's kept walls show, and how far a line
// moves off the items it would cross, is not settled yet, so nothing is
// appended: every plan draws as it would without this step. The offset
// search and the items' margin boxes above are what it will use.
void add_merge_part_lines(const Plan& plan, std::int64_t num, std::int64_t den, DrawList& list);

// The piece of an open-floor run that lies under a box: the overlap of the
// box with the run's bounding box, as its two corners (least, then
// greatest); nothing for an empty run or when the boxes do not meet.
std::optional<Segment> open_run_piece(const geom::PlanBox& box, const Ring& run);

// The piece of every open-floor run of every room of the groups, then of
// the further rooms, then of the trailing runs, that lies under the box,
// in that order; runs under none are skipped.
std::vector<Segment> open_run_pieces(const geom::PlanBox& box, std::span<const PlanGroup> groups,
                                     std::span<const PlanRoom> further_rooms = {},
                                     std::span<const Ring> trailing_runs = {});

// In or on any ring: the first ring when given, then the rings of the two
// lists; stops at the first hit.
bool point_in_any_ring(geom::PlanPoint point, const Ring* first, std::span<const Ring> rings,
                       std::span<const Ring> more_rings = {});

// Whether any point lies in or on the outline, a hole ring, a closet
// outline or a closet opening of any room of the plan; then, when given,
// whether the extra point lies so in any room of the extra groups.
bool points_in_any_room(const Plan& plan, std::span<const geom::PlanPoint> points,
                        std::optional<geom::PlanPoint> extra = std::nullopt,
                        std::span<const PlanGroup> extra_groups = {});

// The box holding the leading and trailing points as they are and every
// listed point grown by the half sizes (saturating), merged with the extra
// box; nothing when there is no point and no extra box.
std::optional<geom::PlanBox> grown_points_bounds(std::span<const geom::PlanPoint> leading,
                                                 std::span<const geom::PlanPoint> points,
                                                 units::Length half_width,
                                                 units::Length half_height,
                                                 std::span<const geom::PlanPoint> trailing = {},
                                                 std::optional<geom::PlanBox> extra = std::nullopt);

// The leading points, the two ends of every segment, then the trailing
// points.
std::vector<geom::PlanPoint> segment_end_points(std::span<const geom::PlanPoint> leading,
                                                std::span<const Segment> segments,
                                                std::span<const geom::PlanPoint> trailing = {});

// Whether the entry's section differs from the excluded one and is found
// in one of the sets.
bool handle_entry_wanted(const WallLabelEntry& entry, std::optional<std::size_t> excluded,
                         std::span<const std::vector<std::size_t>> sets);

// A wall-label handle (box centre ± half sizes, kind 2, the section) for
// every entry wanted, in entry order.
std::vector<HandleRecord> handle_boxes(std::span<const WallLabelEntry> entries,
                                       std::optional<std::size_t> excluded,
                                       std::span<const std::vector<std::size_t>> sets);

// An obstacle box and its own margin.
struct MarginBox {
  geom::PlanBox box;
  units::Length margin = 0;
};

// The index, from first to last (exclusive), of every entry whose label
// box strictly overlaps (touching is not enough) an obstacle box grown by
// its margin, sorted shortest wall first (equal lengths keep index order).
std::vector<std::size_t> walls_meeting_boxes(const Plan& plan,
                                             std::span<const WallLabelEntry> entries,
                                             std::size_t first, std::size_t last,
                                             std::span<const MarginBox> obstacles);

// For each index of the sorted list: (1, position) of the first label of
// the draw list that is a wall length with the entry's centre and half
// sizes, else (0, the list's length).
std::vector<std::pair<std::uint8_t, std::size_t>> label_items_for_walls(
    std::span<const PlanDrawItem> items, std::span<const WallLabelEntry> entries,
    std::span<const std::size_t> sorted);

// Small reshaping steps, each in input order.
template <typename Value>
std::vector<std::pair<geom::PlanBox, Value>> boxes_with_value(std::span<const geom::PlanBox> boxes,
                                                              const Value& value) {
  std::vector<std::pair<geom::PlanBox, Value>> out;
  out.reserve(boxes.size());
  for (const geom::PlanBox& box : boxes) out.emplace_back(box, value);
  return out;
}

template <typename Tag>
std::vector<geom::PlanPoint> points_of_tagged_points(
    std::span<const std::pair<Tag, geom::PlanPoint>> tagged) {
  std::vector<geom::PlanPoint> out;
  out.reserve(tagged.size());
  for (const auto& [tag, point] : tagged) out.push_back(point);
  return out;
}

void points_as_kind6(std::span<const geom::PlanPoint> points,
                     std::vector<std::pair<geom::PlanPoint, std::uint8_t>>& out);

}  // namespace composed
}  // namespace plyfold::plan::draw
