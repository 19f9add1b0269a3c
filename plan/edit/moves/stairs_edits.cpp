/*
 * Builds and edits flights of stairs, which live in two places in the job: as drawn rooms that
 * carry a flight, and as flights listed under the measured sections. Placing works out a snapped
 * box and hands it to add_stairs, which solves the new room on trial before storing it. Edits work
 * on a copy and commit it in one undoable call at the end, so a refusal on the way leaves the
 * editor untouched. Lengths are stored as text and parsed again when a box is rebuilt, and plan
 * arithmetic saturates instead of overflowing.
 */
#include "plan/edit/moves/stairs_edits.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "plan/edit/moves/door_placing.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/rooms/stairs.hpp"
#include "plan/snap/snapping.hpp"
#include "solve/solve_drawn.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

using geom::PlanPoint;

std::int64_t sign_of(std::int64_t v) { return (v > 0) - (v < 0); }

// Negating the smallest 64-bit value overflows, so the sign is turned with a saturating
// subtraction.
std::int64_t size_of(std::int64_t v) { return v < 0 ? base::saturating_sub(0, v) : v; }

// sx and sy are signs (-1, 0 or 1), so the point moves by `length` along an axis: from (10, 20),
// length 36 with signs (0, -1) gives (10, -16).
PlanPoint step(PlanPoint from, std::int64_t length, std::int64_t sx, std::int64_t sy) {
  return {base::saturating_add(from.x, base::saturating_mul(length, sx)),
          base::saturating_add(from.y, base::saturating_mul(length, sy))};
}

// The first measured flight with the id, sections in order; null for none.
template <typename Job>
auto* measured_flight(Job& job, std::string_view id) {
  // The pointer type follows the constness of Job, so one template serves both the read-only
  // lookup in flight_by_id and the edit in measured_top_riser. The expression inside decltype is
  // never evaluated, so empty sections do no harm here.
  decltype(&job.sections.front().flights->front()) found = nullptr;
  for (auto& section : job.sections) {
    if (!section.flights) continue;
    for (auto& flight : *section.flights)
      if (flight.id == id) return &flight;
  }
  return found;
}

// The height and switch asked for, from what is stored and the change.
struct TopRiser {
  std::optional<std::string> height;
  bool on = false;
};

// Giving a height also switches the riser on. Clearing the height leaves the switch alone, and
// switching keeps the height, so a riser can be on with no height of its own, or off with its
// height remembered.
TopRiser changed_top_riser(TopRiser now, const TopRiserChange& change) {
  if (std::holds_alternative<top_riser_change::Clear>(change)) {
    now.height.reset();
  } else if (const auto* h = std::get_if<top_riser_change::Height>(&change)) {
    now.height = units::length_text(h->height);
    now.on = true;
  } else {
    now.on = std::get<top_riser_change::On>(change).on;
  }
  return now;
}

// `add_riser` is written only where the texts alone say otherwise.
std::optional<bool> add_riser_for(bool on, bool texts_say_on) {
  // With a height stored the texts say on: a riser that is on then stores nothing, and one that is
  // off stores false. With no text, on stores true and off stores nothing.
  if (on == texts_say_on) return std::nullopt;
  return on;
}

RefusalCode drawn_top_riser(PlanEditor& editor, std::string_view id, std::size_t at,
                            const TopRiserChange& change) {
  if (job::is_locked(editor.job, id)) return RefusalCode::locked;
  job::DrawnRoom copy = (*editor.job.drawn)[at];
  if (!copy.flight) return RefusalCode::nothing_to_do;
  if (const auto* h = std::get_if<top_riser_change::Height>(&change); h && h->height <= 0)
    return RefusalCode::flight_out_of_range;
  job::DrawnFlight& flight = *copy.flight;
  // An absent add_riser means that the switch follows the height text.
  const bool on = flight.add_riser.value_or(flight.top_riser.has_value());
  const TopRiser next = changed_top_riser({flight.top_riser, on}, change);
  flight.top_riser = next.height;
  // Worked out after the new height is stored, because it is compared with the new text. Clearing
  // the height of a riser that was on by its text alone leaves no text, so add_riser becomes true
  // and the riser stays on.
  flight.add_riser = add_riser_for(next.on, flight.top_riser.has_value());
  edit_drawn_room_with_undo(editor, "top riser on " + room_name_for_id(editor, id),
                            std::move(copy));
  return RefusalCode::done;
}

