// The plan's snapping and line-up pieces and the typed-wall readers, as the
// Draw by wall tool uses them.
#include "plan/walls/wall_line_up.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/walls/typed_wall.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;
constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
// One further from zero than -most, so it can't be negated or made positive within 64 bits. The
// saturating rows below depend on that.
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

// Each part is rounded to the step first, and then a small part is dropped if it is within reach.
// With step 16, 100 becomes 96 and 7 becomes 0; with step 1 the 7 survives the rounding and goes
// because it is within 8.
TEST(WallLineUp, SnapWallOffset) {
  struct Row {
    std::string_view name;
    std::int64_t dx, dy;
    bool square;
    units::Length step, reach;
    PlanVector want;
  };
  // For the halves, 12 / 24 is 0.5 and goes to 24, and -12 goes to -24. A square offset keeps the
  // part of larger size whatever its sign. Where both parts are equal, neither is the small one,
  // so {5, 5} stays. The limit rows have to end at plus or minus most without overflowing.
  const Row rows[] = {
      {"rounded, then straightened", 100, 7, false, 16, 8, {96, 0}},
      {"step 1 keeps the parts", 100, 7, false, 1, 8, {100, 0}},
      {"halves away from zero", 12, 0, false, 24, 0, {24, 0}},
      {"halves away from zero, negative", -12, 0, false, 24, 0, {-24, 0}},
      {"square keeps the larger part", 30, -40, true, 1, 0, {0, -40}},
      {"square on a tie keeps across", 40, -40, true, 1, 0, {40, 0}},
      {"a negative reach counts as positive", 100, 7, false, 1, -8, {100, 0}},
      {"both within reach and equal stay", 5, 5, false, 1, 8, {5, 5}},
      {"the most negative part saturates", least, 0, false, 16, 0, {-most, 0}},
      {"the largest part saturates", most, 0, false, 16, 0, {most, 0}},
      {"the most negative reach", 100, 7, false, 1, least, {100, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(walls::snap_wall_offset(row.dx, row.dy, row.square, row.step, row.reach), row.want);
  }
}

TEST(WallLineUp, BestLineUpTieBreaks) {
  // The point tested is {12, 50} on coordinate 0, so this corner and the two straight lines at 10
  // are all 2 away. Only the later tie breaks can tell them apart.
  const walls::LineUpCandidate corner{walls::LineUpKind::point, {10, 0}, {10, 0}, "with A", 2};
  // Spans 500 to 900 in the other coordinate, so the point's 50 lies outside it; the near line's
  // -100 to 100 holds it. That decides between two lines of the same offset and rank.
  const walls::LineUpCandidate far_line{
      walls::LineUpKind::wall_line, {10, 500}, {10, 900}, "with far", 1};
  const walls::LineUpCandidate near_line{
      walls::LineUpKind::wall_line, {10, -100}, {10, 100}, "with near", 1};
  // Its ends differ in the tested coordinate (9 and 20), so it has no single value to line up
  // with, although one end is only 3 from the point.
  const walls::LineUpCandidate slanted{
      walls::LineUpKind::wall_line, {9, 0}, {20, 50}, "with slant", 1};
  struct Row {
    std::string_view name;
    std::vector<walls::LineUpCandidate> candidates;
    std::optional<std::size_t> want;
  };
  const Row rows[] = {
      {"a wall line beats a corner at the same offset", {corner, far_line}, 1},
      {"a span holding the point beats one past it", {far_line, near_line}, 1},
      {"list order on a full tie", {near_line, near_line}, 0},
      {"a slanted wall never lines up", {slanted}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(walls::best_line_up(row.candidates, 8, {12, 50}, 0), row.want);
  }
  // The same corner with a reach of 1: the offset of 2 is too far, and having no other candidate
  // doesn't help it.
  EXPECT_EQ(walls::best_line_up(std::vector{corner}, 1, {12, 50}, 0), std::nullopt);
}

TEST(WallLineUp, OneCornerThroughBothCoordinatesGivesOneLineUp) {
  const std::vector<walls::LineUpCandidate> candidates{
      {walls::LineUpKind::point, {10, 20}, {10, 20}, "with the start", 2}};
  PlanPoint p{12, 23};
  // The point is changed in place and the guides are returned. Both coordinates move, by 2 and by
  // 3, but they come from one corner, so its label is listed once and not twice.
  EXPECT_EQ(walls::line_up_point(candidates, 8, p, true, true),
            (std::vector<walls::LineUp>{{"with the start", {10, 20}}}));
  EXPECT_EQ(p, (PlanPoint{10, 20}));
  PlanPoint fixed{12, 23};
  // The two flags say which coordinates may move. With both off, a point within reach is left as
  // it was and no guide is given.
  EXPECT_TRUE(walls::line_up_point(candidates, 8, fixed, false, false).empty());
  EXPECT_EQ(fixed, (PlanPoint{12, 23}));
}

// Two rooms in two groups around a centre that is not zero, so that a missing shift shows in the
// results. Stairs is a flight and has to be left out of the corners and the walls.
Plan plan_with_den_and_stairs() {
  Plan plan;
  plan.centre = {100, 100};
  PlanRoom den;
  den.id = den.name = "Den";
  den.outline = {{100, 100}, {500, 100}, {500, 500}, {100, 500}};
  PlanRoom stairs;
  stairs.id = stairs.name = "Stairs";
  stairs.outline = {{-500, 0}, {-400, 0}, {-400, 100}};
  stairs.stairs.emplace();
  // The loop variable is a copy, which may be moved into its group without touching den or stairs.
  for (PlanRoom room : {den, stairs}) {
    PlanGroup group;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

TEST(WallLineUp, CornerPointsAndCandidates) {
  const Plan plan = plan_with_den_and_stairs();
  const std::vector<walls::NamedPoint> corners = walls::plan_corner_points(plan);
  // Corners come out relative to the plan's centre with the second coordinate turned over: {500,
  // 500} becomes {500 - 100, 100 - 500} = {400, -400}. None of the three corners of Stairs
  // appears.
  EXPECT_EQ(corners, (std::vector<walls::NamedPoint>{{"Den's corner 1", {0, 0}},
                                                     {"Den's corner 2", {400, 0}},
                                                     {"Den's corner 3", {400, -400}},
                                                     {"Den's corner 4", {0, -400}}}));
  const std::vector<walls::NamedPoint> extra{{"the start", {7, 7}}};
  const std::vector<walls::LineUpCandidate> open =
      walls::line_up_candidates(snap::wall_snap_set(plan, 0), extra);
  // Den's four walls, then the extra point. A point candidate has the same place at both ends and
  // rank 2, behind a wall's 1.
  ASSERT_EQ(open.size(), 5u);
  EXPECT_EQ(open[0].label, "with Den's wall");
  EXPECT_EQ(open[0].rank, 1);
  EXPECT_EQ(open[4], (walls::LineUpCandidate{
                         walls::LineUpKind::point, {7, 7}, {7, 7}, "with the start", 2}));
  // A wall thickness of 64 is 4 inches at 16 units to the inch. The lines then stand off the
  // walls, and the label says "past" with the thickness instead of "with".
  const std::vector<walls::LineUpCandidate> walled =
      walls::line_up_candidates(snap::wall_snap_set(plan, 64), {});
  ASSERT_EQ(walled.size(), 4u);
  EXPECT_EQ(walled[0].label, "past Den's wall (4\")");
}

TEST(WallLineUp, NoteWithNothingInReachIsTheWholeInch) {
  const Plan plan = plan_with_den_and_stairs();
  const auto set = snap::wall_snap_set(plan, 0);
  // The pointer at plan (2100 + 5, 100 - 3000 - 9): far from every room.
  const walls::SnappedPoint free =
      walls::wall_line_up_note(plan, set, 8, std::nullopt, {2105, -2909}, true);
  // Relative to the centre the pointer is {2005, 3009}. The nearest multiples of 16 are 2000 and
  // 3008.
  EXPECT_EQ(free, (walls::SnappedPoint{{}, std::nullopt, {2000, 3008}}));
  const walls::SnappedPoint plain =
      walls::wall_line_up_note(plan, set, 8, std::nullopt, {2105, -2909}, false);
  // The flag makes no difference here because there is no previous point to measure a direction
  // from.
  EXPECT_EQ(plain, (walls::SnappedPoint{{}, std::nullopt, {2000, 3008}}));
  // Near Den's corner 2: snapped onto it.
  const walls::SnappedPoint corner =
      walls::wall_line_up_note(plan, set, 8, std::nullopt, {503, 97}, false);
  // {503, 97} is {403, 3} from the centre, within 8 of the corner in both coordinates. Landing on
  // a corner is not a line-up, hence no guides.
  EXPECT_EQ(corner.point, (PlanPoint{400, 0}));
  EXPECT_TRUE(corner.guides.empty());
  // Lined up with Den's right wall from a previous point below it.
  const walls::SnappedPoint lined =
      walls::wall_line_up_note(plan, set, 8, PlanPoint{390, -1000}, {505, 1700}, false);
  // The pointer is at {405, -1600}. Across, it is within 8 of the wall at 400 and takes that
  // value. The other part is rounded as a step from the previous point: -600 / 16 is -37.5, which
  // goes to -38, so -1000 - 608 = -1608.
  EXPECT_EQ(lined.point, (PlanPoint{400, -1608}));
  EXPECT_EQ(lined.hint, "lined up with Den's wall");
}

TEST(WallLineUp, PointerLabel) {
  walls::ByWallPreview wall;
  wall.kind = walls::PreviewKind::next_wall;
  // 192 is twelve inches of 16 units, read as 1'0.
  wall.step = {192, 0};
  EXPECT_EQ(walls::by_wall_pointer_label(wall), "1'0");
  wall.closes = true;
  EXPECT_EQ(walls::by_wall_pointer_label(wall), "1'0, closes on the start");
  // The note takes the place of the closing words, although closes is still set.
  wall.note = "runs into Den's wall (4\")";
  EXPECT_EQ(walls::by_wall_pointer_label(wall), "1'0, runs into Den's wall (4\")");
  walls::ByWallPreview angled;
  angled.kind = walls::PreviewKind::next_wall;
  // The length is the diagonal: 192 times the root of 2 is about 271.5, or 16.97 inches, shown as
  // 1'5. An angled wall also gets its two parts, and a negative second part reads as up.
  angled.step = {192, -192};
  angled.guides = {{"with the start", {0, 0}}};
  EXPECT_EQ(walls::by_wall_pointer_label(angled),
            "1'5 (1'0 right, 1'0 up), lined up with the start");
  walls::ByWallPreview start;
  EXPECT_EQ(walls::by_wall_pointer_label(start), "Start here");
  start.note = "Inside Den";
  EXPECT_EQ(walls::by_wall_pointer_label(start), "Inside Den");
}

// A place on another room's wall: a start words it as a sentence, a next
// wall adds it in lower case after its length, ahead of any line-up.
TEST(WallLineUp, PointerLabelWordsThePlace) {
  struct Row {
    std::string_view name;
    PlanPoint point;
    units::Length thickness;
    std::string start_label;
    std::string wall_label;
  };
  const Row rows[] = {
      {"on the corner", {0, 0}, 0, "On Den's corner", "1'0, on Den's corner"},
      {"along the wall", {192, 0}, 0, "On Den's wall, 1'0 from the corner", "1'0, on Den's wall"},
      {"past a wall with a gap",
       {192, -64},
       64,
       "Past Den's wall (4\"), 1'0 from the corner",
       "1'0, past Den's wall (4\")"},
      {"past it, in line with the corner",
       {0, -64},
       64,
       "Past Den's wall (4\"), in line with its corner",
       "1'0, past Den's wall (4\")"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Den's wall runs from {0, 0} to {960, 0}, and the gap lies on its negative side. The distance
    // in the label is measured along the wall, so {192, -64} is 1'0 from the corner and {0, -64}
    // is in line with it.
    const snap::RoomOnWall place{
        "D1", "Den", {0, 0}, {960, 0}, row.thickness, PlanVector{0, -row.thickness}, row.point};
    walls::ByWallPreview start;
    start.place = place;
    EXPECT_EQ(walls::by_wall_pointer_label(start), row.start_label);
    walls::ByWallPreview wall;
    wall.kind = walls::PreviewKind::next_wall;
    wall.step = {192, 0};
    wall.place = place;
    // Set to show that a place wins: none of the expected labels mentions this line-up.
    wall.guides = {{"with the start", {0, 0}}};
    EXPECT_EQ(walls::by_wall_pointer_label(wall), row.wall_label);
  }
}

TEST(TypedWall, Readers) {
  // The parser's own message is kept and compared below, so the readers must pass it on unchanged
  // and its wording is not fixed here.
  const auto bad = units::parse_length_input("--", false);
  ASSERT_FALSE(bad);
  struct Row {
    std::string_view name;
    walls::AngledEntry entry;
    std::optional<PlanVector> pointer;
    std::expected<PlanVector, std::string> want;
  };
  // A part's direction comes from its arrow, or else from the pointer; a pointer straight down has
  // no across part, so that is an error. 3'0 is 36 inches of 16, or 576. A bare number reads as
  // feet: "1" and "2" with left and up give -192 and -384. An empty or blank text is a part of 0
  // and needs no direction.
  const Row rows[] = {
      {"across, pointer right",
       {"3'0", "", walls::EntryFocus::across, walls::WallWay::none, walls::WallWay::none},
       PlanVector{5, 0},
       PlanVector{576, 0}},
      {"across, pointer straight down",
       {"3'0", "", walls::EntryFocus::across, walls::WallWay::none, walls::WallWay::none},
       PlanVector{0, 40},
       std::unexpected(std::string("Pick which way across: the left or right arrow."))},
      {"both empty",
       {"", " ", walls::EntryFocus::across, walls::WallWay::none, walls::WallWay::none},
       std::nullopt,
       PlanVector{0, 0}},
      {"down with no way",
       {"", "2", walls::EntryFocus::down, walls::WallWay::none, walls::WallWay::none},
       std::nullopt,
       std::unexpected(std::string("Pick which way down: the up or down arrow."))},
      {"arrows win over the pointer",
       {"1", "2", walls::EntryFocus::down, walls::WallWay::left, walls::WallWay::up},
       PlanVector{5, 5},
       PlanVector{-192, -384}},
      {"a bad down text",
       {"3'0", "--", walls::EntryFocus::down, walls::WallWay::right, walls::WallWay::none},
       std::nullopt,
       std::unexpected(bad.error())},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(walls::parse_start_offset(row.entry, row.pointer), row.want);
  }
  using Typed = std::expected<std::optional<units::Length>, std::string>;
  // Blank text is a success that holds no length, which differs from both a length of 0 and an
  // error.
  EXPECT_EQ(walls::parse_typed_length("  "), Typed{std::nullopt});
  // Spaces around the text are ignored, and 2'6 is 30 inches of 16, or 480.
  EXPECT_EQ(walls::parse_typed_length(" 2'6 "), Typed{480});
  EXPECT_EQ(walls::parse_typed_length("--"), std::unexpected(bad.error()));
  // Up is negative, as everywhere in these offsets, and no direction gives no step whatever the
  // length.
  EXPECT_EQ(walls::way_step(walls::WallWay::up, 16), (PlanVector{0, -16}));
  EXPECT_EQ(walls::way_step(walls::WallWay::none, 16), (PlanVector{0, 0}));
}

}  // namespace
}  // namespace plyfold::plan
