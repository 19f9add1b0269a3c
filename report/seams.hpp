#pragma once
// The seams drawing: over a plan drawn at a known scale, a label on every
// piece of laid carpet (its name, its cut size and the figure of the roll
// cut it comes from, shrinking through fixed candidate lists until one
// fits inside the piece), a lay arrow on each room's largest piece, moved
// labels with leaders for the pieces whose label did not fit, and the
// labels that found no place. It paints nothing: it gives text items in
// plan units and plain lines for its caller (the seam plan page, and the
// plan canvas's Seams view) to paint after the plan.
//
// Written once over a text measurer (the painter's), so paper and screen
// run the same steps. Pure: nothing is kept between calls; every
// coordinate sum saturates. Threads: the caller's.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/shape.hpp"
#include "layout/nesting/records.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::report {

// The layout as the seams drawing reads it, filled once by
// `seam_inputs_from_layout`. A room is present when it names a plan room.
struct SeamCutView {
  std::string name;  // "3.1"
  std::optional<geom::Shape> shape;
  std::optional<geom::PlanPoint> spot;  // where its label goes
  units::Length length = 0;             // along the lay
  units::Length width = 0;
  std::string size_text;  // "11'9 x 10'3"
  bool operator==(const SeamCutView&) const = default;
};

struct SeamFillView {
  units::Length start = 0;
  units::Length end = 0;
  bool operator==(const SeamFillView&) const = default;
};

struct SeamRoomView {
  bool present = false;
  std::size_t group = 0;
  std::size_t room = 0;
  std::string name;
  std::uint8_t lay = layout::lay_along_x;
  std::vector<SeamCutView> cuts;
  std::vector<SeamFillView> fills;
  // A flight's step lines, where one of its parts meets the next, are left
  // out: the parts are tacked down there, never seamed, so no seam is
  // drawn, measured or counted on them.
  std::vector<layout::SeamLine> seams;
  std::vector<layout::ButtSeam> butt_seams;
  bool operator==(const SeamRoomView&) const = default;
};

struct SeamInputs {
  std::vector<SeamRoomView> rooms;
  std::vector<layout::RollCut> roll_cuts;
  bool operator==(const SeamInputs&) const = default;
};

SeamInputs seam_inputs_from_layout(const layout::CarpetLayout& layout);

// Every seam of the present rooms, each with its two ends as a box's
// corners, in room order (seams, then butt seams): what furniture words
// keep clear of.
std::vector<plan::draw::CornerBox> seam_corner_boxes(const SeamInputs& layout);

// The roll cut listing (room, piece) and its member's kind byte (0 when
// the cut gives none); none when no cut lists the pair.
struct SeamEnd {
  std::size_t roll_cut = 0;
  std::uint8_t kind = 0;
  bool operator==(const SeamEnd&) const = default;
};
std::optional<SeamEnd> seam_end_lookup(std::span<const layout::RollCut> cuts, std::size_t room,
                                       std::size_t piece);
// The roll cut's length in whole inches ("12'6").
std::string seam_offset_text(const layout::RollCut& cut);

// The size table's first two rules: sizes of the size line, the from-cut
// line and the seam distances; sizes of the name line.
struct SeamSizeTable {
  plan::draw::SizeRule size;
  plan::draw::SizeRule name;
};
inline constexpr SeamSizeTable paper_seam_sizes{{72, 1067, 1333}, {92, 1067, 1600}};
inline constexpr SeamSizeTable screen_seam_sizes{{72, 900, 1600}, {92, 1100, 2000}};

// What measures a label line by its style kind: the paper painter's type
// styles on paper, the theme's on screen.
using TextMeasurer = plan::draw::PlanPainter;

struct SeamDrawParams {
  const TextMeasurer& measurer;
  std::int64_t num = 1;
  std::int64_t den = 1;
  SeamSizeTable sizes = paper_seam_sizes;
};

struct SeamLabelOptions {
  bool show_figures = false;
  std::int64_t figure_size = 2100;  // hundredths
  std::int64_t figure_min_size = 1300;
};

struct LabelLine {
  std::string text;
  plan::draw::TextStyle style;
  bool operator==(const LabelLine&) const = default;
};
using LabelCandidate = std::vector<LabelLine>;

struct SeamSegment {
  geom::PlanPoint a;
  geom::PlanPoint b;
  bool operator==(const SeamSegment&) const = default;
};

struct PieceLabel {
  std::string cut_name;
  std::vector<std::string> lines;
  geom::Shape shape;
  std::size_t room = 0;
  std::size_t cut = 0;
  geom::PlanBox box;
  bool moved = false;
  bool operator==(const PieceLabel&) const = default;
};

struct SeamDrawing {
  plan::draw::DrawList items;  // label lines (class 9), dimension texts (class 8)
  std::vector<SeamSegment> lay_arrows;
  std::vector<SeamSegment> leaders;
  std::vector<SeamSegment> dimension_lines;
  std::vector<PieceLabel> labels;
  std::vector<std::string> unplaced;
  bool operator==(const SeamDrawing&) const = default;
};

