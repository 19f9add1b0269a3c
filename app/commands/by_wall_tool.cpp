/*
 * Runs one drawing session held in the job screen: a start is placed, walls are added from the
 * last corner, and closing hands the drawing to the host and begins a fresh session. Typed text,
 * the chosen way, the angled entry, a wall being fixed, an offered stop and the to-close state all
 * live in that session, so each operation resets the parts its change makes stale. The preview
 * reads the same session without changing it, picking between angled entry, typed length and
 * pointer. Both sides take their snapping set from one cache, keyed by the plan's change count and
 * the gap.
 */
#include "app/commands/by_wall_tool.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "base/arith.hpp"
#include "plan/walls/by_wall.hpp"
#include "plan/walls/picking.hpp"
#include "plan/walls/typed_wall.hpp"
#include "plan/walls/wall_start.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::app::commands {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using plan::PlanVector;
using plan::walls::ByWallCode;
using plan::walls::ByWallDrawing;
using plan::walls::ByWallPreview;
using plan::walls::WallWay;
using screen::ByWallStartMode;

// Points count y upward and steps count it downward, so y is subtracted: (100, 50) stepped by (30,
// 20) gives (130, 30). Sums stop at the ends of the range instead of overflowing.
PlanPoint stepped(PlanPoint from, PlanVector s) {
  return {saturating_add(from.x, s.x), saturating_sub(from.y, s.y)};
}

// The inverse of stepped while nothing saturates: from (100, 50) to (130, 30) is (30, 20).
PlanVector step_between(PlanPoint from, PlanPoint to) {
  return {saturating_sub(to.x, from.x), saturating_sub(from.y, to.y)};
}

// A negative setting counts as 0, so the gap built from this is not negative.
units::Length wall_thickness(const JobScreen& screen) {
  if (!screen.editor) return 0;
  return std::max<units::Length>(plan::editor_settings_in_force(*screen.editor).wall, 0);
}

// Only the pointer and the open floor choice carry over; the rest, the cached snaps included,
// starts at its defaults. With null, nothing carries over.
ByWallSession fresh_session(const ByWallSession* old) {
  ByWallSession session;
  if (old != nullptr) {
    session.pointer = old->pointer;
    session.open_floor = old->open_floor;
  }
  return session;
}

// Drops what belonged to the wall just added, so the next one starts with an empty box, no way
// chosen and no leftover refusal.
void corner_added(ByWallSession& s) {
  s.typed_length.clear();
  s.way = WallWay::none;
  s.angled_entry.reset();
  s.closing = false;
  s.message.reset();
}

// The length typed in the single box when it reads as one.
std::optional<units::Length> typed_length_value(const ByWallSession& s) {
  // Both layers must hold a value; text that fails to parse and text that yields no length look
  // the same to the callers.
  const auto typed = plan::walls::parse_typed_length(s.typed_length);
  if (!typed || !*typed) return std::nullopt;
  return **typed;
}

// The way the pointer points from the last corner: none within the
// tolerance on both parts.
WallWay pointed_way(PlanVector d, units::Length tolerance) {
  const std::uint64_t ax = base::magnitude(d.x);
  const std::uint64_t ay = base::magnitude(d.y);
  const auto t = static_cast<std::uint64_t>(tolerance);
  // The dead zone is a square: with a tolerance of 8, (8, -8) points nowhere while (9, 3) points
  // right.
  if (ax <= t && ay <= t) return WallWay::none;
  // A tie goes to across, so (20, 20) is right, not down.
  if (ax < ay) return d.y > 0 ? WallWay::down : WallWay::up;
  return d.x > 0 ? WallWay::right : WallWay::left;
}

// Reads the editor without a check, so the caller must have made sure there is a plan. The
// drawing's own corners come first, and typed_wall_preview lists its guides in this same order.
std::vector<plan::walls::NamedPoint> preview_targets(const JobScreen& screen,
                                                     const std::optional<ByWallDrawing>& drawing) {
  std::vector<plan::walls::NamedPoint> targets;
  if (drawing) targets = drawing_corner_targets(*drawing);
  std::vector<plan::walls::NamedPoint> corners =
      plan::walls::plan_corner_points(screen.editor->plan);
  targets.insert(targets.end(), std::make_move_iterator(corners.begin()),
                 std::make_move_iterator(corners.end()));
  return targets;
}

