/*
 * Decides how much of the extra shift on each axis a drag may take before its floors run into
 * rooms that stay put. drag_stop_check builds one scene, tries the full shift, and only when that
 * overlaps turns to stop_against_rooms. That function tries shorter shifts ending in contact with
 * a wall, then gives up one axis, then both. Offsets are measured from where the plan has the
 * rooms, while extras and candidate shifts are added to the input's x and y. The scene borrows
 * rooms from the plan, which must outlive it.
 */
#include "plan/snap/drag_stop.hpp"

#include <cstdint>

#include "base/arith.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::snap {

namespace {

using units::Length;

bool across(const WallSpan& span, int axis) { return span.vertical == (axis == 0 ? 1 : 0); }

// The moving rooms' spans across the axis at the offset, those of `side`
// only when it is not 0.
std::vector<WallSpan> moving_spans(const DragStopScene& scene, int axis, Length ox, Length oy,
                                   std::int64_t side) {
  std::vector<WallSpan> spans;
  for (const PlanRoom* room : scene.moving) {
    for (const WallSpan& span : room_wall_spans(*room, ox, oy)) {
      if (across(span, axis) && (side == 0 || span.side == side)) spans.push_back(span);
    }
  }
  return spans;
}

// Takes the full offset of the moving rooms, not an extra, so callers add the base first.
bool clear_at(const DragStopScene& scene, Length ox, Length oy) {
  return !rooms_overlap_obstacles(scene.moving, ox, oy, scene.others);
}

Length extra_on(const DragStopInput& in, int axis) { return axis == 0 ? in.extra_x : in.extra_y; }
Length base_on(const DragStopInput& in, int axis) { return axis == 0 ? in.x : in.y; }

// A wall leads the shift on an axis when its `side` equals the sign here, since both are 1 toward
// greater coordinates.
AxisSigns signs_of(const DragStopInput& in) { return {sign_of(in.extra_x), sign_of(in.extra_y)}; }

void set_line(DragStop& stop, int axis, Length line) {
  (axis == 0 ? stop.x_line : stop.y_line) = line;
}

void set_gap(DragStop& stop, const std::optional<std::pair<std::string, Length>>& gap) {
  if (!gap) return;
  stop.gap_room = gap->first;
  stop.gap = gap->second;
}

// Gives up the extra on `axis` and keeps the other one whole. It does not test the result for
// overlap; a caller with a choice of axis does that first.
DragStop refuse(const DragStopInput& in, int axis) {
  DragStop stop;
  if (axis == 0) {
    stop.extra_y = in.extra_y;
    stop.has_extra_y = in.extra_y != 0 ? 1 : 0;
    stop.refuse_x = 1;
  } else {
    stop.extra_x = in.extra_x;
    stop.has_extra_x = in.extra_x != 0 ? 1 : 0;
    stop.refuse_y = 1;
  }
  return stop;
}

// The steps run from the least loss to the greatest and the first that works is returned. `has`
// tells which axes take part; it can be 1 for an axis whose extra is 0, when drag_stop_check asks
// again because of a flag.
DragStop stop_against_rooms(const DragStopScene& scene, AxisBytes has) {
  const DragStopInput& in = scene.input;
  const AxisSigns signs = signs_of(in);
  const std::uint8_t ex = in.extra_x != 0 ? 1 : 0;
  const std::uint8_t ey = in.extra_y != 0 ? 1 : 0;
  const std::vector<StopCandidate> xs = stop_candidates(scene, 0, has);
  const std::vector<StopCandidate> ys = stop_candidates(scene, 1, has);
  // Shorten one axis and keep the other extra whole, x before y.
  if (auto stop = first_stop(scene, xs, 0, in.extra_x, in.extra_y, {1, ey})) return *stop;
  if (auto stop = first_stop(scene, ys, 1, in.extra_x, in.extra_y, {ex, 1})) return *stop;
  // Shorten both: each x shift is held fixed while the y candidates are tried.
  if (has[0] == 1 && has[1] != 0) {
    for (const StopCandidate& c : xs) {
      auto stop = first_stop(scene, ys, 1, c.shift, in.extra_y, {1, 1});
      if (!stop) continue;
      // first_stop proved contact on y only. The x shift counts just when its wall still touches a
      // room at the final y, since a different y can slide it past the wall it was meant for.
      if (touching_room(scene, 0, base::saturating_add(in.x, stop->extra_x),
                        base::saturating_add(in.y, stop->extra_y), c.side) == nullptr) {
        continue;
      }
      stop->x_line = c.line;
      stop->has_extra_x = 1;
      return *stop;
    }
  }
  const bool hx = has[0] != 0;
  const bool hy = has[1] != 0;
  if (hx && hy) {
    // Without x's extra the pick sits at sx, not x, so the test uses sx. When giving up either
    // axis would do, x is the one given up.
    if (clear_at(scene, in.sx, base::saturating_add(in.y, in.extra_y))) return refuse(in, 0);
    if (clear_at(scene, base::saturating_add(in.x, in.extra_x), in.sy)) return refuse(in, 1);
  } else if (hx) {
    // With a single axis taking part there is nothing left to trade, so it is refused without
    // another overlap test.
    return refuse(in, 0);
  } else if (hy) {
    return refuse(in, 1);
  }
  // Reached with both axes taking part, or with neither, when both turns are skipped. Axis i is
  // given up and sits at its sx or sy, while axis j tries its shorter shifts.
  for (int i = 0; i < 2; ++i) {
    if (has[static_cast<std::size_t>(i)] == 0) continue;
    const int j = 1 - i;
    for (const StopCandidate& c : j == 0 ? xs : ys) {
      const Length ox = i == 0 ? in.sx : base::saturating_add(in.x, c.shift);
      const Length oy = i == 0 ? base::saturating_add(in.y, c.shift) : in.sy;
      const PlanRoom* room = touching_room(scene, j, ox, oy, c.side);
      if (room == nullptr || !clear_at(scene, ox, oy)) continue;
      DragStop stop;
      set_line(stop, j, c.line);
      stop.contact_room = room->name;
      (j == 0 ? stop.extra_x : stop.extra_y) = c.shift;
      (j == 0 ? stop.has_extra_x : stop.has_extra_y) = 1;
      (i == 0 ? stop.refuse_x : stop.refuse_y) = 1;
      if (c.side == signs[static_cast<std::size_t>(j)]) {
        const AxisBytes only_j = j == 0 ? AxisBytes{1, 0} : AxisBytes{0, 1};
        set_gap(stop, gap_to_nearest_room(scene, signs, only_j, ox, oy));
      }
      return stop;
    }
  }
  // No shift worked: each axis taking part is refused and both extras stay at their defaults.
  DragStop stop;
  stop.refuse_x = hx ? 1 : 0;
  stop.refuse_y = hy ? 1 : 0;
  return stop;
}

}  // namespace

