#include "plan/rooms/box_start.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
using job::BoxCorner;

// Its box's lower right, (384, 384), is the one box corner off the room.
const Ring l_shape{{0, 0}, {384, 0}, {384, 192}, {192, 192}, {192, 384}, {0, 384}};
const Ring rectangle{{0, 0}, {384, 0}, {384, 192}, {0, 192}};
// Its box's lower corners are off the outline, its upper ones on it.
const Ring pentagon{{0, 0}, {384, 0}, {384, 192}, {192, 384}, {0, 192}};

PlanRoom named_room(std::string id, Ring outline) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = std::move(outline);
  return room;
}

StartMarkRecord mark_at(PlanPoint point, std::size_t room_index) {
  StartMarkRecord mark;
  mark.corner = point;
  mark.room_index = room_index;
  return mark;
}

// One group holding the L-shaped room "L" (index 0) and the rectangle "R"
// (index 1), each with the given start mark when there is one.
Plan plan_with(std::optional<PlanPoint> l_start, std::optional<PlanPoint> r_start) {
  PlanGroup group;
  group.rooms = {named_room("L", l_shape), named_room("R", rectangle)};
  if (r_start) group.start_marks.push_back(mark_at(*r_start, 1));
  if (l_start) group.start_marks.push_back(mark_at(*l_start, 0));
  Plan plan;
  plan.groups.push_back(group);
  return plan;
}

// --- box corners ---------------------------------------------------------

TEST(PlanBoxStartCorners, BoxCornerPointOfEachCode) {
  const struct {
    std::uint8_t code;
    PlanPoint point;
  } cases[] = {
      {0, {0, 384}}, {1, {384, 384}}, {2, {384, 0}},
      {3, {0, 0}},   {7, {384, 384}}, {255, {384, 384}},
  };
  for (const auto& c : cases) EXPECT_EQ(box_corner_point(pentagon, c.code), c.point) << int{c.code};
  EXPECT_EQ(box_corner_point(pentagon, BoxCorner::upper_right), (PlanPoint{384, 0}));
  EXPECT_EQ(box_corner_point(Ring{}, std::uint8_t{0}), std::nullopt);
}

TEST(PlanBoxStartCorners, SpotsAreTheBoxCornersOffTheOutlineInVisitOrder) {
  EXPECT_EQ(box_corner_spots(l_shape),
            (std::vector<BoxCornerSpot>{{BoxCorner::lower_right, {384, 384}}}));
  EXPECT_TRUE(box_corner_spots(rectangle).empty());
  EXPECT_TRUE(box_corner_spots(Ring{}).empty());
  // Lower left, upper left, upper right, lower right.
  const Ring diamond{{192, 0}, {384, 192}, {192, 384}, {0, 192}};
  EXPECT_EQ(box_corner_spots(diamond), (std::vector<BoxCornerSpot>{
                                           {BoxCorner::lower_left, {0, 384}},
                                           {BoxCorner::upper_left, {0, 0}},
                                           {BoxCorner::upper_right, {384, 0}},
                                           {BoxCorner::lower_right, {384, 384}},
                                       }));
}

// --- starts on the plan --------------------------------------------------

TEST(PlanBoxStartPlan, StartBoxCornerOfTheRoomsStartMark) {
  EXPECT_EQ(start_box_corner(plan_with(PlanPoint{384, 384}, std::nullopt), {0, 0}), 1);
  // On an outline corner, even one that is also a box corner.
  EXPECT_EQ(start_box_corner(plan_with(PlanPoint{0, 0}, std::nullopt), {0, 0}), no_box_corner);
  // Off the outline and off the box.
  EXPECT_EQ(start_box_corner(plan_with(PlanPoint{300, 300}, std::nullopt), {0, 0}), no_box_corner);
}

TEST(PlanBoxStartPlan, StartBoxCornerUsesTheMarkOfThatRoom) {
  // The rectangle's mark comes first in the list; the L's is the one read.
  const Plan plan = plan_with(PlanPoint{384, 384}, PlanPoint{0, 192});
  EXPECT_EQ(start_box_corner(plan, {0, 0}), 1);
  EXPECT_EQ(start_box_corner(plan, {0, 1}), no_box_corner);
}

