/*
 * Checks how a carpet layout becomes the figures and words shown for its cuts. carpet_roll_summary
 * turns each cut's members into records, which the cuts table, the piece order and the free
 * stretches work from; roll_summary_rows and roll_summary_lines go straight from the layout to one
 * entry per cut. A member refers to its room and piece by zero-based index, and one that finds
 * nothing gives no record. Lengths are in sixteenths of an inch, so 2304 is 12 feet. The last
 * tests cover the ruler and the sentence about roll width, trim and rounding.
 */
#include "report/roll_summary.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "report/fixtures.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::report {
namespace {

using namespace fixtures;
using Stretches = std::vector<std::pair<units::Length, units::Length>>;

// Kitchen on cut 1 with a leftover piece beside it, Hall and a flight of
// stairs side by side on cut 2, and one member that names no room.
layout::CarpetLayout two_cut_layout() {
  layout::CarpetLayout layout;
  layout::LaidPiece hall = piece("2.1", 768, 1200);
  // Moves the drawn outline by 16, so it starts at 2416, while the record's own along stays at the
  // cut's 2400.
  hall.pattern_offset = 16;
  layout::LaidPiece step = piece("3.1", 576, 1000);
  step.steps = layout::StairSteps{.first_step = 1, .steps = 13};
  layout.rooms = {laid_room("k", "Kitchen", {piece("1.1", 1920, 2400), piece("1.2", 384, 960)}),
                  laid_room("h", "Hall", {hall}), laid_stairs("s", "Front", {step}, 13)};
  // Each member starts with room index, piece index and place across the roll; a fifth value of 1,
  // as on piece 1.2, marks a leftover. Index 9 matches no room, so cut 2 counts three pieces but
  // has two records.
  layout.cuts = {roll_cut(0, 2400, {{0, 0, 0, 0}, {0, 1, 1920, 0, 1}}),
                 roll_cut(2400, 1200, {{1, 0, 0, 0}, {2, 0, 800, 0}, {9, 0, 0, 0}})};
  layout.rules.roll = 2304;
  // Has to be 0: a trim above 0 turns off the gap along the length, and the fixture's test expects
  // 48 both ways.
  layout.rules.settings.trim = 0;
  layout.rules.gap_in_force = true;
  layout.rules.length_repeat = 384;
  layout.rules.half_drop = true;
  // The two cuts end to end, 2400 + 1200. Over a 2304 roll that is 12' by 18.75', 225 SF or 25.00
  // SY.
  layout.length = 3600;
  return layout;
}

TEST(CarpetRollSummary, EveryCutRecordOfTheFixture) {
  const CarpetRollSummary s = carpet_roll_summary(two_cut_layout());
  EXPECT_EQ(s.sy_text, "25.00 SY");
  EXPECT_EQ(s.roll_width, 2304);
  EXPECT_EQ(s.usable_width, 2304);
  EXPECT_EQ(s.length, 3600);
  // The fixture leaves gap_size alone, so 48, or 3", is the default in the settings.
  EXPECT_EQ(s.gap_along_length, 48);
  EXPECT_EQ(s.gap_across_length, 48);
  EXPECT_TRUE(s.gap_on);
  EXPECT_TRUE(s.layout_flag);
  EXPECT_EQ(s.length_repeat, 384);
  ASSERT_EQ(s.cuts.size(), 2u);

  const SummaryCut& first = s.cuts[0];
  EXPECT_EQ(first.number, 1u);
  EXPECT_EQ(first.position, 0);
  EXPECT_EQ(first.cut_length, 2400);
  EXPECT_EQ(first.pieces, 2u);
  EXPECT_EQ(first.free_across, Stretches{});
  const std::vector<CutRecord> want_first{
      {"1.1", "Kitchen", geom::Shape{{{1920, 0}, {1920, 2400}, {0, 2400}, {0, 0}}, {}}, 0, 0, 1920,
       2400, 0, 0},
      {"1.2", "Kitchen", geom::Shape{{{2304, 0}, {2304, 960}, {1920, 960}, {1920, 0}}, {}}, 1920, 0,
       384, 960, 0, 1},
  };
  EXPECT_EQ(first.records, want_first);

  const SummaryCut& second = s.cuts[1];
  EXPECT_EQ(second.number, 2u);
  EXPECT_EQ(second.position, 2400);
  EXPECT_EQ(second.pieces, 3u);  // the member that names no room gives no record
  // Hall ends at 768 and the stairs start at 800. The width past the last piece, 1376 to 2304, is
  // not listed: stretches lie between pieces.
  EXPECT_EQ(second.free_across, (Stretches{{768, 800}}));
  const std::vector<CutRecord> want_second{
      {"2.1", "Hall", geom::Shape{{{768, 2416}, {768, 3616}, {0, 3616}, {0, 2416}}, {}}, 0, 2400,
       768, 1200, 16, 0},
      {"3.1", "Stairs Front \u00b7 13 steps", std::nullopt, 800, 2400, 576, 1000, 0, 0},
  };
  EXPECT_EQ(second.records, want_second);

  const auto all = summary_cut_records(s);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].first, 0u);
  EXPECT_EQ(all[1].second.piece_name, "1.2");
  EXPECT_EQ(all[3].first, 1u);
}

