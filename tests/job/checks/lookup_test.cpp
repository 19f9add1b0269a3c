/*
 * Exercises the lookups that answer questions about a Job by id, name or position. The tests build
 * small jobs in memory, ask, and compare the answer with one worked out by hand. Where several
 * entries share a key, the earliest in the job's own order is the expected answer. A missing list,
 * an unknown key or an unreadable number gives nullopt, nullptr, false or an empty list, never a
 * guess. Typed lengths come back in sixteenths of an inch, so a foot is 192 and an inch is 16.
 */
#include "job/checks/lookup.hpp"

#include <gtest/gtest.h>

namespace plyfold::job {
namespace {

// The id stays optional because an absent id and an empty one are looked up differently: without
// an id the name becomes the key.
Room measured(std::optional<std::string> id, std::string name) {
  Room r;
  r.id = std::move(id);
  r.name = std::move(name);
  return r;
}

Section section(std::string id, std::vector<Room> rooms) {
  Section s;
  s.id = std::move(id);
  s.rooms = std::move(rooms);
  return s;
}

Job job_with_sections(std::vector<Section> sections) {
  Job job;
  job.sections = std::move(sections);
  return job;
}

// Corners are typed text, not numbers. Doors, holes and flight stay unset until a test fills them
// in.
DrawnRoom drawn_room(std::string id, std::vector<TextPoint> corners) {
  DrawnRoom d;
  d.id = std::move(id);
  d.corners = std::move(corners);
  return d;
}

// A 10 ft by 3 ft rectangle with y running negative, 1920 by 576 in sixteenths. Four corners make
// 0 to 3 the valid wall numbers, which the door tests rely on.
const std::vector<TextPoint> ten_by_three{
    {"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "-3'0"}, {"0'0", "-3'0"}};

TEST(Lookup, MeasuredRoomByIdElseName) {
  const Job job = job_with_sections(
      {section("A", {measured("k1", "Kitchen"), measured(std::nullopt, "Den")}),
       section("B", {measured(std::nullopt, "Hall"), measured(std::nullopt, "Den")})});
  // The position is the section's index, then the room's index in that section.
  EXPECT_EQ(find_measured_room(job, "k1"), (RoomPosition{0, 0}));
  // This room has an id, so its name doesn't find it.
  EXPECT_EQ(find_measured_room(job, "Kitchen"), std::nullopt);
  // Both sections have a Den without an id; the earlier section wins, giving {0, 1} and not {1,
  // 1}.
  EXPECT_EQ(find_measured_room(job, "Den"), (RoomPosition{0, 1}));
  EXPECT_EQ(find_measured_room(job, "Hall"), (RoomPosition{1, 0}));
  EXPECT_EQ(find_measured_room(job, "den"), std::nullopt);
  // No room here has an empty id, so an empty key finds nothing.
  EXPECT_EQ(find_measured_room(job, ""), std::nullopt);
}

// An id that is present but empty still counts as an id: it is the room's key and hides the name.
TEST(Lookup, MeasuredRoomWithEmptyIdIsFoundOnlyByIt) {
  const Job job = job_with_sections({section("A", {measured("", "Kitchen")})});
  EXPECT_EQ(find_measured_room(job, ""), (RoomPosition{0, 0}));
  EXPECT_EQ(find_measured_room(job, "Kitchen"), std::nullopt);
}

TEST(Lookup, DrawnRoomsMergesStartsAndLocks) {
  Job job;
  // The job's lists are still unset here, so these calls show that an absent list reads as "not
  // found".
  EXPECT_EQ(find_drawn_room(job, "d1"), std::nullopt);
  EXPECT_FALSE(drawn_room_has_flight(job, "d1"));
  EXPECT_EQ(find_merge(job, "m1"), std::nullopt);
  EXPECT_EQ(merge_of_part(job, "a"), nullptr);
  EXPECT_EQ(start_corner_of(job, "a"), std::nullopt);
  EXPECT_FALSE(is_locked(job, "a"));

  DrawnRoom stairs = drawn_room("s1", ten_by_three);
  stairs.flight = DrawnFlight{};
  // The second d1 has no corners and shares its id with the first, so a lookup that took the last
  // match would give 2 instead of 0.
  job.drawn = std::vector<DrawnRoom>{drawn_room("d1", ten_by_three), stairs, drawn_room("d1", {})};
  // Part b sits in both merges; the earlier merge, m1, is the one that counts for it.
  job.merges =
      std::vector<Merge>{Merge{"m1", "One", {"a", "b"}, {}}, Merge{"m2", "Two", {"b", "c"}, {}}};
  job.starts = std::vector<Start>{Start{"a", 2, {}}, Start{"a", 3, {}}};
  job.locked = std::vector<std::string>{"d1"};
  EXPECT_EQ(find_drawn_room(job, "d1"), 0u);
  EXPECT_EQ(find_drawn_room(job, "s1"), 1u);
  EXPECT_TRUE(drawn_room_has_flight(job, "s1"));
  EXPECT_FALSE(drawn_room_has_flight(job, "d1"));
  EXPECT_EQ(find_merge(job, "m2"), 1u);
  ASSERT_NE(merge_of_part(job, "b"), nullptr);
  EXPECT_EQ(merge_of_part(job, "b")->id, "m1");
  EXPECT_EQ(merge_of_part(job, "c")->id, "m2");
  // A merge's own id is not one of its parts.
  EXPECT_EQ(merge_of_part(job, "m1"), nullptr);
  // Two starts are set for a, at corners 2 and 3; the first is used.
  EXPECT_EQ(start_corner_of(job, "a"), 2u);
  EXPECT_TRUE(is_locked(job, "d1"));
  EXPECT_FALSE(is_locked(job, "D1"));
}

TEST(Lookup, MarkOverrideTakesTheFirstOnly) {
  Job job;
  EXPECT_EQ(mark_override(job, "A", "m"), std::nullopt);
  // The first entry for B, n can't be read as a length, and the good one after it must not step in
  // for it.
  job.overrides = std::vector<Override>{
      {"A", "m", "12'6"}, {"A", "m", "3'0"}, {"B", "n", "x"}, {"B", "n", "1'0"}};
  // 12'6 is 12 x 192 + 6 x 16 = 2400; the later 3'0 for the same mark is ignored.
  EXPECT_EQ(mark_override(job, "A", "m"), 12 * 192 + 6 * 16);
  EXPECT_EQ(mark_override(job, "B", "n"), std::nullopt);
  // Section and mark must match in the same entry: A and n both occur, but never together.
  EXPECT_EQ(mark_override(job, "A", "n"), std::nullopt);
}

TEST(Lookup, RoomDetailsAndFurniture) {
  Job job;
  EXPECT_EQ(find_room_details(job, "k1"), nullptr);
  EXPECT_TRUE(furniture_in_room(job, "k1").empty());
  PlacedDetails first;
  first.room = "k1";
  PlacedDetails second = first;
  // Makes the two entries for k1 differ.
  second.tread_thickness = units::TypedThickness{};
  job.details = std::vector<PlacedDetails>{first, second};
  // Comparing addresses shows that the result points into the job's own list and at the first
  // entry. Such a pointer stops being valid if the list reallocates.
  EXPECT_EQ(find_room_details(job, "k1"), &(*job.details)[0]);

  const Furniture sofa{"Sofa", {"6'", 1152}, {"3'", 576}, {192, -384}, true};
  const Furniture bed{"Bed", {"5'", 960}, {"7'", 1344}, {0, 0}, false};
  job.furniture =
      std::vector<PlacedFurniture>{placed_furniture_of(sofa, "k1"), placed_furniture_of(bed, "den"),
                                   placed_furniture_of(bed, "k1")};
  EXPECT_EQ((*job.furniture)[0].room, "k1");
  EXPECT_EQ((*job.furniture)[0].at, (geom::PlanPoint{192, -384}));
  EXPECT_TRUE((*job.furniture)[0].turned);
  const std::vector<RoomFurniture> in_k1 = furniture_in_room(job, "k1");
  ASSERT_EQ(in_k1.size(), 2u);
  // The number beside the furniture is its index in the whole job's list. The den's bed sits
  // between the two, so the second entry is 2, not 1.
  EXPECT_EQ(in_k1[0], (RoomFurniture{0, sofa}));
  EXPECT_EQ(in_k1[1], (RoomFurniture{2, bed}));
}

TEST(Lookup, DayNumberOnlyWhenNamedByLastName) {
  Job job;
  job.day_number = 2;
  // A day number that is set stays hidden until the job is named by last name; both are needed.
  EXPECT_EQ(job_day_number(job), std::nullopt);
  job.named_by_last_name = true;
  EXPECT_EQ(job_day_number(job), 2u);
  job.day_number.reset();
  EXPECT_EQ(job_day_number(job), std::nullopt);
}

TEST(Lookup, DrawnCornersAndHoles) {
  DrawnRoom room = drawn_room("d1", ten_by_three);
  const auto corners = drawn_corner_points(room);
  ASSERT_TRUE(corners.has_value());
  EXPECT_EQ(*corners, (std::vector<geom::PlanPoint>{{0, 0}, {1920, 0}, {1920, -576}, {0, -576}}));
  // Unset holes give a present, empty list. nullopt is kept for holes that can't be read.
  const auto no_holes = drawn_hole_points(room);
  ASSERT_TRUE(no_holes.has_value());
  EXPECT_TRUE(no_holes->empty());

  room.holes =
      std::vector<std::vector<TextPoint>>{{{"1'0", "-1'0"}, {"2'0", "-1'0"}, {"2'0", "-2'0"}}};
  const auto holes = drawn_hole_points(room);
  ASSERT_TRUE(holes.has_value());
  EXPECT_EQ(*holes,
            (std::vector<std::vector<geom::PlanPoint>>{{{192, -192}, {384, -192}, {384, -384}}}));

  // One unreadable number in the second hole loses the whole answer, including the good first
  // hole.
  room.holes->push_back({{"1'0", "x"}, {"2'0", "1'0"}, {"2'0", "2'0"}});
  EXPECT_EQ(drawn_hole_points(room), std::nullopt);
  room.corners[2].x = "ten";
  EXPECT_EQ(drawn_corner_points(room), std::nullopt);
}

TEST(Lookup, DrawnDoorSpan) {
  DrawnRoom room = drawn_room("d1", ten_by_three);
  EXPECT_EQ(drawn_door_span(room, 0), std::nullopt);
  DrawnDoor door;
  door.wall = 3;
  door.from_corner = "1'0";
  door.width = "3'0";
  door.into = "4\"";
  // Both variants copy the good door and spoil one field, so a refusal can be blamed on that
  // field.
  DrawnDoor past = door;
  past.wall = 4;  // the room's corner count
  DrawnDoor bad = door;
  bad.width = "wide";
  room.doors = std::vector<DrawnDoor>{door, past, bad};
  // Wall 3, then 1'0 from the corner (192) and 3'0 wide (576).
  EXPECT_EQ(drawn_door_span(room, 0), (DoorSpan{3, 192, 576}));
  EXPECT_EQ(drawn_door_span(room, 1), std::nullopt);
  EXPECT_EQ(drawn_door_span(room, 2), std::nullopt);
  // Index 3 is one past the last of the three doors.
  EXPECT_EQ(drawn_door_span(room, 3), std::nullopt);
  EXPECT_EQ(door_into_length(door), 64);
  door.into.reset();
  EXPECT_EQ(door_into_length(door), std::nullopt);
}

TEST(Lookup, FlightNumbers) {
  DrawnFlight drawn_flight;
  drawn_flight.tread = "10\"";
  drawn_flight.riser = "7 1/2\"";
  // 10" is 10 x 16 = 160 and 7 1/2" is 7.5 x 16 = 120.
  EXPECT_EQ(flight_tread_riser(drawn_flight), (TreadRiser{160, 120}));
  EXPECT_EQ(drawn_top_riser(drawn_flight), std::nullopt);
  drawn_flight.top_riser = "8\"";
  EXPECT_EQ(drawn_top_riser(drawn_flight), 128);
  // An empty riser voids the pair, though the tread can still be read.
  drawn_flight.riser = "";
  EXPECT_EQ(flight_tread_riser(drawn_flight), std::nullopt);

  Flight flight;
  EXPECT_EQ(flight_riser_height(flight), std::nullopt);
  flight.riser = "7\"";
  flight.top_riser = "8\"";
  // The ordinary riser goes before the top one: 7 x 16 = 112, not 128.
  EXPECT_EQ(flight_riser_height(flight), 112);
  flight.riser.reset();
  EXPECT_EQ(flight_riser_height(flight), 128);
  // The top riser steps in for an absent riser, not for an unreadable one, even though 8" is still
  // set.
  flight.riser = "tall";
  EXPECT_EQ(flight_riser_height(flight), std::nullopt);
}

TEST(Lookup, CustomerTexts) {
  Customer ann;
  ann.first_name = " Ann ";
  ann.last_name = "Lee";
  EXPECT_EQ(customer_name_text(ann), "Ann Lee");
  EXPECT_EQ(customer_sort_name(ann), "Lee, Ann");
  EXPECT_EQ(customer_first_name(ann), "Ann");

  Customer family;
  family.name = " Lee family ";
  // A first name of spaces counts as absent, so the whole name is used for display and sorting.
  family.first_name = "  ";
  EXPECT_EQ(customer_name_text(family), "Lee family");
  EXPECT_EQ(customer_sort_name(family), "Lee family");
  EXPECT_EQ(customer_first_name(family), std::nullopt);

  Customer only_last;
  only_last.last_name = "Lee ";
  // A last name alone is enough to set the whole name aside.
  only_last.name = "ignored";
  EXPECT_EQ(customer_name_text(only_last), "Lee");
  EXPECT_EQ(customer_sort_name(only_last), "Lee");

  Customer place;
  // An empty address is left out together with its comma.
  place.address = "";
  place.city = "Elm Grove";
  EXPECT_EQ(customer_address_text(place), "Elm Grove");
  place.address = " 4 Oak St ";
  EXPECT_EQ(customer_address_text(place), "4 Oak St, Elm Grove");
  EXPECT_EQ(customer_name_text(place), std::nullopt);
  EXPECT_FALSE(customer_is_blank(place));

  Customer blank;
  EXPECT_TRUE(customer_is_blank(blank));
  EXPECT_EQ(customer_address_text(blank), std::nullopt);
  // Spaces and empty text don't make a customer non-blank, but the entry code alone does, further
  // down.
  blank.entry_code = " ";
  blank.name = "";
  EXPECT_TRUE(customer_is_blank(blank));
  EXPECT_EQ(customer_entry_code(blank), std::nullopt);
  blank.entry_code = " 1234 ";
  EXPECT_EQ(customer_entry_code(blank), "1234");
  EXPECT_FALSE(customer_is_blank(blank));
}

TEST(Lookup, AsbestosTileMentions) {
  Room den = measured("r1", "Den");
  den.floor = std::vector<std::string>{"CER", "old 9X9 tile"};
  Room den_again = measured("r2", "Den");
  // A second room called Den, with its own id, must not put the name in the list twice.
  den_again.floor = std::vector<std::string>{"9x9"};
  Room hall = measured(std::nullopt, "Hall");
  hall.floor = std::vector<std::string>{"VP"};
  Job job = job_with_sections({section("A", {den, hall}), section("B", {den_again})});
  // A note adds no name to the list when a room's floor already gives one.
  job.notes = std::vector<std::string>{"9x9 in closet"};
  EXPECT_EQ(asbestos_tile_mentions(job), (std::vector<std::string>{"Den"}));
  EXPECT_EQ(asbestos_tile_warning(*asbestos_tile_mentions(job)),
            "9x9 tile (asbestos) noted on the job: Den.");

  Job only_note = job_with_sections({section("A", {hall})});
  only_note.notes = std::vector<std::string>{"none", "9x9 in closet"};
  // An empty list means 9x9 is mentioned, but on no room's floor; nullopt means it isn't mentioned
  // at all. The warning then ends without a colon or names.
  EXPECT_EQ(asbestos_tile_mentions(only_note), std::vector<std::string>{});
  EXPECT_EQ(asbestos_tile_warning(*asbestos_tile_mentions(only_note)),
            "9x9 tile (asbestos) noted on the job.");

  Job nothing = job_with_sections({section("A", {hall})});
  EXPECT_EQ(asbestos_tile_mentions(nothing), std::nullopt);
}

// Each job mentions the tile in a single place outside the floors and notes, so a search that
// skips that place gives nullopt and fails here.
TEST(Lookup, AsbestosTileNotedElsewhere) {
  const Room hall = measured(std::nullopt, "Hall");
  Job by_opening = job_with_sections({section("A", {hall})});
  Opening opening;
  opening.to = "9x9";
  by_opening.sections[0].rooms[0].openings = std::vector<Opening>{opening};
  EXPECT_EQ(asbestos_tile_mentions(by_opening), std::vector<std::string>{});

  Job by_mark = job_with_sections({section("A", {hall})});
  Mark mark;
  mark.to = "to 9x9";
  by_mark.sections[0].marks.push_back(mark);
  EXPECT_EQ(asbestos_tile_mentions(by_mark), std::vector<std::string>{});

  Job by_door;
  DrawnDoor door;
  door.to = "9X9";
  DrawnRoom room = drawn_room("d1", ten_by_three);
  room.doors = std::vector<DrawnDoor>{door};
  by_door.drawn = std::vector<DrawnRoom>{room};
  EXPECT_EQ(asbestos_tile_mentions(by_door), std::vector<std::string>{});

  Job by_header;
  // The header is free-form JSON, so the search has to reach text inside its objects; a bare
  // number gives no mention.
  by_header.header = base::JsonValue(base::JsonObject{{"floor", base::JsonValue("9x9")}});
  EXPECT_EQ(asbestos_tile_mentions(by_header), std::vector<std::string>{});
  by_header.header = base::JsonValue(99);
  EXPECT_EQ(asbestos_tile_mentions(by_header), std::nullopt);
}

}  // namespace
}  // namespace plyfold::job
