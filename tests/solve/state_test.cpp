/*
 * Checks what is gathered from a section before its rooms are solved, and the fresh state each
 * room starts with. section_marks folds the section's list of marks into lookups by name, together
 * with the origins and the settings. room_solve_state then points at that result and adds the
 * room's labels and empty collections to be filled during solving.
 */
#include "solve/state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/solve_fixtures.hpp"
#include "job/settings.hpp"
#include "job/sheet.hpp"

namespace plyfold::solve {
namespace {

using test_data::solve_mark;

job::Origin origin(std::string id, std::string at) {
  job::Origin o;
  o.id = std::move(id);
  o.at = std::move(at);
  return o;
}

// Value and axis follow different rules. M1's second entry can't be read, so the value stays 2304
// from "A", yet the axis still moves to y. M3 has no readable value at all and appears only among
// the axes.
TEST(SectionMarks, LaterMarksWinButUnreadableValuesNeverEnter) {
  job::Section section;
  section.id = "S";
  section.marks = {
      solve_mark("M1", "12'", "A", job::Axis::x), solve_mark("M1", "twelve", "B", job::Axis::y),
      solve_mark("M2", "1'", "A", job::Axis::x), solve_mark("M2", "2'", "B", job::Axis::y),
      solve_mark("M3", "", "A", job::Axis::y)};
  const SectionMarks marks = section_marks(section, job::default_settings);
  EXPECT_EQ(marks.mark_values.at("M1"), (MarkValue{2304, "A"}));
  EXPECT_EQ(marks.mark_values.at("M2"), (MarkValue{384, "B"}));
  EXPECT_FALSE(marks.mark_values.contains("M3"));
  EXPECT_EQ(marks.mark_axes.at("M1"), job::Axis::y);
  EXPECT_EQ(marks.mark_axes.at("M2"), job::Axis::y);
  EXPECT_EQ(marks.mark_axes.at("M3"), job::Axis::y);
  EXPECT_EQ(marks.settings, job::default_settings);
}

TEST(SectionMarks, FlagsAndStartPoints) {
  job::Section section;
  section.marks = {
      solve_mark("N1", "1'", "A", job::Axis::x), solve_mark("F1", "1'", "A", job::Axis::x),
      solve_mark("F2", "1'", "A", job::Axis::x), solve_mark("N1", "1'", "A", job::Axis::x),
      solve_mark("P1", "1'", "A", job::Axis::x)};
  section.marks[0].on = true;
  section.marks[3].on = true;
  // An empty text still counts as filled: what matters is that the field is set, not what it says.
  section.marks[1].filled = "";
  section.marks[2].filled = "from the old plan";
  section.marks[4].approx = true;
  // "A" is given twice, so two start points remain and the later one replaces the first.
  section.origins = {origin("A", "first"), origin("B", "door"), origin("A", "second")};
  job::ResolvedSettings settings = job::default_settings;
  settings.wall = 96;
  const SectionMarks marks = section_marks(section, settings);
  // The marks that are on keep their order and their repeats, so N1 is listed twice. The filled
  // and approximate marks are sets, where a repeat would vanish.
  EXPECT_EQ(marks.on_marks, (std::vector<std::string>{"N1", "N1"}));
  EXPECT_EQ(marks.filled_marks, (std::set<std::string>{"F1", "F2"}));
  EXPECT_EQ(marks.approx_marks, (std::set<std::string>{"P1"}));
  EXPECT_EQ(marks.start_points.size(), 2u);
  EXPECT_EQ(marks.start_points.at("A").at, "second");
  EXPECT_EQ(marks.settings.wall, 96);
}

TEST(RoomSolveState, StartsEmptyAndLabelledByIdElseName) {
  job::Section section;
  section.id = "Upstairs";
  const SectionMarks marks = section_marks(section, job::default_settings);
  job::Room room;
  room.name = "Hall";
  RoomSolveState state = room_solve_state(section, room, marks);
  EXPECT_EQ(state.label, "Hall");
  EXPECT_EQ(state.section, "Upstairs");
  EXPECT_FALSE(state.closet.has_value());
  EXPECT_TRUE(state.assumptions.empty());
  EXPECT_TRUE(state.problems.empty());
  EXPECT_TRUE(state.start_points_used.empty());
  // The state holds the address of the marks and not a copy, so the marks must outlive every state
  // made from them.
  EXPECT_EQ(state.marks, &marks);
  room.id = "R7";
  state = room_solve_state(section, room, marks);
  EXPECT_EQ(state.label, "R7");
  const RoomLabels labels = room_labels(state);
  EXPECT_EQ(labels.section, "Upstairs");
  EXPECT_EQ(labels.label, "R7");
}

TEST(RoomSolveState, StartPointsInByteOrder) {
  RoomSolveState state;
  // Bytes put capitals before small letters, so "B1" comes before "a1", and the second "B1" adds
  // nothing. An order that ignored case would give a1, A2, B1.
  for (const char* id : {"a1", "B1", "A2", "B1"}) state.start_points_used.insert(id);
  EXPECT_EQ(
      std::vector<std::string>(state.start_points_used.begin(), state.start_points_used.end()),
      (std::vector<std::string>{"A2", "B1", "a1"}));
}

}  // namespace
}  // namespace plyfold::solve
