/*
 * Checks how a carpet's pattern repeats become line segments on the plan. pattern_lines cuts a
 * shape at a regular spacing, and pattern_plan brings together the plan, the rolls and the job's
 * products to store such lines for each patterned room. When a room is moved, moved_pattern_lines
 * shifts the stored lines instead of asking for a new layout, and set_pattern_lines puts lines
 * into the draw list. Lengths are in sixteenths of an inch, so a 24 inch repeat is 384 units.
 */
#include "report/pattern_plan.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "fixtures.hpp"

namespace plyfold::report {
namespace {

using fixtures::ft;
using fixtures::rect;

TEST(PatternLines, RectangleAcrossX) {
  std::vector<PatternLine> lines;
  // Axis 0 gives lines of constant x at the multiples of 384. Those at 0 and 1920 fall on the
  // rectangle's sides and are left out, which leaves 384, 768, 1152 and 1536.
  const std::uint64_t tried = pattern_lines(rect(0, 0, 1920, 960), 0, 384, 0, lines);
  EXPECT_EQ(tried, 4u);
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const units::Length x = 384 * static_cast<units::Length>(i + 1);
    EXPECT_EQ(lines[i], (PatternLine{{x, 0}, {x, 960}}));
  }
}

TEST(PatternLines, LShapeGivesTwoSegments) {
  // An L: the full width at the bottom, a notch from x 200 to 400 above y 100.
  const geom::Shape l{{{0, 0}, {400, 0}, {400, 100}, {200, 100}, {200, 300}, {0, 300}}, {}};
  std::vector<PatternLine> lines;
  pattern_lines(l, 1, 50, 0, lines);  // lines of constant y every 50
  // y = 50 crosses the bottom arm whole; y = 150 only the upright arm.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], (PatternLine{{0, 50}, {400, 50}}));
  // y = 100 runs along the floor of the notch from x 200 to 400. Only the stretch with shape on
  // both sides of the line, 0 to 200, becomes a segment.
  EXPECT_EQ(lines[1], (PatternLine{{0, 100}, {200, 100}}));
  // A U crossed through both arms and the notch between them.
  const geom::Shape u{
      {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}}, {}};
  lines.clear();
  // y = 200 is the one multiple inside the U, yet it gives two segments, one for each arm, ordered
  // by x.
  pattern_lines(u, 1, 200, 0, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (PatternLine{{0, 200}, {100, 200}}));
  EXPECT_EQ(lines[1], (PatternLine{{200, 200}, {300, 200}}));
}

TEST(PatternLines, CapAndNegativeGrid) {
  std::vector<PatternLine> lines;
  // Spacing 1 over 3840 units would give 3839 inner lines; the work stops at 2000.
  EXPECT_EQ(pattern_lines(rect(0, 0, 1920 * 2, 10), 0, 1, 0, lines), 2000u);
  EXPECT_EQ(lines.size(), 2000u);
  lines.clear();
  // Between x -1000 and -100 the multiples of 384 are -768 and -384; -1152 and 0 lie outside.
  pattern_lines(rect(-1000, -50, -100, 50), 0, 384, 0, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].start.x, -768);
  EXPECT_EQ(lines[1].start.x, -384);
  lines.clear();
  EXPECT_EQ(pattern_lines(geom::Shape{}, 0, 10, 0, lines), 0u);
}

