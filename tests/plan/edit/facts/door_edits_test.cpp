/*
 * Runs door edits against an in-memory job and checks what each leaves behind: the stored door,
 * the undo history and the refusal code. A test builds a job, opens an editor on it, makes edits
 * through a door reference or a room id and opening number, and reads the door back from the
 * editor's job. History is compared as an After record of undo steps, last label, redo steps and
 * change count. Undoing the recorded steps must then give back the starting job, which shows that
 * calls without an effect recorded nothing.
 */
#include "plan/edit/facts/door_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

// The den with a door on its first wall, as given.
job::Job den_with(job::DrawnDoor door) {
  job::Job job = open_job();
  // Wall, corner distance and width are overwritten here, so a caller's door contributes only its
  // other fields, such as kind and exterior.
  door.wall = 0;
  door.from_corner = "2'0";
  door.width = "3'0";
  (*job.drawn)[0].doors = std::vector{door};
  return job;
}

// Needs the den to have a door: the optional list is dereferenced unchecked, and deleting the last
// door removes that list.
const job::DrawnDoor& den_door(const PlanEditor& editor) {
  return editor.job.drawn->front().doors->front();
}

// The fourth value is true for this door, kept in job.drawn, and false in the references to
// openings of section rooms below.
const walls::DoorReference den{"D1", 0, 0, true, false};

TEST(EditDoor, ExteriorOnKeepsAThresholdThatIsThere) {
  job::DrawnDoor door;
  door.exterior = job::Threshold{};
  door.exterior->leads_to = "Patio";
  const job::Job job = den_with(door);
  PlanEditor editor = open_editor(job);
  // False is a successful call that changed nothing, so "Patio" survives and no step is made; a
  // refusal would come back as an error instead.
  EXPECT_EQ(edit_door(editor, den, true), false);
  EXPECT_EQ(editor.job, job);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));

  EXPECT_EQ(edit_door(editor, den, false), true);
  EXPECT_FALSE(den_door(editor).exterior.has_value());
  EXPECT_EQ(after_of(editor), (After{1, "exterior on Den", 0, 1}));
  // Switching off dropped the whole threshold, so switching on again makes an empty one. "Patio"
  // comes back only through undo.
  EXPECT_EQ(edit_door(editor, den, true), true);
  EXPECT_EQ(den_door(editor).exterior, job::Threshold{});
  EXPECT_EQ(after_of(editor), (After{2, "exterior on Den", 0, 2}));
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// A plain door is stored as no kind at all, so the written-out value is cleared along the way,
// while doorwall carries information and is kept.
TEST(EditDoor, ADoorKindWrittenOutIsDroppedAndADoorwallStays) {
  job::DrawnDoor door;
  door.kind = job::DoorKind::door;
  PlanEditor editor = open_editor(den_with(door));
  EXPECT_EQ(edit_door(editor, den, true), true);
  EXPECT_EQ(den_door(editor).kind, std::nullopt);
  EXPECT_EQ(den_door(editor).exterior, job::Threshold{});

  door.kind = job::DoorKind::doorwall;
  PlanEditor doorwall = open_editor(den_with(door));
  EXPECT_EQ(edit_door(doorwall, den, true), true);
  EXPECT_EQ(den_door(doorwall).kind, job::DoorKind::doorwall);
}

