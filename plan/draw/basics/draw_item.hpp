#pragma once
// The items of the plan's draw list. Every picture of the plan (the canvas,
// each PDF page that shows rooms) is first built as an ordered list of these
// in plan units, then painted item by item in list order by a painter that
// picks colour, hatch, dash and stroke from the item's draw class.
//
// Nothing here paints or measures: the painters live with their callers.
// Plain values, safe to copy between threads; every function is pure.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "geom/point.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// The plan's graph paper. The item painters draw nothing for it; the canvas
// and the page draw their own grid from the step.
struct GridItem {
  units::Length step = 0;

  friend bool operator==(const GridItem&, const GridItem&) = default;
};

// A filled polygon, its corners in order and not closed.
struct FillItem {
  std::vector<geom::PlanPoint> points;
  std::uint8_t draw_class = 0;
  std::uint8_t shade = 0;

  friend bool operator==(const FillItem&, const FillItem&) = default;
};

// A straight line from a to b, stroked in its class's style. For the doorway
// bar (classes 0 and 1) bit 0 of the shade marks it highlighted.
struct LineItem {
  geom::PlanPoint a;
  geom::PlanPoint b;
  std::uint8_t draw_class = 0;
  std::uint8_t shade = 0;

  friend bool operator==(const LineItem&, const LineItem&) = default;
};

// A small ring round a start point.
struct RingItem {
  geom::PlanPoint centre;
  units::Length radius = 0;

  friend bool operator==(const RingItem&, const RingItem&) = default;
};

// What a label belongs to: a subject code and up to five words of payload
// (indices of the section, group, room, mark, door or piece concerned, as
// the step that writes the label says). Unused words stay 0.
struct LabelSubject {
  std::uint8_t code = 0;
  std::array<std::uint64_t, 5> payload{};

  friend bool operator==(const LabelSubject&, const LabelSubject&) = default;
};

// One text on the plan with the box it occupies. Labels avoid walls, rooms
// and each other by this box, centred on `centre`.
struct LabelItem {
  std::optional<std::int64_t> size;  // hundredths of a drawing unit; none: the style's own
  std::uint8_t flag = 0;             // handed unchanged to the painter's text layout
  std::uint8_t italic = 0;           // 1: a filled-in number, not a measured one
  std::uint8_t style = 0;            // 0 default, 1 to 5 the plan's text styles
  LabelSubject subject;
  std::string text;
  geom::PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
  std::uint8_t ink = 0;        // a draw class: the text colour
  std::uint8_t ink_shade = 0;  // for ink 19, which picked colour
  std::uint8_t turned = 0;     // 1: a quarter turn, reading up the page, round `centre`

  friend bool operator==(const LabelItem&, const LabelItem&) = default;
};

// The alternatives stand in the order of their kind numbers: a label is
// kind 0 or 1 (its size flag), the rest 2 to 5.
using PlanDrawItem = std::variant<LabelItem, GridItem, FillItem, LineItem, RingItem>;
using DrawList = std::vector<PlanDrawItem>;

// 0 for a label without a size, 1 for one with a size, 2 grid, 3 fill,
// 4 line, 5 ring.
std::uint8_t draw_item_kind(const PlanDrawItem& item);
bool is_label(const PlanDrawItem& item);

