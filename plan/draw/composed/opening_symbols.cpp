/*
 * Appends the lines, fills and labels of windows and doors to a list the caller owns. A window
 * gives its lines and a label; a door runs in stages, where a doorwall's symbol comes first and
 * reports how far out it reaches, and an exterior door's threshold, note and leader then start
 * beyond that reach. The width labels of windows and doorwalls share one placing routine, which
 * sets a text's near side a given distance off the wall. A note over a flight of stairs is
 * searched against the labels already on the list, so the order of calls decides what it keeps
 * off. The label boxes of a whole plan come from running the same routines on a throwaway list.
 */
#include "plan/draw/composed/opening_symbols.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/composed/note_spots.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

constexpr std::uint8_t ink_label = 9;
constexpr std::uint8_t ink_note_line = 10;
// The note's lines after the first are drawn at 90 percent of the small text size.
constexpr std::int64_t note_line_percent = 90;

PlanVector against(PlanVector v) { return {-v.x, -v.y}; }

// Widened before the sign is turned, since the lowest 64-bit value has no positive counterpart in
// 64 bits.
i128 abs128(std::int64_t v) { return v < 0 ? -static_cast<i128>(v) : static_cast<i128>(v); }

// (hw·|x| + hh·|y|) / 1024, truncated; nothing when it does not fit.
std::optional<units::Length> truncated_reach_along(PlanVector n, units::Length hw,
                                                   units::Length hh) {
  // Half the extent of a box along the direction n, whose length is 1024. With n = (0, 1024), hw =
  // 50 and hh = 20 it gives 20; with n = (724, 724) it gives 50680 / 1024, cut to 49.
  const i128 e = (static_cast<i128>(hw) * abs128(n.x) + static_cast<i128>(hh) * abs128(n.y)) / 1024;
  // The callers turn nothing into 0, so a box too large to measure is set at the plain distance,
  // without its own extent added.
  if (e > INT64_MAX || e < INT64_MIN) return std::nullopt;
  return static_cast<units::Length>(e);
}

// Leaves the centre, half sizes, subject and turn at their defaults; the caller fills in those it
// needs.
LabelItem text_label(const TextStyle& style, std::string text, std::uint8_t ink) {
  LabelItem label;
  label.size = style.size;
  label.flag = style.flag;
  label.italic = style.italic;
  label.style = style.style;
  label.text = std::move(text);
  label.ink = ink;
  return label;
}

// An opening's ends, its inward and outward directions, the direction
// along its wall, and its middle.
struct OpeningFrame {
  PlanPoint a;
  PlanPoint b;
  PlanVector n;
  PlanVector out;
  PlanVector d;
  PlanPoint m;
};

// Reads the door's span without a check, so the door must have one; opening_symbol_items returns
// early for a door that has none.
OpeningFrame opening_frame(const PlanDoor& door) {
  const PlanPoint a = door.span->start;
  const PlanPoint b = door.span->end;
  const PlanVector n = unit_direction(door.normal.x, door.normal.y);
  return {a,
          b,
          n,
          against(n),
          unit_direction(base::saturating_sub(b.x, a.x), base::saturating_sub(b.y, a.y)),
          midpoint_of(a, b)};
}

struct Doorwall {
  // How far out the doorwall's label reaches from the door's middle.
  units::Length reach = 0;
};

