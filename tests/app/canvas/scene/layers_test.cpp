/*
 * Checks which layers each draw item belongs to, and how the filters built on that and on label
 * positions thin out a DrawList. The filters edit the list they are given, so tests that need the
 * original copy it first, and they compare whole lists because the items that stay must keep their
 * order. Small builders make items and plans with just the fields a filter needs. The later tests
 * turn on geometry: labels under handles, leaders ending on label boxes, and the mark drawn at a
 * picked start point.
 */
#include "app/canvas/painters/layers.hpp"

#include <gtest/gtest.h>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/scene/draw_filters.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::DrawList;
using plan::draw::FillItem;
using plan::draw::GridItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;
using plan::draw::RingItem;

// Sets only the subject code and the text. The centre and half sizes keep their defaults, so tests
// that depend on where a label lies set them afterwards or use at() instead.
LabelItem label_of(std::uint8_t subject, std::string text = "x") {
  LabelItem l;
  l.subject.code = subject;
  l.text = std::move(text);
  return l;
}

// The last field is 0 here. It matters for class 11: with 0 the line is on the dimensions layer,
// with 1 it is a room tag's leader on the rooms layer.
PlanDrawItem line(std::uint8_t draw_class) { return LineItem{{0, 0}, {1, 1}, draw_class, 0}; }
PlanDrawItem fill(std::uint8_t draw_class) { return FillItem{{}, draw_class, 0}; }