// Draw classes: what a fill or a line draws, and a label's ink. One byte
// can mean one thing for a fill and another for a line.
inline constexpr std::uint8_t class_doorway_bar_dashed = 0;  // line
inline constexpr std::uint8_t class_doorway_bar_solid = 1;   // line
inline constexpr std::uint8_t class_carpet_floor = 1;        // fill
inline constexpr std::uint8_t class_floor_off = 2;           // fill: carpet turned off
inline constexpr std::uint8_t class_paper_line = 2;          // line, paper only
inline constexpr std::uint8_t class_hard_floor = 3;          // fill
inline constexpr std::uint8_t class_wall_face = 3;           // line
inline constexpr std::uint8_t class_wall_band = 4;           // fill, and the band's outline lines
inline constexpr std::uint8_t class_wall_hatch = 5;          // line
inline constexpr std::uint8_t class_start_arms = 7;          // line
inline constexpr std::uint8_t class_shaded_dash = 8;         // line, shade 0 to 6
inline constexpr std::uint8_t class_tread = 9;               // line
inline constexpr std::uint8_t class_stairs_arrow = 10;       // line
inline constexpr std::uint8_t class_mark_leader = 11;        // line
inline constexpr std::uint8_t class_plank = 12;              // line
inline constexpr std::uint8_t class_over_floor = 13;         // line, put in by the paper page
inline constexpr std::uint8_t class_window = 14;             // line
inline constexpr std::uint8_t class_doorwall_panels = 15;    // line
inline constexpr std::uint8_t class_doorwall_width = 16;     // line
inline constexpr std::uint8_t class_threshold = 17;          // line
inline constexpr std::uint8_t class_door_box_edge = 18;      // line
inline constexpr std::uint8_t class_picked_floor = 19;       // fill, shade = the room's number
inline constexpr std::uint8_t class_furniture_outline = 19;  // line, dashed
inline constexpr std::uint8_t class_window_light = 20;       // fill
inline constexpr std::uint8_t class_joist = 20;              // line
inline constexpr std::uint8_t class_door_box = 21;           // fill
inline constexpr std::uint8_t class_furniture = 22;          // fill

// A leader (class 11) with this shade runs from a room to its name set
// off the room; it shows and hides with the name, on the Rooms layer, and
// ends on the name's box (`b`), its other end on the room's floor edge.
inline constexpr std::uint8_t shade_room_tag_leader = 1;
bool is_room_tag_leader(const PlanDrawItem& item);

// Label subjects. A measured number's code is the first word of its mark's
// id (0, or 1 when the mark names a room).
inline constexpr std::uint8_t subject_mark = 0;
inline constexpr std::uint8_t subject_room_mark = 1;
inline constexpr std::uint8_t subject_zero_mark = 2;   // payload: group
inline constexpr std::uint8_t subject_room_name = 3;   // payload: group, room
inline constexpr std::uint8_t subject_room_sf = 4;     // payload: group, room
inline constexpr std::uint8_t subject_group_name = 5;  // payload: group
inline constexpr std::uint8_t subject_wall_length = 6;
inline constexpr std::uint8_t subject_room_text = 7;     // a start point's name keeps clear of it
inline constexpr std::uint8_t subject_window_width = 8;  // payload: the window's running number
inline constexpr std::uint8_t subject_doorwall_width = 9;
inline constexpr std::uint8_t subject_door_text = 10;  // a line of a door's label box
inline constexpr std::uint8_t subject_furniture = 11;  // payload: the piece's running number
inline constexpr std::uint8_t subject_joist_text = 12;
inline constexpr std::uint8_t subject_paper_only = 13;

// The plan layer whose switch on the canvas shows or hides an item;
// `never` items are not painted through the layer filter at all.
enum class DrawLayer : std::uint8_t {
  rooms = 0,
  walls = 1,
  doors = 2,
  dimensions = 3,
  windows_and_doorwalls = 4,
  furniture = 5,
  joists = 6,
  never = 7,
};

DrawLayer fill_class_layer(std::uint8_t draw_class);
DrawLayer line_class_layer(std::uint8_t draw_class);
DrawLayer label_subject_layer(std::uint8_t subject);
// By kind: a fill, line or label by its class or subject (a room tag's
// leader with the rooms), a ring with the dimensions, the grid never.
DrawLayer draw_item_layer(const PlanDrawItem& item);

// The leading points, then each item's points in list order (a fill's
// corners, a line's two ends, a ring's box corners centre ∓ radius, a
// label's box corners centre ∓ half sizes; nothing for the grid), then the
// trailing points. Sums saturate.
std::vector<geom::PlanPoint> draw_item_points(std::span<const geom::PlanPoint> leading,
                                              std::span<const PlanDrawItem> items,
                                              std::span<const geom::PlanPoint> trailing);

}  // namespace basics
}  // namespace plyfold::plan::draw