DragStopScene drag_stop_scene(const Plan& plan, std::span<const std::size_t> picked,
                              const DragStopInput& input) {
  DragStopScene scene;
  scene.moving = moving_rooms(plan, picked);
  scene.others = other_room_floors(plan, picked);
  scene.other_spans.reserve(scene.others.size());
  for (const ObstacleFloor& other : scene.others) {
    // Kept in step with `others`: index i in both lists is the same room, which touching_room and
    // gap_to_nearest_room rely on.
    scene.other_spans.push_back(room_wall_spans(*other.room, 0, 0));
  }
  scene.input = input;
  scene.wall_thickness = plan.wall_thickness;
  return scene;
}

std::vector<StopCandidate> stop_candidates(const DragStopScene& scene, int axis, AxisBytes has) {
  std::vector<StopCandidate> candidates;
  if (has[static_cast<std::size_t>(axis)] == 0) return candidates;
  const DragStopInput& in = scene.input;
  const Length f = extra_on(in, axis);
  const Length base = base_on(in, axis);
  const Length d = axis == 0 ? in.dx : in.dy;
  for (const WallSpan& m : moving_spans(scene, axis, in.x, in.y, 0)) {
    for (const std::vector<WallSpan>& spans : scene.other_spans) {
      for (const WallSpan& s : spans) {
        if (s.vertical != m.vertical || s.side != -m.side) continue;
        // `e` is the shift from the base that brings the two walls onto one line, and `meet` the
        // full offset there. With base 20, a wall at 120 and another at 124, e is 4 and meet is
        // 24; an extra of 6 makes 4 a shorter shift in the same direction.
        const Length e = base::saturating_sub(s.at, m.at);
        const Length meet = base::saturating_add(base, e);
        const bool toward = f != 0 && m.side == sign_of(f);
        const bool within = toward && e != 0 && sign_of(e) == sign_of(f) &&
                            saturating_magnitude(e) < saturating_magnitude(f);
        bool accepted = false;
        // A shift equal to the full extra is turned away, because `within` asks for a smaller one.
        // drag_stop_check has already found that the full shift overlaps.
        if (toward && e == f) {
          accepted = within;
        } else if (line_up_distance(meet, d) <= in.reach) {
          // Close to the raw drag, a wall that does not lead the shift can count too: when the
          // drag goes the way it faces by more than a quarter of the reach, or when the meeting
          // offset does not carry it that way. With a reach of 8, a drag of 3 passes (8 < 12) and
          // one of 2 does not (8 < 8).
          accepted = toward ||
                     (sign_of(d) == m.side &&
                      in.reach < base::saturating_mul(4, saturating_magnitude(d))) ||
                     base::saturating_mul(meet, m.side) <= 0;
        } else {
          accepted = within;
        }
        if (!accepted) continue;
        bool listed = false;
        for (const StopCandidate& c : candidates) {
          // The same shift with the other side stays a separate candidate, because the contact
          // test looks only at walls of the candidate's side.
          if (c.shift == e && c.side == m.side) listed = true;
        }
        if (!listed) candidates.push_back({e, m.side, s.at});
      }
    }
  }
  // The order decides the outcome, since first_stop returns the first candidate that passes.
  sort_line_up(candidates, f, [](const StopCandidate& c) { return c.shift; });
  return candidates;
}

