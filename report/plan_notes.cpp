/*
 * Turns the job and its plan into the short texts printed around the drawings. The job's name and
 * the measuring line come from the job record, falling back on the case text, whose part before
 * the first underscore is read as a date and whose remainder as words. The notes under a plan are
 * gathered in a fixed order from the doors, the estimates and the carpet-off list. Table rows walk
 * groups, rooms and doors in the plan's own order, and a separate test decides whether a job note
 * may be printed.
 */
#include "report/plan_notes.hpp"

#include <algorithm>

#include "base/join.hpp"
#include "base/letter_case.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/date.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/titles.hpp"
#include "plan/walls/doorway_levels.hpp"
#include "report/estimates.hpp"
#include "report/separators.hpp"

namespace plyfold::report {
namespace {

// Inside a document name the middle dot gives way to a comma, the same mark that parts the
// customer's name from the words after it.
std::string dots_to_commas(std::string text) {
  base::replace_all(text, middle_dot, ", ");
  return text;
}

// The first letter lower-cased when it is a capital followed by a letter
// that is not: "Kitchen remodel" reads "kitchen remodel" after a name.
std::string lower_first_of_word(std::string words) {
  const base::Decoded first = base::decode_utf8_at(words, 0);
  // Text that is empty, undecodable at its start or a single character long comes back unchanged,
  // so the second decode below always has something to read.
  if (!first.cp || first.size >= words.size()) return words;
  const base::Decoded second = base::decode_utf8_at(words, first.size);
  if (!base::is_uppercase(*first.cp) || !base::is_alphabetic(*first.cp)) return words;
  // Two capitals in a row are taken for an abbreviation: "HVAC closet" stays as it is. A space
  // after the capital does not stop the change, so "A frame" becomes "a frame".
  if (second.cp && base::is_uppercase(*second.cp)) return words;
  return base::to_lower(std::string_view(words).substr(0, first.size)) + words.substr(first.size);
}

// Only the plain door kind can count as not placed; a doorwall without an offset does not bring up
// the note.
bool door_not_placed(const plan::PlanDoor& door) {
  return door.kind == job::DoorKind::door && !door.placed_offset;
}

}  // namespace

std::optional<std::string> measured_by_text(const job::Job& job) {
  std::vector<std::string> names;
  if (job.drawn) {
    for (const job::DrawnRoom& room : *job.drawn) {
      const std::string_view name = base::trim(room.measured_by);
      if (name.empty()) continue;
      // Names are compared after trimming and kept in the order first met, so "Ann", "Bo", " Ann"
      // gives Ann and Bo. The match is exact: "ann" would be a second person.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    }
  }
  if (!names.empty()) return "Measured by " + base::joined_with_and(names);
  // Rooms may sit in the sections or among the drawn ones; either is enough. Without any room
  // there is nothing measured, and the case text's date must not be shown as a measuring date.
  const bool has_rooms = std::any_of(job.sections.begin(), job.sections.end(),
                                     [](const job::Section& s) { return !s.rooms.empty(); }) ||
                         (job.drawn && !job.drawn->empty());
  if (!has_rooms) return std::nullopt;
  const std::size_t underscore = job.case_text.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  return "Measured " + plan::display_date(std::string_view(job.case_text).substr(0, underscore));
}

// A job named by last name takes its ready title. Otherwise the customer's last name leads,
// followed by whatever words of the case text do not repeat it; without a last name the case title
// stands alone.
std::string document_job_name(const job::Job& job) {
  if (job.named_by_last_name) return dots_to_commas(plan::job_title(job).title);
  const std::string title = plan::job_case_title(job.case_text);
  const std::optional<std::string_view> last =
      job.customer ? job::nonblank_text(job.customer->last_name) : std::nullopt;
  if (title.find(middle_dot) != std::string::npos) {
    if (!last) return dots_to_commas(title);
    const std::string name(*last);
    const std::size_t underscore = job.case_text.find('_');
    if (underscore == std::string::npos) return name;
    // The words are taken from the raw case text after the underscore, not from the dotted title.
    // With last name "Vantorp" and leftover words reading "Kitchen remodel", the result is
    // "Vantorp, kitchen remodel". When nothing is left over, the name alone is returned.
    const auto words =
        plan::words_not_in(name, std::string_view(job.case_text).substr(underscore + 1), " ");
    if (!words) return name;
    return name + ", " + lower_first_of_word(plan::job_case_words(*words));
  }
  if (!last) return title;
  const std::string name(*last);
  const auto words = plan::words_not_in(name, title, " ");
  if (!words) return name;
  // Unlike the branch for dotted titles, the leftover words keep their capitals here.
  return name + ", " + *words;
}

std::optional<std::string> plan_notes(const plan::Plan& plan) {
  if (!plan.carpet_on || plan.carpet_off.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& id : plan.carpet_off) {
    // A hard-surface room has no carpet by its nature, so listing it as a carpet-off room would
    // mislead the installer.
    if (plan::room_hard_surface(plan, id)) continue;
    const plan::PlanRoom* room = plan::plan_room_by_id(plan, id);
    // An id that matches no room is taken for a flight of stairs: "2" reads "Stairs 2".
    std::string name = room ? room->name : "Stairs " + id;
    // Two rooms with the same name are listed once, since the note shows names and not ids.
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  if (names.empty()) return std::nullopt;
  return "No carpet (grey): " + base::joined(names, ", ") + ".";
}

std::vector<std::string> plan_page_notes(const plan::Plan& plan) {
  std::vector<std::string> notes;
  const bool unplaced =
      std::any_of(plan.groups.begin(), plan.groups.end(), [](const plan::PlanGroup& g) {
        return std::any_of(g.rooms.begin(), g.rooms.end(), [](const plan::PlanRoom& r) {
          return std::any_of(r.doors.begin(), r.doors.end(), door_not_placed);
        });
      });
  if (unplaced)
    notes.emplace_back("Doors drawn dashed are not placed: where they sit isn't measured.");
  // These marks are joined into one note, so however many there are they take a single entry in
  // the list.
  const std::vector<std::string> estimates = estimated_marks(plan);
  if (!estimates.empty()) {
    notes.push_back("Estimates (ISH); check on site: " + base::joined(estimates, ", ") + ".");
  }
  if (auto carpet = plan_notes(plan)) notes.push_back(std::move(*carpet));
  return notes;
}

std::vector<DoorwayLevelRow> doorway_level_rows(const job::Job& job, const plan::Plan& plan,
                                                units::ThicknessUnit unit,
                                                std::string_view missing) {
  std::vector<DoorwayLevelRow> rows;
  // A side without a floor make-up shows the caller's `missing` text rather than a zero height,
  // which would read as a measurement.
  const auto height = [&](const plan::walls::FloorMakeUp& side) {
    return side ? plan::walls::thickness_text_about(side->total, unit) : std::string(missing);
  };
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.stairs) continue;
      for (const plan::PlanDoor& door : room.doors) {
        const plan::walls::DoorwayLevels levels =
            plan::walls::doorway_levels(plan, job, room, door);
        const bool doorwall = door.kind == job::DoorKind::doorwall;
        const std::string d = doorwall ? " doorwall" : "";
        DoorwayLevelRow row;
        // The doorway's name prefers what an exterior door is said to lead to, then the
        // neighbour's name from the levels, then the bare kind. A doorwall of the Kitchen leading
        // to "Deck" reads "Kitchen doorwall to Deck". The placeholder "the other side" counts as
        // no name, so a plain door there reads "Kitchen door".
        const std::optional<std::string_view> leads =
            door.exterior ? job::nonblank_text(door.exterior->leads_to) : std::nullopt;
        if (leads) {
          row.doorway = room.name + d + " to " + std::string(*leads);
        } else if (!levels.other_name.empty() && levels.other_name != "the other side") {
          row.doorway = room.name + d + " to " + levels.other_name;
        } else {
          row.doorway = room.name + (doorwall ? " doorwall" : " door");
        }
        row.this_side = height(levels.this_side);
        row.other_side = height(levels.other_side);
        row.difference = plan::walls::doorway_level_text(levels, unit);
        const std::optional<std::string_view> molding =
            door.heights ? job::nonblank_text(door.heights->molding) : std::nullopt;
        row.molding = molding ? std::string(*molding) : std::string("Not picked");
        // With floor words "Oak" and a thickness the cell reads "Oak, " and the thickness; with
        // words alone it reads "Oak, thickness " and `missing`. If neither was noted the field
        // stays unset, which differs from an empty text.
        if (door.heights && door.heights->there_now) {
          const job::Noted& now = *door.heights->there_now;
          const std::optional<std::string_view> floor = job::nonblank_text(now.words);
          if (floor && now.thickness) {
            row.there_now = std::string(*floor) + ", " + now.thickness->text;
          } else if (floor) {
            row.there_now = std::string(*floor) + ", thickness " + std::string(missing);
          } else if (now.thickness) {
            row.there_now = now.thickness->text;
          }
        }
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

bool note_is_printable(std::string_view note) {
  static constexpr std::string_view markers[] = {
      "(approx)",         ".md",     "UNKNOWN",  "JOB_FORMAT",
      "format additions", "Turn 90", "Turn 180", "Turn 270",
  };
  // A marker counts anywhere in the note and in this exact case: "UNKNOWN" inside a sentence holds
  // the note back, "unknown" does not.
  for (const std::string_view marker : markers) {
    if (note.find(marker) != std::string_view::npos) return false;
  }
  static constexpr std::string_view rulings[] = {
      "Every room was measured on its own (the shop's ruling, 2026-10-25); each has its own start, "
      "nothing ties them.",
      "The measurer wrote: 2 POLES \u2013 WHITE BASE / \u00d8 '14 = white wall base, no quarter "
      "round "
      "(the shop's ruling). Poles not located: not placed.",
      "The alcove is a closet, part of the one room outline (as in the shop's drawing).",
  };
  // Rulings must match the whole note once outer spaces are trimmed; a note that quotes one and
  // adds a word is still printed. Rewording a ruling where notes are written means changing it
  // here too.
  const std::string_view trimmed = base::trim(note);
  return std::none_of(std::begin(rulings), std::end(rulings),
                      [&](std::string_view r) { return r == trimmed; });
}

}  // namespace plyfold::report