RefusalCode measured_top_riser(PlanEditor& editor, std::string_view id,
                               const TopRiserChange& change) {
  job::Job copy = editor.job;
  // `found` points into the copied job, so every change through it must be done before the copy is
  // moved into the editor below.
  job::Flight* found = measured_flight(copy, id);
  if (!found) return RefusalCode::nothing_to_do;
  job::Flight& flight = *found;
  // Asked before the height's range, so a height of 0 on a flight with a measured riser answers
  // numbers_refuse, not flight_out_of_range.
  if (flight.riser && !std::holds_alternative<top_riser_change::On>(change))
    return RefusalCode::numbers_refuse;
  if (const auto* h = std::get_if<top_riser_change::Height>(&change); h && h->height <= 0)
    return RefusalCode::flight_out_of_range;
  // Either text switches the riser on here, whereas a drawn flight goes by top_riser alone.
  const bool on = flight.add_riser.value_or(flight.riser || flight.top_riser);
  const TopRiser next = changed_top_riser({flight.top_riser, on}, change);
  flight.top_riser = next.height;
  flight.add_riser = add_riser_for(next.on, flight.riser || flight.top_riser);
  edit_job_with_undo(editor, "top riser on " + std::string(id),
                     [&](job::Job& job) { job = std::move(copy); });
  return RefusalCode::done;
}

}  // namespace

std::expected<std::string, RefusalCode> add_stairs(PlanEditor& editor,
                                                   const std::vector<geom::PlanPoint>& corners,
                                                   std::uint32_t steps, units::Length tread,
                                                   units::Length riser) {
  // One number serves both the id and the name, so the two stay in step.
  const std::uint64_t n = next_stairs_id(editor.job);
  job::DrawnRoom room;
  room.id = stairs_id_text(n);
  room.name = stairs_name_text(n);
  room.corners = plan_point_to_drawn_corner(corners, editor.plan);
  job::DrawnFlight flight;
  flight.steps = steps;
  flight.tread = units::length_text(tread);
  flight.riser = units::length_text(riser);
  flight.style = job::StairStyle::hollywood;
  room.flight = std::move(flight);
  // The trial solve comes before the edit, so a flight that does not work out leaves neither a
  // room nor an undo step.
  if (!solve::solve_room_with_defaults(room))
    return std::unexpected(RefusalCode::flight_out_of_range);
  // Copied out first, since the room is moved into the job by the edit below.
  const std::string id = room.id;
  const bool unpriced = editor.new_rooms_without_product;
  edit_job_with_undo(editor, "place " + room.name,
                     [&](job::Job& job) { store_new_drawn_room(job, std::move(room), unpriced); });
  return id;
}