std::optional<DragStop> first_stop(const DragStopScene& scene,
                                   std::span<const StopCandidate> candidates, int axis,
                                   Length keep_x, Length keep_y, AxisBytes has) {
  const DragStopInput& in = scene.input;
  const AxisSigns signs = signs_of(in);
  for (const StopCandidate& c : candidates) {
    const Length tx = base::saturating_add(in.x, axis == 0 ? c.shift : keep_x);
    const Length ty = base::saturating_add(in.y, axis == 1 ? c.shift : keep_y);
    const PlanRoom* room = touching_room(scene, axis, tx, ty, c.side);
    // Both tests are needed: contact on this wall does not rule out an overlap elsewhere, and a
    // clear place without contact is no stop.
    if (room == nullptr || !clear_at(scene, tx, ty)) continue;
    DragStop stop;
    set_line(stop, axis, c.line);
    stop.contact_room = room->name;
    stop.extra_x = axis == 0 ? c.shift : keep_x;
    stop.extra_y = axis == 1 ? c.shift : keep_y;
    AxisBytes bytes = has;
    // The stopped axis is marked as having an extra even when the shift is 0.
    bytes[static_cast<std::size_t>(axis)] = 1;
    stop.has_extra_x = bytes[0];
    stop.has_extra_y = bytes[1];
    // A gap is looked for only when the touching wall leads the shift.
    if (c.side == signs[static_cast<std::size_t>(axis)]) {
      set_gap(stop, gap_to_nearest_room(scene, signs, bytes, tx, ty));
    }
    return stop;
  }
  return std::nullopt;
}

const PlanRoom* touching_room(const DragStopScene& scene, int axis, Length ox, Length oy,
                              std::int64_t side) {
  const std::vector<WallSpan> moving = moving_spans(scene, axis, ox, oy, side);
  if (moving.empty()) return nullptr;
  // Rooms are searched in plan order, so the first one touched is named when several are.
  for (std::size_t i = 0; i < scene.others.size(); ++i) {
    for (const WallSpan& s : scene.other_spans[i]) {
      for (const WallSpan& m : moving) {
        if (face_to_face(m, s)) return scene.others[i].room;
      }
    }
  }
  return nullptr;
}

