#include "plan/edit/shapes/opening_join.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/edit/shapes/merge_command.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/placing.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan::edit {
namespace {

using namespace door_edit_fixtures;

// The front room's 3'0 door leads through the 4-inch wall into the dining
// room. Both are measured rooms, so the merge will not open the door: the
// record comes without the joined area, and making the opening is refused
// with the merge's own sentence.
TEST(MakeOpeningOneRoom, AMeasuredDoorBetweenTwoRoomsIsAskedOfTheMerge) {
  clear_centre_memo();
  PlanEditor editor = editor_of(two_room_job());
  const JobState before = job_state_of(editor.job);
  const auto record = walls::opening_between_rooms(editor, "LS1", 0, merge_join_preview("Alt"));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->joined_area_text, std::nullopt);
  const std::string why =
      "Not merged: there is a door on the wall between Front room and DS1, and a "
      "door only becomes an opening when every room in the merge is a room you drew. Draw "
      "a box across the doorway instead, then merge.";
  EXPECT_EQ(record->refusal, (Refusal{RefusalCode::wall_between, why}));

  const auto made = make_opening_one_room(editor, "LS1", 0, "Alt");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, std::unexpected(RefusalCode::wall_between));
  EXPECT_EQ(editor.message, why);
  EXPECT_TRUE(editor.undo_steps.empty());
  EXPECT_EQ(job_state_of(editor.job), before);
}

TEST(MakeOpeningOneRoom, ADoorThatCannotBecomeAnOpeningDoesNothing) {
  clear_centre_memo();
  job::Job job = two_room_job();
  job::DrawnRoom porch = porch_on_the_north_wall();
  job::DrawnDoor door;
  door.wall = 2;
  door.from_corner = "2'0";
  door.width = "3'0";
  porch.doors = std::vector{door};
  job.drawn = std::vector{porch};
  PlanEditor editor = editor_of(job);
  const JobState before = job_state_of(editor.job);
  EXPECT_FALSE(make_opening_one_room(editor, "D1", 0, "Alt").has_value());   // a drawn room's
  EXPECT_FALSE(make_opening_one_room(editor, "LS1", 7, "Alt").has_value());  // no such door
  EXPECT_EQ(job_state_of(editor.job), before);
  EXPECT_EQ(editor.message, std::nullopt);
}

// Two drawn rooms side by side merge: the joined floor, and its area text
// as the rebuilt plan words it, are handed to the door panel.
TEST(MergeJoinPreview, TheJoinedFloorIsBookedToTheFirstRoom) {
  clear_centre_memo();
  const PlanEditor editor = editor_fixtures::open_editor(recompute_fixtures::job_of(
      {}, {recompute_fixtures::drawn_box("D1", "Den", "0'0", "-40'0", "12'0", "-50'0"),
           recompute_fixtures::drawn_box("D2", "Study", "12'0", "-40'0", "20'0", "-50'0")}));
  const std::vector<std::string> ids{"D1", "D2"};
  const auto floors = merge_join_preview("Alt")(editor, ids);
  ASSERT_TRUE(floors.has_value());
  // 20'0 by 10'0, doubled, in square sixteenths.
  const base::i128 doubled = base::i128{2} * (20 * 192) * (10 * 192);
  EXPECT_EQ(*floors, (std::vector<walls::PreviewFloor>{{"D1", doubled}, {"D2", 0}}));
  const auto outcome = merge_rooms(editor, ids, "Alt");
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->room_text, "200.00 SF");
  const std::vector<std::string> apart{"D1", "D9"};
  const auto refused = merge_join_preview("Alt")(editor, apart);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), (Refusal{RefusalCode::nothing_to_do, std::nullopt}));
}

}  // namespace
}  // namespace plyfold::plan::edit
