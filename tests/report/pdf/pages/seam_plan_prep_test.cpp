/*
 * Tests the values a seam plan page is prepared from before drawing: page layouts, equal variants,
 * legend, notes, scale choice and offset. Each test builds small plans and layouts by hand and
 * compares the prepared results directly, so no PDF is written here. Several tests edit one layout
 * or scale step by step, so their later checks depend on the edits above them.
 */
#include "report/pdf/pages/seam_plan_prep.hpp"

#include <gtest/gtest.h>

#include "layout/drafts/queries.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/legend_words.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

TEST(SeamPlanPrep, PageBothWays) {
  const std::vector<LegendEntry> key{{4, 0, "Wall"}};
  // One call lays out the same heading and key on both orientations. Each carries the one legend
  // entry, and the turned page must have the wider drawing area, not just the wider sheet.
  const PageLayoutsBothWays both = page_layouts_both_ways(test::page_context(), {"Sizes"}, key);
  EXPECT_LT(both.upright.page_width, both.upright.page_height);
  EXPECT_GT(both.turned.page_width, both.turned.page_height);
  EXPECT_TRUE(both.upright.cells.empty());
  EXPECT_EQ(both.upright.legend.size(), 1u);
  EXPECT_EQ(both.turned.legend.size(), 1u);
  EXPECT_GT(both.turned.drawing_width, both.upright.drawing_width);
}

TEST(SeamPlanPrep, EqualLayoutsAndSameAs) {
  // The plans differ only in the room's shape, 12 by 10 feet against 10 by 12. Both are paired
  // with the same layout below, so the plan alone can tell variants 0 and 1 apart.
  const plan::Plan a =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  const plan::Plan b =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 10 * ft, 12 * ft)});
  layout::CarpetLayout l;
  l.rooms = {fixtures::laid_room("r", "Living", {fixtures::piece("1.1", 1920, 2304)})};
  l.cuts = {fixtures::roll_cut(0, 2304, {{0, 0, 0, 0, 1}})};
  l.length = 2304;
  layout::CarpetLayout other_length = l;
  other_length.length = 2400;
  layout::CarpetLayout other_trim = l;
  other_trim.second_length = 10;  // not compared
  EXPECT_TRUE(seam_layouts_equal(l, other_trim));
  EXPECT_FALSE(seam_layouts_equal(l, other_length));
  // Shortening one cut leaves the rooms as they were, so the cuts must compare unequal while the
  // rooms still compare equal.
  layout::CarpetLayout other_cut = l;
  other_cut.cuts[0].length = 2200;
  EXPECT_FALSE(roll_cuts_equal(l.cuts, other_cut.cuts));
  EXPECT_TRUE(laid_rooms_equal(l.rooms, other_cut.rooms));

  const std::array<SeamVariantSource, 3> v{SeamVariantSource{a, l}, SeamVariantSource{b, l},
                                           SeamVariantSource{a, other_trim}};
  // Each slot holds the index of the first variant it equals, or its own index when no earlier one
  // matches. Variant 1 has another plan and stays 1; variant 2 differs only in second_length and
  // points back to 0.
  EXPECT_EQ(seam_variants_same_as(v), (std::array<std::uint8_t, 3>{0, 1, 0}));
  const std::array<SeamVariantSource, 3> w{SeamVariantSource{a, l},
                                           SeamVariantSource{a, other_length},
                                           SeamVariantSource{a, other_length}};
  // Variants 1 and 2 share the length 2400 against 2304, so 2 points to 1 and not to 0.
  EXPECT_EQ(seam_variants_same_as(w), (std::array<std::uint8_t, 3>{0, 1, 1}));
}

TEST(SeamPlanPrep, KeyFollowsSeamsFurnitureAndThePlan) {
  plan::Plan p = fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  layout::CarpetLayout l;
  l.rooms = {fixtures::laid_room("r", "Living", {})};
  const auto kinds = [](const std::vector<LegendEntry>& entries) {
    std::vector<std::uint8_t> out;
    for (const LegendEntry& e : entries) out.push_back(e.kind);
    return out;
  };
  EXPECT_FALSE(layout_has_seam(l));
  EXPECT_FALSE(plan_has_furniture(p));
  // A plain room: the lay direction and its walls.
  const std::vector<LegendEntry> plain = seam_plan_key(l, p, {});
  EXPECT_EQ(kinds(plain), (std::vector<std::uint8_t>{11, 4}));
  EXPECT_EQ(plain[0].label, legend_label(11, 0));

  // A butt seam is enough to count as a seam. It puts kind 10 in front, the sofa adds 8 before the
  // walls' 4, and the window adds 5 at the end.
  l.rooms[0].butt_seams = {layout::ButtSeam{}};
  plan::PlanFurniture sofa;
  sofa.piece.name = "Sofa";
  sofa.box = geom::PlanBox{100, 500, 900, 1500};
  p.groups[0].rooms[0].furniture = {sofa};
  p.groups[0].rooms[0].windows.emplace_back();
  EXPECT_TRUE(layout_has_seam(l));
  EXPECT_TRUE(plan_has_furniture(p));
  EXPECT_EQ(kinds(seam_plan_key(l, p, {})), (std::vector<std::uint8_t>{10, 11, 8, 4, 5}));
}

