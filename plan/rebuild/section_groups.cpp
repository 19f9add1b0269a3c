/*
 * Turns a solved measure sheet into plan groups, keyed by section and start point. Rooms and
 * measured marks both reach their group through one lookup that appends a missing group, so either
 * may create it. Start marks are read off the rooms' outlines, and kinds and centres off the
 * finished groups, so both steps need the rooms in place first. Groups are passed on by index,
 * since an append can move the whole vector.
 */
#include "plan/rebuild/section_groups.hpp"

#include <utility>

#include "base/arith.hpp"
#include "job/checks/lookup.hpp"
#include "plan/rooms/measured_room.hpp"
#include "plan/rooms/place_group.hpp"
#include "plan/rooms/start_marks.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rebuild {

namespace {

// Points into the job, so the result lasts only as long as the job's section list is unchanged;
// the first match wins and null means no such id.
const job::Section* section_of(const job::Job& job, std::string_view id) {
  for (const job::Section& section : job.sections) {
    if (section.id == id) return &section;
  }
  return nullptr;
}

const job::Origin* origin_of(const job::Section& section, std::string_view id) {
  for (const job::Origin& origin : section.origins) {
    if (origin.id == id) return &origin;
  }
  return nullptr;
}

// A run of the solve's rooms that came from one section, in order.
struct SolvedRun {
  // Borrowed text: the solve's rooms must outlive the run.
  std::string_view section;
  std::size_t first = 0;
  std::size_t count = 0;
  bool used = false;
};

std::vector<SolvedRun> solved_runs(std::span<const solve::SolvedRoom> solved) {
  std::vector<SolvedRun> runs;
  for (std::size_t i = 0; i < solved.size(); ++i) {
    // Only neighbours join a run. Rooms from sections A, A, B, A give A (first 0, count 2), B
    // (first 2, count 1) and A again (first 3, count 1).
    if (runs.empty() || runs.back().section != solved[i].section) {
      runs.push_back(SolvedRun{solved[i].section, i, 0, false});
    }
    ++runs.back().count;
  }
  return runs;
}

// Matches by position in the job, not by id, so the doors must have been read from a job with the
// same sections and rooms in the same order.
std::vector<PlacedOffset> doors_of_room(std::span<const job::UsableDoor> doors, std::size_t section,
                                        std::size_t room) {
  std::vector<PlacedOffset> out;
  for (const job::UsableDoor& door : doors) {
    if (door.section_position == section && door.room_position == room) {
      out.push_back(PlacedOffset{door.opening_position, door.from_corner});
    }
  }
  return out;
}

}  // namespace

std::size_t find_section_group(std::vector<PlanGroup>& groups, const job::Job& job,
                               std::string_view section, std::string_view origin) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].section_id == section && groups[i].source_id == origin) return i;
  }
  PlanGroup group;
  group.section_id = std::string(section);
  group.source_id = std::string(origin);
  group.name = "Start " + std::string(origin);
  group.kind = PlanGroupKind::unplaced;
  const job::Section* found = section_of(job, section);
  const job::Origin* start = found ? origin_of(*found, origin) : nullptr;
  // An unknown section or start point is no error: the group is still made and keeps its default
  // directions.
  if (start && start->grows_x == job::GrowsX::left) group.start_point.x_direction = {-1, 0};
  if (start && start->grows_y == job::GrowsY::up) group.start_point.y_direction = {0, -1};
  groups.push_back(std::move(group));
  return groups.size() - 1;
}

void add_section_rooms(std::vector<PlanGroup>& groups, const job::Job& job,
                       std::span<const solve::SolvedRoom> solved,
                       std::span<const job::UsableDoor> doors) {
  std::vector<SolvedRun> runs = solved_runs(solved);
  for (std::size_t s = 0; s < job.sections.size(); ++s) {
    const job::Section& section = job.sections[s];
    SolvedRun* run = nullptr;
    for (SolvedRun& candidate : runs) {
      if (!candidate.used && candidate.section == section.id) {
        run = &candidate;
        break;
      }
    }
    if (!run) continue;
    // Marked before the count is compared, so a run that does not fit is spent too and a later
    // section with the same id cannot take it. Sections that share an id thus take their runs in
    // order.
    run->used = true;
    if (run->count != section.rooms.size()) continue;
    for (std::size_t r = 0; r < section.rooms.size(); ++r) {
      // In bounds because the run holds exactly as many rooms as the section. With first 3, the
      // section's room 2 pairs with solved room 5.
      const solve::SolvedRoom& answer = solved[run->first + r];
      const std::vector<PlacedOffset> placed = doors_of_room(doors, s, r);
      PlanRoom room = door_width_sources(job, section.rooms[r], answer, placed);
      // The group comes from the solve's answer, not from the section's room. The lookup may
      // append and so move the groups, which is why the index is applied only afterwards.
      const std::size_t g = find_section_group(groups, job, answer.section, answer.start_point);
      groups[g].rooms.push_back(std::move(room));
    }
  }
}