// Draws the symbol outward from the inner wall line a–b and returns how far out its label ends, so
// that the note and its leader can start beyond it.
Doorwall doorwall_items(const PlanDoor& door, units::Length t, const DrawContext& ctx,
                        DrawList& list) {
  const auto [a, b, n, out, d, m] = opening_frame(door);
  const units::Length w = door.width;
  const units::Length r3 = scale_round_up(ctx.num, ctx.den, 3);
  const units::Length r4 = scale_round_up(ctx.num, ctx.den, 4);
  const units::Length third = t / 3;
  const units::Length two_thirds = base::saturating_mul(2, t) / 3;
  // The first panel runs from 0 to 11/20 of the width and the second from 9/20 to the end, so they
  // overlap by a tenth in the middle. With a width of 2000 and a thickness of 150 they are 0 to
  // 1100 at 50 out, and 900 to 2000 at 100 out.
  list.push_back(
      LineItem{point_moved(a, out, third),
               point_moved(point_moved(a, d, base::saturating_mul(11, w) / 20), out, third),
               class_doorwall_panels, 0});
  list.push_back(
      LineItem{point_moved(point_moved(a, d, base::saturating_mul(9, w) / 20), out, two_thirds),
               point_moved(point_moved(a, d, w), out, two_thirds), class_doorwall_panels, 0});
  // The width line stands 4 drawing units beyond the wall's outside face.
  const units::Length width_offset = base::saturating_add(t, r4);
  const PlanPoint wa = point_moved(a, out, width_offset);
  const PlanPoint wb = point_moved(b, out, width_offset);
  list.push_back(LineItem{wa, wb, class_doorwall_width, 0});
  // A tick crosses each end of the width line, reaching 3 units towards the room and 3 away from
  // it.
  for (const PlanPoint end : {wa, wb}) {
    list.push_back(
        LineItem{point_moved(end, n, r3), point_moved(end, out, r3), class_doorwall_width, 0});
  }
  // The label starts where the ticks end, so it touches neither them nor the width line.
  const units::Length distance = base::saturating_add(width_offset, r3);
  LabelSubject subject;
  subject.code = subject_doorwall_width;
  const LabelItem label =
      place_wall_label({scaled_label_size(ctx.options.label_size, ctx.num, ctx.den),
                        doorway_width_label(door), ink_label},
                       door.wall_start, door.wall_end, door.normal, m, distance, ctx.painter,
                       ctx.num, ctx.den, subject);
  list.push_back(label);
  // Starts from the ticks' end and grows to the label's corners. As n points into the room, a
  // corner outside gives a negative dot: with n = (0, 1024) and a corner 300 above the middle, dot
  // is -307200 and the reach 300.
  i128 reach = distance;
  for (const PlanPoint corner :
       {PlanPoint{base::saturating_sub(label.centre.x, label.half_width),
                  base::saturating_sub(label.centre.y, label.half_height)},
        PlanPoint{base::saturating_add(label.centre.x, label.half_width),
                  base::saturating_add(label.centre.y, label.half_height)}}) {
    const i128 dot =
        (static_cast<i128>(corner.x) - m.x) * n.x + (static_cast<i128>(corner.y) - m.y) * n.y;
    reach = std::max(reach, -dot / 1024);
  }
  // A reach past 64 bits falls back to the ticks' end rather than being cut by the cast.
  if (reach > INT64_MAX) reach = distance;
  return Doorwall{static_cast<units::Length>(reach)};
}

}  // namespace

LabelItem place_wall_label(const WallLabelText& label, PlanPoint wall_a, PlanPoint wall_b,
                           PlanVector inward, PlanPoint anchor, units::Length distance,
                           const PlanPainter& painter, std::int64_t num, std::int64_t den,
                           const LabelSubject& subject) {
  // The comparison is strict, so a wall at exactly 45 degrees keeps its text level.
  const bool turned = base::magnitude(base::saturating_sub(wall_b.y, wall_a.y)) >
                      base::magnitude(base::saturating_sub(wall_b.x, wall_a.x));
  HalfSize half = scale_plan_point(measure_label_text(painter, label.text, label.style), num, den);
  // Swapped before the reach is worked out, because the distance must be measured with the box as
  // it will stand on the page.
  if (turned) std::swap(half.half_width, half.half_height);
  const PlanVector n = unit_direction(inward.x, inward.y);
  const units::Length e = truncated_reach_along(n, half.half_width, half.half_height).value_or(0);
  LabelItem item = text_label(label.style, label.text, label.ink);
  item.subject = subject;
  // The centre lies the distance plus the box's own reach from the anchor: at distance 100, a
  // level label with half height 20 on a wall along x is centred 120 out.
  item.centre = point_moved(anchor, against(n), base::saturating_add(distance, e));
  item.half_width = half.half_width;
  item.half_height = half.half_height;
  item.turned = turned ? 1 : 0;
  return item;
}