std::optional<ByWallPreview> start_preview(const JobScreen& screen, const ByWallSession& s,
                                           std::span<const plan::snap::SnapRoom> set,
                                           std::span<const plan::walls::LineUpCandidate> candidates,
                                           units::Length tolerance) {
  if (!s.pointer) return std::nullopt;
  const PlanPoint p = s.pointer->at;
  ByWallPreview preview;
  preview.kind = plan::walls::PreviewKind::start;
  // A wall face within reach wins over rounding to the step; the grid and the line-up are used
  // only when no face is near.
  if (auto wall = plan::snap::nearest_wall_face_snap(set, p, tolerance, screen.wall_snap)) {
    wall = plan::walls::start_snap_at_corner(set, std::move(*wall));
    preview.place = plan::walls::room_on_wall_of(*wall);
    preview.end = wall->point;
    // A bare typed length moves the start along the wall; with a way or an angled entry it isn't
    // read here. If typed_start_on_wall gives no point, the snapped one stays.
    if (const auto length = typed_length_value(s);
        length && s.way == WallWay::none && !s.angled_entry) {
      if (const auto on = plan::walls::typed_start_on_wall(*preview.place, *length))
        preview.end = *on;
    }
    return preview;
  }
  PlanPoint point{plan::walls::round_to_step(p.x, screen.wall_snap),
                  plan::walls::round_to_step(p.y, screen.wall_snap)};
  preview.guides = plan::walls::line_up_point(candidates, tolerance, point, true, true);
  preview.note = start_place_note(set, point);
  preview.end = point;
  return preview;
}

// Everything here derives from preview.end, so callers set that first. The drawing must have at
// least one corner, and closing takes an end exactly on the start, not merely near it.
void wall_preview_place(ByWallPreview& preview, const ByWallDrawing& drawing, PlanPoint last) {
  preview.place = plan::snap::point_on_room_wall(drawing.snap_rooms, preview.end);
  preview.note = preview_runs_into_note(drawing, last, preview.end);
  preview.closes = preview.end == drawing.corners.front();
}

}  // namespace

units::Length snap_tolerance(float scale) {
  // The floor keeps a zero or tiny scale from dividing into something huge: 8 / 2^-23 is
  // 67,108,864 at most. A scale of 0.5 gives 16, and 100 gives 0.08, which rounds to 0 and is
  // raised to 1.
  const double s = std::max(static_cast<double>(scale), std::ldexp(1.0, -23));
  return std::max<units::Length>(std::llround(8.0 / s), 1);
}

units::Length by_wall_gap(const JobScreen& screen) {
  if (!screen.editor) return 0;
  // Checked before open floor: once a start is placed, the drawing's own number decides, whatever
  // the open floor choice says.
  if (screen.by_wall && screen.by_wall->drawing) {
    return plan::walls::snap_set_max_number(*screen.by_wall->drawing);
  }
  if (screen.by_wall && screen.by_wall->open_floor) return 0;
  return wall_thickness(screen);
}

void start_draw_by_wall(JobScreen& screen) {
  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::by_wall);
  screen.by_wall = fresh_session(nullptr);
  clear_pick_and_typing(screen);
}

void end_draw_by_wall(JobScreen& screen) { screen.by_wall.reset(); }

void leave_draw_by_wall(JobScreen& screen) {
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  // One corner is only a start, with no wall to lose, so the session ends without a question.
  if (!s.drawing || s.drawing->corners.size() < 2) {
    end_draw_by_wall(screen);
    return;
  }
  // plan_tool must already hold the tool asked for when this is called: it is remembered here,
  // then overwritten with Draw by wall. A second request while the question is up doesn't replace
  // the first.
  if (!s.leave_for) s.leave_for = screen.plan_tool;
  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::by_wall);
}