// The box is rounded to whole inches first and snapped second, so a snap may take it off the inch
// grid again. The snap is given a group index one past the last, which matches no room on the
// plan, as the new flight is not there yet.
std::expected<std::string, RefusalCode> place_stairs_at(PlanEditor& editor, geom::PlanPoint at,
                                                        units::Length reach) {
  const job::ResolvedSettings settings = editor_settings_in_force(editor);
  const units::Length width = settings.stair_width;
  const units::Length run =
      base::saturating_mul(static_cast<std::int64_t>(settings.stair_steps), settings.stair_tread);
  const PlanPoint centre = editor.plan.centre;
  const units::Length x0 = base::saturating_sub(at.x, width / 2);
  const units::Length y0 = base::saturating_sub(at.y, run / 2);
  // The offset from the plan's centre is rounded, not the coordinate itself, so the grid of inches
  // hangs on the centre.
  const units::Length left =
      base::saturating_add(centre.x, nearest_inch(base::saturating_sub(x0, centre.x)));
  // Here the offset is taken as centre minus corner, the reverse of x, and subtracted again after
  // rounding.
  const units::Length top =
      base::saturating_sub(centre.y, nearest_inch(base::saturating_sub(centre.y, y0)));
  // The far sides are added after rounding, so the box keeps exactly the standard width and run.
  const units::Length right = base::saturating_add(left, width);
  const units::Length bottom = base::saturating_add(top, run);
  // The order of the corners matters: edit_stairs later reads the width from the first side and
  // the direction of the run from the second.
  std::vector<PlanPoint> box{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Measured groups the plan has not placed yet lie where nobody put them.
  const snap::OutlineSnap snap = snap::snap_moved_outline(
      editor.plan, RoomRef{editor.plan.groups.size(), 0}, box, 0, 0, reach,
      [](std::size_t, const PlanGroup& group) { return group.kind != PlanGroupKind::unplaced; });
  for (PlanPoint& corner : box)
    corner = {base::saturating_add(corner.x, snap.dx), base::saturating_add(corner.y, snap.dy)};
  return add_stairs(editor, box, settings.stair_steps, settings.stair_tread, settings.stair_riser);
}

// Every change, even a rename, goes through the same path: read the old box, alter one property,
// rebuild the box from its first corner, solve on trial, commit.
RefusalCode edit_stairs(PlanEditor& editor, std::string_view room, const StairsChange& change) {
  if (job::is_locked(editor.job, room)) return RefusalCode::locked;
  const auto at = job::find_drawn_room(editor.job, room);
  if (!at || !(*editor.job.drawn)[*at].flight) return RefusalCode::nothing_to_do;
  job::DrawnRoom copy = (*editor.job.drawn)[*at];
  job::DrawnFlight& flight = *copy.flight;
  const auto points = job::drawn_corner_points(copy);
  if (!points) return RefusalCode::nothing_to_do;
  const Ring old =
      drawn_points_to_plan(std::span<const Ring>(&*points, 1), editor.plan.centre).front();
  // The third corner is needed to tell which way the run goes.
  if (old.size() < 3) return RefusalCode::nothing_to_do;
  // The width is the longer of the first side's two extents; on a side along an axis the other one
  // is 0, so (0, 0) to (36, 0) gives 36.
  units::Length width = std::max(size_of(base::saturating_sub(old[1].x, old[0].x)),
                                 size_of(base::saturating_sub(old[1].y, old[0].y)));
  // Kept for the undo label, because a rename overwrites copy.name.
  const std::string old_name = copy.name;

  std::string_view word;
  if (const auto* c = std::get_if<stairs_change::Rename>(&change)) {
    word = "rename";
    const std::string_view name = base::trim(c->name);
    if (name.empty()) return RefusalCode::flight_out_of_range;
    copy.name = std::string(name);
  } else if (const auto* s = std::get_if<stairs_change::Steps>(&change)) {
    word = "steps on";
    if (s->steps < 1 || s->steps > 99) return RefusalCode::flight_out_of_range;
    flight.steps = s->steps;
  } else if (const auto* w = std::get_if<stairs_change::Width>(&change)) {
    word = "width of";
    if (w->width <= 0) return RefusalCode::flight_out_of_range;
    width = w->width;
  } else if (const auto* t = std::get_if<stairs_change::Tread>(&change)) {
    word = "tread on";
    if (t->tread < 1) return RefusalCode::flight_out_of_range;
    flight.tread = units::length_text(t->tread);
  } else if (const auto* r = std::get_if<stairs_change::Riser>(&change)) {
    word = "riser on";
    // A riser of 0 passes here, while a tread must be at least 1; the trial solve below still has
    // its say.
    if (r->riser < 0) return RefusalCode::flight_out_of_range;
    flight.riser = units::length_text(r->riser);
  } else {
    word = "style of";
    flight.style = std::get<stairs_change::Style>(change).style;
  }
  // Both texts are parsed whichever property changed, so a stored length that cannot be read
  // refuses any edit, a rename included.
  const auto tread = units::parse_length(flight.tread);
  const auto riser = units::parse_length(flight.riser);
  if (!tread || !riser) return RefusalCode::flight_out_of_range;

  // The directions come from the old corners, so a flight keeps the way it faces. Corners (0, 0),
  // (36, 0), (36, 120) give (1, 0) across and (0, 1) along.
  const std::int64_t ax = sign_of(base::saturating_sub(old[1].x, old[0].x));
  const std::int64_t ay = sign_of(base::saturating_sub(old[1].y, old[0].y));
  const std::int64_t bx = sign_of(base::saturating_sub(old[2].x, old[1].x));
  const std::int64_t by = sign_of(base::saturating_sub(old[2].y, old[1].y));
  const units::Length run = base::saturating_mul(static_cast<std::int64_t>(flight.steps), *tread);
  const PlanPoint c1 = old[0];
  const PlanPoint c2 = step(c1, width, ax, ay);
  // Widening that flight to 42 with 12 steps of 10 gives (0, 0), (42, 0), (42, 120), (0, 120): the
  // first corner stays put and the others move.
  const std::vector<PlanPoint> box{c1, c2, step(c2, run, bx, by), step(c1, run, bx, by)};
  copy.corners = plan_point_to_drawn_corner(box, editor.plan);
  if (!solve::solve_room_with_defaults(copy)) return RefusalCode::flight_out_of_range;
  edit_drawn_room_with_undo(editor, std::string(word) + " " + old_name, std::move(copy));
  return RefusalCode::done;
}

// A drawn room with the id settles the matter: if it has no flight the answer is nothing_to_do,
// and the measured flights are not searched.
RefusalCode set_top_riser(PlanEditor& editor, std::string_view id, const TopRiserChange& change) {
  if (const auto at = job::find_drawn_room(editor.job, id))
    return drawn_top_riser(editor, id, *at, change);
  return measured_top_riser(editor, id, change);
}

// Hands out a copy, so the caller holds no pointer into the job.
std::optional<job::Flight> flight_by_id(const PlanEditor& editor, std::string_view id) {
  const job::Flight* found = measured_flight(editor.job, id);
  if (!found) return std::nullopt;
  return *found;
}

// Empty both when no drawn room has the id and when the room is not a flight.
std::optional<job::DrawnFlight> drawn_flight_of(const PlanEditor& editor, std::string_view room) {
  const auto at = job::find_drawn_room(editor.job, room);
  if (!at) return std::nullopt;
  return (*editor.job.drawn)[*at].flight;
}

}  // namespace moves
}  // namespace plyfold::plan::edit