std::vector<HalfSize> measure_label_lines(std::span<const std::string> lines,
                                          const PlanPainter& painter, std::int64_t num,
                                          std::int64_t den, const TextStyle& first,
                                          const TextStyle& rest) {
  // A dimension style of size 0 means the label's own size, never a text
  // with no height.
  const auto sized = [](TextStyle style) {
    if (style.style == dimension_style && style.size == std::int64_t{0}) style.size.reset();
    return style;
  };
  const TextStyle head = sized(first);
  const TextStyle tail = sized(rest);
  std::vector<HalfSize> sizes;
  // One size per line in the same order, so callers can use a line's index for its size; no lines
  // give an empty list.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    sizes.push_back(
        scale_plan_point(measure_label_text(painter, lines[i], i == 0 ? head : tail), num, den));
  }
  return sizes;
}

void window_symbol_items(const PlacedSpan& window, std::size_t number, units::Length thickness,
                         const DrawContext& ctx, DrawList& list) {
  const PlanVector out = against(unit_direction(window.inward.x, window.inward.y));
  list.push_back(LineItem{window.start, window.end, class_window, 0});
  // With the line on the span itself this makes three: for a thickness of 150 they stand at 0, 75
  // and 150.
  for (const units::Length k : {thickness / 2, thickness}) {
    list.push_back(LineItem{point_moved(window.start, out, k), point_moved(window.end, out, k),
                            class_window, 0});
  }
  LabelSubject subject;
  subject.code = subject_window_width;
  subject.payload[0] = number;
  list.push_back(place_wall_label(
      {scaled_label_size(ctx.options.label_size, ctx.num, ctx.den), window_width_label(window),
       ink_label},
      window.wall_start, window.wall_end, window.inward, midpoint_of(window.start, window.end),
      base::saturating_add(thickness, scale_round_up(ctx.num, ctx.den, 4)), ctx.painter, ctx.num,
      ctx.den, subject));
}

