/*
 * Tests the helpers that gather what a report shows: room table rows, merged shapes, label slots
 * and offsets, and product and outline lists. Order matters in nearly all of them, so the results
 * are compared as whole lists or by index. Shapes are small squares, which lets each overlap be
 * checked by hand from its corner and side.
 */
#include "report/content_rows.hpp"

#include <gtest/gtest.h>

#include "fixtures.hpp"

namespace plyfold::report {
namespace {

geom::Shape square(units::Length x, units::Length y, units::Length side) {
  return geom::Shape{{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, {}};
}

TEST(RoomTableRow, RoomsThenDrawnStairsThenListedFlights) {
  plan::PlanRoom kitchen = fixtures::rect_room("k", "Kitchen", 0, 0, 192, 192);
  kitchen.perimeter_text = "16'";
  kitchen.wall_base_text = "13'";
  // This flight has stairs but no measurer, and it gets no row of its own: four rooms and one
  // listed flight give four rows.
  plan::PlanRoom measured_flight = fixtures::rect_room("f", "Back", 0, 0, 10, 10);
  measured_flight.stairs = plan::PlanStairs{};
  plan::PlanRoom drawn_flight = fixtures::rect_room("d", "Front", 0, 0, 10, 10);
  drawn_flight.stairs = plan::PlanStairs{};
  drawn_flight.measured_by = "d";
  plan::PlanRoom named_flight = drawn_flight;
  // The name already mentions stairs, so no " stairs" is added, while "Front" becomes "Front
  // stairs".
  named_flight.name = "Stairs down";
  plan::Plan plan = fixtures::plan_of({kitchen, measured_flight, drawn_flight, named_flight});
  plan.flight_areas = {{"Stairs up", "12.00 SF"}};
  const std::vector<RoomTableRow> rows = room_table_row(plan);
  // Stops the test here on a wrong count, because the lines below index into the rows.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (RoomTableRow{"Kitchen", kitchen.area_text, "16'", "13'"}));
  EXPECT_EQ(rows[1], (RoomTableRow{"Front stairs", drawn_flight.area_text, "", ""}));
  EXPECT_EQ(rows[2].room, "Stairs down");
  // A listed entry gets " stairs" even when its name mentions stairs.
  EXPECT_EQ(rows[3], (RoomTableRow{"Stairs up stairs", "12.00 SF", "", ""}));
}

TEST(UnionIfOverlapping, EdgesBoxesAndEmptyShapes) {
  // Sharing a full edge is enough, as the union is then one piece. A gap or an empty shape gives
  // no union.
  EXPECT_TRUE(union_if_overlapping(square(0, 0, 10), square(10, 0, 10)));
  EXPECT_TRUE(union_if_overlapping(square(0, 0, 10), square(5, 5, 10)));
  EXPECT_FALSE(union_if_overlapping(square(0, 0, 10), square(20, 0, 10)));
  EXPECT_FALSE(union_if_overlapping(geom::Shape{}, square(0, 0, 10)));
  // Boxes that meet at a corner only: the union is two pieces.
  EXPECT_FALSE(union_if_overlapping(square(0, 0, 10), square(10, 10, 10)));
}

TEST(SlotCandidates, RotationAndOverlapOrder) {
  // The list starts at 3, which is 1 + 0 + 2, and wraps round at 4. With no slots at all the
  // result is empty.
  EXPECT_EQ(rotated_slots(4, 1, 0, 2), (std::vector<std::uint64_t>{3, 0, 1, 2}));
  EXPECT_TRUE(rotated_slots(0, 1, 0, 2).empty());
  const std::vector<geom::Shape> shapes = {square(100, 100, 5), square(200, 200, 5),
                                           square(0, 0, 10)};
  // Shape 2 covers 0 to 10 both ways, so it overlaps the placed squares at (5, 5) and (8, 0),
  // which hold slots 3 and 1. The one at (300, 0) is clear of it.
  const std::vector<PlacedSlot> placed = {
      {square(5, 5, 10), 3}, {square(300, 0, 5), 0}, {square(8, 0, 10), 1}};
  const auto lists = slot_candidates(shapes, 0, placed, 4, 1);
  ASSERT_EQ(lists.size(), 3u);
  // Shape 0 touches no placed square and keeps the plain rotation from 1.
  EXPECT_EQ(lists[0], (std::vector<std::uint64_t>{1, 2, 3, 0}));
  // The rotation for shape 2 would be 3, 0, 1, 2. Slots 3 and 1 are taken by overlapping squares,
  // so they move to the back but stay in the list as a last resort.
  EXPECT_EQ(lists[2], (std::vector<std::uint64_t>{0, 2, 3, 1}));
}

TEST(OverlappingEarlierLists, EarlierOnly) {
  const std::vector<geom::Shape> shapes = {square(0, 0, 10), square(50, 0, 10), square(5, 0, 50)};
  // Gives one list for each shape from 1 up to, but not including, 3. The indices inside count
  // from the start of all shapes, not from the range.
  const auto lists = overlapping_earlier_lists(shapes, 1, 3);
  ASSERT_EQ(lists.size(), 2u);
  // Shape 1 does overlap shape 2, but that one comes later, so it isn't listed here.
  EXPECT_TRUE(lists[0].empty());
  EXPECT_EQ(lists[1], (std::vector<std::size_t>{0, 1}));
  // An end of 4 is past the three shapes and ends the process.
  EXPECT_DEATH(overlapping_earlier_lists(shapes, 2, 4), "");
}

TEST(SmallGatherings, OffsetsRoomsAndProducts) {
  const auto offsets = label_offsets();
  // Both numbers run from -40 to 40, 81 values each, so there are 81 x 81 = 6561 pairs. The second
  // changes fastest.
  ASSERT_EQ(offsets.size(), 6561u);
  EXPECT_EQ(offsets[0], (std::pair<std::int32_t, std::int32_t>{-40, -40}));
  EXPECT_EQ(offsets[1], (std::pair<std::int32_t, std::int32_t>{-40, -39}));
  EXPECT_EQ(offsets.back(), (std::pair<std::int32_t, std::int32_t>{40, 40}));
  const plan::PlanRoom a = fixtures::rect_room("a", "A", 0, 0, 10, 10);
  const plan::PlanRoom b = fixtures::rect_room("b", "B", 0, 0, 10, 10);
  const plan::PlanRoom c = fixtures::rect_room("c", "C", 0, 0, 10, 10);
  plan::Plan plan = fixtures::plan_of({a, b, c});
  // The entries go in as 3, then 1, and the indices come out as 1, 3.
  plan.hard_surface = {fixtures::hard_entry(c, 3), fixtures::hard_entry(a, 1)};
  EXPECT_EQ(room_hard_product_indices(plan), (std::vector<std::size_t>{1, 3}));
  // Each room sits in its own group, so this also checks that groups are joined in order.
  const auto rooms = all_plan_rooms(plan);
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms[2]->id, "c");
  layout::LaidPiece no_outline = fixtures::piece("1.2", 10, 10);
  // A piece without a shape is skipped, leaving one outline from two pieces.
  no_outline.shape.reset();
  EXPECT_EQ(cut_outlines({fixtures::piece("1.1", 10, 10), no_outline}).size(), 1u);
}

}  // namespace
}  // namespace plyfold::report