TEST(SetDoorKind, TheStoredKindRecordsNothingAndTheWidthStays) {
  const job::Job job = den_with(job::DrawnDoor{});
  PlanEditor editor = open_editor(job);
  EXPECT_EQ(set_door_kind(editor, den, false), false);
  EXPECT_EQ(after_of(editor), (After{0, std::nullopt, 0, 0}));
  EXPECT_EQ(set_door_kind(editor, den, true), true);
  EXPECT_EQ(den_door(editor).kind, job::DoorKind::doorwall);
  EXPECT_EQ(den_door(editor).width, "3'0");
  EXPECT_EQ(after_of(editor), (After{1, "door kind on Den", 0, 1}));
  // Four calls are made but only two change the kind, so two undos reach the start.
  EXPECT_EQ(set_door_kind(editor, den, true), false);
  EXPECT_EQ(set_door_kind(editor, den, false), true);
  EXPECT_EQ(den_door(editor).kind, std::nullopt);
  ASSERT_TRUE(undo_edit(editor));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

TEST(SetDoorKind, AMeasuredRoomsOpening) {
  const job::Job job = open_job();
  PlanEditor editor = open_editor(job);
  const walls::DoorReference front{"LS1", 0, 0, false, false};
  EXPECT_EQ(set_door_kind(editor, front, true), true);
  EXPECT_EQ(editor.job.sections[0].rooms[0].openings->front().kind, job::DoorKind::doorwall);
  EXPECT_EQ(after_of(editor), (After{1, "door kind on Front room", 0, 1}));
  // These two refusals leave no step, which is why a single undo below is enough.
  EXPECT_EQ(edit_door(editor, walls::DoorReference{"LS1", 1, 0, false, false}, true),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(edit_door(editor, walls::DoorReference{"DS1", 0, 0, false, false}, true),
            std::unexpected(RefusalCode::nothing_to_do));
  ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

// The lock is tested first: door 3 of D7 and opening 9 of LS1 answer locked, not nothing_to_do. A
// refusal also leaves a label set by an outer caller in place.
TEST(EditDoor, ALockedRoomIsRefusedBeforeItIsLookedFor) {
  job::Job job = open_job();
  job.locked = std::vector<std::string>{"D7", "LS1"};
  PlanEditor editor = open_editor(job);
  editor.pending_label = "outer";
  EXPECT_EQ(edit_door(editor, walls::DoorReference{"D7", 3, 0, true, false}, true),
            std::unexpected(RefusalCode::locked));
  EXPECT_EQ(set_door_kind(editor, walls::DoorReference{"LS1", 9, 0, false, false}, true),
            std::unexpected(RefusalCode::locked));
  EXPECT_EQ(editor.pending_label, "outer");
  EXPECT_EQ(editor.job, job);
}

TEST(DoorToolEdits, EachRunsItsEditUnderItsLabel) {
  const job::Job job = den_with(job::DrawnDoor{});
  PlanEditor editor = open_editor(job);
  // The door keeps its middle: 2'0 to 5'0 is centred on 3'6, so a width of 2'0 (384 units at 192
  // to the foot) starts at 2'6.
  EXPECT_EQ(set_door_width(editor, "D1", 0, 2 * 192), RefusalCode::done);
  EXPECT_EQ(den_door(editor).width, "2'0");
  EXPECT_EQ(den_door(editor).from_corner, "2'6");
  EXPECT_EQ(after_of(editor).last_label, "door width on Den");
  EXPECT_EQ(move_door_on_room(editor, "D1", 0, 4 * 192), RefusalCode::done);
  EXPECT_EQ(den_door(editor).from_corner, "4'0");
  EXPECT_EQ(after_of(editor).last_label, "move door on Den");
  // The last two arguments are the start and the width, not the two ends: 192 gives 1'0 and 3 *
  // 192 gives 3'0.
  EXPECT_EQ(resize_door(editor, den, 192, 3 * 192), RefusalCode::done);
  EXPECT_EQ(den_door(editor).from_corner, "1'0");
  EXPECT_EQ(den_door(editor).width, "3'0");
  EXPECT_EQ(delete_door(editor, "D1", 0), RefusalCode::done);
  EXPECT_FALSE(editor.job.drawn->front().doors.has_value());
  EXPECT_EQ(after_of(editor), (After{4, "delete door on Den", 0, 4}));
  EXPECT_EQ(editor.message, std::nullopt);
  EXPECT_FALSE(editor.in_edit);
  // With no door left this is refused and adds no step, so the four undos below cover exactly the
  // four edits that were done.
  EXPECT_EQ(delete_door(editor, "D1", 0), RefusalCode::nothing_to_do);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, job);
}

}  // namespace
}  // namespace plyfold::plan::edit
