/*
 * Checks how moved plan corners become changed measured numbers. measured_reshape_change works on
 * a copy of the job, and measured_drag_preview gives the plan that copy solves to, or nothing. The
 * steps are also tested apart: group_axis_matrix turns a plan movement back onto the section's
 * axes, coordinate_moves pairs it with the refs of the corners, mark_moves works out new values
 * for the marks, and write_mark_moves stores them as overrides. Lengths are in sixteenths of an
 * inch, 192 to the foot.
 */
#include "plan/edit/shapes/measured_reshape.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/ref.hpp"
#include "job/settings.hpp"
#include "plan/edit/facts/number_edits.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/place_group.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::plan::edit {
namespace {

using geom::PlanPoint;
using job::Axis;
using test_data::solve_corner;
using test_data::solve_mark;
using test_data::solve_origin;

// Section S1 from start point A: two rooms side by side sharing the wall
// at X1, West (10'0 wide) and East (10'0 more), both 12'0 deep.
job::Section two_rooms(std::string id = "S1") {
  job::Section s;
  s.id = std::move(id);
  s.origins = {solve_origin("A")};
  // X2 is measured from A and not from X1, so moving X1 makes one room wider and the other
  // narrower.
  s.marks = {solve_mark("X1", "10'0", "A", Axis::x), solve_mark("X2", "20'0", "A", Axis::x),
             solve_mark("Y1", "12'0", "A", Axis::y)};
  const auto box = [](std::string rid, std::string name, const char* west, const char* east) {
    job::Room room;
    room.id = std::move(rid);
    room.name = std::move(name);
    // "A" used as a coordinate is the start point's own line, which no mark can move. Corners run
    // north-west, north-east, south-east, south-west, so {1, 2} below is an east wall and {2, 3} a
    // south wall.
    room.corners = {solve_corner(west, "A"), solve_corner(east, "A"), solve_corner(east, "Y1"),
                    solve_corner(west, "Y1")};
    return room;
  };
  s.rooms = {box("W", "West", "A", "X1"), box("E", "East", "X1", "X2")};
  return s;
}

// Builds a new job at each call, so a test can compare its job with a fresh one to show that it
// was not changed.
job::Job west_east_job() { return recompute_fixtures::job_of({two_rooms()}); }

// The pointer goes into `plan` and lasts no longer than it does; null when no room has the id.
const PlanRoom* room_of(const Plan& plan, const std::string& id) {
  for (const PlanGroup& g : plan.groups) {
    for (const PlanRoom& r : g.rooms) {
      if (r.id == id) return &r;
    }
  }
  return nullptr;
}

std::vector<PlanPoint> outline_of(const Plan& plan, const std::string& id) {
  const PlanRoom* room = room_of(plan, id);
  // A missing room gives an empty outline, so a test that goes on to index it should first be sure
  // the room is there.
  return room ? room->outline : std::vector<PlanPoint>{};
}

// The outline with the listed corners moved by (dx, dy).
std::vector<PlanPoint> moved(std::vector<PlanPoint> corners, std::vector<std::size_t> which,
                             std::int64_t dx, std::int64_t dy) {
  // Changes its own copy, so the outline passed in can be used again. The numbers in `which` are
  // not checked and must be below corners.size().
  for (std::size_t i : which) {
    corners[i].x += dx;
    corners[i].y += dy;
  }
  return corners;
}

using Overrides = std::optional<std::vector<job::Override>>;

// Keeps an empty list apart from no list at all: the tests expect std::nullopt once the last
// change has gone.
Overrides overrides(std::vector<job::Override> list) { return Overrides{std::move(list)}; }

class MeasuredReshape : public ::testing::Test {
 protected:
  // The centre memo lives outside the fixture, so it is cleared before each test that places a
  // plan.
  void SetUp() override { clear_centre_memo(); }
};

// The matrix takes a movement on the plan to one along the section's axes: the row (a, b) gives x
// and the row (c, d) gives y. A quarter turn sends the section's x down the plan, so plan y feeds
// x through b = 1.
TEST(GroupAxisMatrix, FourTurnsAndBothGrowSigns) {
  struct Case {
    const char* name;
    std::int64_t grow_x;
    unsigned turn;
    AxisMatrix want;
  };
  const Case cases[] = {
      {"unturned", 1, 0, {1, 0, 0, 1}},
      {"a quarter", 1, 1, {0, 1, -1, 0}},
      {"a half", 1, 2, {-1, 0, 0, -1}},
      {"three quarters", 1, 3, {0, -1, 1, 0}},
      {"x grows left, unturned", -1, 0, {-1, 0, 0, 1}},
      {"x grows left, a quarter", -1, 1, {0, -1, -1, 0}},
      {"x grows left, a half", -1, 2, {1, 0, 0, -1}},
      {"x grows left, three quarters", -1, 3, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanGroup group;
    group.start_point.x_direction = {c.grow_x, 0};
    // The shift by (500, -300) must have no effect, since the matrix is about directions and not
    // places.
    turn_and_move_group(group, c.turn, 500, -300);
    const AxisMatrix m = group_axis_matrix(group);
    EXPECT_EQ(m, c.want);
    // A step along the section's x axis, turned onto the plan like the
    // group, comes back as a step of +1 along x.
    const PlanVector step = group.start_point.x_direction;
    // For a quarter turn the step is (0, 1): 0 * 0 + 1 * 1 = 1 along x, and -1 * 0 + 0 * 1 = 0
    // along y.
    EXPECT_EQ(m.a * step.x + m.b * step.y, 1);
    EXPECT_EQ(m.c * step.x + m.d * step.y, 0);
  }
}

TEST_F(MeasuredReshape, UnchangedCornersGiveACopyWithAPlacement) {
  job::Job job = west_east_job();
  job.overrides = overrides({{"S1", "Y1", "12'2"}});
  const Plan plan = recompute_fixtures::plan_of(job);
  // The job has no placement yet, so the one found in the copy below must have been put there by
  // the change.
  ASSERT_FALSE(job.placement);
  const auto changed = measured_reshape_change(job, plan, "W", outline_of(plan, "W"));
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->overrides, job.overrides);
  EXPECT_EQ(changed->placement, placement_or_default(job));
  EXPECT_EQ(changed->sections, job.sections);
}

TEST_F(MeasuredReshape, ChangedNumbersOfDraggedCornersAndWalls) {
  // `before` holds the changed numbers the job starts with and `want` those in the copy
  // afterwards. The corners are moved from where the plan shows them, with `before` already
  // applied.
  struct Case {
    const char* name;
    const char* room;
    std::vector<std::size_t> corners;
    std::int64_t dx;
    std::int64_t dy;
    Overrides before;
    Overrides want;
  };
  // Worked in sixteenths: 10 is 5/8, so 10'0 becomes 10'0 5/8, and 102 is 6 * 16 + 6, written 6
  // 3/8. From 22'0, -384 gives the measured 20'0 and the entry goes, while +192 gives 23'0. An
  // entry that is replaced moves to the end of the list, which is why Y1 comes first in the last
  // case.
  const Case cases[] = {
      {"the east wall dragged 2'0: one number changed once",
       "E",
       {1, 2},
       384,
       0,
       std::nullopt,
       overrides({{"S1", "X2", "22'0"}})},
      {"one corner whose x its neighbour shares",
       "W",
       {1},
       10,
       0,
       std::nullopt,
       overrides({{"S1", "X1", "10'0 5/8"}})},
      {"the south wall, written as a length text",
       "W",
       {2, 3},
       0,
       102,
       std::nullopt,
       overrides({{"S1", "Y1", "12'6 3/8"}})},
      {"a corner with both coordinates moved, x first",
       "E",
       {2},
       16,
       32,
       std::nullopt,
       overrides({{"S1", "X2", "20'1"}, {"S1", "Y1", "12'2"}})},
      {"back to the measured place: the change goes",
       "E",
       {1, 2},
       -384,
       0,
       overrides({{"S1", "X2", "22'0"}}),
       std::nullopt},
      {"back to the measured place beside another change",
       "E",
       {1, 2},
       -384,
       0,
       overrides({{"S1", "Y1", "12'2"}, {"S1", "X2", "22'0"}}),
       overrides({{"S1", "Y1", "12'2"}})},
      {"a changed number changed again replaces it",
       "E",
       {1, 2},
       192,
       0,
       overrides({{"S1", "X2", "22'0"}, {"S1", "Y1", "12'2"}}),
       overrides({{"S1", "Y1", "12'2"}, {"S1", "X2", "23'0"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job job = west_east_job();
    job.overrides = c.before;
    const Plan plan = recompute_fixtures::plan_of(job);
    const auto changed = measured_reshape_change(
        job, plan, c.room, moved(outline_of(plan, c.room), c.corners, c.dx, c.dy));
    // Prints the refusal's code when a case that should be accepted is not.
    ASSERT_TRUE(changed) << static_cast<int>(changed.error().code);
    EXPECT_EQ(changed->overrides, c.want);
    EXPECT_EQ(changed->sections, job.sections);  // the measured marks stay as measured
    // The job passed in keeps its own changed numbers; the result is a separate copy.
    EXPECT_EQ(job.overrides, c.before);
  }
}

TEST_F(MeasuredReshape, TheNeighbourMovesWithASharedNumberOnTheNextSolve) {
  const job::Job job = west_east_job();
  const Plan plan = recompute_fixtures::plan_of(job);
  const std::vector<PlanPoint> west = outline_of(plan, "W");
  const std::vector<PlanPoint> east = outline_of(plan, "E");
  const auto preview =
      measured_drag_preview(job, plan, "W", moved(west, {1, 2}, 192, 0), job::default_settings);
  ASSERT_TRUE(preview);
  EXPECT_EQ(outline_of(*preview, "W"), moved(west, {1, 2}, 192, 0));
  // East's west wall follows X1 while its east wall stays on X2, so East ends up 1'0 narrower.
  EXPECT_EQ(outline_of(*preview, "E"), moved(east, {0, 3}, 192, 0));
  // Dragging the one corner moves its neighbour on the shared x too.
  const auto corner =
      measured_drag_preview(job, plan, "W", moved(west, {1}, 192, 0), job::default_settings);
  ASSERT_TRUE(corner);
  EXPECT_EQ(outline_of(*corner, "W"), moved(west, {1, 2}, 192, 0));
  // Neither preview may write to the job.
  EXPECT_EQ(job, west_east_job());
}

TEST_F(MeasuredReshape, AQuarterTurnedGroupTakesARightDragAlongItsYAxis) {
  job::Section anchor = two_rooms("S0");
  // Both sections come from the same helper, so the anchor's rooms get a leading 0 to keep the ids
  // distinct.
  for (job::Room& room : anchor.rooms) room.id = "0" + *room.id;
  job::Job job = recompute_fixtures::job_of({anchor, two_rooms()});
  job::Placement placement;
  // S0 holds the frame unturned, and S1 is placed 40'0 across from it with a quarter turn.
  placement.frame = job::OriginId{"S0", "A"};
  placement.origins = {recompute_fixtures::placed_origin("S1", "A", "40'0", "0'0", 90)};
  job.placement = placement;
  const Plan plan = recompute_fixtures::plan_of(job);
  const std::vector<PlanPoint> west = outline_of(plan, "W");
  ASSERT_EQ(west.size(), 4u);
  // Turned a quarter, the section's y runs to the plan's left: the corners
  // on Y1 are the two furthest left.
  std::vector<std::size_t> left;
  // Finds the corners by position instead of assuming their numbers, then checks that they are the
  // pair on Y1.
  for (std::size_t i = 0; i < west.size(); ++i) {
    if (west[i].x == std::min({west[0].x, west[1].x, west[2].x, west[3].x})) left.push_back(i);
  }
  ASSERT_EQ(left, (std::vector<std::size_t>{2, 3}));
  const auto changed = measured_reshape_change(job, plan, "W", moved(west, left, 96, 0));
  ASSERT_TRUE(changed);
  // Y1 grows to the left here, so a drag of 96 to the right shortens it by 0'6: 12'0 becomes 11'6.
  EXPECT_EQ(changed->overrides, overrides({{"S1", "Y1", "11'6"}}));
}

TEST(MarkMoves, AListOfTwoMarksAndAStartPointGrowingTheOtherWay) {
  job::Section s = two_rooms();
  // B grows left and up where A grows right and down, so a movement given in A's directions
  // changes sign for a mark measured from B.
  s.origins.push_back(solve_origin("B", job::GrowsX::left, job::GrowsY::up));
  s.marks.push_back(solve_mark("W1", "4'0", "B", Axis::x));
  s.marks.push_back(solve_mark("V1", "3'0", "B", Axis::y));
  const job::Job job = recompute_fixtures::job_of({s});
  struct Case {
    const char* name;
    std::vector<CoordinateMove> moves;
    std::vector<MarkMove> want;
  };
  // Moves are given along A's axes and the results are new values, not differences. X1 is 1920 +
  // 10 = 1930. W1 is 4'0, or 768, and grows the other way: 768 - 10 = 758. V1 is 576 and grows up,
  // so -16 gives 592. A mark asked twice for the same move is listed once.
  const Case cases[] = {
      {"a list of two marks from A, +10 along x",
       {{job::ref_list({job::ref_name("X1"), job::ref_name("X2")}), Axis::x, 10}},
       {{"X1", 1930}, {"X2", 3850}}},
      {"a mark from B, which grows the other way along x",
       {{job::ref_name("W1"), Axis::x, 10}},
       {{"W1", 758}}},
      {"a list of one mark from each start point",
       {{job::ref_list({job::ref_name("X1"), job::ref_name("W1")}), Axis::x, 10}},
       {{"X1", 1930}, {"W1", 758}}},
      {"along y, B grows up", {{job::ref_name("V1"), Axis::y, -16}}, {{"V1", 592}}},
      {"through a wall names its mark",
       {{job::ref_through(job::ref_name("X2"), job::Toward::right, "0'4"), Axis::x, 1}},
       {{"X2", 3841}}},
      {"the same mark the same way twice",
       {{job::ref_name("X1"), Axis::x, 10}, {job::ref_list({job::ref_name("X1")}), Axis::x, 10}},
       {{"X1", 1930}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = mark_moves(job, "S1", "A", c.moves);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.want);
  }
  // Its current value is the job's changed number when one reads.
  job::Job changed = job;
  // The move now starts from the changed 11'0 and not the measured 10'0: 11 * 192 + 1 = 2113.
  changed.overrides = overrides({{"S1", "X1", "11'0"}});
  EXPECT_EQ(
      mark_moves(changed, "S1", "A", std::vector{CoordinateMove{job::ref_name("X1"), Axis::x, 1}}),
      (std::vector<MarkMove>{{"X1", 2113}}));
}

TEST(RefMarkFactors, StartPointsNotFoundCountAsGrowingTheSameWay) {
  job::Section s = two_rooms();
  s.origins.push_back(solve_origin("B", job::GrowsX::left));
  s.marks.push_back(solve_mark("W1", "4'0", "B", Axis::x));
  // This mark is measured from a start point that the section does not have.
  s.marks.push_back(solve_mark("Q1", "4'0", "nowhere", Axis::x));
  const std::vector<job::Section> sections{s};
  // The distance of 5 does not appear in the results: a factor says just whether the mark grows
  // the same way as the given start point (1) or the opposite way (-1).
  const CoordinateMove w1{job::ref_name("W1"), Axis::x, 5};
  // A grows right and B left, so W1 counts backwards seen from A and forwards seen from B itself.
  EXPECT_EQ(ref_mark_factors(sections, "S1", "A", w1), (std::vector<MarkFactor>{{"W1", -1}}));
  EXPECT_EQ(ref_mark_factors(sections, "S1", "B", w1), (std::vector<MarkFactor>{{"W1", 1}}));
  EXPECT_EQ(ref_mark_factors(sections, "S1", "Z", w1), (std::vector<MarkFactor>{{"W1", 1}}));
  EXPECT_EQ(ref_mark_factors(sections, "S1", "B", CoordinateMove{job::ref_name("Q1"), Axis::x, 5}),
            (std::vector<MarkFactor>{{"Q1", 1}}));
  // Along y both grow down.
  EXPECT_EQ(ref_mark_factors(sections, "S1", "A", CoordinateMove{job::ref_name("W1"), Axis::y, 5}),
            (std::vector<MarkFactor>{{"W1", 1}}));
  // A start point's line, or a section that is not there, gives the id.
  EXPECT_EQ(ref_mark_factors(sections, "S1", "A", CoordinateMove{job::ref_name("A"), Axis::x, 5}),
            std::unexpected(std::string("A")));
  // The section is looked up by id as well; without it the mark cannot be found, and its id comes
  // back as the error.
  EXPECT_EQ(ref_mark_factors(sections, "S9", "A", w1), std::unexpected(std::string("W1")));
}

TEST(WriteMarkMoves, ANegativeValueDropsTheWholeCopy) {
  const job::Job job = west_east_job();
  // The valid move comes first, so this also shows that a value already accepted is not kept when
  // a later one is refused.
  const std::vector<MarkMove> moves{{"X2", 4224}, {"X1", -1}};
  EXPECT_EQ(
      write_mark_moves(job, "S1", moves),
      std::unexpected(Refusal{RefusalCode::numbers_refuse, std::string(past_start_line_text)}));
  // A value of 0 is still on the start line, not past it.
  const auto zero = write_mark_moves(job, "S1", std::vector<MarkMove>{{"X1", 0}});
  ASSERT_TRUE(zero);
  // 0 is written out as a change, because it differs from the measured 10'0.
  EXPECT_EQ(zero->overrides, overrides({{"S1", "X1", "0'0"}}));
}

TEST(WriteMarkMoves, AMarkWhoseMeasuredValueDoesNotReadAlwaysDiffers) {
  job::Job job = west_east_job();
  // 1920 is 10'0, which would normally match the measured value and leave no override. With text
  // that does not read there is nothing to compare with, so the entry is kept.
  job.sections[0].marks[0].value = "ten feet";
  const auto got = write_mark_moves(job, "S1", std::vector<MarkMove>{{"X1", 1920}, {"Q9", 5}});
  ASSERT_TRUE(got);
  // Q9 is not a mark of this section, and it too is written: 5 is 5/16 of an inch.
  EXPECT_EQ(got->overrides, overrides({{"S1", "X1", "10'0"}, {"S1", "Q9", "0'0 5/16"}}));
}

TEST(RemoveChangedNumber, EveryEntryOfThatMarkGoesTheRestKeepTheirOrder) {
  // X1 of S1 appears twice and both entries must go. X1 of S2 shares the mark's name but not its
  // section, so it stays.
  std::vector<job::Override> list{
      {"S1", "X1", "1'0"}, {"S2", "X1", "2'0"}, {"S1", "X1", "3'0"}, {"S1", "X2", "4'0"}};
  remove_changed_number(list, "S1", "X1");
  EXPECT_EQ(list, (std::vector<job::Override>{{"S2", "X1", "2'0"}, {"S1", "X2", "4'0"}}));
}

TEST_F(MeasuredReshape, RefusalsInTheOrderTheStepsMeetThem) {
  job::Job job = west_east_job();
  job.drawn = std::vector<job::DrawnRoom>{
      recompute_fixtures::drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0")};
  const Plan plan = recompute_fixtures::plan_of(job);
  const std::vector<PlanPoint> west = outline_of(plan, "W");
  const std::vector<PlanPoint> east = outline_of(plan, "E");
  // A refusal by code carries no text; the one below always has the code numbers_refuse and the
  // text to show.
  const auto code = [](RefusalCode c) { return Refusal{c, std::nullopt}; };
  const auto words = [](std::string_view s) {
    return Refusal{RefusalCode::numbers_refuse, std::string(s)};
  };

  job::Job locked = job;
  locked.locked = std::vector<std::string>{"W"};
  // These copies of the plan are altered by hand in one respect each, with the job left alone, so
  // the refusal can only come from what the plan says about West.
  Plan merged = plan;
  Plan drawn_group = plan;
  for (PlanGroup& g : merged.groups) {
    for (PlanRoom& r : g.rooms) {
      if (r.id == "W") r.merge = MergeComposition{};
    }
  }
  for (PlanGroup& g : drawn_group.groups) {
    for (const PlanRoom& r : g.rooms) {
      if (r.id == "W") g.kind = PlanGroupKind::drawn;
    }
  }
  // The plan was made from the readable job; the bad text is met when the mark's current value is
  // needed.
  job::Job unreadable = job;
  unreadable.sections[0].marks[0].value = "ten feet";
  std::vector<PlanPoint> five = west;
  // Where the extra corner lies does not matter: the count alone is refused.
  five.push_back({0, 1});

  // `job` and `plan` are references, so the jobs and plans above must live as long as the cases.
  struct Case {
    const char* name;
    const job::Job& job;
    const Plan& plan;
    const char* room;
    std::vector<PlanPoint> corners;
    Refusal want;
  };
  // In "moved apart", corners 1 and 2 both lie on X1 but ask for 16 and 32, which one number
  // cannot give. In "past the start line", X2 is 20'0, or 3840, and -3841 would leave it at -1.
  const Case cases[] = {
      {"a locked room", locked, plan, "W", moved(west, {1, 2}, 16, 0), code(RefusalCode::locked)},
      {"a drawn room", job, plan, "D1", outline_of(plan, "D1"), code(RefusalCode::nothing_to_do)},
      {"a merged room", job, merged, "W", west, code(RefusalCode::nothing_to_do)},
      {"a room in a drawn-room group", job, drawn_group, "W", west,
       code(RefusalCode::nothing_to_do)},
      {"a key no room has", job, plan, "Nowhere", west, code(RefusalCode::nothing_to_do)},
      {"a current value that does not read", unreadable, plan, "W", moved(west, {1, 2}, 16, 0),
       code(RefusalCode::nothing_to_do)},
      {"a corner added", job, plan, "W", five, words(corner_count_fixed_text)},
      {"a corner taken away",
       job,
       plan,
       "W",
       {west[0], west[1], west[2]},
       words(corner_count_fixed_text)},
      {"corners on one number moved apart", job, plan, "W",
       moved(moved(west, {1}, 16, 0), {2}, 32, 0), words(corners_move_together_text)},
      {"the wall on the start line", job, plan, "W", moved(west, {0, 3}, 16, 0),
       words("That wall is on the measured start line (A), so it stays put. Move the other end "
             "(F flips which end moves when you type), or drag the room.")},
      {"past the start line", job, plan, "E", moved(east, {1, 2}, -3841, 0),
       words(past_start_line_text)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(measured_reshape_change(c.job, c.plan, c.room, c.corners), std::unexpected(c.want));
    // The preview carries no reason: for the same input that is refused above, it simply gives
    // nothing.
    EXPECT_FALSE(measured_drag_preview(c.job, c.plan, c.room, c.corners, job::default_settings));
  }
}

TEST(MarkMoves, OneNumberAskedToMoveTwoWays) {
  const job::Job job = west_east_job();
  // X1 is asked for +10 by name and +20 through a list of one. The second must not quietly win
  // over the first, so the pair is refused.
  const std::vector<CoordinateMove> moves{{job::ref_name("X1"), Axis::x, 10},
                                          {job::ref_list({job::ref_name("X1")}), Axis::x, 20}};
  EXPECT_EQ(mark_moves(job, "S1", "A", moves),
            std::unexpected(Refusal{RefusalCode::numbers_refuse, std::string(two_ways_text)}));
  // A mark the section does not hold is a start line.
  EXPECT_EQ(mark_moves(job, "S1", "A", std::vector{CoordinateMove{job::ref_name("Q"), Axis::x, 1}}),
            std::unexpected(Refusal{RefusalCode::numbers_refuse, start_line_text("Q")}));
}

TEST(CoordinateMoves, SaturateInsteadOfWrapping) {
  constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
  const std::vector<job::Corner> corners{solve_corner("X1", "Y1")};
  // The difference, twice the largest value, does not fit in 64 bits; it is held at the largest
  // value, and the -1 in the matrix then makes it -big. The y values are equal, so Y1 gets no
  // move.
  const std::vector<PlanPoint> from{{-big, 0}};
  const std::vector<PlanPoint> to{{big, 0}};
  const auto got = coordinate_moves(from, to, corners, AxisMatrix{-1, 0, 0, 1});
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (std::vector<CoordinateMove>{{job::ref_name("X1"), Axis::x, -big}}));
}

TEST_F(MeasuredReshape, APreviewGivesNothingWhenTheChangedNumbersDoNotSolve) {
  const job::Job job = west_east_job();
  const Plan plan = recompute_fixtures::plan_of(job);
  // The south wall dragged onto the start line leaves both rooms no depth.
  const std::vector<PlanPoint> flat = moved(outline_of(plan, "W"), {2, 3}, 0, -2304);
  const auto changed = measured_reshape_change(job, plan, "W", flat);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->overrides, overrides({{"S1", "Y1", "0'0"}}));
  EXPECT_FALSE(solve::solve_job(*changed, job::default_settings).solved());
  // The change itself was accepted, so this empty result comes from the failed solve and not from
  // a refusal.
  EXPECT_FALSE(measured_drag_preview(job, plan, "W", flat, job::default_settings));
  EXPECT_EQ(job, west_east_job());
}

}  // namespace
}  // namespace plyfold::plan::edit