TEST(PlanBoxStartPlan, StartBoxCornerIsNoneForBadReferencesAndMissingData) {
  const Plan plan = plan_with(PlanPoint{384, 384}, std::nullopt);
  EXPECT_EQ(start_box_corner(plan, {1, 0}), no_box_corner);
  EXPECT_EQ(start_box_corner(plan, {0, 2}), no_box_corner);
  EXPECT_EQ(start_box_corner(plan, {0, 1}), no_box_corner);  // no mark for R
  Plan empty_outline = plan;
  empty_outline.groups[0].rooms[0].outline.clear();
  EXPECT_EQ(start_box_corner(empty_outline, {0, 0}), no_box_corner);
}

TEST(PlanBoxStartPlan, PlanStartSpotReadsTheFirstRoomWithTheId) {
  EXPECT_EQ(plan_start_spot(plan_with(PlanPoint{384, 384}, std::nullopt), "L", false),
            (PlanStartSpot{{384, 384}, 1}));
  EXPECT_EQ(plan_start_spot(plan_with(PlanPoint{384, 0}, std::nullopt), "L", false),
            (PlanStartSpot{{384, 0}, no_box_corner}));
  EXPECT_EQ(plan_start_spot(plan_with(std::nullopt, std::nullopt), "L", false), std::nullopt);
  EXPECT_EQ(plan_start_spot(plan_with(PlanPoint{384, 384}, std::nullopt), "X", false),
            std::nullopt);
}

TEST(PlanBoxStartPlan, FlagKeepsABoxCornerThatIsAlsoAnOutlineCorner) {
  const Plan plan = plan_with(PlanPoint{0, 0}, std::nullopt);
  EXPECT_EQ(plan_start_spot(plan, "L", false), (PlanStartSpot{{0, 0}, no_box_corner}));
  EXPECT_EQ(plan_start_spot(plan, "L", true), (PlanStartSpot{{0, 0}, 3}));
  // An outline corner that is no box corner stays on none either way.
  const Plan inner = plan_with(PlanPoint{192, 192}, std::nullopt);
  EXPECT_EQ(plan_start_spot(inner, "L", true), (PlanStartSpot{{192, 192}, no_box_corner}));
}

TEST(PlanBoxStartPlan, LaterRoomWithTheSameIdIsNotRead) {
  Plan plan = plan_with(std::nullopt, PlanPoint{0, 192});
  plan.groups[0].rooms[1].id = "L";
  EXPECT_EQ(plan_start_spot(plan, "L", false), std::nullopt);
}

// --- starts from the job -------------------------------------------------

job::Start start(std::string room, std::uint64_t corner, std::optional<BoxCorner> box) {
  return job::Start{std::move(room), corner, box};
}

TEST(PlanBoxStartJob, RoomStartPoint) {
  const struct {
    const char* what;
    std::vector<job::Start> starts;
    bool merged;
    Ring outline;
    RoomStartPoint expected;
  } cases[] = {
      {"no entry", {start("other", 2, {})}, false, pentagon, {0, {}}},
      {"corner past the outline", {start("A", 7, {})}, false, pentagon, {0, {}}},
      {"corner only", {start("A", 3, {})}, false, pentagon, {3, {}}},
      {"first entry counts", {start("A", 3, {}), start("A", 1, {})}, false, pentagon, {3, {}}},
      {"box corner off the outline",
       {start("A", 3, BoxCorner::lower_right)},
       false,
       pentagon,
       {3, PlanPoint{384, 384}}},
      {"box corner on the outline",
       {start("A", 3, BoxCorner::upper_left)},
       false,
       pentagon,
       {0, {}}},
      {"part of a merge ignores its box corner",
       {start("A", 3, BoxCorner::lower_right)},
       true,
       pentagon,
       {3, {}}},
      {"corner past an empty outline",
       {start("A", 0, BoxCorner::lower_left)},
       false,
       Ring{},
       {0, {}}},
  };
  for (const auto& c : cases) {
    job::Job job;
    job.starts = c.starts;
    if (c.merged) job.merges = std::vector{job::Merge{"M1", "Big", {"B", "A"}, std::nullopt}};
    EXPECT_EQ(room_start_point(job, "A", c.outline), c.expected) << c.what;
  }
  EXPECT_EQ(room_start_point(job::Job{}, "A", pentagon), (RoomStartPoint{0, {}}));
}