TEST(PatternLines, SetAfterLeadingRun) {
  namespace draw = plan::draw;
  // The fills and the line of style 12 form the leading run, which the label ends. New lines go in
  // at index 3 with style 13, in the order given, and the later items move back by two. The last
  // line, of style 5, comes after the label and so is not part of the run.
  draw::DrawList list = {draw::FillItem{{}, 1, 0}, draw::FillItem{{}, 3, 0},
                         draw::LineItem{{0, 0}, {1, 1}, 12, 0}, draw::LabelItem{},
                         draw::LineItem{{0, 0}, {1, 1}, 5, 0}};
  const draw::DrawList before = list;
  set_pattern_lines(list, {});
  EXPECT_EQ(list, before);
  set_pattern_lines(list, {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}});
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[2], before[2]);
  EXPECT_EQ(list[3], (draw::PlanDrawItem{draw::LineItem{{1, 2}, {3, 4}, 13, 0}}));
  EXPECT_EQ(list[4], (draw::PlanDrawItem{draw::LineItem{{5, 6}, {7, 8}, 13, 0}}));
  EXPECT_EQ(list[5], before[3]);
  EXPECT_EQ(list[6], before[4]);
}

// The stored outline is what later tells a moved room from a reshaped one. The repeats lie far
// apart, 384 against 20, so a limit of 24 drops the width line and keeps the length line.
PatternRoom stored_room(const plan::PlanRoom& room) {
  PatternRoom pr;
  pr.room = room.id;
  pr.outline = room.outline;
  pr.length_lines = {{{384, 0}, {384, 960}}};
  pr.width_lines = {{{0, 100}, {1920, 100}}};
  pr.length_repeat = 384;
  pr.width_repeat = 20;
  return pr;
}

TEST(MovedPatternLines, MovedReshapedAndSmallRepeats) {
  const plan::PlanRoom room = fixtures::rect_room("r1", "Hall", 0, 0, 1920, 960);
  const PatternPlan pattern = {stored_room(room)};
  const plan::Plan moved =
      fixtures::plan_of({fixtures::rect_room("r1", "Hall", 96, -48, 1920, 960)});
  // The room moved by (96, -48), and both ends of every stored line move with it: x 384 becomes
  // 480 and y 100 becomes 52.
  const auto lines = moved_pattern_lines(pattern, moved, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (PatternLine{{480, -48}, {480, 912}}));
  EXPECT_EQ(lines[1], (PatternLine{{96, 52}, {2016, 52}}));
  plan::Plan dragged = fixtures::plan_of({room});
  // One corner moved by itself is no plain shift, so the stored lines no longer fit and none are
  // returned.
  dragged.groups[0].rooms[0].outline[2].x += 16;
  EXPECT_TRUE(moved_pattern_lines(pattern, dragged, 0).empty());
  // Three pixels in plan units above the width repeat: only the length lines.
  EXPECT_EQ(moved_pattern_lines(pattern, fixtures::plan_of({room}), 24).size(), 1u);
  EXPECT_TRUE(moved_pattern_lines(pattern, fixtures::plan_of({}), 0).empty());
}

// Two rolls: the first patterned, the second plain.
struct PatternedRolls {
  // A roll names its product by index into job_layout->products, while a room entry names it by
  // text, so the order of the products and their names have to agree.
  plan::Plan plan;
  layout::JobCarpetLayout layout;
  std::optional<job::Layout> job_layout = job::Layout{};

