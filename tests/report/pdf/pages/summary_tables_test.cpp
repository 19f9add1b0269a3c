/*
 * Checks how room details, thresholds, doorway levels and stairs become table rows of wrapped
 * cells, with an optional note under each row. The cell and note texts are built first and then
 * wrapped to the table width, so the tests use 720 to keep texts on one line and 200 to force
 * breaks.
 */
#include "report/pdf/pages/summary_tables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/derived/details_words.hpp"
#include "report/pdf/doc/pdf_fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using job::BuiltInBase;
using job::BuiltInKind;
using job::BuiltInWhat;
using job::RoomDetails;
using job::Subfloor;
using job::SubfloorKind;
using job::SubfloorProblem;
using job::WallBase;
using job::WallBaseKind;
using Lines = std::vector<std::string>;

const PaperContext& context() { return test::paper_context(); }

TEST(SummaryTables, SubfloorCellCountsProblems) {
  RoomDetails details;
  details.subfloor = Subfloor::of(SubfloorKind::concrete);
  EXPECT_EQ(subfloor_cell_text(details), "Concrete");
  details.subfloor_problems.push_back(SubfloorProblem{});
  EXPECT_EQ(subfloor_cell_text(details), "Concrete, 1 problem");
  // The cell shows the number of problems, not what they are, so default entries are enough to
  // reach the plural.
  details.subfloor_problems.resize(3);
  EXPECT_EQ(subfloor_cell_text(details), "Concrete, 3 problems");
  // Problems are still counted when the subfloor itself isn't known.
  details.subfloor.reset();
  EXPECT_EQ(subfloor_cell_text(details), "Not known, 3 problems");
}

TEST(SummaryTables, RoomWithNothingNotedShowsNone) {
  RoomDetailsRow row{"Den", {}};
  auto rows = room_detail_table_rows(context(), std::span(&row, 1), 720);
  ASSERT_EQ(rows.size(), 1u);
  // An unset subfloor reads "Not known", while the three columns after it read "None".
  EXPECT_EQ(rows[0].cells,
            (std::vector<Lines>{{"Den"}, {"Not known"}, {"None"}, {"None"}, {"None"}}));
  EXPECT_TRUE(rows[0].note.empty());
}

TEST(SummaryTables, RoomNotesInOrder) {
  RoomDetails details;
  details.wall_base = WallBase::of(WallBaseKind::wood);
  details.built_ins = {{BuiltInKind::of(BuiltInWhat::vanity), 1, BuiltInBase::cabinet}};
  details.appliances.emplace();
  details.appliances->dishwasher = true;
  auto notes = room_detail_notes(details);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], "Wall base: Wood.");
  // The expected text comes from built_in_text, so this pins the full stop and the place in the
  // order, not the wording.
  EXPECT_EQ(notes[1], job::built_in_text(details.built_ins[0]) + ".");
  EXPECT_EQ(notes[2],
            "Dishwasher noted. Built in: the floor goes just under the kick plate. The "
            "installer doesn't move it.");
  // The dishwasher alone gives no appliances text, so the cell says "None".
  RoomDetailsRow row{"Kitchen", details};
  auto rows = room_detail_table_rows(context(), std::span(&row, 1), 720);
  EXPECT_EQ(rows[0].cells[3], Lines{"None"});
  // Each note wrapped apart to the width less 16: one line each on a wide
  // table, the long sentence broken on a narrow one.
  EXPECT_EQ(rows[0].note, notes);
  // Each note now has 200 - 16 = 184 units instead of 720 - 16 = 704.
  auto narrow = room_detail_table_rows(context(), std::span(&row, 1), 200);
  EXPECT_GT(narrow[0].note.size(), rows[0].note.size());
}

TEST(SummaryTables, ThresholdNoteAndWrapping) {
  ThresholdRow plain{"Kitchen to Hall", "Oak", "1/2 in", "Trim 1/4 in", std::nullopt};
  // Copying plain makes the transition the only difference, so the note under the second row can
  // come from nothing else.
  ThresholdRow noted = plain;
  noted.transition = "reducer";
  const ThresholdRow both[] = {plain, noted};
  auto rows = threshold_table_rows(context(), both, 720);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells,
            (std::vector<Lines>{{"Kitchen to Hall"}, {"Oak"}, {"1/2 in"}, {"Trim 1/4 in"}}));
  EXPECT_TRUE(rows[0].note.empty());
  EXPECT_EQ(rows[1].note, Lines{"Transition: reducer"});
  // A narrow table wraps the door onto two lines.
  auto narrow = threshold_table_rows(context(), both, 200);
  // The break takes the blank with it: the second line starts at "to", with no space in front.
  EXPECT_EQ(narrow[0].cells[0], (Lines{"Kitchen", "to Hall"}));
}

TEST(SummaryTables, TransitionAndStairsRows) {
  // Six texts go in and five cells come out; the last one, vinyl, becomes the note.
  DoorwayLevelRow level{"Kitchen to Hall", "3/4 in", "1/2 in", "1/4 in", "T-molding", "vinyl"};
  auto rows = transition_table_rows(context(), std::span(&level, 1), 720);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cells.size(), 5u);
  EXPECT_EQ(rows[0].cells[4], Lines{"T-molding"});
  EXPECT_EQ(rows[0].note, Lines{"There now: vinyl"});

  const StairsRow flight{.label = "Basement stairs",
                         .product = "Carpet",
                         .size = "Tread 10 in, riser 7 in",
                         .tread_thickness = "1 in",
                         .steps = 12};
  auto stairs = stairs_table_rows(context(), std::span(&flight, 1), 720);
  ASSERT_EQ(stairs.size(), 1u);
  // The step count is turned into text and stands third, ahead of the size.
  EXPECT_EQ(stairs[0].cells,
            (std::vector<Lines>{
                {"Basement stairs"}, {"Carpet"}, {"12"}, {"Tread 10 in, riser 7 in"}, {"1 in"}}));
  EXPECT_TRUE(stairs[0].note.empty());
  // No flights give no rows at all, rather than one row saying "None".
  EXPECT_TRUE(stairs_table_rows(context(), {}, 720).empty());
}

}  // namespace
}  // namespace plyfold::report::pdf