TEST(PlanBoxStartJob, StartEntryForSpot) {
  const struct {
    const char* what;
    Ring outline;
    PlanPoint spot;
    std::optional<BoxCorner> box;
    StartEntry expected;
  } cases[] = {
      {"empty outline", Ring{}, {5, 5}, BoxCorner::lower_left, {0, {}}},
      {"spot on a corner", pentagon, {192, 384}, {}, {3, {}}},
      {"spot on a corner beats the box corner",
       pentagon,
       {192, 384},
       BoxCorner::upper_right,
       {3, {}}},
      {"halfway between corners 2 and 3", pentagon, {288, 288}, {}, {2, {}}},
      {"nearest corner", pentagon, {10, 150}, {}, {4, {}}},
      {"box corner on the new outline", pentagon, {999, 999}, BoxCorner::upper_left, {0, {}}},
      {"box corner off the new outline, tie to the lower index",
       pentagon,
       {999, 999},
       BoxCorner::lower_left,
       {3, BoxCorner::lower_left}},
      {"box corner off it, nearest to the box point",
       l_shape,
       {500, 500},
       BoxCorner::lower_right,
       {2, BoxCorner::lower_right}},
      {"nearest to the box point, not to the spot",
       pentagon,
       {0, 10},
       BoxCorner::lower_right,
       {2, BoxCorner::lower_right}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(start_entry_for_spot(c.outline, c.spot, c.box), c.expected) << c.what;
}

TEST(PlanBoxStartJob, StartEntryNearestIsExactFarOut) {
  constexpr units::Length top = std::numeric_limits<units::Length>::max();
  constexpr units::Length bottom = std::numeric_limits<units::Length>::min();
  // The first corner's squared distance needs 129 bits; wrapped to 128 it
  // would look nearer than the second's.
  const Ring far{{top, top}, {top, bottom + 1}};
  EXPECT_EQ(start_entry_for_spot(far, {bottom, bottom}, std::nullopt), (StartEntry{1, {}}));
  EXPECT_EQ(start_entry_for_spot(far, {top, top - 1}, std::nullopt), (StartEntry{0, {}}));
}

// --- flipping and turning ------------------------------------------------

job::Job job_with_starts() {
  job::Job job;
  job.starts =
      std::vector{start("A", 1, BoxCorner::lower_left), start("B", 2, BoxCorner::lower_left),
                  start("A", 4, std::nullopt), start("A", 5, BoxCorner::upper_right)};
  return job;
}

TEST(PlanBoxStartFlip, FlipMirrorsEveryStartOfTheRoom) {
  const struct {
    bool top_to_bottom;
    BoxCorner first;
    BoxCorner last;
  } cases[] = {
      {true, BoxCorner::upper_left, BoxCorner::lower_right},
      {false, BoxCorner::lower_right, BoxCorner::upper_left},
  };
  for (const auto& c : cases) {
    job::Job job = job_with_starts();
    flip_start_box_corner(job, "A", c.top_to_bottom);
    const auto& starts = *job.starts;
    EXPECT_EQ(starts[0], start("A", 1, c.first));
    EXPECT_EQ(starts[1], start("B", 2, BoxCorner::lower_left));
    EXPECT_EQ(starts[2], start("A", 4, std::nullopt));
    EXPECT_EQ(starts[3], start("A", 5, c.last));
    flip_start_box_corner(job, "A", c.top_to_bottom);
    EXPECT_EQ(job, job_with_starts());
  }
}

TEST(PlanBoxStartFlip, TurnGoesRoundAndBackInFourQuarters) {
  job::Job job = job_with_starts();
  turn_start_box_corner(job, "A");
  EXPECT_EQ((*job.starts)[0].box_corner, BoxCorner::upper_left);
  EXPECT_EQ((*job.starts)[1].box_corner, BoxCorner::lower_left);
  EXPECT_EQ((*job.starts)[2].box_corner, std::nullopt);
  EXPECT_EQ((*job.starts)[3].box_corner, BoxCorner::lower_right);
  turn_start_box_corner(job, "A");
  EXPECT_EQ((*job.starts)[0].box_corner, BoxCorner::upper_right);
  turn_start_box_corner(job, "A");
  EXPECT_EQ((*job.starts)[0].box_corner, BoxCorner::lower_right);
  turn_start_box_corner(job, "A");
  EXPECT_EQ(job, job_with_starts());
}

TEST(PlanBoxStartFlip, AbsentAndEmptyListsStayAsTheyAre) {
  job::Job job;
  flip_start_box_corner(job, "A", true);
  turn_start_box_corner(job, "A");
  EXPECT_FALSE(job.starts.has_value());
  job.starts = std::vector<job::Start>{};
  flip_start_box_corner(job, "A", false);
  EXPECT_EQ(job.starts, std::vector<job::Start>{});
}

}  // namespace
}  // namespace plyfold::plan