bool by_wall_start_at(JobScreen& screen, PlanPoint p) {
  if (!screen.by_wall) return false;
  ByWallSession& s = *screen.by_wall;
  // Not taken from by_wall_gap, which would answer from a drawing already in the session; a new
  // start counts only open floor and the wall thickness.
  const units::Length gap = (s.open_floor || !screen.editor) ? 0 : wall_thickness(screen);
  const SharedSnapSet set = cached_wall_snaps(screen, gap);
  s.stop_offer.reset();
  auto started = plan::walls::start_at_point(*set, p);
  if (!started) {
    s.message = std::move(started.error());
    return false;
  }
  // Reached only on success, so a refused start leaves the earlier drawing, the start offset and
  // the picked rooms as they were.
  s.drawing = std::move(*started);
  s.start_offset.reset();
  s.message.reset();
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  return true;
}

void by_wall_click(JobScreen& screen, CommandHost& host, PlanVector step) {
  if (!screen.by_wall || !screen.by_wall->drawing) return;
  ByWallSession& s = *screen.by_wall;
  s.stop_offer.reset();
  plan::walls::ByWallStep answer = plan::walls::by_wall_add_wall(*s.drawing, step.x, step.y);
  switch (answer.code) {
    case ByWallCode::added:
      corner_added(s);
      return;
    case ByWallCode::closed:
      // The drawing is passed by value because the commit replaces the session that holds it;
      // nothing of s may be relied on afterwards.
      commit_by_wall_room(screen, host, *s.drawing);
      return;
    case ByWallCode::refused:
      // The typed length and way stay, so the entry can be corrected instead of typed again.
      s.message = std::move(answer.sentence);
      return;
    case ByWallCode::runs_into:
    case ByWallCode::could_stop:
      break;
  }
  if (!answer.runs_into) return;
  const plan::walls::RunsInto& hit = *answer.runs_into;
  s.message = plan::walls::runs_into_text(hit.room_name, hit.thickness, hit.stop_offered);
  // Only an offered stop replaces the entry; without one, what was typed stays beside the message.
  if (hit.stop_offered) {
    s.typed_length.clear();
    s.way = WallWay::none;
    s.angled_entry.reset();
    s.stop_offer = hit.stop;
  }
}

void close_by_wall_room(JobScreen& screen, CommandHost& host) {
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  if (!s.drawing) {
    s.message = std::string(too_few_walls_text);
    return;
  }
  s.stop_offer.reset();
  plan::walls::ByWallClose closed;
  // The first call either closes at once, for kind 1, or only sets closing; a second call with
  // closing set then takes the other branch.
  if (!s.closing) {
    const std::optional<plan::walls::ClosingWalls> walls = plan::walls::closing_walls(*s.drawing);
    if (!walls) {
      s.message = std::string(too_few_walls_text);
      return;
    }
    if (walls->kind != 1) {
      s.closing = true;
      s.message.reset();
      s.fixing_wall.reset();
      return;
    }
    closed = plan::walls::close_with_one_wall(*s.drawing);
  } else {
    closed = plan::walls::by_wall_close_on_start(*s.drawing);
  }
  // closing is left as it was, so calling again after a refusal tries the same kind of close.
  if (!closed) {
    s.message = std::move(closed.error());
    return;
  }
  commit_by_wall_room(screen, host, *s.drawing);
}

void commit_by_wall_room(JobScreen& screen, CommandHost& host, ByWallDrawing drawing) {
  if (!screen.editor) {
    if (screen.by_wall) screen.by_wall->drawing.reset();
    return;
  }
  auto added = host.finish_drawn_room(*screen.editor, drawing);
  if (!added) {
    if (screen.by_wall) {
      // Refusals that have no text of their own fall back to the general sentence, so the message
      // is never left unset.
      screen.by_wall->message =
          edit_refusal_text(added.error()).value_or(std::string(room_not_drawn_text));
    }
    return;
  }
  // Looked up after the host has made its edit, by the id it returned, so the name and area come
  // from the plan's own room.
  const plan::Plan& plan = screen.editor->plan;
  if (const auto ref = plan::snap::room_ref_by_id(plan, *added)) {
    const plan::PlanRoom& room = plan.groups[ref->group].rooms[ref->room];
    screen.message_text = room.name + " drawn: " + room.area_text + ".";
  } else {
    // Clears the strip so that an older message isn't taken for this room's.
    screen.message_text.reset();
  }
  const std::string ids[] = {*added};
  plan::walls::set_picked_rooms(screen.picked_rooms, ids);
  // fresh_session builds its whole result from the old session before the assignment overwrites
  // it, so pointing into screen.by_wall is fine here.
  const ByWallSession* old = screen.by_wall ? &*screen.by_wall : nullptr;
  screen.by_wall = fresh_session(old);
}

