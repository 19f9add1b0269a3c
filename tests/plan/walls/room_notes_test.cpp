/*
 * Checks the wording, order and selection of the notes a plan raises about its rooms: stairs
 * without a tread thickness, details that need attention, and doors the new floor may catch. The
 * note functions read two sources together, the plan for rooms, doors and hard-surface entries and
 * the job for recorded details, merges and products. Most of the work is in who gets no note, so
 * the inputs mix rooms that qualify with near misses. Whole lists are compared, which makes a
 * stray or misplaced note fail as surely as a missing one.
 */
#include "plan/walls/room_notes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "job/derived/details_words.hpp"
#include "plan/model/notes_fixtures.hpp"
#include "plan/model/room_details.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rooms/hard_surface.hpp"

namespace plyfold::plan::walls {
namespace {

using namespace notes_fixtures;
using units::ThicknessUnit;

HardSurfaceEntry entry_of(std::string id, std::string name) {
  HardSurfaceEntry entry;
  entry.room_id = std::move(id);
  entry.room_name = std::move(name);
  return entry;
}

HardSurfaceEntry flight_of(std::string id, std::string name) {
  HardSurfaceEntry entry = entry_of(std::move(id), std::move(name));
  entry.is_flight = true;
  return entry;
}

TEST(RoomLookups, ByIdByteForByte) {
  Plan plan;
  // Two entries share the id k and only the first is given a product, so the lookup must stop at
  // the first match.
  plan.hard_surface = {entry_of("k", "Kitchen"), entry_of("k", "Kitchen")};
  plan.hard_surface[0].product = 2;
  plan.numbered = {{"h", 3}};
  plan.carpet_off = {"d"};
  EXPECT_EQ(room_hard_surface(plan, "k")->product, 2u);
  EXPECT_EQ(room_hard_surface(plan, "K"), std::nullopt);
  EXPECT_EQ(room_carpet_index(plan, "h"), 3u);
  EXPECT_EQ(room_carpet_index(plan, "k"), std::nullopt);
  EXPECT_FALSE(room_carpet_not_off(plan, "d"));
  // A room is off only if its id is listed, so an id the list does not hold, or an empty plan,
  // answers true.
  EXPECT_TRUE(room_carpet_not_off(plan, "k"));
  EXPECT_TRUE(room_carpet_not_off(Plan{}, "d"));
}

TEST(RoomNotes, StairsWithoutATreadThickness) {
  const std::string need = ": tread thickness not measured. Hardwood and vinyl stairs need it.";
  Plan plan;
  // The names try the wording: one that already speaks of stairs, in whatever case, is used as it
  // is, and \"Landing\" gets \"Stairs\" put before it. The kitchen is not a flight and must stay
  // out.
  plan.hard_surface = {flight_of("b", "Back stairs"), flight_of("l", "Landing"),
                       flight_of("t", "Main STAIRWAY"), flight_of("r", "Front stairs"),
                       entry_of("k", "Kitchen")};
  job::Job job;
  job::PlacedDetails recorded = job::new_room_details("r");
  // This recorded thickness, one inch, is what keeps the front stairs out of the list below.
  recorded.tread_thickness = units::TypedThickness{"1", 203'200};
  job.details = std::vector<job::PlacedDetails>{recorded};
  // Carpeted stairs have no hard-surface entry, so they give no note.
  EXPECT_EQ(tread_thickness_notes(plan, job), (std::vector<TreadNote>{
                                                  {"b", "Back stairs" + need},
                                                  {"l", "Stairs Landing" + need},
                                                  {"t", "Main STAIRWAY" + need},
                                              }));
  EXPECT_EQ(tread_thickness_note("Back stairs"),
            "Back stairs: tread thickness not measured. Hardwood and vinyl stairs need it.");
}

job::RoomDetails with_subfloor(job::SubfloorKind kind, bool drain) {
  job::RoomDetails d;
  d.subfloor = job::Subfloor::of(kind);
  // Fixtures stay unset without a drain, so the plywood case without one has no fixtures at all.
  if (drain) {
    d.fixtures = job::Fixtures{};
    d.fixtures->floor_drain = 1;
  }
  return d;
}

struct DetailCase {
  const char* what;
  job::RoomDetails details;
  std::uint8_t install;  // of the room's hard-surface entry; 255 for none
  // No value at all means the room has no details, while joists_not_given means there are details
  // that leave the joists out. Both lead to the question on a nail-down floor.
  EntryJoists joists;    // as the entry notes them
  std::vector<RoomNote> want;
};

TEST(RoomNotes, WhatTheDetailsCallFor) {
  const job::SubfloorProblem cracks{job::ProblemKind::cracks, std::nullopt, std::nullopt};
  const job::SubfloorProblem squeaks{job::ProblemKind::squeaks, "by the door", std::nullopt};
  job::RoomDetails many;
  many.subfloor_problems = {cracks, squeaks};
  many.wall_base = job::WallBase::of(job::WallBaseKind::ceramic_tile);
  const job::BuiltIn vanity{job::BuiltInKind::of(job::BuiltInWhat::vanity), 1, std::nullopt};
  // The vanity has no base and raises a question; the cabinets have one and raise nothing.
  many.built_ins = {
      vanity, {job::BuiltInKind::of(job::BuiltInWhat::cabinets), 1, job::BuiltInBase::cabinet}};
  const std::string joists_question =
      "Kitchen: which way do the joists run? Nail-down hardwood goes across them.";

  // Install 0 is a floating floor, 1 nail-down and 2 staple-down. A known direction, x or y,
  // silences the joist question, and the install also picks the word that opens its second
  // sentence.
  const DetailCase cases[] = {
      {"problems, a ceramic base and a built-in without a base, in that order",
       many,
       255,
       std::nullopt,
       {{"k", job::subfloor_problem_note("Kitchen", cracks), true},
        {"k", job::subfloor_problem_note("Kitchen", squeaks), true},
        {"k", "Kitchen: ceramic tile wall base. Plan how the floor meets it.", true},
        {"k", job::built_in_base_question("Kitchen", vanity), false}}},
      {"a floor drain on concrete",
       with_subfloor(job::SubfloorKind::concrete, true),
       255,
       std::nullopt,
       {}},
      {"a floor drain on plywood",
       with_subfloor(job::SubfloorKind::plywood, true),
       255,
       std::nullopt,
       {{"k", "Kitchen: floor drain on a plywood subfloor. Check the subfloor type.", false}}},
      {"plywood without a drain",
       with_subfloor(job::SubfloorKind::plywood, false),
       255,
       std::nullopt,
       {}},
      {"a floating floor never asks about joists", {}, 0, joists_not_given, {}},
      {"a nail-down floor with joists across", {}, 1, job::Joists::x, {}},
      {"a nail-down floor with joists up-down", {}, 1, job::Joists::y, {}},
      {"a nail-down floor with joists not known",
       {},
       1,
       job::Joists::unknown,
       {{"k", joists_question, true}}},
      {"a nail-down floor with no joists noted",
       {},
       1,
       joists_not_given,
       {{"k", joists_question, true}}},
      {"a nail-down floor without details", {}, 1, std::nullopt, {{"k", joists_question, true}}},
      {"a staple-down floor",
       {},
       2,
       job::Joists::unknown,
       {{"k", "Kitchen: which way do the joists run? Staple-down hardwood goes across them.",
         true}}},
  };
  for (const DetailCase& c : cases) {
    job::Job job;
    set_room_details(job, "k", c.details);
    Plan plan = plan_of({room_of("k", "Kitchen")});
    if (c.install != 255) {
      plan.hard_surface = {entry_of("k", "Kitchen")};
      // Install and joists are set on the entry alone. The joist cases leave the job's details
      // empty, so the answer has to come from the entry.
      plan.hard_surface[0].install = c.install;
      plan.hard_surface[0].joists = c.joists;
    }
    EXPECT_EQ(room_detail_notes(plan, job), c.want) << c.what;
  }
}

TEST(RoomNotes, WhichRoomsAreAsked) {
  job::Job job;
  const job::RoomDetails ceramic = [] {
    job::RoomDetails d;
    d.wall_base = job::WallBase::of(job::WallBaseKind::ceramic_tile);
    return d;
  }();
  // Every room gets the same ceramic base, which is worth one note each, so the rooms missing from
  // the result are exactly those that are not asked.
  for (const char* id : {"k", "s", "p", "m", "q"}) set_room_details(job, id, ceramic);
  // The merge uses m both as its own id and as one of its parts, whereas p is a part and nothing
  // more.
  job.merges = std::vector<job::Merge>{
      job::Merge{.id = "m", .name = "Great room", .parts = {"p", "m"}, .start = std::nullopt}};
  PlanRoom merged = room_of("m", "Great room");
  merged.merge = MergeComposition{};
  PlanRoom merged_part = room_of("p", "Pantry");
  const Plan plan = plan_of({room_of("k", "Kitchen"), stairs_of("s", "Stairs"), merged_part, merged,
                             room_of("q", "Porch")});
  std::vector<std::string> rooms;
  for (const RoomNote& note : room_detail_notes(plan, job)) rooms.push_back(note.room);
  // The stairs and a part of a merge are skipped; a merged room listed as a
  // part of its own merge is still asked about.
  EXPECT_EQ(rooms, (std::vector<std::string>{"k", "m", "q"}));
}

PlanDoor threshold_door(std::optional<std::string> leads_to, units::Thickness bottom,
                        job::DoorKind kind = job::DoorKind::door) {
  PlanDoor door;
  door.kind = kind;
  door.exterior = job::Threshold{};
  door.exterior->leads_to = std::move(leads_to);
  door.exterior->door_bottom = units::TypedThickness{"b", bottom};
  return door;
}

TEST(RoomNotes, DoorsThatNeedTrimming) {
  constexpr units::Thickness floor = 152'400;  // 3/4"
  // 152,400 / 48 = 3,175, so the floor less this is 47/64\".
  constexpr units::Thickness a_64th = 3'175;
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = {hard_floor("Oak", floor)};
  // The pantry has an entry that names no product. The kitchen has no entry at all and is still
  // measured against the oak.
  job.layout->rooms = {room_entry("p", std::nullopt)};

  PlanRoom kitchen = room_of("k", "Kitchen");
  // Door 0 clears exactly the floor's height and gets no note; the floor has to be taller. \" hall
  // \" is trimmed and capitalised, while a blank or missing destination falls back to the room's
  // name. One unit less than the floor no longer matches a fraction, so it reads \"about 3/4\"\".
  // The first letter of the last name turns into two capitals, SS.
  kitchen.doors = {threshold_door(" hall ", floor),
                   PlanDoor{},
                   threshold_door(" hall ", floor - a_64th),
                   threshold_door(std::nullopt, 0, job::DoorKind::doorwall),
                   threshold_door("  ", floor - 1),
                   threshold_door("\u00dfauna", floor / 2)};
  kitchen.doors[1].exterior = job::Threshold{};  // a threshold without a door bottom
  PlanRoom pantry = room_of("p", "Pantry");      // no product: no floor to clear
  pantry.doors = {threshold_door("Yard", 0)};
  PlanRoom stairs = stairs_of("s", "Stairs");
  // A bottom of 0 would call for trimming in any room with a floor, so this shows that stairs are
  // left out altogether.
  stairs.doors = {threshold_door("Yard", 0)};
  const Plan plan = plan_of({kitchen, pantry, stairs});

  const std::string trim = "The door may need trimming.";
  // The number closing each note is the door's index in its room. It starts at 2 because the doors
  // passed over still count.
  EXPECT_EQ(
      doorway_height_notes(plan, job, ThicknessUnit::inches),
      (std::vector<DoorNote>{
          {"k",
           "Hall door: hard surface (3/4\") is taller than the door bottom clears (47/64\"). " +
               trim,
           2},
          {"k",
           "Kitchen doorwall: hard surface (3/4\") is taller than the door bottom clears "
           "(0\"). " +
               trim,
           3},
          {"k",
           "Kitchen door: hard surface (3/4\") is taller than the door bottom clears (about "
           "3/4\"). " +
               trim,
           4},
          {"k",
           "SSauna door: hard surface (3/4\") is taller than the door bottom clears (3/8\"). " +
               trim,
           5},
      }));
  // At 8,000 units to the millimetre the floor is exactly 19.05, while 149,225 / 8,000 = 18.653 is
  // rounded and so marked \"about\".
  EXPECT_EQ(doorway_height_notes(plan, job, ThicknessUnit::mm)[0].text,
            "Hall door: hard surface (19.05 mm) is taller than the door bottom clears (about 18.65 "
            "mm). " +
                trim);
}

}  // namespace
}  // namespace plyfold::plan::walls
