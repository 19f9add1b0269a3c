#include "plan/draw/figures/room_tags.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "geom/predicates.hpp"
#include "plan/draw/basics/room_fixtures.hpp"
#include "plan/draw/basics/scale_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

using test::unit_scale;

// One group of rooms; the wall thickness 10. At one drawing unit a
// sixteenth the gap is 3 and the step 4.
Plan plan_of(std::vector<PlanRoom> rooms) {
  Plan plan;
  plan.wall_thickness = 10;
  PlanGroup group;
  group.rooms = std::move(rooms);
  plan.groups.push_back(group);
  return plan;
}

PlanRoom room_at(units::Length x, units::Length y, units::Length w, units::Length h) {
  return test::room_with_walls({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

LabelItem tag_for(std::size_t room, units::Length hw = 20, units::Length hh = 5) {
  LabelItem tag;
  tag.subject.code = subject_room_name;
  tag.subject.payload = {0, room, 0, 0, 0};
  tag.text = "Den";
  tag.half_width = hw;
  tag.half_height = hh;
  return tag;
}

PlanPoint centre_of(const PlanDrawItem& item) { return std::get<LabelItem>(item).centre; }

TEST(PlaceRoomTag, OtherItemsAndUnknownRoomsComeBackUnchanged) {
  const Plan plan = plan_of({room_at(0, 100, 200, 100)});
  LabelItem sf = tag_for(0);
  sf.subject.code = subject_room_sf;
  LabelItem lost = tag_for(3);
  LabelItem lost_group = tag_for(0);
  lost_group.subject.payload[0] = 2;
  for (const PlanDrawItem& item : {PlanDrawItem(sf), PlanDrawItem(lost), PlanDrawItem(lost_group),
                                   PlanDrawItem(LineItem{{0, 0}, {1, 1}, 3, 0})}) {
    EXPECT_EQ(place_room_tag(plan, {}, item, unit_scale), item);
  }
}

TEST(PlaceRoomTag, AFreeStripBesideTheLeastYSide) {
  const Plan plan = plan_of({room_at(0, 100, 200, 100)});
  // cx = 100; y0 = 100 - (3 + 10 + 5).
  EXPECT_EQ(centre_of(place_room_tag(plan, {}, tag_for(0), unit_scale)), (PlanPoint{100, 82}));
  // A scale part below 2 counts as 1.
  EXPECT_EQ(centre_of(place_room_tag(plan, {}, tag_for(0), DrawScale{0, -3})),
            (PlanPoint{100, 82}));
  // A room without corners starts from (0, -(g + T + hh)).
  const Plan empty = plan_of({PlanRoom{}});
  EXPECT_EQ(centre_of(place_room_tag(empty, {}, tag_for(0), unit_scale)), (PlanPoint{0, -18}));
}

TEST(PlaceRoomTag, ALaterTagKeepsClearOfAnEarlierOne) {
  const Plan plan = plan_of({room_at(0, 100, 200, 100), room_at(0, 100, 200, 100)});
  DrawList list;
  list.push_back(place_room_tag(plan, list, tag_for(0), unit_scale));
  const PlanPoint second = centre_of(place_room_tag(plan, list, tag_for(1), unit_scale));
  // Up the column 4 at a time until its box grown by 5 clears the first
  // tag's box (77 … 87): 82 - 16 = 66, whose grown box ends at 76.
  EXPECT_EQ(second, (PlanPoint{100, 66}));
  // Placed one after another by one placer: the same spots.
  RoomTagPlacer placer(plan, {}, unit_scale);
  EXPECT_EQ(placer.place(tag_for(0)), list[0]);
  EXPECT_EQ(centre_of(placer.place(tag_for(1))), second);
}

TEST(PlaceRoomTag, WallsAndLinesBlockTheGrownBox) {
  const Plan plan = plan_of({room_at(0, 100, 200, 100)});
  // A line through the first spot's grown box (y 72 … 92) blocks the
  // column until the box ends short of it: 62, whose box ends at 72.
  const DrawList list{LineItem{{40, 75}, {160, 75}, class_wall_face, 0}};
  const PlanPoint got = centre_of(place_room_tag(plan, list, tag_for(0), unit_scale));
  EXPECT_EQ(got, (PlanPoint{100, 62}));
  // The paper-only line never blocks.
  const DrawList paper{LineItem{{40, 75}, {160, 75}, class_paper_line, 0}};
  EXPECT_EQ(centre_of(place_room_tag(plan, paper, tag_for(0), unit_scale)), (PlanPoint{100, 82}));
}

TEST(PlaceRoomTag, InsideSomeRoomEverywhereItsOwnRoomComesBeforeAnother) {
  // A big room round everything: every candidate lies in a room. The tag's
  // box grown by 5 is 50 x 20.
  const PlanRoom big = room_at(-100000, -100000, 200000, 200000);
  LabelItem other = tag_for(1, 30, 10);
  other.centre = {100, 82};
  LabelItem everywhere = tag_for(1, 1000000, 1000000);
  struct Case {
    const char* name;
    PlanRoom own;
    DrawList list;
    PlanPoint want;
  };
  const Case cases[] = {
      // 200 x 100 holds it clear of its walls: the first ring spot inside
      // (the first ring, one direction past +x) rather than the first
      // clear spot above it, which lies in the big room.
      {"its own room holds it", room_at(0, 100, 200, 100), {}, {126, 111}},
      // 12 deep holds no box: the first clear spot, in the big room.
      {"its own room too small", room_at(0, 100, 200, 12), {}, {100, 82}},
      {"the first spots covered", room_at(0, 100, 200, 12), {other}, {100, 62}},
      {"nothing clear", room_at(0, 100, 200, 100), {everywhere}, {100, 82}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan plan = plan_of({c.own, big});
    EXPECT_EQ(centre_of(place_room_tag(plan, c.list, tag_for(0), unit_scale)), c.want);
  }
}

TEST(RoomTagLeader, ATagOffItsRoomLeadsBackToItsNearestFloorEdge) {
  // The room 200 x 100 from (0, 100), the wall 10, the tag's clearance 5:
  // within 10 + 5 + 11 of its floor a tag is beside it and needs none.
  const Plan plan = plan_of({room_at(0, 100, 200, 100)});
  struct Case {
    const char* name;
    PlanPoint centre;
    std::optional<LineItem> want;
  };
  const Case cases[] = {
      {"at its first spot", {100, 82}, std::nullopt},
      {"inside it", {100, 150}, std::nullopt},
      {"26 off its edge", {100, 69}, std::nullopt},
      {"27 off its edge", {100, 68}, LineItem{{100, 100}, {100, 73}, 11, 1}},
      {"far above", {60, -300}, LineItem{{60, 100}, {60, -295}, 11, 1}},
      // Off a corner: from the corner to the box's nearest corner.
      {"off a corner", {-100, 40}, LineItem{{0, 100}, {-80, 45}, 11, 1}},
      {"right of it", {300, 150}, LineItem{{200, 150}, {280, 150}, 11, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelItem tag = tag_for(0);
    tag.centre = c.centre;
    const std::optional<LineItem> leader = room_tag_leader(plan, tag, unit_scale);
    EXPECT_EQ(leader, c.want);
    if (leader) {
      EXPECT_TRUE(is_room_tag_leader(*leader));
      EXPECT_EQ(draw_item_layer(*leader), DrawLayer::rooms);
    }
  }
  // A text across the way from the centre: the leader from the box's end,
  // as short, crosses none.
  LabelItem above = tag_for(0);
  above.centre = {60, -300};
  const std::vector<PlanBox> texts{{55, 0, 65, 10}};
  EXPECT_EQ(room_tag_leader(plan, above, unit_scale, texts),
            (LineItem{{40, 100}, {40, -295}, 11, 1}));
  // Only a tag naming a room that exists gets one.
  LabelItem far = tag_for(0);
  far.centre = {60, -300};
  LabelItem sf = far;
  sf.subject.code = subject_room_sf;
  EXPECT_EQ(room_tag_leader(plan, sf, unit_scale), std::nullopt);
  EXPECT_EQ(room_tag_leader(plan, tag_for(4), unit_scale), std::nullopt);
}

TEST(RoomTagLeader, ATagOffACornerOfItsFloorKeepsItsLeader) {
  // An L (an arm 60 wide up to y 0, a foot 50 deep from y 150): the tag's
  // first spot is over the middle of the L's bounds, above the space beside
  // the arm, 10 right of the arm and 13 above it: within the reach that
  // makes a tag read as beside its room, but only off the arm's corner, so
  // it keeps a leader from that corner.
  const Plan plan = plan_of(
      {test::room_with_walls({{0, 0}, {60, 0}, {60, 150}, {200, 150}, {200, 200}, {0, 200}})});
  RoomTagPlacer placer(plan, {}, unit_scale);
  const PlacedRoomTag placed = placer.place_with_leader(tag_for(0, 30, 6));
  EXPECT_EQ(centre_of(placed.tag), (PlanPoint{100, -19}));
  EXPECT_EQ(placed.leader, (LineItem{{60, 0}, {70, -13}, 11, 1}));
  // Straight above the arm, as near, it reads as the room's: no leader.
  LabelItem above = tag_for(0, 30, 6);
  above.centre = {30, -19};
  EXPECT_EQ(room_tag_leader(plan, above, unit_scale), std::nullopt);
}

TEST(RoomTagLeader, ALeaderAlongAnotherRoomsWallFaceRunsOverThatRoom) {
  // Straight up from the middle of the room 200 x 100 at (0, 300), the way
  // to the tag far above runs along the left face of a room 10 x 2 at
  // (60, 100) for its two units: that reads as the small room's, however
  // little of it the leader runs along, so the leader takes the way up from
  // the tag's left end instead.
  const Plan plan = plan_of({room_at(0, 300, 200, 100), room_at(60, 100, 10, 2)});
  LabelItem tag = tag_for(0);
  tag.centre = {60, -300};
  EXPECT_EQ(room_tag_leader(plan, tag, unit_scale), (LineItem{{40, 300}, {40, -295}, 11, 1}));
}

TEST(RoomTagLeader, ALeaderThroughAnotherRoomsCornerRunsOverThatRoom) {
  // Off the corner (0, 300) of the room 200 x 100 the way to the tag's
  // nearest corner (-100, 200) passes through the corner (-30, 270) of a
  // room 2 x 2, and touches nothing else of it: a leader through a room's
  // corner reads as that room's too, so another way is taken.
  const Plan plan = plan_of({room_at(0, 300, 200, 100), room_at(-32, 270, 2, 2)});
  LabelItem tag = tag_for(0);
  tag.centre = {-120, 195};
  const std::optional<LineItem> leader = room_tag_leader(plan, tag, unit_scale);
  ASSERT_TRUE(leader.has_value());
  const Ring& small = plan.groups[0].rooms[1].outline;
  for (std::size_t i = 0; i < small.size(); ++i) {
    EXPECT_FALSE(
        geom::segments_intersect(leader->a, leader->b, small[i], small[(i + 1) % small.size()]))
        << "(" << leader->a.x << ", " << leader->a.y << ") to (" << leader->b.x << ", "
        << leader->b.y << ")";
  }
}

TEST(RoomTagLeader, ALeaderTakesTheShortestWayOverNoOtherRoom) {
  // The room 200 x 100 from (0, 300) below two rooms 150 deep, 95 and 90
  // wide with a wall of 10 between them at x 95 … 105, the tag 40 wide far
  // above them: a leader straight up from under the tag would cross the
  // first of them.
  const Plan plan =
      plan_of({room_at(0, 300, 200, 100), room_at(0, 100, 95, 150), room_at(105, 100, 95, 150)});
  struct Case {
    const char* name;
    PlanPoint centre;
    std::vector<PlanBox> texts;
    LineItem want;
  };
  const Case cases[] = {
      // Up the wall between them, to the box's corner nearest it.
      {"a way between them", {75, -300}, {}, LineItem{{100, 300}, {95, -295}, 11, 1}},
      {"over the wall already", {100, -300}, {}, LineItem{{100, 300}, {100, -295}, 11, 1}},
      // The way between them is as far as the tag can reach: none is
      // left, and the leader goes straight up as before.
      {"no way left", {40, -300}, {}, LineItem{{40, 300}, {40, -295}, 11, 1}},
      // A text across the only way: straight up too.
      {"a text across the way",
       {75, -300},
       {{90, 0, 110, 10}},
       LineItem{{75, 300}, {75, -295}, 11, 1}},
      // Beside the rooms: round them, from the room's corner.
      {"round them", {-100, -300}, {}, LineItem{{0, 300}, {-80, -295}, 11, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelItem tag = tag_for(0);
    tag.centre = c.centre;
    EXPECT_EQ(room_tag_leader(plan, tag, unit_scale, c.texts), c.want);
  }
}

TEST(RoomTagLeader, ATagFarOffGoesWhereALeaderReachesItOverNoOtherRoom) {
  // The room 200 x 100 from (0, 300) right under two rooms 100 deep with a
  // wall of 10 between them at x 145 … 155: the first spot clear of them,
  // (100, 178), could only be reached over the first; seven steps right
  // the tag's box reaches over the wall, and its leader runs up it.
  const Plan plan =
      plan_of({room_at(0, 300, 200, 100), room_at(0, 190, 145, 100), room_at(155, 190, 45, 100)});
  RoomTagPlacer placer(plan, {}, unit_scale);
  const PlacedRoomTag placed = placer.place_with_leader(tag_for(0));
  EXPECT_EQ(centre_of(placed.tag), (PlanPoint{128, 178}));
  EXPECT_EQ(placed.leader, (LineItem{{148, 300}, {148, 183}, 11, 1}));
  EXPECT_EQ(place_room_tag(plan, {}, tag_for(0), unit_scale), placed.tag);
  // With no wall between them, no spot above is reached: the tag goes
  // round beside the room, where it needs no leader.
  const Plan closed = plan_of({room_at(0, 300, 200, 100), room_at(0, 190, 200, 100)});
  RoomTagPlacer beside(closed, {}, unit_scale);
  const PlacedRoomTag round = beside.place_with_leader(tag_for(0));
  EXPECT_EQ(round.leader, std::nullopt);
  EXPECT_FALSE(point_in_any_room(closed, centre_of(round.tag)));
}

TEST(RoomTagLeader, ThePlacerAnswersAsOverTheListWithTheLeadersBefore) {
  // Lines across the strip above both rooms, 10 apart from y 91 up to 41,
  // send the first tag 13 steps up, where it needs a leader (which may
  // cross lines, never a text); the second tag is placed with it on the
  // list.
  const Plan plan = plan_of({room_at(0, 100, 20, 8), room_at(40, 100, 20, 8)});
  DrawList before;
  for (units::Length y = 91; y >= 41; y -= 10) {
    before.push_back(LineItem{{-200, y}, {220, y}, class_wall_face, 0});
  }
  RoomTagPlacer placer(plan, before, unit_scale);
  DrawList list = before;
  for (const std::size_t room : {0U, 1U}) {
    const PlacedRoomTag placed = placer.place_with_leader(tag_for(room));
    EXPECT_EQ(placed.tag, place_room_tag(plan, list, tag_for(room), unit_scale));
    if (placed.leader) list.push_back(*placed.leader);
    list.push_back(placed.tag);
  }
  ASSERT_GE(list.size(), before.size() + 3);
  EXPECT_EQ(list[before.size()], PlanDrawItem(LineItem{{10, 100}, {10, 35}, 11, 1}));
  EXPECT_EQ(centre_of(list[before.size() + 1]), (PlanPoint{10, 30}));
  EXPECT_EQ(placer.place(tag_for(1)), place_room_tag(plan, list, tag_for(1), unit_scale));
}

TEST(RoomTagLists, BoundsSegmentsAndRooms) {
  PlanRoom room = room_at(0, 0, 10, 10);
  room.closet_outlines = {{{20, -5}, {30, -5}, {30, 5}}};
  room.holes = {{{2, 2}, {3, 2}, {3, 3}}};
  EXPECT_EQ(bounds_of_room_rings(room), (PlanBox{0, -5, 30, 10}));
  EXPECT_EQ(bounds_of_room_rings(PlanRoom{}), std::nullopt);
  const Plan plan = plan_of({room});
  const DrawList items{LineItem{{0, 0}, {1, 1}, class_paper_line, 0},
                       LineItem{{5, 5}, {6, 6}, class_window, 0}};
  const std::vector<Segment> segments = tag_wall_segments(plan, items);
  // One line, four outline edges, three closet edges; no hole edges.
  ASSERT_EQ(segments.size(), 8U);
  EXPECT_EQ(segments[0], (Segment{{5, 5}, {6, 6}}));
  EXPECT_EQ(segments[4], (Segment{{0, 10}, {0, 0}}));
  EXPECT_TRUE(point_in_any_room(plan, {30, 0}));
  EXPECT_FALSE(point_in_any_room(plan, {15, 0}));
  const DrawList boxes{RingItem{{5, 5}, 2}, FillItem{}, tag_for(0)};
  EXPECT_EQ(draw_item_boxes(boxes), (std::vector<PlanBox>{{3, 3, 7, 7}, {-20, -5, 20, 5}}));
}

TEST(TagSegmentIndex, BothIndexesAnswerAsTestingEverySegmentAndBox) {
  // Seeded plans of short segments, long ones past 4,096 cells and boxes
  // of every size, on a small cell so that boxes cover many cells.
  std::mt19937_64 random(20261217);
  const auto coordinate = [&](std::int64_t span) {
    return static_cast<units::Length>(random() % static_cast<std::uint64_t>(2 * span)) - span;
  };
  for (int plan = 0; plan < 20; ++plan) {
    std::vector<Segment> segments;
    for (int i = 0; i < 40; ++i) {
      const PlanPoint a{coordinate(2000), coordinate(2000)};
      const std::int64_t reach = i % 8 == 0 ? 200000 : 300;
      segments.push_back({a, {a.x + coordinate(reach), a.y + coordinate(reach)}});
    }
    // Half filed at once, the rest one by one.
    TagSegmentIndex index =
        index_tag_segments({segments.begin(), segments.begin() + 20}, 1 + plan % 7);
    for (std::size_t i = 20; i < segments.size(); ++i) index.add(segments[i]);
    std::vector<PlanBox> filed;
    for (const Segment& s : segments) {
      filed.push_back({std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                       std::max(s.a.y, s.b.y)});
    }
    TagBoxIndex boxes;
    boxes.reset({filed.begin(), filed.begin() + 20}, 1 + plan % 7);
    for (std::size_t i = 20; i < filed.size(); ++i) boxes.add(filed[i]);
    for (int b = 0; b < 200; ++b) {
      const PlanPoint c{coordinate(2500), coordinate(2500)};
      const std::int64_t half = b % 10 == 0 ? 5000 : 1 + b % 40;
      const PlanBox box{c.x - half, c.y - half / 2, c.x + half, c.y + half};
      const bool plain = std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return segment_meets_box(box, s.a, s.b);
      });
      ASSERT_EQ(index.meets(box), plain) << plan << " " << b;
      const bool overlapping = std::any_of(filed.begin(), filed.end(),
                                           [&](const PlanBox& f) { return boxes_overlap(f, box); });
      ASSERT_EQ(boxes.overlaps(box), overlapping) << plan << " " << b;
    }
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