void toggle_angled_entry(JobScreen& screen) {
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  s.stop_offer.reset();
  if (s.start_mode.kind != ByWallStartMode::Kind::Free) return;
  // While a wall is being fixed, the call doesn't close an open entry but starts it over with the
  // single box's text.
  if (s.angled_entry && !s.fixing_wall) {
    s.angled_entry.reset();
    return;
  }
  s.angled_entry = plan::walls::AngledEntry{
      std::move(s.typed_length), {}, plan::walls::EntryFocus::across, WallWay::none, WallWay::none};
  // The text was moved into the across box, and a moved-from string has no guaranteed content, so
  // it is cleared explicitly.
  s.typed_length.clear();
  s.message.reset();
}

void pick_wall_to_fix(JobScreen& screen, bool cycling, std::size_t wall) {
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  s.stop_offer.reset();
  if (!s.drawing) return;
  const std::vector<PlanPoint>& corners = s.drawing->corners;
  if (corners.size() < 2) {
    s.message = std::string(no_wall_to_fix_text);
    return;
  }
  // Walls lie between neighbouring corners: 4 corners make walls 0 to 2, so the last is 4 - 2 = 2.
  // The size check above keeps this from wrapping below zero.
  const std::size_t last = corners.size() - 2;
  const std::size_t i = cycling && wall <= last ? wall : last;
  s.fixing_wall = i;
  s.typed_length.clear();
  s.way = WallWay::none;
  s.message.reset();
  const PlanVector step = plan::walls::wall_tool_steps(corners)[i];
  // True when exactly one part is zero, a wall straight across or down, which the single box can
  // hold. Other walls open the angled entry.
  if ((step.x == 0) != (step.y == 0)) {
    s.angled_entry.reset();
    return;
  }
  // Lengths are shown without sign and the signs become ways: a step of (-48, 20) fills in the
  // texts for 48 and 20 with left and down.
  s.angled_entry = plan::walls::AngledEntry{
      units::length_text(static_cast<units::Length>(base::magnitude(step.x))),
      units::length_text(static_cast<units::Length>(base::magnitude(step.y))),
      plan::walls::EntryFocus::across, step.x > 0 ? WallWay::right : WallWay::left,
      step.y > 0 ? WallWay::down : WallWay::up};
}

void set_by_wall_message(JobScreen& screen, std::string_view text) {
  if (screen.by_wall) screen.by_wall->message = std::string(text);
}

void take_back_last_corner(ByWallSession& session) {
  if (!session.drawing) return;
  // Stops before the list is emptied, since the preview reads corners.front() and corners.back()
  // unchecked.
  if (session.drawing->corners.size() <= 1) {
    session.drawing.reset();
    session.start_offset.reset();
  } else {
    session.drawing->corners.pop_back();
  }
}

void take_back_last_wall(ByWallSession& session) {
  session.stop_offer.reset();
  session.typed_length.clear();
  session.angled_entry.reset();
  // The index could name the wall about to disappear.
  session.fixing_wall.reset();
  session.closing = false;
  take_back_last_corner(session);
}

void set_by_wall_way(ByWallSession& session, WallWay way) {
  session.stop_offer.reset();
  session.message.reset();
  if (!session.angled_entry) {
    session.way = way;
  } else if (way == WallWay::up || way == WallWay::down) {
    session.angled_entry->down_way = way;
  } else {
    // WallWay::none lands here too: it clears the across way and still moves the typing on to
    // down.
    session.angled_entry->across_way = way;
    session.angled_entry->focus = plan::walls::EntryFocus::down;
  }
}