TEST(CarpetRollSummary, RowsLinesAndWordsOfTheFixture) {
  const layout::CarpetLayout layout = two_cut_layout();
  const RollRows rows = roll_summary_rows(layout);
  EXPECT_EQ(rows.roll_width, 2304);
  EXPECT_EQ(rows.length, 3600);
  ASSERT_EQ(rows.rows.size(), 2u);
  // Kitchen has two pieces on this cut but is listed once. Row labels leave out the step count
  // that the stairs record carries.
  EXPECT_EQ(rows.rows[0], (RollRow{"12'6", {0}, {"Kitchen"}, {"Kitchen"}, 1, 0, 2400}));
  EXPECT_EQ(rows.rows[1],
            (RollRow{"6'3", {1, 2}, {"Hall", "Front"}, {"Hall", "Stairs Front"}, 2, 2400, 1200}));
  EXPECT_EQ(cut_covers_text(rows.rows[1]), "Cut 2, 6'3 covers Hall and Stairs Front");
  EXPECT_EQ(roll_summary_lines(layout),
            (std::vector<RollLine>{{"12'6", "Kitchen", 1}, {"6'3", "Hall, Stairs Front", 2}}));
}

TEST(CarpetRollSummary, CutNumbersRunOnFromOneCarpetToTheNext) {
  layout::JobCarpetLayout job;
  // The third carpet has no cuts. It uses up no number, so its first_number and that of the fourth
  // are both 5.
  job.rolls = {{0, two_cut_layout()},
               {1, two_cut_layout()},
               {2, layout::CarpetLayout{}},
               {3, two_cut_layout()}};
  const std::vector<NumberedRollRows> carpets = numbered_roll_summary_rows(job);
  ASSERT_EQ(carpets.size(), 4u);
  const auto numbers = [](const NumberedRollRows& c) {
    std::vector<std::uint64_t> out;
    for (const RollRow& row : c.rows.rows) out.push_back(row.number);
    return out;
  };
  EXPECT_EQ(numbers(carpets[0]), (std::vector<std::uint64_t>{1, 2}));
  EXPECT_EQ(numbers(carpets[1]), (std::vector<std::uint64_t>{3, 4}));
  EXPECT_TRUE(carpets[2].rows.rows.empty());
  EXPECT_EQ(numbers(carpets[3]), (std::vector<std::uint64_t>{5, 6}));
  EXPECT_EQ(carpets[0].first_number, 1u);
  EXPECT_EQ(carpets[1].first_number, 3u);
  EXPECT_EQ(carpets[2].first_number, 5u);
  EXPECT_EQ(carpets[3].first_number, 5u);
  // Everything else of a carpet's rows is its own.
  RollRows second = carpets[1].rows;
  // Takes off the two numbers used by the first carpet, so everything else can be compared with
  // the same layout numbered alone.
  for (RollRow& row : second.rows) row.number -= 2;
  EXPECT_EQ(second, roll_summary_rows(two_cut_layout()));
}

