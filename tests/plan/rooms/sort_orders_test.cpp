/*
 * Pins down the sort orders used on rooms, walls, marks, openings and positions. Most tests give a
 * sort function a shuffled list and compare the whole result, while others ask a bare comparison
 * about one pair, often in both directions. Ties matter as much as the main key: many lists hold
 * equal items in a telling order, because those sorts must keep the order they were given. The
 * numeric cases also reach the ends of their integer types, where a plain difference or sum would
 * overflow.
 */
#include "plan/rooms/sort_orders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

// The ring starts at (x, y) and runs clockwise on a screen whose y grows downwards. Reversing it
// flips the sign of its signed area and nothing else, which lets a test check that direction does
// not affect size.
PlanRoom square_room(std::string id, units::Length x, units::Length y, units::Length side,
                     bool clockwise = true) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
  if (!clockwise) std::reverse(room.outline.begin(), room.outline.end());
  return room;
}

// Group and room indices follow the nesting of the argument, so RoomRef{1, 0} is the first room of
// the second inner list.
Plan plan_of_groups(std::vector<std::vector<PlanRoom>> groups) {
  Plan plan;
  for (auto& rooms : groups) {
    PlanGroup group;
    group.rooms = std::move(rooms);
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

TEST(SortOrders, RoomsUnderThePointerSmallestFirstAndTiesInPlanOrder) {
  // Group 1's room and group 0's second room are the same size; the big
  // room has a hole in which the small one lies, turning the other way.
  PlanRoom big = square_room("big", 0, 0, 400);
  big.holes = {{{100, 100}, {300, 100}, {300, 300}, {100, 300}}};
  const PlanRoom in_hole = square_room("in hole", 150, 150, 20, false);
  const Plan plan = plan_of_groups(
      {{big, square_room("a", 0, 0, 50)}, {square_room("b", 500, 0, 50, false), in_hole}});
  // The equal rooms are listed as {1, 0} before {0, 1} and come out that way: the size sort keeps
  // the given order on ties and does not look at the indices. Plan order on ties therefore needs
  // refs that are already in plan order.
  std::vector<RoomRef> refs{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  sort_rooms_by_size(refs, plan);
  EXPECT_EQ(refs, (std::vector<RoomRef>{{1, 1}, {1, 0}, {0, 1}, {0, 0}}));
  EXPECT_TRUE(room_size_order(plan, {1, 1}, {0, 0}));
  EXPECT_FALSE(room_size_order(plan, {0, 1}, {1, 0}));
  EXPECT_FALSE(room_size_order(plan, {1, 0}, {0, 1}));

  // Closets and closet doorways count, holes never.
  PlanRoom with_closet = square_room("c", 0, 0, 10);
  with_closet.closet_outlines = {{{10, 0}, {12, 0}, {12, 2}, {10, 2}}};
  with_closet.closet_openings = {{{10, 2}, {11, 2}, {11, 3}}};
  // The key is twice the area, which keeps it whole: 200 for the 10 by 10 square, 8 for the 2 by 2
  // closet and 1 for the triangle of area one half.
  EXPECT_EQ(room_size_key(with_closet), base::u128{200 + 8 + 1});
  EXPECT_EQ(room_size_key(big), base::u128{2 * 400 * 400});
}

TEST(SortOrders, WallNumberedEntriesKeepTheirCarriedOrderOnOneWall) {
  // The names on wall 2 run b, a, c, so a sort that fell back on the name would be caught.
  std::vector<WallNumbered> entries{{"b", 2}, {"z", 1}, {"a", 2}, {"y", 0}, {"c", 2}};
  sort_by_wall_number(entries);
  EXPECT_EQ(entries, (std::vector<WallNumbered>{{"y", 0}, {"z", 1}, {"b", 2}, {"a", 2}, {"c", 2}}));
}

TEST(SortOrders, RoomRefsAndDoorwaysInPlanOrder) {
  struct Case {
    RoomRef a, b;
    bool less;
  };
  for (const Case& c : {Case{{0, 5}, {1, 0}, true}, Case{{1, 0}, {0, 5}, false},
                        Case{{1, 1}, {1, 2}, true}, Case{{1, 1}, {1, 1}, false}}) {
    EXPECT_EQ(room_ref_order(c.a, c.b), c.less) << c.a.group << c.a.room;
  }
  // The room number decides before the opening is looked at: room 1 with opening 9 comes before
  // room 2 with opening 0.
  EXPECT_TRUE(doorway_ref_order({0, 1, 9}, {0, 2, 0}));
  EXPECT_TRUE(doorway_ref_order({0, 1, 0}, {0, 1, 1}));
  EXPECT_FALSE(doorway_ref_order({0, 1, 1}, {0, 1, 1}));

  // The opening number serves as a tag to recognise each pair afterwards. Pairs are ordered by
  // their first room, then their second; 1 and 3 join the same rooms and keep their given order.
  std::vector<DoorwayPair> pairs{{{{0, 0, 1}}, {1, 0}, {2, 0}},
                                 {{{0, 0, 2}}, {0, 0}, {1, 0}},
                                 {{{0, 0, 3}}, {1, 0}, {2, 0}},
                                 {{{0, 0, 4}}, {0, 0}, {0, 1}}};
  stable_sort_small(pairs, doorway_pair_order);
  std::vector<std::size_t> openings;
  for (const DoorwayPair& p : pairs) openings.push_back(p.doorways[0].opening);
  EXPECT_EQ(openings, (std::vector<std::size_t>{4, 2, 1, 3}));
}

TEST(SortOrders, NudgesSmallestFirstThenByXThenY) {
  std::vector<PlanVector> offsets{{1, 0}, {0, 0}, {0, 1}, {-1, -1}, {0, -1}, {-1, 0}};
  sort_nudges(offsets);
  EXPECT_EQ(offsets, (std::vector<PlanVector>{{0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, -1}}));
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  // (top, top) is the longer nudge, but neither the sum nor the squares of its coordinates fit in
  // 64 signed bits. Wrapped arithmetic could make it look shorter.
  EXPECT_TRUE(nudge_order({top, top}, {std::numeric_limits<std::int64_t>::min(), 0}) == false);
}

TEST(SortOrders, SpotsNearestFirstAndTiesKeepGridOrder) {
  // Grid order: row by row from the smallest y, each row from the smallest x.
  std::vector<PlanPoint> spots{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
  // (10, 0) and (10, 10) are both 5 away and the four others share a squared distance of 125, so
  // the result rests on keeping grid order within each of the two sets.
  sort_spots(spots, {10, 5});
  EXPECT_EQ(spots, (std::vector<PlanPoint>{{10, 0}, {10, 10}, {0, 0}, {20, 0}, {0, 10}, {20, 10}}));
}

TEST(SortOrders, IdsInPlanOrderAndUnknownIdsLastAsGiven) {
  const Plan plan = plan_of_groups(
      {{square_room("K", 0, 0, 1)}, {square_room("L", 0, 0, 1), square_room("K", 0, 0, 1)}});
  EXPECT_EQ(plan_position(plan, "L"), std::optional<std::size_t>{1});
  // K names a room in both groups; the position is that of the first one. Positions count on
  // across groups, which makes L number 1.
  EXPECT_EQ(plan_position(plan, "K"), std::optional<std::size_t>{0});
  EXPECT_EQ(plan_position(plan, "Q"), std::nullopt);
  // Q stands before P on purpose: ids without a room keep their given order instead of being
  // sorted by name.
  std::vector<std::string> ids{"Q", "L", "P", "K"};
  sort_by_plan_position(ids, plan);
  EXPECT_EQ(ids, (std::vector<std::string>{"K", "L", "Q", "P"}));
}

TEST(SortOrders, NearbyMarksByDistanceThenIdBytes) {
  // Ids compare byte by byte, not as numbers: X10 comes before X2 because '1' is below '2', and X
  // comes before both as their prefix. Bytes from 0x80 up count as unsigned, so the last id sorts
  // after the letters.
  std::vector<NearbyMark> marks{{"X2", 40}, {"X10", 40}, {"X1", 12}, {"X", 40}, {"\xC3\xA9", 40}};
  sort_nearby_marks(marks);
  EXPECT_EQ(marks, (std::vector<NearbyMark>{
                       {"X1", 12}, {"X", 40}, {"X10", 40}, {"X2", 40}, {"\xC3\xA9", 40}}));
}

TEST(SortOrders, MergeEffectRanksPutKindOneFirstAndKeepFoundOrder) {
  // Indexed by kind: kind 1 has rank 0, kind 3 rank 1, kind 0 rank 2 and kind 2 rank 3, while 4 to
  // 9 rank as themselves. A kind past the table gets 255 and so sorts behind the known ones.
  const std::uint8_t ranks[] = {2, 0, 3, 1, 4, 5, 6, 7, 8, 9};
  for (std::uint8_t kind = 0; kind < 10; ++kind) EXPECT_EQ(merge_effect_rank(kind), ranks[kind]);
  EXPECT_EQ(merge_effect_rank(10), 255);
  EXPECT_TRUE(merge_problem_order(1, 0));
  EXPECT_TRUE(merge_problem_order(3, 2));
  EXPECT_FALSE(merge_problem_order(0, 0));
  EXPECT_FALSE(merge_problem_order(0, 3));
  // (kind, order found)
  std::vector<std::pair<std::uint8_t, int>> found{{0, 1}, {2, 2}, {1, 3}, {0, 4}, {1, 5}};
  sort_merge_effects(found, [](const auto& e) { return e.first; });
  EXPECT_EQ(found,
            (std::vector<std::pair<std::uint8_t, int>>{{1, 3}, {1, 5}, {0, 1}, {0, 4}, {2, 2}}));
  // Less doors, then beyond a door, then last a door of the picked rooms:
  // the door of the picked rooms (kind 3) comes first.
  std::vector<std::pair<std::uint8_t, int>> refusal{{0, 1}, {2, 2}, {3, 3}};
  // With no kind 1 in the list, kind 3 has the lowest rank.
  sort_merge_effects(refusal, [](const auto& e) { return e.first; });
  EXPECT_EQ(refusal.front().first, 3);
}

TEST(SortOrders, OutwardOpeningsNoRoomBeyondFirstThenFlagsThenWidth) {
  using K = OutwardOpeningKey;
  struct Case {
    K a, b;
    bool less;
  };
  // In the rows that expect true on an earlier field, the later fields mostly point the other way,
  // so a comparison that reads them too soon fails. False sorts before true in both flags, and the
  // last row checks that equal keys are not less than each other.
  const Case cases[] = {
      {K{std::nullopt, true, true, 900}, K{"A", false, false, 1}, true},
      {K{"A", true, true, 900}, K{"AB", false, false, 1}, true},
      {K{"B", false, false, 1}, K{"AB", false, false, 1}, false},
      {K{"A", false, true, 1}, K{"A", true, false, 1}, true},
      {K{"A", true, false, 1}, K{"A", true, true, 0}, true},
      {K{"A", true, true, 5}, K{"A", true, true, 6}, true},
      {K{"A", true, true, 6}, K{"A", true, true, 6}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(outward_opening_order(c.a, c.b), c.less);
}

// The orders' own cases as a shop would meet them: rooms under the pointer,
// open walls renumbered on a new outline, wall-drag nudges, picked ids and
// the preview's openings.
TEST(SortOrders, TheOrdersOwnCasesInFeetAndRoomNames) {
  const units::Length foot = 192;
  // A 10'0 box standing inside a 12'0 box, found big first.
  const Plan boxes = plan_of_groups(
      {{square_room("big", 0, 0, 12 * foot)}, {square_room("small", foot, foot, 10 * foot)}});
  std::vector<RoomRef> under{{0, 0}, {1, 0}};
  sort_rooms_by_size(under, boxes);
  EXPECT_EQ(under, (std::vector<RoomRef>{{1, 0}, {0, 0}}));
  // Two of one size: the earlier group first, and within a group the
  // earlier room.
  const Plan equal = plan_of_groups({{square_room("a", 0, 0, foot), square_room("b", 0, 0, foot)},
                                     {square_room("c", 0, 0, foot)}});
  std::vector<RoomRef> ties{{1, 0}, {0, 1}, {0, 0}};
  // Both sorts are needed, in this order: the size sort sees three equal rooms and keeps what it
  // gets, so the plan order has to be made first.
  std::ranges::sort(ties, room_ref_order);
  sort_rooms_by_size(ties, equal);
  EXPECT_EQ(ties, (std::vector<RoomRef>{{0, 0}, {0, 1}, {1, 0}}));

  // Open walls to two rooms on new wall 3 and one on new wall 0.
  std::vector<WallNumbered> open{{"Den", 3}, {"Hall", 3}, {"Study", 0}};
  sort_by_wall_number(open);
  EXPECT_EQ(open, (std::vector<WallNumbered>{{"Study", 0}, {"Den", 3}, {"Hall", 3}}));

  std::vector<PlanVector> nudges{{1, 0}, {0, 1}, {-1, 0}};
  sort_nudges(nudges);
  EXPECT_EQ(nudges, (std::vector<PlanVector>{{-1, 0}, {0, 1}, {1, 0}}));

  // Picked: the third room, an id on no room, then the first room.
  const Plan three =
      plan_of_groups({{square_room("K1", 0, 0, foot)},
                      {square_room("K2", 0, 0, foot), square_room("K3", 0, 0, foot)}});
  std::vector<std::string> picked{"K3", "Q9", "K1"};
  sort_by_plan_position(picked, three);
  EXPECT_EQ(picked, (std::vector<std::string>{"K1", "K3", "Q9"}));
  EXPECT_TRUE(plan_position_order(three, "K3", "Q9"));
  EXPECT_FALSE(plan_position_order(three, "Q9", "K1"));
  // Two unknown ids rank as equal in either direction. That keeps the comparison a valid strict
  // order and lets a stable sort leave them as given.
  EXPECT_FALSE(plan_position_order(three, "Q9", "Q8"));

  // The preview's openings: to no room first, then by the room's id bytes.
  using K = OutwardOpeningKey;
  // Flags and widths are all the same, so the room beyond decides alone: Den comes before Den 2 as
  // its prefix, and both come before Dining because 'e' is below 'i'.
  std::vector<K> openings{K{"Dining", true, true, 576}, K{"Den 2", true, true, 576},
                          K{"Den", true, true, 576}, K{std::nullopt, true, true, 576}};
  stable_sort_small(openings, outward_opening_order);
  std::vector<std::optional<std::string>> beyond;
  for (const K& k : openings) beyond.push_back(k.beyond);
  EXPECT_EQ(beyond,
            (std::vector<std::optional<std::string>>{std::nullopt, "Den", "Den 2", "Dining"}));
}

TEST(SortOrders, LeftoverPiecesVerticalFirstRepeatsDroppedOverlapsJoined) {
  using P = LeftoverPiece;
  std::vector<P> pieces{P{0, 4, false, 0, 10}, P{0, 4, true, 20, 30}, P{0, 4, true, 0, 10},
                        P{0, 4, true, 10, 15}, P{0, 4, true, 0, 10},  P{0, 5, true, 12, 14},
                        P{0, 4, false, 11, 12}};
  EXPECT_TRUE(leftover_piece_order(P{9, 9, true, 9, 9}, P{0, 0, false, 0, 0}));
  EXPECT_EQ(join_leftover_pieces(pieces),
            (std::vector<P>{P{0, 4, true, 0, 15}, P{0, 4, true, 20, 30}, P{0, 5, true, 12, 14},
                            P{0, 4, false, 0, 10}, P{0, 4, false, 11, 12}}));
}

TEST(SortOrders, WallStretchesByStartEndLaterFlagAndOffset) {
  using S = WallStretch;
  // In the first three rows the fields after the deciding one would give the opposite answer,
  // which fixes the order start, end, flag, offset.
  EXPECT_TRUE(wall_stretch_order(S{0, 9, true, 9}, S{1, 2, false, 0}));
  EXPECT_TRUE(wall_stretch_order(S{0, 2, true, 9}, S{0, 3, false, 0}));
  EXPECT_TRUE(wall_stretch_order(S{0, 2, false, 9}, S{0, 2, true, 0}));
  EXPECT_TRUE(wall_stretch_order(S{0, 2, true, -1}, S{0, 2, true, 0}));
  EXPECT_FALSE(wall_stretch_order(S{0, 2, true, 0}, S{0, 2, true, 0}));
}

TEST(SortOrders, LineUpCandidatesLeastExtraMoveFirstTiesInFoundOrder) {
  // (shift, found)
  std::vector<std::pair<units::Length, int>> candidates{{12, 0}, {4, 1}, {16, 2}, {9, 3}, {11, 4}};
  // Measured from 10 the distances are 2, 6, 6, 1 and 1. Hence 9 and 11 lead and 4 stays ahead of
  // 16, each pair in the order found.
  sort_line_up(candidates, 10, [](const auto& c) { return c.first; });
  EXPECT_EQ(candidates, (std::vector<std::pair<units::Length, int>>{
                            {9, 3}, {11, 4}, {12, 0}, {4, 1}, {16, 2}}));
  const units::Length top = std::numeric_limits<units::Length>::max();
  const units::Length bottom = std::numeric_limits<units::Length>::min();
  // The true distance between the two ends does not fit a Length, so it is held at the largest
  // value instead of wrapping to a negative one.
  EXPECT_EQ(line_up_distance(top, bottom), top);
  EXPECT_EQ(line_up_distance(bottom, top), top);
  EXPECT_EQ(line_up_distance(-5, 5), 10);
}

TEST(SortOrders, NearestPositionsEqualGapsSmallerFirstRepeatsDropped) {
  // Round 10, both 6 and 14 are 4 away and both 3 and 17 are 7 away; the smaller goes first
  // whatever the input order, unlike sort_line_up, which keeps the found order. The second 6 is
  // dropped.
  EXPECT_EQ(nearest_positions({14, 6, 10, 6, 3, 17}, 10),
            (std::vector<units::Length>{10, 6, 14, 3, 17}));
  const units::Length top = std::numeric_limits<units::Length>::max();
  const units::Length bottom = std::numeric_limits<units::Length>::min();
  // The gaps are unsigned, so the far ends never overflow.
  EXPECT_EQ(nearest_positions({top, bottom, 0}, bottom),
            (std::vector<units::Length>{bottom, 0, top}));
  EXPECT_TRUE(nearest_position_order(0, -3, 3));
  EXPECT_FALSE(nearest_position_order(0, 3, -3));
}

TEST(SortOrders, EmptyListsAndSingleItemsComeOutUnchanged) {
  const Plan plan;
  std::vector<RoomRef> refs;
  sort_rooms_by_size(refs, plan);
  EXPECT_TRUE(refs.empty());
  // The plan is empty, so this ref points at no room. A single item has nothing to be compared
  // with and must come back as it is.
  refs = {{7, 7}};
  sort_rooms_by_size(refs, plan);
  EXPECT_EQ(refs, (std::vector<RoomRef>{{7, 7}}));
  std::vector<WallNumbered> entries{{"x", 3}};
  sort_by_wall_number(entries);
  EXPECT_EQ(entries, (std::vector<WallNumbered>{{"x", 3}}));
  std::vector<PlanVector> nudges;
  sort_nudges(nudges);
  EXPECT_TRUE(nudges.empty());
  std::vector<PlanPoint> spots{{5, 5}};
  sort_spots(spots, {0, 0});
  EXPECT_EQ(spots, (std::vector<PlanPoint>{{5, 5}}));
  // An id that the plan does not know is kept, not removed.
  std::vector<std::string> ids{"nobody"};
  sort_by_plan_position(ids, plan);
  EXPECT_EQ(ids, (std::vector<std::string>{"nobody"}));
  std::vector<NearbyMark> marks;
  sort_nearby_marks(marks);
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(join_leftover_pieces({}).empty());
  EXPECT_TRUE(nearest_positions({}, 0).empty());
  EXPECT_EQ(nearest_positions({4}, 0), (std::vector<units::Length>{4}));
}

TEST(SortOrders, WallIntervalsByStartEndFlagThenIndex) {
  using base::i128;
  // 2 to the power 100 lies far outside 64 bits, so ends narrowed to 64 bits would put the first
  // and last intervals in the wrong places.
  const i128 big = i128{1} << 100;
  std::vector<WallInterval> intervals{{big, big + 1, 0, 0}, {5, 9, 1, 3},  {5, 9, 0, 7},
                                      {5, 8, 2, 1},         {5, 9, 0, -2}, {-big, 0, 9, 9}};
  sort_wall_intervals(intervals);
  EXPECT_EQ(intervals, (std::vector<WallInterval>{{-big, 0, 9, 9},
                                                  {5, 8, 2, 1},
                                                  {5, 9, 0, -2},
                                                  {5, 9, 0, 7},
                                                  {5, 9, 1, 3},
                                                  {big, big + 1, 0, 0}}));
  // The largest value would sort first if it were read as signed. The repeated 7 shows that this
  // sort keeps duplicates, unlike nearest_positions.
  std::vector<std::uint32_t> values{7, 0, 4294967295u, 7, 3};
  sort_u32(values);
  EXPECT_EQ(values, (std::vector<std::uint32_t>{0, 3, 7, 7, 4294967295u}));
}

TEST(SortOrders, NearestValuesLowerFirstOnEqualDistanceAndCoverBoxesByTheThirdNumber) {
  std::vector<units::Length> candidates{13, 7, 9, 11};
  // The fixed position comes first in nearest_position_order, so the lambda binds 10 to make a
  // two-argument comparison. The gaps are 3, 3, 1 and 1, and the lower value leads in each tie.
  stable_sort_small(candidates, [](units::Length a, units::Length b) {
    return nearest_position_order(10, a, b);
  });
  EXPECT_EQ(candidates, (std::vector<units::Length>{9, 11, 7, 13}));
  // (first, second, third, fourth) = (min x, min y, max x, max y): the
  // first and third agree, so the second decides.
  EXPECT_TRUE(cover_box_order({1, 3, 2, 4}, {1, 5, 2, 9}));
  EXPECT_FALSE(cover_box_order({1, 5, 2, 9}, {1, 3, 2, 4}));
  // These boxes differ in max y alone, and neither comes before the other: the fourth number takes
  // no part, so such boxes count as ties.
  EXPECT_FALSE(cover_box_order({1, 3, 2, 4}, {1, 3, 2, 8}));
  EXPECT_FALSE(cover_box_order({1, 3, 2, 8}, {1, 3, 2, 4}));
}

}  // namespace
}  // namespace plyfold::plan