void by_wall_escape(JobScreen& screen) {
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  // The message goes on each press and isn't a rung of its own, so the same press also undoes
  // something below.
  s.message.reset();
  if (s.stop_offer) {
    s.stop_offer.reset();
  } else if (!s.typed_length.empty() || s.way != WallWay::none) {
    s.typed_length.clear();
    s.way = WallWay::none;
  } else if (s.angled_entry) {
    // The entry, a start set off a corner and the wall being fixed go together in one press, so
    // the two rungs below apply only when no entry is open.
    s.angled_entry.reset();
    s.start_mode = ByWallStartMode{};
    s.fixing_wall.reset();
  } else if (s.start_mode.kind == ByWallStartMode::Kind::OffCorner) {
    s.start_mode = ByWallStartMode{};
  } else if (s.fixing_wall) {
    s.fixing_wall.reset();
  } else if (s.closing) {
    s.closing = false;
  } else if (s.drawing) {
    take_back_last_corner(s);
  } else {
    screen.plan_tool = static_cast<std::uint8_t>(PlanTool::select);
    end_draw_by_wall(screen);
  }
}

SharedSnapSet cached_wall_snaps(const JobScreen& screen, units::Length gap) {
  // An empty set instead of null, so callers can dereference the result unchecked.
  if (!screen.editor) return std::make_shared<const std::vector<plan::snap::SnapRoom>>();
  if (screen.by_wall && screen.by_wall->snaps &&
      screen.by_wall->snaps_revision == screen.editor->change_count &&
      screen.by_wall->snaps_gap == gap) {
    return screen.by_wall->snaps;
  }
  return std::make_shared<const std::vector<plan::snap::SnapRoom>>(
      plan::snap::wall_snap_set(screen.editor->plan, gap));
}

void refresh_by_wall_snaps(JobScreen& screen) {
  if (!screen.by_wall || !screen.editor) return;
  const units::Length gap = by_wall_gap(screen);
  ByWallSession& s = *screen.by_wall;
  if (s.snaps && s.snaps_revision == screen.editor->change_count && s.snaps_gap == gap) return;
  // The set is fetched before the revision and gap are stamped. With the stamps written first,
  // cached_wall_snaps would find them matching and hand the stale set back.
  s.snaps = cached_wall_snaps(screen, gap);
  s.snaps_revision = screen.editor->change_count;
  s.snaps_gap = gap;
}

std::optional<ByWallPreview> by_wall_preview(const JobScreen& screen) {
  if (!screen.by_wall || !screen.editor) return std::nullopt;
  const ByWallSession& s = *screen.by_wall;
  if (s.start_mode.kind != ByWallStartMode::Kind::Free || s.fixing_wall) return std::nullopt;
  const units::Length tolerance = snap_tolerance(screen.view.scale);
  // This local pointer keeps the set alive for the spans passed on below.
  const SharedSnapSet set = cached_wall_snaps(screen, by_wall_gap(screen));
  const std::vector<plan::walls::NamedPoint> targets = preview_targets(screen, s.drawing);
  const std::vector<plan::walls::LineUpCandidate> candidates =
      plan::walls::line_up_candidates(*set, targets);
  if (!s.drawing) return start_preview(screen, s, *set, candidates, tolerance);

  const ByWallDrawing& drawing = *s.drawing;
  const PlanPoint last = drawing.corners.back();
  std::optional<PlanVector> pointed;
  if (s.pointer) pointed = step_between(last, s.pointer->at);
  // An open angled entry decides alone: if it doesn't parse or comes to nothing there is no
  // preview, and the pointer isn't used instead.
  if (s.angled_entry) {
    const auto offset = plan::walls::parse_start_offset(*s.angled_entry, pointed);
    if (!offset || (offset->x == 0 && offset->y == 0)) return std::nullopt;
    return typed_wall_preview(drawing, targets, *offset);
  }
  // A length of 0 or unreadable text falls through to the pointer's preview. The way chosen wins
  // over the pointed one.
  if (const auto length = typed_length_value(s); length && *length >= 1) {
    WallWay way = s.way;
    if (way == WallWay::none && pointed) way = pointed_way(*pointed, tolerance);
    if (way == WallWay::none) return std::nullopt;
    return typed_wall_preview(drawing, targets, plan::walls::way_step(way, *length));
  }
  // pointed is set only from the pointer, so past this line s.pointer can be dereferenced.
  if (!pointed) return std::nullopt;
  const PlanVector snapped = plan::walls::snap_wall_offset(
      pointed->x, pointed->y, s.pointer->square, screen.wall_snap, tolerance);
  ByWallPreview preview;
  preview.kind = plan::walls::PreviewKind::next_wall;
  preview.end = stepped(last, snapped);
  // A flag is false for a part the wall doesn't move along: for a snapped step of (48, 0) the last
  // one is false.
  preview.guides = plan::walls::line_up_point(candidates, tolerance, preview.end, snapped.x != 0,
                                              snapped.y != 0);
  if (preview.end == last) return std::nullopt;
  // Measured again from the final end, not copied from snapped, so step and end agree after the
  // line-up.
  preview.step = step_between(last, preview.end);
  wall_preview_place(preview, drawing, last);
  return preview;
}