TEST(CarpetRollSummary, EmptyLayoutAndUnresolvedMembers) {
  layout::CarpetLayout layout;
  layout.rules.length_repeat = 209;
  const CarpetRollSummary s = carpet_roll_summary(layout);
  EXPECT_TRUE(s.cuts.empty());
  EXPECT_EQ(s.length_repeat, 209);
  EXPECT_FALSE(s.layout_flag);
  EXPECT_TRUE(roll_summary_rows(layout).rows.empty());
  EXPECT_TRUE(roll_summary_lines(layout).empty());

  layout.rooms = {laid_room("k", "Kitchen", {piece("1.1", 10, 10)})};
  units::Length longest = 5;
  // Room 0 has no piece 1 and there is no room 1, so both members give nullopt and longest stays
  // at 5. The valid member {0, 0} then raises it to 10: a caller's longest changes when a record
  // is made.
  const layout::RollCut cut = roll_cut(0, 10, {{0, 1}, {1, 0}});
  EXPECT_EQ(cut_record(layout, cut, longest, 0, {0, 1}), std::nullopt);
  EXPECT_EQ(cut_record(layout, cut, longest, 1, {1, 0}), std::nullopt);
  EXPECT_EQ(longest, 5);
  const auto record = cut_record(layout, cut, longest, 7, {0, 0});  // past every list
  ASSERT_TRUE(record);
  EXPECT_EQ(record->across, 0);
  EXPECT_EQ(record->along, 0);
  EXPECT_EQ(record->leftover, 0);
  EXPECT_EQ(longest, 10);
}

