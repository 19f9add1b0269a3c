/*
 * Checks how a request to move or turn a group on the plan becomes a new job::Placement. Requests
 * count y downwards, while the written length texts count it upwards: start points, measured from
 * the plan's centre, go into origins, and single rooms go into rooms. Some cases compare the
 * entries written for hand-built plans; others store the edit in the job, work the plan out again
 * and look at the result. Those clear the shared centre memo first, so that no earlier case
 * affects their centre.
 */
#include "plan/rebuild/placement_edits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/placing.hpp"
#include "recompute_fixtures.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using namespace recompute_fixtures;

constexpr units::Length bottom = std::numeric_limits<units::Length>::min();

PlanGroup group_of(PlanGroupKind kind, std::string section = "S2", std::string source = "B") {
  PlanGroup group;
  group.kind = kind;
  group.section_id = std::move(section);
  group.source_id = std::move(source);
  group.rooms.resize(1);
  return group;
}

// A group with an own placement can be edited as one room, with its entry in rooms. saved is the
// room's offset from its rest, with y downwards, and start_before is the plan point of its start
// point, needed when that must be written too.
GroupPlacement own_placement_of(std::string room, geom::PlanPoint saved = {0, 0},
                                geom::PlanPoint start_before = {0, 0},
                                job::QuarterTurn turn = job::QuarterTurn::deg0) {
  GroupPlacement own;
  own.room_id = std::move(room);
  own.saved = saved;
  own.start_before = start_before;
  own.turn = turn;
  return own;
}

// The default centre is off zero on both axes, so a result that does not subtract it comes out
// wrong.
Plan plan_with(std::vector<PlanGroup> groups, geom::PlanPoint centre = {100, 200}) {
  Plan plan;
  plan.groups = std::move(groups);
  plan.centre = centre;
  return plan;
}

