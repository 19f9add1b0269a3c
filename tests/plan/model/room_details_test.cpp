/*
 * Exercises how room details are stored, taken, merged and gathered. A room in job.drawn carries
 * its details in its own record, while other rooms have an entry in the optional list job.details,
 * and the tests check that the two stores never mix. Because a listed entry also holds a tread
 * thickness, which is not part of RoomDetails, removing details does not always remove the entry.
 * Merging favours the first side, adds up counts and joins lists; adding to a room and gathering
 * from several rooms follow the same rules.
 */
#include "plan/model/room_details.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plyfold::plan {
namespace {

using namespace job;

using Entries = std::optional<std::vector<PlacedDetails>>;

// The text and the measure have to agree: "1" goes with 203'200 further down, and three quarters
// of that is 152'400.
const units::TypedThickness tread{"3/4", 152'400};

// Builds a listed room's entry, used both as starting state and as expected result. Leaving joists
// empty and passing a thickness gives the entry that must outlive its details.
PlacedDetails entry(std::string room, std::optional<Joists> joists,
                    std::optional<units::TypedThickness> thickness = std::nullopt) {
  PlacedDetails placed = new_room_details(std::move(room));
  placed.tread_thickness = std::move(thickness);
  placed.joists = joists;
  return placed;
}

// Planks may be set without joists; the merge tests need that combination.
RoomDetails with_joists(std::optional<Joists> joists, std::optional<Planks> planks = {}) {
  RoomDetails details;
  details.joists = joists;
  details.planks = planks;
  return details;
}

RoomDetails with_subfloor(SubfloorKind kind) {
  RoomDetails details;
  details.subfloor = Subfloor::of(kind);
  return details;
}

DrawnRoom drawn(std::string id, std::optional<RoomDetails> details = std::nullopt) {
  DrawnRoom room;
  room.id = std::move(id);
  room.details = std::move(details);
  return room;
}

// A drawn room "d" without details, and the job's list as given.
Job job_with(Entries entries) {
  Job job;
  // Room "d" is there in every job built here, so the tests may dereference job.drawn and read its
  // first element without checking.
  job.drawn = std::vector<DrawnRoom>{drawn("d")};
  job.details = std::move(entries);
  return job;
}

// One change to the store and the state expected afterwards. The change returns what
// take_room_details gave, or nothing for the set and add calls. As drawn_after defaults to empty,
// a row that does not mention it also checks that the drawn room was left alone.
struct StoreCase {
  const char* what;
  Entries before;
  std::function<std::optional<RoomDetails>(Job&)> change;
  Entries after;
  std::optional<RoomDetails> answer;
  std::optional<RoomDetails> drawn_after = std::nullopt;  // the drawn room "d"
};

TEST(RoomDetailsStore, TheListStaysTidy) {
  const PlacedDetails other = entry("o", Joists::x);
  const StoreCase cases[] = {
      {"unset on a room with only a tread thickness keeps its entry",
       Entries{{entry("m", Joists::y, tread)}},
       [](Job& j) {
         // The joists go but the tread thickness is still worth keeping, so the entry stays with
         // only that.
         set_room_details(j, "m", std::nullopt);
         return std::nullopt;
       },
       Entries{{entry("m", std::nullopt, tread)}}, std::nullopt},
      {"unset on a room with no entry: absent stays absent", std::nullopt,
       [](Job& j) {
         set_room_details(j, "m", std::nullopt);
         return std::nullopt;
       },
       std::nullopt, std::nullopt},
      {"unset on a room with no entry: another room's entry stays as it was", Entries{{other}},
       [](Job& j) {
         // For a listed room an empty RoomDetails acts like none: no entry is made for "m". A
         // drawn room differs, as DrawnRoomsKeepTheirOwnRecord shows.
         set_room_details(j, "m", RoomDetails{});
         return std::nullopt;
       },
       Entries{{other}}, std::nullopt},
      {"clearing the only entry makes the list absent", Entries{{entry("m", Joists::y)}},
       [](Job& j) {
         // An emptied list must become absent, not an engaged list of size zero; the comparison
         // with the expected optional tells them apart.
         set_room_details(j, "m", std::nullopt);
         return std::nullopt;
       },
       std::nullopt, std::nullopt},
      {"a new entry goes last and the others keep their order", Entries{{other}},
       [](Job& j) {
         set_room_details(j, "m", with_joists(Joists::y));
         return std::nullopt;
       },
       Entries{{other, entry("m", Joists::y)}}, std::nullopt},
      {"a drawn room never gets an entry", std::nullopt,
       [](Job& j) {
         // The id decides where the details go: "d" is drawn, so its own record is written and the
         // list stays absent.
         set_room_details(j, "d", with_joists(Joists::y));
         return std::nullopt;
       },
       std::nullopt, std::nullopt, with_joists(Joists::y)},
      {"taking a tread-thickness-only entry gives unset and leaves it",
       Entries{{entry("m", std::nullopt, tread)}}, [](Job& j) { return take_room_details(j, "m"); },
       Entries{{entry("m", std::nullopt, tread)}}, std::nullopt},
      {"taking details keeps the tread thickness's entry",
       Entries{{entry("m", Joists::y, tread), other}},
       [](Job& j) { return take_room_details(j, "m"); },
       Entries{{entry("m", std::nullopt, tread), other}}, with_joists(Joists::y)},
      {"taking the last entry makes the list absent", Entries{{entry("m", Joists::x)}},
       [](Job& j) { return take_room_details(j, "m"); }, std::nullopt, with_joists(Joists::x)},
      {"taking from a room with nothing changes nothing", Entries{{other}},
       [](Job& j) { return take_room_details(j, "m"); }, Entries{{other}}, std::nullopt},
      {"adding combines after the room's own", Entries{{entry("m", Joists::x)}},
       [](Job& j) {
         // The room's joists x win over y. The added planks are dropped as well, because a room
         // with joists of its own keeps its own planks, here none.
         add_room_details(j, "m", with_joists(Joists::y, Planks::along));
         return std::nullopt;
       },
       Entries{{entry("m", Joists::x)}}, std::nullopt},
      {"adding nothing changes nothing", Entries{{other}},
       [](Job& j) {
         add_room_details(j, "m", std::nullopt);
         return std::nullopt;
       },
       Entries{{other}}, std::nullopt},
  };
  for (const StoreCase& c : cases) {
    // Each row starts from a fresh job, so rows can be added or reordered freely.
    Job job = job_with(c.before);
    // This call makes the change, so it has to come before the two checks of the job's state.
    EXPECT_EQ(c.change(job), c.answer) << c.what;
    EXPECT_EQ(job.details, c.after) << c.what;
    EXPECT_EQ((*job.drawn)[0].details, c.drawn_after) << c.what;
  }
}

TEST(RoomDetailsStore, DrawnRoomsKeepTheirOwnRecord) {
  // The list is given an entry under the drawn room's id on purpose. It must be neither read nor
  // altered, which the last line of the test confirms.
  Job job = job_with(Entries{{entry("d", Joists::x, tread)}});
  // The list's entry under a drawn room's id is never read for it.
  EXPECT_EQ(room_details_of(job, "d"), RoomDetails{});
  EXPECT_EQ(room_details_of(job, "nowhere"), RoomDetails{});

  // An empty value is stored as set: it is not the same as none.
  set_room_details(job, "d", RoomDetails{});
  EXPECT_EQ((*job.drawn)[0].details, RoomDetails{});
  // Taking reports none for details that hold nothing, although an empty value was stored, and it
  // still clears the record.
  EXPECT_EQ(take_room_details(job, "d"), std::nullopt);
  EXPECT_EQ((*job.drawn)[0].details, std::nullopt);

  set_room_details(job, "d", with_subfloor(SubfloorKind::plywood));
  add_room_details(job, "d", with_subfloor(SubfloorKind::concrete));
  // Adding is a merge with the room's own details first, so plywood stays and concrete is dropped.
  EXPECT_EQ(room_details_of(job, "d"), with_subfloor(SubfloorKind::plywood));
  RoomDetails blank_other;
  blank_other.subfloor = Subfloor::other("  slab  ");
  // Setting replaces the whole record rather than merging, so the plywood from above is gone.
  set_room_details(job, "d", blank_other);
  // Taken details come back tidied.
  EXPECT_EQ(take_room_details(job, "d")->subfloor, Subfloor::other("slab"));
  EXPECT_EQ((*job.drawn)[0].details, std::nullopt);
  EXPECT_EQ(job.details, (Entries{{entry("d", Joists::x, tread)}}));
}

TEST(RoomDetailsStore, TreadThicknessByRoomKind) {
  // Both rooms get a listed tread thickness, so a wrong fallback to the list for "d" would return
  // a value where none is expected.
  Job job = job_with(Entries{{entry("d", std::nullopt, tread), entry("m", std::nullopt, tread)}});
  // A drawn stairs room reads its flight, never the list.
  EXPECT_EQ(stair_tread_thickness(job, "d"), std::nullopt);
  (*job.drawn)[0].flight = DrawnFlight{};
  // A flight without a thickness answers none; it does not fall back to the entry in the list
  // either.
  EXPECT_EQ(stair_tread_thickness(job, "d"), std::nullopt);
  (*job.drawn)[0].flight->tread_thickness = units::TypedThickness{"1", 203'200};
  EXPECT_EQ(stair_tread_thickness(job, "d"), (units::TypedThickness{"1", 203'200}));
  EXPECT_EQ(stair_tread_thickness(job, "m"), tread);
  EXPECT_EQ(stair_tread_thickness(job, "x"), std::nullopt);
}

// Counts add up to a ceiling of 99: 60 and 70 make 130, which is stored as 99. A missing count
// leaves the other as it is, and two missing counts stay missing rather than becoming 0.
TEST(RoomDetailsMerge, CountsAdd) {
  struct Case {
    std::optional<DetailCount> first;
    std::optional<DetailCount> second;
    std::optional<DetailCount> want;
  };
  const Case cases[] = {
      {60, 70, 99},         {std::nullopt, std::nullopt, std::nullopt},
      {2, std::nullopt, 2}, {std::nullopt, 3, 3},
      {99, 99, 99},
  };
  for (const Case& c : cases) {
    RoomDetails first;
    first.appliances = Appliances{};
    first.appliances->oven = c.first;
    first.fixtures = Fixtures{};
    first.fixtures->floor_drain = c.first;
    // Copied so that both sides have the appliance and fixture records; only the two counts are
    // then replaced.
    RoomDetails second = first;
    second.appliances->oven = c.second;
    second.fixtures->floor_drain = c.second;
    const RoomDetails got = merge_room_details(first, second);
    EXPECT_EQ(got.appliances->oven, c.want);
    EXPECT_EQ(got.fixtures->floor_drain, c.want);
  }

  // Only one side with a record: the other starts as an empty one.
  RoomDetails washer;
  washer.appliances = Appliances{};
  washer.appliances->washer = 2;
  washer.appliances->other = {Named{"Kiln", 1}};
  RoomDetails dishwasher;
  dishwasher.appliances = Appliances{};
  dishwasher.appliances->dishwasher = true;
  dishwasher.appliances->other = {Named{"Wine fridge", 1}};
  // Merging with empty details must give back the same value whichever side is empty, named extras
  // included.
  EXPECT_EQ(merge_room_details(RoomDetails{}, washer), washer);
  EXPECT_EQ(merge_room_details(washer, RoomDetails{}), washer);
  const RoomDetails both = merge_room_details(washer, dishwasher);
  EXPECT_EQ(both.appliances->washer, 2);
  EXPECT_TRUE(both.appliances->dishwasher);
  // Named extras from the first side come before those of the second.
  EXPECT_EQ(both.appliances->other, (std::vector<Named>{{"Kiln", 1}, {"Wine fridge", 1}}));
}

// Joists and planks are decided together. If the first side has joists, its planks are kept even
// when unset. If it has none, the second's joists are used, and the second's planks only fill in
// where the first has none.
TEST(RoomDetailsMerge, TheFirstWinsAndListsJoin) {
  struct Case {
    const char* what;
    RoomDetails first;
    RoomDetails second;
    std::optional<Joists> joists;
    std::optional<Planks> planks;
  };
  const Case cases[] = {
      {"first's joists keep first's planks, even none", with_joists(Joists::x),
       with_joists(Joists::y, Planks::along), Joists::x, std::nullopt},
      {"no joists on the first: both come from the second", with_joists(std::nullopt),
       with_joists(Joists::y, Planks::along), Joists::y, Planks::along},
      {"no joists on the first: its own planks stay", with_joists(std::nullopt, Planks::across),
       with_joists(Joists::y, Planks::along), Joists::y, Planks::across},
  };
  for (const Case& c : cases) {
    const RoomDetails got = merge_room_details(c.first, c.second);
    EXPECT_EQ(got.joists, c.joists) << c.what;
    EXPECT_EQ(got.planks, c.planks) << c.what;
  }

  RoomDetails first = with_subfloor(SubfloorKind::plywood);
  // The size text matches its measures in sixteenths of an inch: 4 * 16 = 64 and 10 * 16 = 160.
  // The second side gets an identical vent, so dropping duplicates would leave one instead of two.
  first.vents = {Vent{1, VentSize{"4x10", 64, 160}}};
  first.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, std::nullopt}};
  RoomDetails second;
  second.subfloor = Subfloor::other("slab");
  // Wall base and subfloor problems are set on the second side only, to show that gaps in the
  // first are filled.
  second.wall_base = WallBase::of(WallBaseKind::cove);
  second.vents = {Vent{1, VentSize{"4x10", 64, 160}}};
  second.subfloor_problems = {SubfloorProblem{}};
  second.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 2, std::nullopt}};
  const RoomDetails got = merge_room_details(first, second);
  EXPECT_EQ(got.subfloor, Subfloor::of(SubfloorKind::plywood));
  EXPECT_EQ(got.wall_base, WallBase::of(WallBaseKind::cove));
  // Entries are joined, never merged or de-duplicated.
  EXPECT_EQ(got.vents.size(), 2u);
  EXPECT_EQ(got.subfloor_problems.size(), 1u);
  EXPECT_EQ(got.built_ins, (std::vector<BuiltIn>{first.built_ins[0], second.built_ins[0]}));
}

// The ids cover three kinds of room: A has no details anywhere, B has a listed entry and C is
// drawn. The order of ids sets the priority, so B's values come before C's.
TEST(RoomDetailsGather, CombinesInListOrderAndTakesAllOff) {
  Job job;
  job.drawn = std::vector<DrawnRoom>{drawn("C", with_joists(Joists::y, Planks::along))};
  RoomDetails b = with_subfloor(SubfloorKind::osb);
  b.planks = Planks::across;
  PlacedDetails b_entry = new_room_details("B");
  // The entry must be filled before the next line, which copies it into the job's list.
  placed_from_details(b_entry, b);
  job.details = std::vector<PlacedDetails>{b_entry};
  const std::vector<std::string> ids{"A", "B", "C"};

  RoomDetails want = b;
  want.joists = Joists::y;  // B has no joists: C's come, B's planks stay
  EXPECT_EQ(gather_room_details(job, ids), want);
  // Gathering moves the details out: the rooms read as empty, the list is absent once its only
  // entry has gone, and the drawn record is cleared.
  for (const std::string& id : ids) EXPECT_EQ(room_details_of(job, id), RoomDetails{}) << id;
  EXPECT_EQ(job.details, std::nullopt);
  EXPECT_EQ((*job.drawn)[0].details, std::nullopt);
  // With nothing left to take, a second call gives none rather than empty details.
  EXPECT_EQ(gather_room_details(job, ids), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan
