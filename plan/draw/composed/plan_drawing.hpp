#pragma once
// The plan renderer: turns the plan into one draw list in paint order (the
// grid, room floors, walls, doorway bars, room names and their square feet,
// start point names, held-back room tags) with the few lists and numbers
// the painters need beside it. The plan canvas, the PDF room-plan pages and
// the PDF seam-plan page all draw through it, each with its own constant
// options record; only the painter's text sizes differ between them.
//
// It never paints and never fails: a step that finds nothing adds nothing,
// and every coordinate sum saturates. It reads the plan and the painter
// only and owns what it builds; it runs on the caller's thread and keeps
// nothing between calls, so each frame or page gets a drawing from scratch.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/figures/room_label.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// The fixed choices of one kind of picture.
struct PlanDrawOptions {
  std::optional<std::int64_t> wall_line_width = std::nullopt;  // hundredths of a drawing unit
  std::optional<SizeRule> dimension_size = std::nullopt;       // paper's fixed dimension text size
  std::uint8_t keep_wall_labels = 0;
  std::optional<std::uint8_t> mark_option = std::nullopt;  // the page's run-by-run number pass
  SizeRule label_size = {};
  SizeRule room_name_size = {};
  SizeRule small_text_size = {};
  std::uint8_t marks_from_plan = 0;
  std::uint8_t no_size_floors = 0;
  std::uint8_t cap_wall_thickness = 0;
  std::uint8_t hide_start_with_lengths = 0;
  std::uint8_t wall_label_ink = 0;
  std::uint8_t marks_along_walls = 0;

  friend bool operator==(const PlanDrawOptions&, const PlanDrawOptions&) = default;
};

inline constexpr PlanDrawOptions room_plan_page_options{
    .keep_wall_labels = 1,
    .mark_option = 4,
    .label_size = {108, 1400, 2000},
    .room_name_size = {138, 1400, 2133},
    .small_text_size = {112, 1067, 1600},
    .no_size_floors = 1,
    .cap_wall_thickness = 1,
    .hide_start_with_lengths = 1,
    .wall_label_ink = 1,
};
inline constexpr PlanDrawOptions seam_plan_page_options{
    .label_size = {72, 1067, 1333},
    .room_name_size = {92, 1067, 1600},
    .small_text_size = {75, 1067, 1333},
    .no_size_floors = 1,
    .cap_wall_thickness = 1,
    .hide_start_with_lengths = 1,
    .wall_label_ink = 1,
};
inline constexpr PlanDrawOptions plan_canvas_options{
    .label_size = {72, 900, 1600},
    .room_name_size = {92, 1100, 2000},
    .small_text_size = {75, 900, 1600},
    .marks_from_plan = 1,
};

// A wall-length label the drawing placed: which wall, and its box.
struct PlacedWallLabel {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t wall = 0;
  geom::PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
  std::uint8_t flag = 0;

  friend bool operator==(const PlacedWallLabel&, const PlacedWallLabel&) = default;
};

// How one measured number of a group was placed: the group, the mark's
// index in the group's list, and the placement's stage and row (5 and 0
// for a number set at the fallback spot).
struct MarkOutcome {
  std::size_t group = 0;
  std::size_t item = 0;
  std::uint8_t stage = 0;
  std::uint8_t row = 0;

  friend bool operator==(const MarkOutcome&, const MarkOutcome&) = default;
};

// A finished picture of the plan, owned by the caller.
struct PlanDrawing {
  PlanDrawOptions options;
  DrawList items;
  std::vector<PlacedWallLabel> wall_labels;
  std::vector<MarkOutcome> mark_labels;  // filled by the page renderer only
  std::int64_t num = 1;
  std::int64_t den = 1;
  std::uint64_t unplaced_wall_labels = 0;
  std::array<std::uint64_t, 5> mark_counts{};  // the page's numbers left out

  friend bool operator==(const PlanDrawing&, const PlanDrawing&) = default;
};

// What the symbol and label steps are lent.
struct DrawContext {
  const PlanPainter& painter;
  std::int64_t num = 1;
  std::int64_t den = 1;
  const PlanDrawOptions& options;
};

// A room floor's fill class and shade: 19 with the room's number (held at
// 255) when the plan numbers it, else 3 for hard surface, else 1 with the
// carpet on and 2 with it off.
struct FillClass {
  std::uint8_t draw_class = class_carpet_floor;
  std::uint8_t shade = 0;

  friend bool operator==(const FillClass&, const FillClass&) = default;
};
FillClass room_fill_class(const Plan& plan, const PlanRoom& room);

// The sizes a room's label is tried at: seven pairs of name size and
// second-line size at 100, 95, … 70 per cent of the options' rules (held
// at 1100 and 1000 unless no_size_floors), each pair equal to the one
// before it dropped.
std::vector<SizePair> room_label_sizes(const PlanDrawOptions& options, std::int64_t num,
                                       std::int64_t den);

// The plan drawn at num / den. `wall_lengths` asks for a drawing that
// writes the walls' lengths (and, with hide_start_with_lengths, leaves the
// start points out) instead of one that shows the start points. `bounds`,
// when given, is the box that door labels stay inside; `hatch_window`,
// when given, the box outside which no wall hatch line is drawn (a caller
// showing part of a closely drawn plan). The room tags are placed last; a
// wall length that a tag's leader then runs through or close by is moved
// off it where its room has another spot, the tags staying where they went.
PlanDrawing draw_plan(const Plan& plan, bool wall_lengths, const PlanPainter& painter,
                      std::int64_t num, std::int64_t den, const PlanDrawOptions& options,
                      const std::optional<geom::PlanBox>& bounds = std::nullopt,
                      const std::optional<geom::PlanBox>& hatch_window = std::nullopt);

// The box of the drawing's items, and its size at the drawing's scale.
std::optional<geom::PlanBox> drawing_bounds(const PlanDrawing& drawing);
DrawSize drawing_extent(const PlanDrawing& drawing);

}  // namespace composed
}  // namespace plyfold::plan::draw