std::optional<PlanBox> opening_symbol_items(const PlanDoor& door, units::Length thickness,
                                            const DrawContext& ctx,
                                            const std::optional<LabelArea>& area, DrawList& list,
                                            const NoteKeepOff* keep) {
  // A door without a span adds nothing to the list.
  if (!door.span) return std::nullopt;
  std::optional<Doorwall> doorwall;
  // Runs for inside doorwalls too; the threshold and the note below are for exterior doors alone.
  if (door.kind == job::DoorKind::doorwall) doorwall = doorwall_items(door, thickness, ctx, list);
  if (!door.exterior) return std::nullopt;
  const auto [a, b, n, out, d, m] = opening_frame(door);
  const units::Length r4 = scale_round_up(ctx.num, ctx.den, 4);
  list.push_back(
      LineItem{point_moved(a, out, thickness), point_moved(b, out, thickness), class_threshold, 0});
  const std::vector<std::string> lines = door_symbol_label(door, *door.exterior);
  const TextStyle first = scaled_label_size(ctx.options.label_size, ctx.num, ctx.den);
  const TextStyle rest{
      size_at_scale_percent(ctx.options.small_text_size, ctx.num, ctx.den, note_line_percent), 0, 0,
      small_style};
  const std::vector<HalfSize> sizes =
      measure_label_lines(lines, ctx.painter, ctx.num, ctx.den, first, rest);
  // Half sizes are gathered, not full ones: half heights of 10, 8 and 8 add up to 26, half of the
  // 52 the stacked lines take.
  units::Length widest = 0;
  units::Length tall = 0;
  for (const HalfSize& size : sizes) {
    widest = std::max(widest, size.half_width);
    tall = base::saturating_add(tall, size.half_height);
  }
  const units::Length hw = base::saturating_add(widest, r4);
  const units::Length hh = base::saturating_add(tall, r4);
  const units::Length e = truncated_reach_along(n, hw, hh).value_or(0);
  // The note's near side ends up three times r4 beyond the wall or the doorwall's label: with a
  // reach of 150 and r4 of 40 it stands 270 from the middle.
  const units::Length q = base::saturating_add(doorwall ? doorwall->reach : thickness, r4);
  PlanPoint centre = point_moved(
      m, out, base::saturating_add(base::saturating_add(q, base::saturating_mul(2, r4)), e));
  // On a doorwall the leader starts past the width label, so it does not run through that text.
  const units::Length leader_offset = doorwall ? doorwall->reach : thickness;
  std::optional<MovedNote> moved;
  // Tested at the first centre, before any slide along the wall. When the search finds no spot,
  // the note goes on to the ordinary placing below as if no flight were there.
  if (keep && lies_on_flight(*keep, box_around(centre, hw, hh))) {
    const NoteSpotSearch search{
        centre,    hw,  hh,
        d,         out, {point_moved(a, out, leader_offset), point_moved(b, out, leader_offset)},
        thickness, r4};
    moved = moved_note_spot(search, *keep, occupied_boxes(list), area);
  }
  // A moved note was already fitted to the area by its search; sliding it again could put it back
  // on a flight.
  if (moved) {
    centre = moved->centre;
  } else if (area) {
    const std::optional<PlanPoint> placed = place_label_box(*area, centre, hw, hh, d);
    if (!placed) return std::nullopt;
    centre = *placed;
  }
  const units::Length left = base::saturating_sub(centre.x, hw);
  const units::Length right = base::saturating_add(centre.x, hw);
  const units::Length top = base::saturating_sub(centre.y, hh);
  const units::Length bottom = base::saturating_add(centre.y, hh);
  const PlanPoint lt{left, top};
  const PlanPoint rt{right, top};
  const PlanPoint rb{right, bottom};
  const PlanPoint lb{left, bottom};
  // The fill goes on the list ahead of the edges and the text, so that a painter working through
  // the list in order does not cover them.
  list.push_back(FillItem{{lt, rt, rb, lb}, class_door_box, 0});
  list.push_back(LineItem{lt, rt, class_door_box_edge, 0});
  list.push_back(LineItem{rt, rb, class_door_box_edge, 0});
  list.push_back(LineItem{rb, lb, class_door_box_edge, 0});
  list.push_back(LineItem{lb, lt, class_door_box_edge, 0});
  if (moved) {
    list.push_back(LineItem{moved->leader.a, moved->leader.b, class_door_box_edge, 0});
  } else {
    // The end is the centre taken back towards the wall by e, which is the box's near side for a
    // wall along an axis. A note slid along the wall gets a slanting leader.
    list.push_back(LineItem{point_moved(m, out, leader_offset), point_moved(centre, n, e),
                            class_door_box_edge, 0});
  }
  units::Length y = base::saturating_add(top, r4);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LabelItem label =
        text_label(i == 0 ? first : rest, lines[i], i == 0 ? ink_label : ink_note_line);
    label.subject.code = subject_door_text;
    // Lines are set flush left: each centre is the left edge plus the margin plus that line's own
    // half width.
    label.centre = {base::saturating_add(base::saturating_add(left, r4), sizes[i].half_width),
                    base::saturating_add(y, sizes[i].half_height)};
    label.half_width = sizes[i].half_width;
    label.half_height = sizes[i].half_height;
    list.push_back(std::move(label));
    y = base::saturating_add(y, base::saturating_mul(2, sizes[i].half_height));
  }
  return PlanBox{left, top, right, bottom};
}

std::vector<PlanBox> opening_label_boxes(const Plan& plan, const DrawContext& context) {
  const NoteKeepOff keep =
      note_keep_off(plan, plan.wall_thickness, scale_round_up(context.num, context.den, 4));
  DrawList scratch;
  std::size_t number = 0;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const PlacedSpan& window : room.windows) {
        // Windows go in before the doors, as in the drawing itself, so a note moved off a flight
        // also keeps off their labels.
        window_symbol_items(window, number++, plan.wall_thickness, context, scratch);
      }
    }
  }
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const PlanDoor& door : room.doors) {
        opening_symbol_items(door, plan.wall_thickness, context, std::nullopt, scratch, &keep);
      }
    }
  }
  return occupied_boxes(scratch);
}

}  // namespace composed
}  // namespace plyfold::plan::draw
