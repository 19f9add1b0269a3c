/*
 * Checks what is read out of a plan and a job about single rooms: lookups by id, height
 * differences at doorways, room details and the notes built from them. Small builders make rooms,
 * layout entries and products with only the fields a test needs. The doorway tests first work out
 * the levels on both sides and then turn them into words in inches or millimetres. An inch is
 * 203,200 thickness units and a millimetre 8,000, which gives the numbers used below.
 */
#include "plan/room_notes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/details_words.hpp"
#include "plan/doorway_levels.hpp"
#include "plan/room_details.hpp"
#include "plan/room_lookups.hpp"

namespace plyfold::plan {
namespace {

using units::ThicknessUnit;

job::RoomLayout room_entry(std::string room) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  return entry;
}

HardSurfaceEntry entry_of(std::string id, std::string name) {
  HardSurfaceEntry entry;
  entry.room_id = std::move(id);
  entry.room_name = std::move(name);
  return entry;
}

PlanRoom room_of(std::string id, std::string name) {
  PlanRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

// Every room gets a group of its own, so the first room given is always room 0 of group 0. The
// rooms are moved out of the list that was passed in.
Plan plan_of(std::vector<PlanRoom> rooms) {
  Plan plan;
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

job::Product hard_floor(std::string name, units::Thickness thickness) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.name = std::move(name);
  // The typed text is a bare letter on purpose of no use for reading a size: expected texts such
  // as 3/4" can come only from the number.
  p.thickness = units::TypedThickness{"t", thickness};
  // Without an underlayment the floor's height is the thickness of the product alone.
  p.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  return p;
}

TEST(RoomLookups, ByIdByteForByte) {
  Plan plan;
  plan.hard_surface = {entry_of("k", "Kitchen"), entry_of("k", "Kitchen")};
  plan.hard_surface[0].product = 2;
  plan.numbered = {{"h", 3}};
  plan.carpet_off = {"d"};
  // Two entries share the id and only the first has a product, so the answer shows that the first
  // match counts.
  EXPECT_EQ(room_hard_surface(plan, "k")->product, 2u);
  // Ids are compared with their case: "K" does not find "k".
  EXPECT_EQ(room_hard_surface(plan, "K"), std::nullopt);
  EXPECT_EQ(room_carpet_index(plan, "h"), 3u);
  EXPECT_EQ(room_carpet_index(plan, "k"), std::nullopt);
  EXPECT_FALSE(room_carpet_not_off(plan, "d"));
  // The kitchen has a hard surface, but this answer depends only on the list of rooms with carpet
  // off.
  EXPECT_TRUE(room_carpet_not_off(plan, "k"));
  EXPECT_TRUE(room_carpet_not_off(Plan{}, "d"));
}

TEST(DoorwayLevels, LevelWordsByUnit) {
  constexpr units::Thickness inch = units::thickness_per_inch;
  constexpr units::Thickness mm = units::thickness_per_mm;
  // Differences are rounded to the nearest 1/64", which is 3,175 units. One of 1/200" is 1,016 and
  // rounds to nothing, so it is about level; 1/50" is 4,064 and becomes about 1/64". An exact
  // fraction gets no "about", and the sign chooses higher or lower.
  const std::pair<units::Thickness, std::string_view> inches[] = {
      {0, "Level"},
      {inch / 200, "About level"},
      {inch / 50, "about 1/64\" higher"},
      {inch / 8, "1/8\" higher"},
      {-inch / 8, "1/8\" lower"},
  };
  for (const auto& [d, want] : inches) EXPECT_EQ(level_words(d, ThicknessUnit::inches), want) << d;
  EXPECT_EQ(level_words(mm * 4 / 1000, ThicknessUnit::mm), "About level");
  // Millimetres are rounded to two decimals, and a half goes up: 0.005 mm reads as about 0.01,
  // while the 0.004 above rounds to zero and reads as about level.
  EXPECT_EQ(level_words(mm * 5 / 1000, ThicknessUnit::mm), "about 0.01 mm higher");
  EXPECT_EQ(level_words(-3 * mm, ThicknessUnit::mm), "3.00 mm lower");
  EXPECT_EQ(thickness_text_about(inch / 50, ThicknessUnit::inches), "about 1/64\"");
  EXPECT_EQ(thickness_text_about(inch / 4, ThicknessUnit::inches), "1/4\"");
}

TEST(DoorwayLevels, OtherSideFoundOrTyped) {
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = {hard_floor("Oak", 152'400), hard_floor("Tile", 152'400)};
  job.layout->rooms = {room_entry("h"), room_entry("p")};
  job.layout->rooms[0].product = "Tile";
  job.layout->rooms[1].no_product = true;
  PlanRoom kitchen = room_of("k", "Kitchen");
  PlanRoom hall = room_of("h", "Hall");
  PlanRoom stairs = room_of("s", "Hall");
  stairs.stairs = PlanStairs{};
  PlanRoom pantry = room_of("p", "Pantry");
  // The stairs stand before the hall and have the same name, so taking the first room called Hall
  // would give the wrong one.
  const Plan plan = plan_of({kitchen, stairs, hall, pantry});

  PlanDoor by_name;
  // The name is matched without regard to case or to blanks around it, and the sentence then uses
  // the room's own spelling.
  by_name.leads_to = "  hall ";
  const DoorwayLevels level = doorway_levels(plan, job, kitchen, by_name);
  EXPECT_EQ(level.other_room, "h");  // never the stairs room of the same name
  EXPECT_EQ(doorway_level_text(level, ThicknessUnit::inches), "Level");
  EXPECT_EQ(doorway_level_sentence(level, ThicknessUnit::inches), "Level with Hall");
  EXPECT_TRUE(doorway_reads_level(level, ThicknessUnit::inches));

  PlanDoor to_pantry;
  to_pantry.across_room = "p";
  to_pantry.heights = job::Heights{};
  // A typed other side takes the place of the room found across the door: the name is trimmed, and
  // no room id is given although the pantry is known. The kitchen's 152,400 less 76,200 leaves
  // 76,200, which is 3/8" higher.
  to_pantry.heights->other_side = job::Noted{" tile ", units::TypedThickness{"3/8", 76'200}};
  const DoorwayLevels typed = doorway_levels(plan, job, kitchen, to_pantry);
  EXPECT_EQ(typed.other_name, "tile");
  EXPECT_EQ(typed.other_room, std::nullopt);
  EXPECT_EQ(doorway_level_sentence(typed, ThicknessUnit::inches), "3/8\" higher than tile");

  const DoorwayLevels nothing = doorway_levels(plan, job, kitchen, PlanDoor{});
  EXPECT_EQ(nothing.other_name, "the other side");
  EXPECT_EQ(doorway_level_text(nothing, ThicknessUnit::inches), "NOT MEASURED");
  EXPECT_EQ(doorway_level_sentence(nothing, ThicknessUnit::inches),
            "NOT MEASURED (the other side has no thickness)");
}

TEST(RoomDetailsOf, DrawnRoomsKeepTheirOwn) {
  job::Job job;
  job::DrawnRoom drawn;
  drawn.id = "d";
  drawn.flight = job::DrawnFlight{};
  drawn.flight->tread_thickness = units::TypedThickness{"1", 203'200};
  job.drawn = std::vector<job::DrawnRoom>{drawn};
  job::PlacedDetails placed = job::new_room_details("d");
  placed.tread_thickness = units::TypedThickness{"2", 406'400};
  placed.joists = job::Joists::x;
  job::PlacedDetails measured = job::new_room_details("m");
  measured.tread_thickness = units::TypedThickness{"3/4", 152'400};
  measured.joists = job::Joists::y;
  job.details = std::vector<job::PlacedDetails>{placed, measured};
  // Room d is drawn, so the placed details with its id are passed over, joists included.
  EXPECT_EQ(room_details_of(job, "d"), job::RoomDetails{});
  EXPECT_EQ(room_details_of(job, "m").joists, job::Joists::y);
  EXPECT_EQ(room_details_of(job, "x"), job::RoomDetails{});
  // A drawn room's tread comes from its own flight, text "1", and not from the placed entry with
  // "2". A measured room has only the placed entry to read.
  EXPECT_EQ(stair_tread_thickness(job, "d")->text, "1");
  EXPECT_EQ(stair_tread_thickness(job, "m")->text, "3/4");
  EXPECT_EQ(stair_tread_thickness(job, "x"), std::nullopt);
}

TEST(RoomNotes, TreadsDetailsAndDoors) {
  job::Job job;
  job.layout = job::Layout{};
  job.layout->products = {hard_floor("Oak", 152'400)};
  Plan plan = plan_of({room_of("k", "Kitchen")});
  plan.hard_surface = {
      HardSurfaceEntry{.room_id = "b", .room_name = "Back stairs", .is_flight = true},
      HardSurfaceEntry{.room_id = "l", .room_name = "Landing", .is_flight = true},
      HardSurfaceEntry{.room_id = "k", .room_name = "Kitchen", .install = 1}};
  EXPECT_EQ(
      tread_thickness_notes(plan, job),
      (std::vector<TreadNote>{
          {"b", "Back stairs: tread thickness not measured. Hardwood and vinyl stairs need it."},
          {"l", "Stairs Landing: tread thickness not measured. Hardwood and vinyl stairs need it."},
      }));

  job::PlacedDetails details = job::new_room_details("k");
  // Only the wall base is filled in. The joists stay unanswered, which brings up the second note,
  // and the wall base note comes first.
  details.wall_base = job::WallBase::of(job::WallBaseKind::ceramic_tile);
  job.details = std::vector<job::PlacedDetails>{details};
  const std::vector<RoomNote> notes = room_detail_notes(plan, job);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0],
            (RoomNote{"k", "Kitchen: ceramic tile wall base. Plan how the floor meets it.", true}));
  EXPECT_EQ(notes[1].text,
            "Kitchen: which way do the joists run? Nail-down hardwood goes across them.");

  PlanDoor exact;
  exact.exterior = job::Threshold{};
  exact.exterior->leads_to = " hall ";
  // Equal to the floor's 3/4", so this door gets no note; the floor has to be taller than the
  // clearance.
  exact.exterior->door_bottom = units::TypedThickness{"3/4", 152'400};
  PlanDoor low = exact;
  // One 1/64" (3,175) less than the floor, which is enough for a note.
  low.exterior->door_bottom = units::TypedThickness{"47/64", 152'400 - 3'175};
  // The door without an exterior threshold is skipped but still counted, so the low door is
  // reported with index 2. No room here is called Hall, so the capital letter in the note is made
  // from the typed " hall ".
  plan.groups[0].rooms[0].doors = {exact, PlanDoor{}, low};
  EXPECT_EQ(
      doorway_height_notes(plan, job, ThicknessUnit::inches),
      (std::vector<DoorNote>{{"k",
                              "Hall door: hard surface (3/4\") is taller than the door bottom "
                              "clears (47/64\"). The door may need trimming.",
                              2}}));
}

}  // namespace
}  // namespace plyfold::plan
