/*
 * Walks the plan's entries, looks up what the job records for each, and turns gaps and conflicts
 * into sentences tied to a room id. Each list builder appends in plan order, so the same plan and
 * job give the notes in the same order. Testing and wording are kept apart: the builders decide
 * whether a note is due, and the text comes from the small wording functions here or from the
 * job's own. A value the job may lack is tested before it is read; depending on the check, a
 * missing one raises the note or drops it.
 */
#include "plan/walls/room_notes.hpp"

#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/details_words.hpp"
#include "job/derived/makeup.hpp"
#include "plan/model/room_details.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::plan::walls {

std::vector<TreadNote> tread_thickness_notes(const Plan& plan, const job::Job& job) {
  std::vector<TreadNote> notes;
  for (const HardSurfaceEntry& entry : plan.hard_surface) {
    if (!entry.is_flight || stair_tread_thickness(job, entry.room_id)) continue;
    notes.push_back({entry.room_id, tread_thickness_note(entry.room_name)});
  }
  return notes;
}

std::string tread_thickness_note(std::string_view name) {
  // Looks for "stair" anywhere in the lower-cased name, so the subject does not say it twice:
  // "Back Stairs" stands as it is, while "Cellar" becomes "Stairs Cellar".
  const bool stairs = base::to_lower(name).find("stair") != std::string::npos;
  const std::string subject = stairs ? std::string(name) : "Stairs " + std::string(name);
  return subject + ": tread thickness not measured. Hardwood and vinyl stairs need it.";
}

std::vector<RoomNote> room_detail_notes(const Plan& plan, const job::Job& job) {
  std::vector<RoomNote> notes;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      const RoomKind kind = room_kind(room);
      if (kind == RoomKind::stairs) continue;
      // A room that went into a merge is passed over. A merged room is exempt from this test and
      // gets notes of its own.
      if (kind != RoomKind::merged && job::merge_of_part(job, room.id)) continue;
      const job::RoomDetails details = room_details_of(job, room.id);
      for (const job::SubfloorProblem& problem : details.subfloor_problems) {
        notes.push_back({room.id, job::subfloor_problem_note(room.name, problem), true});
      }
      if (details.wall_base && details.wall_base->kind() == job::WallBaseKind::ceramic_tile) {
        notes.push_back({room.id, job::ceramic_base_note(room.name), true});
      }
      for (const job::BuiltIn& built_in : details.built_ins) {
        if (!built_in.base)
          notes.push_back({room.id, job::built_in_base_question(room.name, built_in), false});
      }
      // Both facts must be on record: a room with a floor drain but no subfloor noted gets no
      // drain note.
      if (details.subfloor && details.subfloor->kind() != job::SubfloorKind::concrete &&
          details.fixtures && details.fixtures->floor_drain) {
        notes.push_back({room.id, job::floor_drain_note(room.name, *details.subfloor), false});
      }
      const auto entry = room_hard_surface(plan, room.id);
      // The question stands until the joists are recorded as x or y; any other value in that field
      // counts as unanswered.
      if (entry && (entry->install == 1 || entry->install == 2) &&
          entry->joists != job::Joists::x && entry->joists != job::Joists::y) {
        notes.push_back(
            {room.id,
             job::joist_question_note(room.name, static_cast<job::Install>(entry->install)), true});
      }
    }
  }
  return notes;
}

std::vector<DoorNote> doorway_height_notes(const Plan& plan, const job::Job& job,
                                           units::ThicknessUnit unit) {
  std::vector<DoorNote> notes;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (room_kind(room) == RoomKind::stairs) continue;
      for (std::size_t i = 0; i < room.doors.size(); ++i) {
        const PlanDoor& door = room.doors[i];
        if (!door.exterior || !door.exterior->door_bottom) continue;
        const FloorMakeUp floor = job::room_floor_checked(job.layout, room.id, room.name);
        // Without a worked-out floor there is no height to compare, and the lines below read
        // through `floor`.
        if (!floor) continue;
        const units::Thickness bottom = door.exterior->door_bottom->value;
        // A bottom level with the floor counts as clearing it: against a total of 12, a bottom of
        // 12 gives no note and 11 gives one.
        if (bottom >= floor->total) continue;
        // `i` counts the skipped doors too, so it still indexes the room's own door list.
        notes.push_back(
            {room.id, door_trim_note(door_place_words(room, door), *floor, bottom, unit), i});
      }
    }
  }
  return notes;
}

std::string door_place_words(const PlanRoom& room, const PlanDoor& opening) {
  const std::string kind = opening.kind == job::DoorKind::doorwall ? "doorwall" : "door";
  if (opening.exterior && opening.exterior->leads_to) {
    // Where the door leads is preferred to the room it is in. A text of nothing but blanks trims
    // to empty and falls through to the room's name.
    const std::string_view leads = base::trim(*opening.exterior->leads_to);
    if (!leads.empty()) return base::upper_first(leads) + " " + kind;
  }
  return room.name + " " + kind;
}

std::string door_trim_note(std::string_view place, const job::FloorStack& floor,
                           units::Thickness door_bottom, units::ThicknessUnit unit) {
  return std::string(place) + ": " + floor.caption + " (" +
         thickness_text_about(floor.total, unit) + ") is taller than the door bottom clears (" +
         thickness_text_about(door_bottom, unit) + "). The door may need trimming.";
}

}  // namespace plyfold::plan::walls