TEST(SeamPlanPrep, LegendKindsInTheirFixedOrder) {
  // Kind 11 is wanted in every row, even the one whose page has no entries.
  struct Case {
    std::vector<std::uint8_t> page_kinds;
    bool seams;
    bool furniture;
    std::vector<std::uint8_t> want;
  };
  // Seam and furniture come from the flags alone; the plan-only kinds 0 to
  // 2 never reach the seam plan; the rest keep the fixed order whatever the
  // order of the page's entries.
  const Case cases[] = {
      {{4}, false, false, {11, 4}},
      {{}, false, true, {11, 8}},
      {{9, 5, 4, 3, 7, 6, 8, 0, 1, 2}, true, false, {10, 11, 3, 4, 5, 6, 7, 9}},
      {{8, 4}, true, true, {10, 11, 8, 4}},
  };
  // The third row lists kind 8 with the furniture flag off and must lose it; the fourth lists it
  // with the flag on and must get it once. Page entries can neither add furniture nor double it.
  for (const Case& c : cases) {
    std::vector<LegendEntry> entries;
    for (const std::uint8_t k : c.page_kinds) entries.push_back(LegendEntry{k, 0, "x"});
    std::vector<std::uint8_t> got;
    for (const LegendKey& k : seam_plan_legend_kinds(entries, c.seams, c.furniture)) {
      EXPECT_EQ(k.product, 0);
      got.push_back(k.kind);
    }
    EXPECT_EQ(got, c.want);
  }
}

TEST(SeamPlanPrep, NotesGroupRoomsByCarpet) {
  job::Product berber;
  berber.name = "Berber";
  const job::Job job = fixtures::job_with({berber});
  const plan::Plan p =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft),
                         fixtures::rect_room("h", "Hall", 12 * ft, 0, 16 * ft, 4 * ft)});
  layout::CarpetLayout l;
  layout::LaidRoom living = fixtures::laid_room("r", "Living", {});
  // living and hall point at plan rooms, so the notes list them among the rooms. up is given no
  // room_ref here, and its piece 3.1 goes to the line for stairs that are cut but not drawn.
  living.room_ref = plan::RoomRef{0, 0};
  living.number = 1;
  // The laid name, Back stairs, differs from the plan's Hall, and the notes must show the laid
  // one.
  layout::LaidRoom hall = fixtures::laid_stairs("h", "Back stairs", {}, 3);
  hall.room_ref = plan::RoomRef{1, 0};
  hall.number = 2;
  hall.notes = {layout::RoomNote{std::nullopt, "a seam runs through the doorway", 0}};
  layout::LaidPiece flight = fixtures::piece("3.1", 3 * ft, 9 * ft);
  layout::LaidRoom up = fixtures::laid_stairs("u", "Up", {flight}, 3);
  up.number = 3;
  l.rooms = {living, hall, up};
  const std::string size = layout::cut_size_text(flight);
  const std::optional<std::string> steps = layout::cut_steps_text(flight);

  // With true the lines start with the product's name; with false they start with the bare word
  // Rooms or Stairs.
  const std::vector<std::string> named = seam_plan_notes(job, p, l, true);
  ASSERT_GE(named.size(), 4u);
  EXPECT_EQ(named[0], "Berber rooms: 1 Living \u00b7 2 Back stairs.");
  EXPECT_EQ(named[1], "Berber stairs, cut on the roll but not drawn here: 3.1 Up" +
                          (steps ? " (" + *steps + ")" : std::string()) + " " + size + ".");
  EXPECT_EQ(named[2], "Check (!): Back stairs: a seam runs through the doorway.");
  EXPECT_EQ(named[3],
            "Pieces are room.piece, width x length. Big figure: the cut across the roll it comes "
            "from (page 1).");
  EXPECT_EQ(named.size(), 4u);

  // The stair layout turns Front into Stairs Front. A seam line is set along with it, so it's the
  // stair layout that keeps the note on distances away, as the reset further down shows.
  l.rooms[0].name = "Front";
  l.rooms[0].stairs = layout::StairLayout{};
  l.rooms[0].seams = {layout::SeamLine{}};
  const std::vector<std::string> plain = seam_plan_notes(job, p, l, false);
  ASSERT_GE(plain.size(), 4u);
  EXPECT_EQ(plain[0], "Rooms: 1 Stairs Front \u00b7 2 Back stairs.");
  EXPECT_TRUE(plain[1].starts_with("Stairs, cut on the roll but not drawn here: 3.1 Up"));
  // A flight's parts meet at a step without a seam: no seam distances.
  EXPECT_EQ(plain.size(), 4u);
  l.rooms[0].stairs.reset();
  const std::vector<std::string> seamed = seam_plan_notes(job, p, l, false);
  ASSERT_EQ(seamed.size(), 5u);
  EXPECT_TRUE(seamed[4].starts_with("Thin lines with a tick at each end"));
}