TEST(PlacementEdits, RefusalsByKind) {
  PlanGroup measured_flight = group_of(PlanGroupKind::unplaced);
  // Stairs alone make an unplaced group a measured flight, which both calls refuse (group 4). With
  // measured_by set as well it counts as drawn and both accept it (group 5).
  measured_flight.rooms[0].stairs = PlanStairs{};
  PlanGroup drawn_flight = group_of(PlanGroupKind::unplaced);
  drawn_flight.rooms[0].stairs = PlanStairs{};
  drawn_flight.rooms[0].measured_by = "Pat";
  const Plan plan = plan_with({group_of(PlanGroupKind::anchor), group_of(PlanGroupKind::drawn),
                               group_of(PlanGroupKind::merged), group_of(PlanGroupKind::stairs),
                               measured_flight, drawn_flight, group_of(PlanGroupKind::placed)});
  const job::Job job;
  struct Case {
    std::size_t group;
    std::optional<RefusalCode> refused;
  };
  // Moving and turning must agree on each group. Index 7 is one past the last group and gives a
  // refusal, not a read outside the list.
  const Case cases[] = {
      {0, RefusalCode::anchors_plan},
      {1, RefusalCode::nothing_to_do},
      {2, RefusalCode::nothing_to_do},
      {3, RefusalCode::nothing_to_do},
      {4, RefusalCode::nothing_to_do},
      {5, std::nullopt},
      {6, std::nullopt},
      {7, RefusalCode::nothing_to_do},
  };
  for (const Case& c : cases) {
    const PlacementEdit moved =
        place_group_start_point(job, plan, c.group, 0, 0, job::QuarterTurn::deg0);
    const PlacementEdit turned = turn_group_quarter(job, plan, c.group);
    if (c.refused) {
      EXPECT_EQ(moved, std::unexpected(*c.refused)) << c.group;
      EXPECT_EQ(turned, std::unexpected(*c.refused)) << c.group;
    } else {
      EXPECT_TRUE(moved.has_value()) << c.group;
      EXPECT_TRUE(turned.has_value()) << c.group;
    }
  }
  // Without its own placement a group is never placed as a room.
  EXPECT_EQ(place_group_room(job, plan, 6, 0, 0, job::QuarterTurn::deg0),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(place_group_room(job, plan, 9, 0, 0, job::QuarterTurn::deg0),
            std::unexpected(RefusalCode::nothing_to_do));
}

TEST(PlacementEdits, AStartPointIsWrittenFromTheCentreWithYUp) {
  const Plan plan = plan_with({group_of(PlanGroupKind::placed)});
  job::Job job;
  job.placement = job::Placement{};
  const PlacementEdit edit =
      place_group_start_point(job, plan, 0, 116, 232, job::QuarterTurn::deg90);
  ASSERT_TRUE(edit.has_value());
  ASSERT_EQ(edit->origins.size(), 1u);
  // 116 - 100 = 16 to the right and 232 - 200 = 32 down, which is written as -32 because y counts
  // upwards.
  EXPECT_EQ(edit->origins[0],
            (job::PlacedOrigin{"S2", "B", units::length_text(16), units::length_text(-32), 90}));
}

TEST(PlacementEdits, RepeatedEntriesOfOneStartPointBecomeOne) {
  const Plan plan = plan_with({group_of(PlanGroupKind::placed)}, {0, 0});
  job::Job job;
  job.placement = job::Placement{};
  job.placement->origins = {
      placed_origin("S2", "B", "1'0", "0'0"), placed_origin("S3", "B", "2'0", "0'0"),
      placed_origin("S2", "B", "3'0", "0'0"), placed_origin("S2", "b", "4'0", "0'0")};
  const PlacementEdit edit =
      place_group_start_point(job, plan, 0, 192, 0, job::QuarterTurn::deg180);
  ASSERT_TRUE(edit.has_value());
  // The new value takes the place of the first matching entry and the later match goes, so the
  // other entries keep their order. Ids are compared by case: B and b are two start points.
  EXPECT_EQ(edit->origins,
            (std::vector<job::PlacedOrigin>{placed_origin("S2", "B", "1'0", "0'0", 180),
                                            placed_origin("S3", "B", "2'0", "0'0"),
                                            placed_origin("S2", "b", "4'0", "0'0")}));
}

TEST(PlacementEdits, TheFarNegativeEndIsWrittenSoThatItReadsBack) {
  const Plan plan = plan_with({group_of(PlanGroupKind::placed)}, {0, -5});
  const PlacementEdit edit =
      place_group_start_point(job::Job{}, plan, 0, bottom,
                              std::numeric_limits<units::Length>::max(), job::QuarterTurn::deg0);
  ASSERT_TRUE(edit.has_value());
  for (const std::string& text : {edit->origins[0].x, edit->origins[0].y}) {
    // For x, bottom itself is brought up by one. For y, the distance from the centre would be the
    // largest length plus 5; it stops at the largest and is then negated, which again gives bottom
    // + 1.
    EXPECT_EQ(units::parse_signed_length(text), bottom + 1) << text;
  }
  PlanGroup split = group_of(PlanGroupKind::placed);
  split.own_placement = own_placement_of("K");
  const PlacementEdit room =
      place_group_room(job::Job{}, plan_with({split}), 0, bottom, bottom, job::QuarterTurn::deg0);
  ASSERT_TRUE(room.has_value());
  EXPECT_EQ(units::parse_signed_length(room->rooms[0].x), bottom + 1);
  // The most negative y negates to the largest.
  EXPECT_EQ(units::parse_signed_length(room->rooms[0].y),
            std::numeric_limits<units::Length>::max());
}

TEST(PlacementEdits, ARoomAtRestHasNoEntry) {
  PlanGroup split = group_of(PlanGroupKind::placed);
  split.own_placement = own_placement_of("K");
  const Plan plan = plan_with({split});
  job::Job job;
  job.placement = job::Placement{};
  // The position given for a room is an offset from where it rests, so (0, 0) leaves nothing to
  // write.
  EXPECT_TRUE(place_group_room(job, plan, 0, 0, 0, job::QuarterTurn::deg0)->rooms.empty());
  job.placement->rooms = {{"L", "1'0", "0'0", 0}, {"K", "1'0", "2'0", 90}, {"K", "5'0", "0'0", 0}};
  const PlacementEdit back = place_group_room(job, plan, 0, 0, 0, job::QuarterTurn::deg0);
  EXPECT_EQ(back->rooms, (std::vector<job::PlacedRoom>{{"L", "1'0", "0'0", 0}}));
  // This edit starts from the job again, not from back, so it meets both old K entries and leaves
  // one in their stead: 192 is 1'0, and 384 down is -2'0.
  const PlacementEdit moved = place_group_room(job, plan, 0, 192, 384, job::QuarterTurn::deg90);
  EXPECT_EQ(moved->rooms,
            (std::vector<job::PlacedRoom>{{"L", "1'0", "0'0", 0}, {"K", "1'0", "-2'0", 90}}));
}

TEST(PlacementEdits, AnUnplacedRoomFirstPinsItsStartPoint) {
  PlanGroup split = group_of(PlanGroupKind::unplaced);
  split.own_placement = own_placement_of("K", {0, 0}, {292, 8});
  const PlacementEdit edit =
      place_group_room(job::Job{}, plan_with({split}), 0, 16, 0, job::QuarterTurn::deg0);
  ASSERT_TRUE(edit.has_value());
  // An unplaced section stands where the rows put it, so its start point is written down where it
  // stood: 292 - 100 = 192 right, and 8 - 200 = -192, which is 192 upwards.
  EXPECT_EQ(edit->origins, (std::vector<job::PlacedOrigin>{
                               {"S2", "B", units::length_text(192), units::length_text(192), 0}}));
  EXPECT_EQ(edit->rooms, (std::vector<job::PlacedRoom>{{"K", "0'1", "0'0", 0}}));
  // A measured flight's refusal comes back unchanged.
  split.rooms[0].stairs = PlanStairs{};
  EXPECT_EQ(place_group_room(job::Job{}, plan_with({split}), 0, 16, 0, job::QuarterTurn::deg0),
            std::unexpected(RefusalCode::nothing_to_do));
}

// The groups of one start point of a plan, in order.
std::vector<const PlanGroup*> groups_of(const Plan& plan, const std::string& section) {
  // The pointers lead into plan.groups, so the plan must outlive them unchanged. Subtracting
  // plan.groups.data() from one gives the group's index, which the edit calls take.
  std::vector<const PlanGroup*> found;
  for (const PlanGroup& g : plan.groups) {
    if (g.section_id == section) found.push_back(&g);
  }
  return found;
}

TEST(PlacementEdits, AWrittenStartPointPutsTheSectionWhereItWasAsked) {
  clear_centre_memo();
  job::Job job = job_of({row_section(), row_section("S2", "B")});
  const Plan plan = plan_of(job);
  const std::vector<const PlanGroup*> before = groups_of(plan, "S2");
  ASSERT_FALSE(before.empty());
  const std::size_t index = static_cast<std::size_t>(before[0] - plan.groups.data());
  const geom::PlanPoint asked{plan.centre.x + 960, plan.centre.y + 3840};
  const PlacementEdit edit =
      place_group_start_point(job, plan, index, asked.x, asked.y, job::QuarterTurn::deg0);
  ASSERT_TRUE(edit.has_value());
  job.placement = *edit;
  const Plan after = plan_of(job);
  for (const PlanGroup* g : groups_of(after, "S2")) {
    EXPECT_EQ(g->kind, PlanGroupKind::placed);
    // The new entry may change the centre, so the distances are taken from the new plan's own
    // centre: 960 is 5'0 right and 3840 is 20'0 down.
    EXPECT_EQ(g->start_point.at.x - after.centre.x, 960);
    EXPECT_EQ(g->start_point.at.y - after.centre.y, 3840);
  }
}

geom::PlanPoint box_centre_of(const std::vector<const PlanGroup*>& groups) {
  geom::PlanBox box = groups.front()->bounds;
  for (const PlanGroup* g : groups) {
    box.min_x = std::min(box.min_x, g->bounds.min_x);
    box.min_y = std::min(box.min_y, g->bounds.min_y);
    box.max_x = std::max(box.max_x, g->bounds.max_x);
    box.max_y = std::max(box.max_y, g->bounds.max_y);
  }
  return {(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2};
}

TEST(PlacementEdits, TurningAPlacedStartPointKeepsItsBoxWhereItWas) {
  clear_centre_memo();
  job::Job job = job_of({row_section(), row_section("S2", "B")});
  job::Placement placement;
  placement.frame = job::OriginId{"S1", "A"};
  placement.origins = {placed_origin("S2", "B", "0'0", "-30'0")};
  job.placement = placement;
  // Each round turns the placement that the last one wrote, so the entry reads 90, 180, 270 and
  // then 0 again.
  for (int turn = 1; turn <= 4; ++turn) {
    const Plan plan = plan_of(job);
    const std::vector<const PlanGroup*> before = groups_of(plan, "S2");
    ASSERT_FALSE(before.empty());
    // Turn the section by a group that has no room placement of its own.
    PlanGroup whole = *before[0];
    // With an own placement the call would turn just that room, so a copy of the plan gets the
    // group without it. The pointers in before still lead into the unchanged plan.
    whole.own_placement.reset();
    Plan one = plan;
    const std::size_t index = static_cast<std::size_t>(before[0] - plan.groups.data());
    one.groups[index] = whole;
    const PlacementEdit edit = turn_group_quarter(job, one, index);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->origins.back().turn, turn % 4 * 90);
    job.placement = *edit;
    const Plan after = plan_of(job);
    const geom::PlanPoint was = box_centre_of(before);
    const geom::PlanPoint now = box_centre_of(groups_of(after, "S2"));
    // A section turns about its start point, which would swing its box away, so the edit has to
    // move the start point too. The check allows an inch, 16 units, on each axis.
    EXPECT_LE(std::abs((now.x - after.centre.x) - (was.x - plan.centre.x)), 16) << turn;
    EXPECT_LE(std::abs((now.y - after.centre.y) - (was.y - plan.centre.y)), 16) << turn;
  }
}

TEST(PlacementEdits, ASplitOutRoomTurnsWhereItStands) {
  PlanGroup split = group_of(PlanGroupKind::placed);
  // 270 and a further 90 make 0. The spot stays, and since it is not (0, 0) the entry is kept even
  // without a turn; a saved y of -384 is written as 2'0.
  split.own_placement = own_placement_of("K", {192, -384}, {0, 0}, job::QuarterTurn::deg270);
  const PlacementEdit edit = turn_group_quarter(job::Job{}, plan_with({split}), 0);
  ASSERT_TRUE(edit.has_value());
  EXPECT_EQ(edit->rooms, (std::vector<job::PlacedRoom>{{"K", "1'0", "2'0", 0}}));
}

// The stairs section's flight as the editor's plan holds it.
std::size_t flight_group(const Plan& plan) {
  for (std::size_t i = 0; i < plan.groups.size(); ++i) {
    if (plan.groups[i].rooms.size() == 1 && plan.groups[i].rooms[0].stairs) return i;
  }
  return plan.groups.size();
}

TEST(PlacementEdits, AMeasuredFlightTurnsAboutItsBoxAndComesBackAfterFour) {
  clear_centre_memo();
  job::Section section = row_section();
  section.flights = std::vector<job::Flight>{hall_flight()};
  job::Job job = job_of({section});
  for (unsigned turn = 1; turn <= 4; ++turn) {
    const PlanEditor editor = new_editor(job, solved_of(job), job::Settings{});
    const std::size_t g = flight_group(editor.plan);
    ASSERT_LT(g, editor.plan.groups.size());
    // turn_group_quarter refuses a measured flight, so it is turned through this call, here with
    // no shift. The editor is made anew in each round so that it holds the last placement.
    const std::optional<job::Placement> placed = place_one_room_section(editor, job, g, 0, 0, true);
    ASSERT_TRUE(placed.has_value());
    const auto entry = std::ranges::find_if(
        placed->rooms, [](const job::PlacedRoom& r) { return r.room == "ST1"; });
    ASSERT_NE(entry, placed->rooms.end());
    // After the fourth turn the entry is still there, now with 0. A flight is placed by its own
    // spot, so it keeps an entry where a split-out room at rest has none.
    EXPECT_EQ(entry->turn, turn % 4 * 90);
    job.placement = *placed;
  }
}

TEST(PlacementEdits, AFlightCornerMovesByTheHalfSizesWhenTurned) {
  PlanGroup flight = group_of(PlanGroupKind::unplaced);
  flight.rooms[0].id = "ST1";
  flight.rooms[0].stairs = PlanStairs{};
  flight.rooms[0].outline = {{10, 20}, {587, 20}, {587, 2100}, {10, 2100}};
  PlanEditor editor;
  editor.plan = plan_with({flight}, {0, 0});
  // hx = 288 (577 / 2 toward zero), hy = 1040.
  const auto turned = place_one_room_section(editor, job::Job{}, 0, 5, 7, true);
  ASSERT_TRUE(turned.has_value());
  // The offset first brings the corner to (15, 27). The middle then stays while the half sizes
  // swap, so the corner goes to 15 + 288 - 1040 = -737 and 27 + 1040 - 288 = 779, the latter
  // written as -779.
  EXPECT_EQ(turned->rooms,
            (std::vector<job::PlacedRoom>{{"ST1", units::length_text(15 + 288 - 1040),
                                           units::length_text(-(27 + 1040 - 288)), 90}}));
  const auto moved = place_one_room_section(editor, job::Job{}, 0, 5, 7, false);
  EXPECT_EQ(
      moved->rooms,
      (std::vector<job::PlacedRoom>{{"ST1", units::length_text(15), units::length_text(-27), 0}}));
  // No corners: the corner is the offset itself, turned or not.
  editor.plan.groups[0].rooms[0].outline.clear();
  EXPECT_EQ(
      place_one_room_section(editor, job::Job{}, 0, 5, 7, true)->rooms,
      (std::vector<job::PlacedRoom>{{"ST1", units::length_text(5), units::length_text(-7), 90}}));
  // Two rooms, a drawn flight, or a room that is not stairs: nothing.
  PlanEditor two = editor;
  // Each copy changes one thing about an editor that is otherwise accepted, so each empty result
  // has a single cause.
  two.plan.groups[0].rooms.push_back(two.plan.groups[0].rooms[0]);
  EXPECT_FALSE(place_one_room_section(two, job::Job{}, 0, 0, 0, false));
  PlanEditor drawn = editor;
  drawn.plan.groups[0].rooms[0].measured_by = "Pat";
  EXPECT_FALSE(place_one_room_section(drawn, job::Job{}, 0, 0, 0, false));
  PlanEditor plain = editor;
  plain.plan.groups[0].rooms[0].stairs.reset();
  EXPECT_FALSE(place_one_room_section(plain, job::Job{}, 0, 0, 0, false));
  // The editor holds one group, so index 1 is past the end and gives no placement either.
  EXPECT_FALSE(place_one_room_section(editor, job::Job{}, 1, 0, 0, false));
}

}  // namespace
}  // namespace plyfold::plan