inline constexpr std::uint8_t label_line_class = 9;
inline constexpr std::uint8_t dimension_text_class = 8;

// The figure sizes: size x 100, 90, 80, 72, 66, 62 percent (truncating),
// each at least `min`, runs of equal values kept once.
std::vector<std::int64_t> label_size_steps(std::int64_t size, std::int64_t min);

// The candidate lists, in the order they are tried.
std::vector<LabelCandidate> figure_label_choices(
    const SeamDrawParams& params, const SeamLabelOptions& options, const std::string& figure,
    const std::string& label_name, const std::string& cut_name, const std::string& size_text);
std::vector<LabelCandidate> from_cut_label_choices(const SeamDrawParams& params,
                                                   const std::string& label_name,
                                                   const std::string& cut_name,
                                                   const std::string& size_text,
                                                   const std::string& from_cut);
std::vector<LabelCandidate> plain_label_choices(const SeamDrawParams& params,
                                                const std::string& label_name,
                                                const std::string& cut_name,
                                                const std::string& size_text);

// The walls of a closed outline, corner i to corner (i + 1) mod n for every
// corner (plan::ring_edge_pairs); none for an empty ring.
std::vector<SeamSegment> ring_walls(std::span<const geom::PlanPoint> ring);

// Every wall line of the plan: each room's outline and its closets,
// closet openings and holes, every ring closed.
std::vector<SeamSegment> collect_plan_walls(const plan::Plan& plan);

// Each line measured in its style, both sides turned into plan units and
// halved (plan::draw::scale_plan_point), in line order.
std::vector<plan::draw::HalfSize> seam_label_half_sizes(const SeamDrawParams& params,
                                                        std::span<const LabelLine> lines);

// The lines as text items (class 9) in one column centred on x: each
// line's centre is the running top plus its half height, and the top then
// moves down by its full height, starting at `top` (every sum saturates).
// `halves` holds one entry per line (seam_label_half_sizes); lines past
// its end are left out.
std::vector<plan::draw::LabelItem> seam_notes_column(std::span<const LabelLine> lines,
                                                     std::span<const plan::draw::HalfSize> halves,
                                                     units::Length x, units::Length top);

// True when the box is not empty and lies wholly in the shape (areas
// compared exactly); `shape_overlaps_box` when their common part has area.
bool box_inside_shape(const geom::PlanBox& box, const geom::Shape& shape);
bool shape_overlaps_box(const geom::Shape& shape, const geom::PlanBox& box);

// The union of the label items' boxes; none for no items.
std::optional<geom::PlanBox> items_bounds(std::span<const plan::draw::LabelItem> items);
geom::PlanBox box_from_corners(geom::PlanPoint a, geom::PlanPoint b);

// Whether the segment has an end inside or on the box, or meets one of its
// sides (touching counts).
bool segment_touches_box(const SeamSegment& segment, const geom::PlanBox& box);

// A placed candidate: its stacked lines and their box.
struct PlacedLabel {
  std::vector<plan::draw::LabelItem> items;
  geom::PlanBox box;
  std::size_t candidate = 0;
  std::int64_t last_line_height = 0;  // painter units
};

// The first candidate whose lines, stacked and centred on the anchor, lie
// inside the shape, clear of every wall and over none of the `taken` boxes
// (touching is fine). When every candidate that fits the piece is kept off
// the anchor only by a taken box (a room's name printed where the piece's
// label would go), the candidates are tried again in order, each stepped
// away from the anchor ring by ring in eight directions, so the label
// stays on its piece instead of being printed over the other text. None
// when no candidate finds a place.
std::optional<PlacedLabel> place_piece_label(const SeamDrawParams& params, const geom::Shape& shape,
                                             std::span<const SeamSegment> walls,
                                             geom::PlanPoint anchor,
                                             std::span<const LabelCandidate> candidates,
                                             std::span<const geom::PlanBox> taken = {});

// The arrow along the lay under the label box (over it when that does not
// fit), inside the shape and over none of the `taken` boxes; none when
// neither fits.
std::optional<SeamSegment> lay_arrow(const SeamDrawParams& params, const geom::Shape& shape,
                                     const geom::PlanBox& label_box, std::uint8_t lay,
                                     std::int64_t last_line_height, units::Length smaller_side,
                                     std::span<const geom::PlanBox> taken = {});

// The labels and lay arrows of every present room's pieces, the moved
// labels and the unplaced texts, then every seam's distance
// (add_seam_dimensions).
SeamDrawing draw_seams(const plan::Plan& plan, const SeamInputs& layout,
                       const SeamDrawParams& params, const SeamLabelOptions& options,
                       std::span<const geom::PlanBox> keep_clear);

}  // namespace plyfold::report