std::optional<std::pair<std::string, Length>> gap_to_nearest_room(const DragStopScene& scene,
                                                                  AxisSigns signs, AxisBytes flags,
                                                                  Length ox, Length oy) {
  for (int axis = 0; axis < 2; ++axis) {
    const auto a = static_cast<std::size_t>(axis);
    // Only an axis that moves and whose flag is 1 is searched; y is reached only when x gave no
    // gap.
    if (signs[a] == 0 || flags[a] != 1) continue;
    const std::vector<WallSpan> moving = moving_spans(scene, axis, ox, oy, signs[a]);
    std::optional<Length> best;
    const PlanRoom* best_room = nullptr;
    for (std::size_t i = 0; i < scene.others.size(); ++i) {
      const std::vector<WallSpan>& spans = scene.other_spans[i];
      bool touches = false;
      for (const WallSpan& s : spans) {
        for (const WallSpan& m : moving) touches = touches || face_to_face(m, s);
      }
      // A room already in contact is left out as a whole, so its other walls cannot be reported as
      // a near miss.
      if (touches) continue;
      for (const WallSpan& s : spans) {
        for (const WallSpan& m : moving) {
          if (s.vertical != m.vertical || s.side != -m.side || !(m.from < s.to && s.from < m.to)) {
            continue;
          }
          // Multiplying by the sign makes distances ahead positive in both directions: from 100 to
          // 97 with sign -1 gives 3. Only gaps above 0 and below the wall thickness count, so 3
          // passes with a thickness of 5.
          const Length n = base::saturating_mul(base::saturating_sub(s.at, m.at), signs[a]);
          if (n > 0 && n < scene.wall_thickness && (!best || n < *best)) {
            best = n;
            best_room = scene.others[i].room;
          }
        }
      }
    }
    if (best) return std::pair{best_room->name, *best};
  }
  return std::nullopt;
}

DragStop drag_stop_check(const Plan& plan, std::span<const std::size_t> picked,
                         const DragStopInput& input) {
  // With no extra and no flag there is nothing to stop, and the scene is not built.
  if (input.extra_x == 0 && input.extra_y == 0 && !input.flag_x && !input.flag_y) return {};
  const DragStopScene scene = drag_stop_scene(plan, picked, input);
  const AxisBytes has{static_cast<std::uint8_t>(input.extra_x != 0 ? 1 : 0),
                      static_cast<std::uint8_t>(input.extra_y != 0 ? 1 : 0)};
  const Length px = base::saturating_add(input.x, input.extra_x);
  const Length py = base::saturating_add(input.y, input.extra_y);
  if (clear_at(scene, px, py)) {
    DragStop stop;
    stop.extra_x = input.extra_x;
    stop.extra_y = input.extra_y;
    stop.has_extra_x = has[0];
    stop.has_extra_y = has[1];
    set_gap(stop, gap_to_nearest_room(scene, signs_of(input), has, px, py));
    return stop;
  }
  const DragStop first = stop_against_rooms(scene, has);
  // A flagged axis without an extra took no part in the first try. If the place that try leads to
  // still overlaps, the search runs again with the flagged axes included, so that they can be
  // shifted or refused too.
  if ((input.flag_x && input.extra_x == 0) || (input.flag_y && input.extra_y == 0)) {
    const Length x = first.refuse_x != 0 ? input.sx : input.x;
    const Length y = first.refuse_y != 0 ? input.sy : input.y;
    if (!clear_at(scene, base::saturating_add(x, first.extra_x),
                  base::saturating_add(y, first.extra_y))) {
      return stop_against_rooms(
          scene, {static_cast<std::uint8_t>(input.extra_x != 0 || input.flag_x ? 1 : 0),
                  static_cast<std::uint8_t>(input.extra_y != 0 || input.flag_y ? 1 : 0)});
    }
  }
  return first;
}

}  // namespace plyfold::plan::snap