TEST(SeamPlanPrep, OneDrawnRoomNotes) {
  const job::Job job = fixtures::job_with({fixtures::carpet("Berber")});
  const plan::Plan p =
      fixtures::plan_of({fixtures::rect_room("r", "Living", 0, 0, 12 * ft, 10 * ft)});
  layout::CarpetLayout l;
  layout::LaidRoom living = fixtures::laid_room("r", "Living", {});
  living.room_ref = plan::RoomRef{0, 0};
  living.number = 1;
  l.rooms = {living};
  // With no undrawn stairs, no check and no seam, those notes drop out whole instead of printing
  // empty.
  EXPECT_EQ(seam_plan_notes(job, p, l, false),
            (std::vector<std::string>{"Rooms: 1 Living.",
                                      "Pieces are room.piece, width x length. Big figure: the cut "
                                      "across the roll it comes from (page 1)."}));
}

TEST(SeamPlanPrep, ScaleChoiceOffsetAndPieces) {
  SeamPlanScale s;
  s.k = 48;
  // Over the four cases here the bool follows first_flag. The leading number is 0 without that
  // flag, 1 when second_flag is set too and 2 when it isn't. The last number for a k of 48 is 48 *
  // 16 = 768.
  EXPECT_EQ(seam_scale_choice(s), (SeamScaleChoice{0, false, 96, 768}));
  s.k = 0;
  s.first_flag = true;
  s.second_flag = true;
  // A k of zero gives 16, as a k of 1 would, so the last number doesn't become zero.
  EXPECT_EQ(seam_scale_choice(s), (SeamScaleChoice{1, true, 96, 16}));
  s.form = SeamPlanScale::Form::fraction;
  s.a = 3;
  s.b = 16;
  s.second_flag = false;
  EXPECT_EQ(seam_scale_choice(s), (SeamScaleChoice{2, true, 3, 32}));
  s.form = SeamPlanScale::Form::custom;
  s.n = 5000;
  s.first_flag = false;
  s.second_flag = true;
  EXPECT_EQ(seam_scale_choice(s), (SeamScaleChoice{0, false, 5000, 65536}));

  PageLayout page;
  page.drawing_x = 36;
  page.drawing_y = 134;
  page.drawing_width = 700;
  page.drawing_height = 800;
  // Without a box the offset is the middle of the drawing area: 36 + 700 / 2 = 386 and 134 + 800 /
  // 2 = 534.
  EXPECT_EQ(seam_plan_offset(std::nullopt, 1, 4, page), (PageOffset{386, 534}));
  // A box 0..400 by 0..200 at a quarter is 100 by 50 on the page.
  EXPECT_EQ(seam_plan_offset(geom::PlanBox{0, 0, 400, 200}, 1, 4, page), (PageOffset{336, 509}));

  layout::CarpetLayout l;
  EXPECT_EQ(pieces_count_text(l), "0 pieces");
  l.cuts = {fixtures::roll_cut(0, 100, {{0, 0, 0, 0, 1}})};
  EXPECT_EQ(pieces_count_text(l), "1 piece");
  // Pieces are summed over the cuts, 1 + 2 = 3. The test adds no rooms, so the count can't come
  // from them.
  l.cuts.push_back(fixtures::roll_cut(100, 100, {{0, 1, 0, 0, 1}, {0, 2, 0, 0, 1}}));
  EXPECT_EQ(pieces_count_text(l), "3 pieces");
}

}  // namespace
}  // namespace plyfold::report::pdf