TEST(Layers, EveryItemHasItsLayer) {
  struct Case {
    const char* name;
    PlanDrawItem item;
    // Every layer the item belongs to, joined by OR. Zero means it is on no layer, so no set of
    // hidden layers can take it away.
    Layers bits;
  };
  const Case cases[] = {
      {"grid marker", GridItem{}, 0},
      {"room floor", fill(1), layer_rooms},
      {"window light", fill(20), layer_windows},
      {"door box", fill(21), layer_doors},
      {"furniture", fill(22), layer_furniture},
      {"door bar", line(0), layer_doors},
      {"class 6", line(6), layer_doors},
      {"paper line", line(2), 0},
      {"wall", line(4), layer_walls},
      {"start arms", line(7), layer_dimensions},
      {"plank", line(12), layer_rooms},
      {"window", line(14), layer_windows},
      {"furniture outline", line(19), layer_furniture},
      {"joist", line(20), layer_joists},
      {"line class past the table", line(40), 0},
      {"ring", RingItem{}, layer_dimensions},
      {"mark 0 as 1", label_of(0), layer_dimensions},
      {"wall length", label_of(6), layer_dimensions},
      {"room name", label_of(3), layer_rooms},
      {"window width", label_of(8), layer_windows},
      {"door text", label_of(10), layer_doors},
      {"furniture label", label_of(11), layer_furniture},
      {"joist text", label_of(12), layer_joists},
      {"paper only", label_of(13), 0},
      {"mark 15", label_of(15), layer_seams | layer_subfloor | layer_joists},
      {"mark 16", label_of(16), layer_seams | layer_subfloor | layer_joists},
      {"mark past the table", label_of(40), 0},
      // The rest of the table, row by row.
      {"class 1", line(1), layer_doors},
      {"class 17", line(17), layer_doors},
      {"class 18", line(18), layer_doors},
      {"class 3", line(3), layer_walls},
      {"class 5", line(5), layer_walls},
      {"class 8", line(8), layer_dimensions},
      {"class 11", line(11), layer_dimensions},
      {"a room tag's leader", LineItem{{0, 0}, {1, 1}, 11, 1}, layer_rooms},
      {"class 9", line(9), layer_rooms},
      {"class 10", line(10), layer_rooms},
      {"class 13", line(13), layer_rooms},
      {"class 15", line(15), layer_windows},
      {"class 16", line(16), layer_windows},
      {"mark 1", label_of(1), layer_dimensions},
      {"mark 2", label_of(2), layer_dimensions},
      {"mark 5", label_of(5), layer_dimensions},
      {"mark 4", label_of(4), layer_rooms},
      {"mark 7", label_of(7), layer_rooms},
      {"mark 9", label_of(9), layer_windows},
      {"mark 14", label_of(14), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(item_layer_bits(c.item), c.bits);
  }
}

TEST(Layers, TheDefaultSetShowsThePlanAndRoomsHideOnlyRoomThings) {
  const DrawList shown{fill(1), line(4), line(0), line(14), label_of(6), GridItem{}, RingItem{}};
  for (const PlanDrawItem& item : shown) {
    EXPECT_TRUE(item_shown_by_layers(default_hidden_layers, item));
  }
  EXPECT_FALSE(item_shown_by_layers(layer_rooms, fill(1)));
  EXPECT_FALSE(item_shown_by_layers(layer_rooms, label_of(3)));
  EXPECT_TRUE(item_shown_by_layers(layer_rooms, line(4)));
  // The grid marker has no layer bits, so it is shown even with every bit of the hidden set on.
  EXPECT_TRUE(item_shown_by_layers(0xFFFF, GridItem{}));
  // Mark 15 is on the seams, subfloor and joists layers. Hiding one of them is enough to hide it,
  // even though the other two are still shown.
  EXPECT_FALSE(item_shown_by_layers(layer_seams, label_of(15)));
  EXPECT_TRUE(item_shown_by_layers(layer_seams, label_of(6)));
}

TEST(DrawFilters, AListThatKeepsEverythingKeepsItsOrder) {
  DrawList empty;
  drop_hidden_layer_items(empty, 0xFFFF);
  EXPECT_TRUE(empty.empty());
  const DrawList all{fill(1), line(4), label_of(3, "a"), line(0), label_of(6, "b")};
  DrawList kept = all;
  drop_hidden_layer_items(kept, default_hidden_layers);
  drop_furniture_labels(kept);
  EXPECT_EQ(kept, all);
}

TEST(DrawFilters, PaperLinesAndPaperLabelsSurviveEveryLayerSet) {
  // Steps of 0x55 sample 25 hidden sets, from 0 up to 0x07F8, instead of trying all 2048.
  for (std::uint32_t hidden = 0; hidden <= 0x07FF; hidden += 0x55) {
    DrawList list{line(2), label_of(13), fill(1)};
    drop_hidden_layer_items(list, static_cast<Layers>(hidden));
    // The room floor stays or goes with the rooms bit, so the list has two or three items. ASSERT
    // stops the test before the indexing below could run past a shorter list.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], line(2));
    EXPECT_EQ(list[1], PlanDrawItem{label_of(13)});
  }
}

TEST(DrawFilters, FurnitureIsSetAsideInListOrder) {
  DrawList list{fill(1), label_of(11, "Sofa"), line(19), fill(22),
                line(4), label_of(11, "Bed"),  line(19)};
  // The furniture fill leaves the list as well, though only the labels and lines set aside are
  // compared. Labels and lines each keep the order they had in the list.
  const FurnitureAside aside = set_furniture_aside(list);
  EXPECT_EQ(aside.labels, (DrawList{label_of(11, "Sofa"), label_of(11, "Bed")}));
  EXPECT_EQ(aside.lines, (DrawList{line(19), line(19)}));
  EXPECT_EQ(list, (DrawList{fill(1), line(4)}));
}

// The two marks that look alike part here: mark 4 is dropped, while mark 5 stays although it
// shares the dimensions layer with the dropped mark 6.
TEST(DrawFilters, TheCarpetViewTakesLeadersAreasLengthsAndUnlistedNames) {
  plan::Plan plan;  // no rooms: no name is listed
  DrawList list{line(11), label_of(4), label_of(6), label_of(3), line(4), label_of(5)};
  drop_carpet_view_items(list, plan);
  EXPECT_EQ(list, (DrawList{line(4), label_of(5)}));
}

// Two rooms' tags set off them, each with its leader ending on its box:
// over a carpet layout the listed room's name keeps its leader, the other
// name goes with its own; a hidden Rooms layer takes both.
TEST(DrawFilters, ARoomTagsLeaderGoesWithItsNameAndOnlyWithIt) {
  plan::Plan plan;
  plan.groups.emplace_back();
  plan.groups[0].rooms.resize(2);
  plan.groups[0].rooms[0].id = "LR";
  plan.groups[0].rooms[1].id = "BA";
  // Only LR is listed, so over a carpet layout the name of BA must go.
  plan.numbered = {{"LR", 1}};
  const auto tag = [](std::uint64_t room, geom::PlanPoint centre) {
    LabelItem l = label_of(3, room == 0 ? "Living" : "Bath");
    // The room's index within its group, which ties the label to a room: 0 is LR and 1 is BA.
    l.subject.payload[1] = room;
    l.centre = centre;
    l.half_width = 40;
    l.half_height = 8;
    return l;
  };
  // The second end lies on the tag's box: a centre at y 0 with half height 8 puts the edge at y 8.
  // That contact is what pairs a leader with its name, as the leader itself holds no room.
  const LineItem living{{0, 100}, {0, 8}, 11, 1};
  const LineItem bath{{300, 100}, {300, 8}, 11, 1};
  // The closing line(11) has 0 in its last field, so it is no tag's leader. The carpet view drops
  // it, but hiding the rooms layer leaves it.
  const DrawList all{living, tag(0, {0, 0}), bath, tag(1, {300, 0}), line(11)};
  DrawList carpet = all;
  drop_carpet_view_items(carpet, plan);
  EXPECT_EQ(carpet, (DrawList{living, tag(0, {0, 0})}));
  DrawList hidden = all;
  drop_hidden_layer_items(hidden, layer_rooms);
  EXPECT_EQ(hidden, (DrawList{line(11)}));
}

TEST(DrawFilters, TheMovingRoomsKeepTheirFloorsWallsAndDoors) {
  plan::Plan plan;
  DrawList list{GridItem{},  fill(1),      RingItem{}, line(7),     line(11), label_of(3),
                label_of(7), label_of(10), line(4),    label_of(2), fill(22)};
  drop_for_moving_rooms(list, plan, false, layer_furniture);
  EXPECT_EQ(list, (DrawList{fill(1), label_of(10), line(4), label_of(2)}));
}

}  // namespace
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
namespace {

using plan::draw::DrawList;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::RingItem;

// The label's box reaches 3 to either side of its centre and 2 above and below. The handle and
// leader tests depend on these sizes: a label at (8, 8) covers x 5 to 11 and y 6 to 10.
LabelItem at(std::uint8_t subject, geom::PlanPoint centre, std::uint64_t group = 0,
             std::uint64_t room = 0) {
  LabelItem l;
  l.subject.code = subject;
  l.subject.payload[0] = group;
  l.subject.payload[1] = room;
  l.centre = centre;
  l.half_width = 3;
  l.half_height = 2;
  l.text = "4'2";
  return l;
}

// A plan with a single group, whose start point is at start and which has one start mark for each
// corner given.
plan::Plan one_group(geom::PlanPoint start, std::vector<geom::PlanPoint> corners = {}) {
  plan::Plan plan;
  plan.groups.emplace_back();
  plan.groups[0].start_point.at = start;
  for (const geom::PlanPoint c : corners) {
    plan::StartMarkRecord mark;
    mark.corner = c;
    plan.groups[0].start_marks.push_back(mark);
  }
  return plan;
}

TEST(HandleLabels, HandlesThatMeetNoLabelDropNothing) {
  const plan::Plan plan = one_group({0, 0});
  const plan::draw::HandleBoxes handles{{{0, 0, 10, 10}}, 0};
  DrawList list{at(6, {100, 100}), LineItem{{90, 90}, {100, 100}, 11, 0}, at(3, {5, 5}, 0, 1)};
  const DrawList before = list;
  EXPECT_EQ(drop_labels_under_handles(list, plan, handles, {0, 0}, std::nullopt), 0);
  EXPECT_EQ(list, before);  // another room's name under the handle stays
}

// The length at (8, 8) overlaps the handle. Its leader ends at (10, 11), one past the box's edge
// at y 10, and still goes with it, while the one ending at (30, 30) stays. The room's name is
// dropped too, but the result counts only the length.
TEST(HandleLabels, ALengthUnderAHandleGoesWithItsLeader) {
  const plan::Plan plan = one_group({0, 0});
  const plan::draw::HandleBoxes handles{{{0, 0, 10, 10}}, 0};
  DrawList list{at(6, {8, 8}), LineItem{{40, 40}, {10, 11}, 11, 0},
                LineItem{{40, 40}, {30, 30}, 11, 0}, at(3, {5, 5}, 0, 0), at(4, {50, 50}, 0, 0)};
  EXPECT_EQ(drop_labels_under_handles(list, plan, handles, {0, 0}, std::nullopt), 1);
  EXPECT_EQ(list, (DrawList{LineItem{{40, 40}, {30, 30}, 11, 0}, at(4, {50, 50}, 0, 0)}));
}

TEST(HandleLabels, ATagUnderAHandleGoesWithItsLeader) {
  const plan::Plan plan = one_group({0, 0});
  const plan::draw::HandleBoxes handles{{{0, 0, 10, 10}}, 0};
  const LineItem own{{5, 40}, {5, 7}, 11, 1};
  const LineItem other{{50, 90}, {50, 52}, 11, 1};
  DrawList list{own, at(3, {5, 5}, 0, 0), other, at(3, {50, 50}, 0, 1)};
  EXPECT_EQ(drop_labels_under_handles(list, plan, handles, {0, 0}, std::nullopt), 0);
  EXPECT_EQ(list, (DrawList{other, at(3, {50, 50}, 0, 1)}));
}

TEST(HandleLabels, TheStartsOwnZeroIsNotCountedAsLeftOut) {
  const plan::Plan plan = one_group({0, 0}, {{400, 0}});
  const plan::draw::HandleBoxes handles{{{0, 0, 10, 10}}, 0};
  DrawList list{at(2, {6, 6}), at(0, {4, 4})};
  const PickedStart start{0, plan.groups[0].start_point};
  // Both labels go, but mark 2 at (6, 6) is nearest the picked start, far from the corner at (400,
  // 0), so it is the start's own zero and only the other label is counted.
  EXPECT_EQ(drop_labels_under_handles(list, plan, handles, {0, 0}, start), 1);
  EXPECT_TRUE(list.empty());
}

TEST(LabelNearest, ATieIsNotNearer) {
  // (0, 0) is both the start point and a listed corner. A second entry at the very point asked
  // about must not count as a tie, or the first check would fail.
  const plan::Plan plan = one_group({0, 0}, {{20, 0}, {0, 0}});
  EXPECT_TRUE(label_nearest_to_point(plan, at(2, {9, 0}), 0, {0, 0}));
  EXPECT_FALSE(label_nearest_to_point(plan, at(2, {10, 0}), 0, {0, 0}));  // as far from (20, 0)
  EXPECT_TRUE(label_nearest_to_point(plan, at(2, {11, 0}), 0, {20, 0}));  // from a listed corner
  EXPECT_FALSE(label_nearest_to_point(plan, at(2, {9, 0}), 1, {0, 0}));   // no such group
  EXPECT_FALSE(label_nearest_to_point(plan, at(3, {9, 0}), 0, {0, 0}));   // not a count-from label
  EXPECT_FALSE(label_nearest_to_point(plan, at(2, {9, 0}, 1), 0, {0, 0}));  // another group's
}

TEST(StartMarkFilter, TakesTheArmsTheirHeadsTheDotAndTheNearestZero) {
  const plan::Plan plan = one_group({0, 0}, {{400, 400}});
  const PickedStart start{0, plan.groups[0].start_point};
  const LineItem arm{{5, 0}, {20, 0}, 7, 0};
  // The head's far end is 3 off the x axis, more than the 2 allowed beside an arm. It goes because
  // its first end, (20, 0), is within reach.
  const LineItem head{{20, 0}, {15, 3}, 7, 0};
  const LineItem away{{-5, 0}, {-20, 0}, 7, 0};  // behind the point, on the x arm's line
  // Same ends as the arm but class 4, so position alone never removes a wall.
  const LineItem wall{{5, 0}, {20, 0}, 4, 0};
  DrawList list{arm,
                head,
                away,
                wall,
                RingItem{{1, 1}, 6},
                RingItem{{5, 5}, 6},
                at(2, {3, 3}),
                at(2, {390, 390})};
  // The ring at (1, 1) goes and the one at (5, 5) stays, so a ring must be close to the point. The
  // zero at (390, 390) stays because it is nearer the corner at (400, 400).
  drop_picked_start_mark(list, plan, start, 1, 1);
  EXPECT_EQ(list, (DrawList{away, wall, RingItem{{5, 5}, 6}, at(2, {390, 390})}));
}

// At one point per sixteenth an arm reaches 26 sixteenths along its
// direction and 2 to either side; another start mark's arm beyond that
// stays, along either arm.
TEST(StartMarkFilter, OnlyLinesWithinTheArmsReachGo) {
  const plan::Plan plan = one_group({100, 100});
  const PickedStart start{0, plan.groups[0].start_point};
  struct Row {
    geom::PlanPoint first_end;
    bool dropped;
  };
  const Row rows[] = {
      {{126, 100}, true},  {{127, 100}, false},  // along x: the reach, one past it
      {{110, 102}, true},  {{110, 97}, false},   // beside the x arm: 2 across, 3 across
      {{100, 126}, true},  {{100, 127}, false},  // along y
      {{98, 120}, true},   {{103, 120}, false},  // beside the y arm
      {{400, 100}, false}, {{110, 400}, false},  // another mark's arm far along either line
  };
  for (const Row& row : rows) {
    // The second end is far outside any reach, so each row is decided by its first end alone.
    DrawList list{LineItem{row.first_end, {-900, -900}, 7, 0}};
    drop_picked_start_mark(list, plan, start, 1, 1);
    EXPECT_EQ(list.empty(), row.dropped) << row.first_end.x << ", " << row.first_end.y;
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