  PatternedRolls() {
    plan = fixtures::plan_of({fixtures::rect_room("r1", "Hall", 0, 0, 1920, 960),
                              fixtures::rect_room("r2", "Den", 0, 2000, 960, 960)});
    job::Product patterned = fixtures::carpet("Berber");
    patterned.match = job::Match::straight;
    patterned.length_repeat = "24";
    patterned.width_repeat = "12";
    job_layout->products = {patterned, fixtures::carpet("Plain")};
    job_layout->rooms = {fixtures::room_entry("r1"), fixtures::room_entry("r2")};
    job_layout->rooms[0].product = "Berber";
    job_layout->rooms[1].product = "Plain";
    layout::RollLayout first;
    first.product = 0;
    first.layout.rules.length_repeat = 384;
    layout::LaidRoom hall = fixtures::laid_room("r1", "Hall", {fixtures::piece("1.1", 960, 1920)});
    hall.room_ref = plan::RoomRef{0, 0};
    hall.pieces[0].shape = rect(0, 0, 1920, 960);
    layout::LaidRoom stairs =
        fixtures::laid_stairs("s1", "Stairs", {fixtures::piece("2.1", 10, 10)}, 3);
    // The stairs get a room_ref as the hall does, so being stairs is what must keep them out. The
    // third room is given no room_ref here.
    stairs.room_ref = plan::RoomRef{1, 0};
    layout::LaidRoom off_plan = fixtures::laid_room("x", "Gone", {fixtures::piece("3.1", 10, 10)});
    first.layout.rooms = {hall, stairs, off_plan};
    first.layout.cuts = {fixtures::roll_cut(0, 1920, {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}})};
    // The other three rolls are copies of the first with one thing changed: a plain product, no
    // product, or a length repeat of zero. Each must be passed over for that reason alone.
    layout::RollLayout second = first;
    second.product = 1;
    layout::RollLayout no_product = first;
    no_product.product.reset();
    layout::RollLayout no_repeat = first;
    no_repeat.layout.rules.length_repeat = 0;
    layout.rolls = {first, second, no_product, no_repeat};
  }
};

TEST(PatternPlan, SkipsWhatLacksAPattern) {
  const PatternedRolls f;
  // Only the hall on the first roll is left. Its width repeat "12" becomes 12 x 16 = 192, and its
  // four length lines are those of the same rectangle cut every 384.
  const PatternPlan p = pattern_plan(f.plan, f.layout, f.job_layout);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].room, "r1");
  EXPECT_EQ(p[0].length_repeat, 384);
  EXPECT_EQ(p[0].width_repeat, 192);
  EXPECT_EQ(p[0].length_lines.size(), 4u);
  EXPECT_EQ(p[0].outline, f.plan.groups[0].rooms[0].outline);
  EXPECT_TRUE(pattern_plan(f.plan, f.layout, std::nullopt).empty());
  // A match without a length repeat that reads: no pattern rooms.
  PatternedRolls g;
  // The roll's own rule still holds 384, so this shows that the product's text must read as a
  // length too.
  g.job_layout->products[0].length_repeat = "lots";
  EXPECT_TRUE(pattern_plan(g.plan, g.layout, g.job_layout).empty());
}

TEST(PatternPlan, WidthStartUnsharedAndGrouped) {
  PatternedRolls f;
  f.layout.rolls.resize(1);
  f.layout.rolls[0].layout.cuts[0].across[0] = 32;
  // The hall alone in its group takes its product unshared: its box's
  // greatest y plus its offset across.
  PatternPlan p = pattern_plan(f.plan, f.layout, f.job_layout);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].unshared);
  EXPECT_EQ(p[0].width_start, 960 + 32);
  // Along y: its box's least x less the offset.
  f.layout.rolls[0].layout.rooms[0].lay = 1;
  p = pattern_plan(f.plan, f.layout, f.job_layout);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].width_start, -32);
  // Grouped with a room of the same product: the group's pattern origin,
  // the plan's centre for a drawn group.
  PatternedRolls g;
  g.layout.rolls.resize(1);
  // This room is in the plan and the job but on no roll. It makes the group share the product
  // without adding a second pattern room.
  plan::PlanRoom den = fixtures::rect_room("r3", "Den", 0, 1000, 100, 100);
  g.plan.groups[0].rooms.push_back(den);
  g.job_layout->rooms.push_back(fixtures::room_entry("r3"));
  g.job_layout->rooms.back().product = "Berber";
  g.plan.groups[0].kind = plan::PlanGroupKind::anchor;
  g.plan.groups[0].section_id = "s";
  // Unequal coordinates show which one is used: the width start takes y, 11.
  g.plan.centre = {7, 11};
  p = pattern_plan(g.plan, g.layout, g.job_layout);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FALSE(p[0].unshared);
  EXPECT_EQ(p[0].width_start, 11);
}

}  // namespace
}  // namespace plyfold::report