TEST(CarpetRollSummary, GapLengths) {
  struct Case {
    std::string_view name;
    units::Length trim;
    bool gap, along, across;
    units::Length want_along, want_across;
  };
  // Trim cancels just the gap along the length, even at one sixteenth; the gap across stays 48.
  // gap_in_force switches both off, and gap_along and gap_across each switch their own.
  const Case cases[] = {
      {"no trim, both on", 0, true, true, true, 48, 48},
      {"a trim of one", 1, true, true, true, 0, 48},
      {"a trim of an inch and a half", 24, true, true, true, 0, 48},
      {"gap not in force", 0, false, true, true, 0, 0},
      {"along off", 0, true, false, true, 0, 48},
      {"across off", 0, true, true, false, 48, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout::CarpetLayout layout;
    layout.rules.settings.trim = c.trim;
    layout.rules.settings.gap_size = 48;
    layout.rules.gap_in_force = c.gap;
    layout.rules.settings.gap_along = c.along;
    layout.rules.settings.gap_across = c.across;
    const CarpetRollSummary s = carpet_roll_summary(layout);
    EXPECT_EQ(s.gap_along_length, c.want_along);
    EXPECT_EQ(s.gap_across_length, c.want_across);
    EXPECT_EQ(s.trim, c.trim);
  }
}

// The cut records name stairs by mentions_stair, the rows and lines by a
// leading "Stairs"; flights named "Stair" and "stairway hall" show both.
TEST(CarpetRollSummary, TwoStairsLabelRules) {
  struct Case {
    std::string name;
    std::string_view record_label, row_label;
  };
  // The rules part on "Stair": the record keeps it because it already mentions a stair, while the
  // row adds a prefix because it does not begin with "Stairs", giving "Stairs Stair".
  const Case cases[] = {
      {"Front", "Stairs Front", "Stairs Front"},
      {"Stairs back", "Stairs back", "Stairs back"},
      {"Stair", "Stair", "Stairs Stair"},
      {"stairway hall", "stairway hall", "Stairs stairway hall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout::CarpetLayout layout;
    // The piece has no steps of its own, so the record label carries no step count although the
    // flight has 12.
    layout.rooms = {laid_stairs("s", c.name, {piece("1.1", 576, 960)}, 12)};
    layout.cuts = {roll_cut(0, 960, {{0, 0}})};
    const CarpetRollSummary s = carpet_roll_summary(layout);
    EXPECT_EQ(s.cuts.at(0).records.at(0).room_label, c.record_label);
    EXPECT_EQ(roll_summary_rows(layout).rows.at(0).room_labels,
              std::vector<std::string>{std::string(c.row_label)});
    EXPECT_EQ(roll_summary_lines(layout).at(0).rooms_text, c.row_label);
  }
}

// The cuts table names a flight as laid_room_label does and splits each
// cut's rooms by where the piece came from; a member that names no room
// adds nothing.
TEST(CutsTableRows, RoomsByWhereThePieceCameFrom) {
  using Names = std::vector<std::string>;
  layout::LaidPiece stair = piece("3.1", 576, 1000);
  stair.steps = layout::StairSteps{.first_step = 1, .steps = 6};
  layout::LaidPiece back = piece("4.1", 576, 800);
  back.steps = layout::StairSteps{.first_step = 1, .steps = 3};
  const std::vector<layout::LaidRoom> rooms = {
      laid_room("k", "Kitchen", {piece("1.1", 1000, 2400), piece("1.2", 384, 960)}),
      laid_room("h", "Hall", {piece("2.1", 768, 1200)}),
      laid_stairs("s", "Stairs 2", {stair}, 6),
      laid_stairs("b", "Back", {back}, 3),
      laid_stairs("t", "Back stairs", {piece("5.1", 576, 800)}, 3),
  };
  struct Case {
    const char* name;
    std::vector<Member> members;
    Names rooms, leftover;
  };
  // A room is listed once in each list it belongs to, so Kitchen appears in both when one piece is
  // fresh and another comes from a leftover.
  const Case cases[] = {
      {"two pieces of Kitchen and one of Hall, all fresh",
       {{0, 0, 0, 0}, {0, 1, 1000, 0}, {1, 0, 1400, 0}},
       {"Kitchen", "Hall"},
       {}},
      {"every piece from a leftover of Hall", {{1, 0, 0, 0, 1}}, {}, {"Hall"}},
      {"Kitchen fresh and from a leftover on one cut",
       {{0, 0, 0, 0}, {0, 1, 1000, 0, 1}},
       {"Kitchen"},
       {"Kitchen"}},
      {"flights: Stairs 2 keeps its name, Back gets the prefix, the steps left off",
       {{2, 0, 0, 0}, {3, 0, 600, 0}},
       {"Stairs 2", "Stairs Back"},
       {}},
      {"a flight whose name only ends in stairs", {{4, 0, 0, 0}}, {"Stairs Back stairs"}, {}},
      {"a member that names no room", {{9, 0, 0, 0}, {1, 0, 0, 0}}, {"Hall"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layout::CarpetLayout layout;
    layout.rooms = rooms;
    layout.cuts = {roll_cut(0, 2400, c.members)};
    layout.rules.roll = 2304;
    const std::vector<CutsTableRow> rows = cuts_table_rows(carpet_roll_summary(layout), layout);
    EXPECT_EQ(rows, (std::vector<CutsTableRow>{{"12'6", c.rooms, c.leftover, 1}}));
  }
  EXPECT_TRUE(cuts_table_rows(CarpetRollSummary{}, layout::CarpetLayout{}).empty());
}

CutRecord rect(std::string name, units::Length across, units::Length along, units::Length w,
               units::Length l, std::uint8_t leftover = 0) {
  return CutRecord{std::move(name), "", std::nullopt, across, along, w, l, 0, leftover};
}

std::vector<std::string> names_of(const std::vector<CutRecord>& records) {
  std::vector<std::string> names;
  for (const CutRecord& r : records) names.push_back(r.piece_name);
  return names;
}

TEST(OrderCutRecords, LeftoversFollowTheirPlace) {
  using Names = std::vector<std::string>;
  // L's place, 1200 across, falls within B's 1000 to 2000, so it moves behind B.
  SummaryCut inside;
  inside.records = {rect("A", 0, 0, 1000, 1000), rect("L", 1200, 100, 100, 100, 1),
                    rect("B", 1000, 0, 1000, 1000)};
  EXPECT_EQ(names_of(order_cut_records(inside)), (Names{"A", "B", "L"}));

  // L lies clear of both pieces, and A and B are equally long; it goes after the later one, even
  // though it is listed first.
  SummaryCut tie;
  tie.records = {rect("L", 5000, 0, 100, 500, 1), rect("A", 0, 0, 1000, 1000),
                 rect("B", 1000, 0, 1000, 1000)};
  EXPECT_EQ(names_of(order_cut_records(tie)), (Names{"A", "B", "L"}));

  // B, 1000 long, is the one fresh piece that reaches L's 500, so L follows B and stays ahead of
  // C.
  SummaryCut more;
  more.records = {rect("A", 0, 0, 1000, 300), rect("B", 1000, 0, 1000, 1000),
                  rect("L", 5000, 0, 100, 500, 1), rect("C", 2000, 0, 100, 100)};
  EXPECT_EQ(names_of(order_cut_records(more)), (Names{"A", "B", "L", "C"}));

  // With no fresh piece to follow, leftovers keep their order.
  SummaryCut alone;
  alone.records = {rect("L1", 0, 0, 10, 10, 1), rect("L2", 0, 0, 10, 10, 1)};
  EXPECT_EQ(names_of(order_cut_records(alone)), (Names{"L1", "L2"}));

  EXPECT_EQ(free_across_stretches(
                {rect("A", 0, 0, 100, 10), rect("B", 150, 0, 10, 10), rect("C", 100, 0, 10, 10)}),
            (Stretches{{100, 150}}));
  EXPECT_EQ(free_across_stretches({rect("A", 0, 0, 100, 10)}), Stretches{});
}

TEST(CutCoversText, Table) {
  RollRow row;
  row.length_text = "12'6";
  row.number = 3;
  // Without rooms the word "covers" is left out too. The same row then grows one room at a time:
  // commas between names, with "and" before the last.
  EXPECT_EQ(cut_covers_text(row), "Cut 3, 12'6");
  row.room_labels = {"Kitchen"};
  EXPECT_EQ(cut_covers_text(row), "Cut 3, 12'6 covers Kitchen");
  row.room_labels = {"Kitchen", "Hall"};
  EXPECT_EQ(cut_covers_text(row), "Cut 3, 12'6 covers Kitchen and Hall");
  row.room_labels = {"Kitchen", "Hall", "Den"};
  EXPECT_EQ(cut_covers_text(row), "Cut 3, 12'6 covers Kitchen, Hall and Den");
}

TEST(Ruler, MarksLabelsAndSteps) {
  // A foot is 192, so 2303 is one short of the 12 foot mark and the marks run from 0 to 11.
  const std::vector<FootMark> marks = roll_foot_marks(2303);
  ASSERT_EQ(marks.size(), 12u);
  for (const FootMark& m : marks) {
    const std::uint8_t want = m.foot == 0 || m.foot == 10 ? 2 : m.foot == 5 ? 1 : 0;
    EXPECT_EQ(m.weight, want) << m.foot;
  }
  EXPECT_EQ(marks.back().foot, 11);
  EXPECT_EQ(roll_foot_marks(-5), (std::vector<FootMark>{{0, 2}}));
  EXPECT_EQ(roll_ruler_label(20), "20'");

  // With 20 as b the bar is 20 + 20 / 2 = 30. 30 reaches it alone and gives 10, 15 doubled gives
  // 20, 14 doubled is 28 and falls short, so five times 14 gives 50; 5 and 2 need still larger
  // steps.
  const std::pair<std::int64_t, std::int64_t> inputs[] = {
      {30, 20}, {15, 20}, {14, 20}, {5, 20}, {2, 20}};
  const std::int64_t want[] = {10, 20, 50, 100, 500};
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(ruler_step(inputs[i].first, inputs[i].second), want[i]) << i;
  }
  // b + b / 2 and 5a both stop at the 64-bit limit.
  constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
  // The bar stops at top. Twice top / 3 stays below it, while five times would overflow and stops
  // at top, which meets the bar, so the step is 50 and not a larger one.
  EXPECT_EQ(ruler_step(top / 3, top), 50);
}

TEST(RollSummaryText, Table) {
  struct Row {
    std::string_view name;
    units::Length roll, trim, repeat;
    std::string_view want;
  };
  // Usable width is roll less trim: 2304 - 48 = 2256, or 11'9. A repeat above 0 replaces the 3"
  // rounding, and 216 reads 13 1/2"; 0 and -1 both count as no repeat. With the trim past the
  // roll, usable width stops at 1".
  const Row rows[] = {
      {"a plain 12'0 roll with a 3\" trim", 2304, 48, 0,
       "12'0 broadloom, 11'9 usable after the edges. Cuts round up to 3\"."},
      {"an 18\" length repeat", 2304, 48, 288,
       "12'0 broadloom, 11'9 usable after the edges. Cuts round up to whole 18\" repeats."},
      {"a repeat in fractions of an inch", 2400, 0, 216,
       "12'6 broadloom, 12'6 usable after the edges. Cuts round up to whole 13 1/2\" repeats."},
      {"the trim past the roll leaves an inch", 48, 96, -1,
       "0'3 broadloom, 0'1 usable after the edges. Cuts round up to 3\"."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    layout::CarpetLayout carpet;
    carpet.rules.roll = row.roll;
    carpet.rules.settings.trim = row.trim;
    carpet.rules.length_repeat = row.repeat;
    EXPECT_EQ(roll_summary_text(carpet), row.want);
  }
}

}  // namespace
}  // namespace plyfold::report