std::vector<plan::walls::NamedPoint> drawing_corner_targets(const ByWallDrawing& drawing) {
  std::vector<plan::walls::NamedPoint> targets;
  const std::vector<PlanPoint>& corners = drawing.corners;
  if (corners.empty()) return targets;
  targets.push_back({"the start", corners.front()});
  // Names count from 1, so index 1 is "corner 2". With 4 corners this adds corners 2 and 3; the
  // last is left out because the next wall leaves from it.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    targets.push_back({"corner " + std::to_string(i + 1), corners[i]});
  }
  return targets;
}

ByWallPreview typed_wall_preview(const ByWallDrawing& drawing,
                                 std::span<const plan::walls::NamedPoint> targets,
                                 PlanVector step) {
  const PlanPoint last = drawing.corners.back();
  ByWallPreview preview;
  preview.kind = plan::walls::PreviewKind::next_wall;
  preview.step = step;
  preview.end = stepped(last, step);
  for (const plan::walls::NamedPoint& target : targets) {
    // Exact equality, with no tolerance: a typed length is never pulled onto a target, only
    // reported when it lands on one.
    if (target.point == preview.end)
      preview.guides.push_back({"with " + target.name, target.point});
  }
  wall_preview_place(preview, drawing, last);
  preview.typed = true;
  return preview;
}

std::optional<std::string> preview_runs_into_note(const ByWallDrawing& drawing, PlanPoint from,
                                                  PlanPoint to) {
  const auto hit = plan::walls::wall_runs_into_room(drawing, from, to);
  if (!hit) return std::nullopt;
  return "runs into " + plan::walls::wall_name_text(hit->room_name, hit->thickness);
}

std::optional<std::string> start_place_note(std::span<const plan::snap::SnapRoom> set,
                                            PlanPoint p) {
  const auto room = plan::snap::room_containing_point(set, p);
  if (!room) return std::nullopt;
  return plan::walls::point_place_text(*room);
}

void plan_text_label(ImDrawList& painter, ImFont* strong, ImU32 fill, ImU32 ink, float x, float y,
                     std::string_view text) {
  ImVec2 size{0, 0};
  if (strong != nullptr) {
    size = strong->CalcTextSizeA(strong->FontSize, 1e9f, 0, text.data(), text.data() + text.size());
  }
  // The padding is 9 at each side and 5 above and below, matching the text's offset of 25 = 16 + 9
  // and 21 = 16 + 5. Text of 60 × 16 gets a 78 × 26 box; without a font the box is a bare 18 × 10.
  painter.AddRectFilled({x + 16, y + 16}, {x + 16 + size.x + 18, y + 16 + size.y + 10}, fill, 7);
  if (!text.empty() && strong != nullptr) {
    painter.AddText(strong, strong->FontSize, {x + 25, y + 21}, ink, text.data(),
                    text.data() + text.size());
  }
}

}  // namespace plyfold::app::commands
