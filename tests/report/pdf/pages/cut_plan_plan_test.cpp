/*
 * Checks how a roll's cuts are planned onto pages: the notes above the drawing, the legend keys,
 * the scale and the split into parts. The notes are tested alone first, then together through
 * plan_roll_cut_plan. Lengths are whole sixteenths of an inch, 192 to the foot.
 */
#include "report/pdf/pages/cut_plan_plan.hpp"

#include <gtest/gtest.h>

#include "cut_plan_fixtures.hpp"
#include "report/fixtures.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::ft;

// The repeat is in sixteenths, so 24 * 16 reads 24" and its half-drop 12". An odd repeat is halved
// upwards: 3 gives 2, shown as 1/8". A repeat of zero or less gives no note, even with half-drop
// set.
TEST(PatternNote, RepeatsAndHalfDrop) {
  struct Case {
    units::Length repeat;
    bool half_drop;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {24 * 16, true,
       "Pattern: every cut is whole 24\" repeats, started on the room's pattern so seamed pieces "
       "match; no gap along the roll. Half-drop: every other strip in a room starts 12\" over on "
       "the pattern."},
      // Halved upwards: three sixteenths give two, an eighth.
      {3, true,
       "Pattern: every cut is whole 3/16\" repeats, started on the room's pattern so seamed pieces "
       "match; no gap along the roll. Half-drop: every other strip in a room starts 1/8\" over on "
       "the pattern."},
      {24 * 16, false,
       "Pattern: every cut is whole 24\" repeats, started on the room's pattern so seamed pieces "
       "match; no gap along the roll."},
      {0, true, std::nullopt},
      {-16, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeat);
    EXPECT_EQ(pattern_note(c.repeat, c.half_drop), c.want);
  }
}

// The note shows feet and whole inches, so the limit is where rounding reaches one inch: 8
// sixteenths reads 0'1, while 7 would read 0'0 and gets no note.
TEST(HeadTrimNotes, MoreThanSevenSixteenths) {
  CutRow row;
  CutPiece seven;
  seven.id = "1.1";
  seven.head_trim = 7;
  CutPiece eight;
  eight.id = "1.2";
  eight.head_trim = 8;
  CutPiece inches;
  inches.id = "1.3";
  inches.head_trim = 3 * 16;
  row.pieces = {seven, eight, inches};
  const std::vector<CutRow> rows = {row};
  EXPECT_EQ(head_trim_notes(rows), (std::vector<std::string>{"Trim 0'1 off the head of 1.2",
                                                             "Trim 0'3 off the head of 1.3"}));
}

// The kinds depend on both the roll and its rows. The comparison is exact, so they must come in
// rising order, each once, however many rows share a kind.
TEST(CutPlanLegendKinds, OnlyWhatTheRollHas) {
  CarpetRollSummary plain;
  plain.roll_width = 12 * ft;
  plain.usable_width = 12 * ft;
  CutRow row;
  row.pieces.push_back(CutPiece{});
  std::vector<CutRow> rows = {row};
  EXPECT_EQ(cut_plan_legend_kinds(plain, rows), (std::vector<LegendKey>{{12, 0}, {13, 0}}));
  const CarpetRollSummary full = test::cut_plan_roll();
  const std::vector<CutRow> all = cut_rows_from_roll_summary(full);
  EXPECT_EQ(cut_plan_legend_kinds(full, all),
            (std::vector<LegendKey>{{12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}}));
}

// The list follows the rows and the pieces in them, not the ids, which is why 2.2 stands before
// 2.1. Its width of 3 * 192 - 32 = 544 sixteenths is 34 inches, shown as 2'10.
TEST(SizesNote, PiecesWhoseLabelCannotShowTheirSize) {
  const std::vector<CutRow> rows = cut_rows_from_roll_summary(test::cut_plan_roll());
  // Large enough, every label shows its size.
  EXPECT_EQ(sizes_note(test::paper_context(), rows, 1.0f), std::nullopt);
  // Far too small: every piece is listed, in order.
  EXPECT_EQ(sizes_note(test::paper_context(), rows, 0.001f),
            "Sizes: 1.1 9'0 x 14'0 \u00B7 2.2 2'10 x 4'0 \u00B7 2.1 5'0 x 10'0 \u00B7 3.1 6'0 x "
            "10'0 \u00B7 4.1 3'0 x 11'0.");
}