std::string measured_mark_text(const job::Mark& mark, units::Length value) {
  // The parsed value matters only for a filled mark. A typed "10" leading to "B", on a wall and
  // approximate, reads "10 B on ISH".
  std::string text = mark.filled ? units::length_text_whole_inches(value) : mark.value;
  if (mark.to) text += " " + *mark.to;
  if (mark.on) text += " on";
  if (mark.approx) text += " ISH";
  return text;
}

// The tests run in order of precedence, not of number: a mark both filled in and on a wall gets 4,
// though its text still says " on".
std::uint8_t measured_mark_class(const job::Job& job, std::string_view section,
                                 const job::Mark& mark) {
  if (job::mark_override(job, section, mark.id)) return 5;
  if (mark.filled) return 4;
  if (mark.transition) return 1;
  if (mark.on) return 2;
  if (mark.approx) return 3;
  return 0;
}

std::optional<PlanMark> measured_plan_mark(const job::Job& job, const job::Section& section,
                                           const job::Mark& mark) {
  const auto value = units::parse_length(mark.value);
  if (!value) return std::nullopt;
  const job::Origin* start = origin_of(section, mark.origin);
  // A mark whose start point is not in the section counts as growing right or down. With a start
  // that grows left, an x mark of 120 lands at -120, while its text and label keep the unsigned
  // value.
  const bool grows = !start || (mark.axis == job::Axis::x ? start->grows_x == job::GrowsX::right
                                                          : start->grows_y == job::GrowsY::down);
  const std::string text = measured_mark_text(mark, *value);
  PlanMark out;
  out.id = mark.id;
  out.value = text;
  out.label = (mark.axis == job::Axis::x ? "X " : "Y ") + text;
  out.coordinate = grows ? *value : base::saturating_sub(0, *value);
  out.axis = mark.axis;
  out.axis_again = out.axis;
  out.mark_class = measured_mark_class(job, section.id, mark);
  return out;
}

void add_measured_marks(std::vector<PlanGroup>& groups, const job::Job& job) {
  for (const job::Section& section : job.sections) {
    for (const job::Mark& mark : section.marks) {
      std::optional<PlanMark> planned = measured_plan_mark(job, section, mark);
      // Skipped before the group lookup, so an unreadable mark does not leave an empty group
      // behind.
      if (!planned) continue;
      const std::size_t g = find_section_group(groups, job, section.id, mark.origin);
      groups[g].marks.push_back(std::move(*planned));
    }
  }
}

// Appends without clearing, so a second call on the same group would add the marks again. A given
// point serves every room that has a start corner.
void add_start_marks(PlanGroup& group, std::optional<geom::PlanPoint> point) {
  for (std::size_t r = 0; r < group.rooms.size(); ++r) {
    const PlanRoom& room = group.rooms[r];
    if (!room.start_corner) continue;
    const std::size_t corner = *room.start_corner;
    // The fallback is worked out even when a point is given, so the corner must be checked against
    // the outline in both cases.
    const geom::PlanPoint at =
        point.value_or(corner < room.outline.size() ? room.outline[corner] : geom::PlanPoint{});
    StartMarks marks = start_mark(room, r, corner, at);
    group.start_marks.push_back(marks.record);
    for (PlanMark& mark : marks.marks) group.marks.push_back(std::move(mark));
  }
}

void set_section_group_kinds(std::vector<PlanGroup>& groups,
                             const std::optional<job::AnchorOrigin>& anchor,
                             std::span<const job::UsableOrigin> origins) {
  for (PlanGroup& group : groups) {
    const std::optional<geom::PlanBox> box = group_box(group);
    // Taken before the turn is set below, from the box as the group stands; a group with no box
    // gets (0, 0).
    group.centre = box ? box_middle(*box) : geom::PlanPoint{};
    // The anchor is tested first and skips the saved start points, so a saved turn for it is not
    // copied here.
    if (anchor && group.section_id == anchor->section && group.source_id == anchor->origin) {
      group.kind = PlanGroupKind::anchor;
      continue;
    }
    group.kind = PlanGroupKind::unplaced;
    for (const job::UsableOrigin& origin : origins) {
      if (origin.section == group.section_id && origin.origin == group.source_id) {
        group.kind = PlanGroupKind::placed;
        // Only records the turn; the rooms and marks are not rotated here. The first matching
        // start point decides.
        group.turn = origin.quarter_turns;
        break;
      }
    }
  }
}

}  // namespace rebuild
}  // namespace plyfold::plan