// The second argument is where the sizes note sits, after the notes that stay. Each pass asks for
// the note and, if it differs from the one there, stores it and splits again; the result counts
// those splits. The limit of three is what ends the loop when the note never settles.
TEST(SettleSizesNote, TheThirdPassStandsAndAStableNoteStops) {
  // Every pass changes the note: three splits, the third pass's note stands.
  std::vector<std::string> notes = {"Pattern."};
  int asked = 0;
  int splits = 0;
  const auto changing = [&]() -> std::optional<std::string> {
    return "Sizes: " + std::to_string(++asked) + ".";
  };
  EXPECT_EQ(settle_sizes_note(notes, 1, changing, [&] { ++splits; }), 3u);
  EXPECT_EQ(splits, 3);
  EXPECT_EQ(notes, (std::vector<std::string>{"Pattern.", "Sizes: 3."}));
  // The same note again: no split.
  EXPECT_EQ(
      settle_sizes_note(
          notes, 1, [] { return std::optional<std::string>("Sizes: 3."); }, [&] { ++splits; }),
      0u);
  // No note where there was one: dropped, split once, then stable.
  EXPECT_EQ(settle_sizes_note(
                notes, 1, [] { return std::optional<std::string>(); }, [&] { ++splits; }),
            1u);
  EXPECT_EQ(notes, (std::vector<std::string>{"Pattern."}));
  // Nothing to list and none listed: nothing done.
  std::vector<std::string> none;
  EXPECT_EQ(settle_sizes_note(
                none, 0, [] { return std::optional<std::string>(); }, [] {}),
            0u);
}

TEST(PlanRollCutPlan, TheFixtureRoll) {
  const CarpetRollSummary s = test::cut_plan_roll();
  const RollCutPlan plan = plan_roll_cut_plan(test::page_context(), s, std::string("Plush"));
  EXPECT_EQ(plan.scale_kind, 2);
  EXPECT_GE(plan.scale_number, 1);
  // 96 px to an inch of paper, over 16 units to an inch of roll times the scale number. At 94 that
  // is about 0.064 px a unit, so a 12' roll is about 147 px wide.
  EXPECT_FLOAT_EQ(plan.scale, 96.0f / (16.0f * static_cast<float>(plan.scale_number)));
  EXPECT_EQ(plan.heading_line, "Plush: 12'0 roll \u00B7 " + cut_plan_scale_text(plan));
  EXPECT_EQ(plan.carpet_name, "Plush");
  std::int64_t parts = 0;
  units::Length covered = 0;
  // The parts must tile the roll: none empty, each starting where the last ended, and numbered on
  // across pages without starting again.
  for (const CutPlanPage& page : plan.pages) {
    for (const CutPlanPart& p : page) {
      EXPECT_EQ(p.index, static_cast<std::uint64_t>(parts));
      EXPECT_EQ(p.from, covered);
      EXPECT_LT(p.from, p.to);
      covered = p.to;
      ++parts;
    }
  }
  EXPECT_EQ(plan.parts_total, parts);
  EXPECT_EQ(covered, s.length);
  // At most the first split and three more.
  EXPECT_GE(plan.splits, 1u);
  EXPECT_LE(plan.splits, 4u);
  // The one cell is the 8 sixteenths trimmed off the stairs piece, so neither a pattern note nor a
  // sizes note is expected here.
  EXPECT_EQ(plan.heading.cells, (std::vector<std::string>{"Trim 0'1 off the head of 4.1"}));
  RollCutPlan ninety_four;
  ninety_four.scale_number = 94;
  EXPECT_EQ(cut_plan_scale_text(ninety_four), "Scale 1\" = 7'10\"");
}

// Open question: the page split gives no bottom allowance for the cut
// figures, so it is taken as 0 and the figures may run to the drawing
// area's bottom.
TEST(PlanRollCutPlan, OpenQuestionBottomAllowanceTakenAsZero) {
  const RollCutPlan plan =
      plan_roll_cut_plan(test::page_context(), test::cut_plan_roll(), std::string("Plush"));
  EXPECT_EQ(plan.label_bottom_allowance, 0);
  EXPECT_GT(plan.label_column_width, 0);
}

TEST(PlanRollCutPlan, UnnamedCarpetLineIsTheRollLine) {
  const RollCutPlan plan =
      plan_roll_cut_plan(test::page_context(), test::cut_plan_roll(), std::nullopt);
  EXPECT_TRUE(plan.heading_line.starts_with("12'0 roll \u00B7 Scale 1\" = "));
  EXPECT_EQ(plan.carpet_name, std::nullopt);
}

}  // namespace
}  // namespace plyfold::report::pdf
