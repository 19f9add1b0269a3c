/*
 * Edits a room's details through a callback and checks where the result is kept, what is recorded
 * and which rooms are refused. Each test opens an editor on a fixture job, passes
 * `edit_room_details_change` a function that alters a `RoomDetails`, then reads the job and the
 * undo steps back. The result is true for a change, false when nothing differs, and a refusal code
 * otherwise. A refusal or an unchanged value must add no undo step.
 */
#include "plan/edit/facts/room_details_edit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/checks/lookup.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/job_state.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;

void joists_x(job::RoomDetails& d) { d.joists = job::Joists::x; }

TEST(RoomDetailsEdit, MeasuredAndDrawnRoomsKeepTheirDetailsInTheirOwnPlaces) {
  for (const std::string& room : {std::string("DS1"), std::string("D1")}) {
    // A fresh editor for each room, so the DS1 pass leaves no placed entry behind for the D1 pass
    // to trip over.
    PlanEditor editor = editor_fixtures::open_editor();
    const JobState before = job_state_of(editor.job);
    const std::uint64_t count = editor.change_count;
    EXPECT_EQ(edit_room_details_change(editor, room, joists_x), true) << room;
    EXPECT_EQ(room_details_of(editor.job, room).joists, job::Joists::x);
    const std::string name = room_name_for_id(editor, room);
    EXPECT_EQ(after_of(editor), (After{1, "details on " + name, 0, count + 1})) << room;
    // A drawn room carries its details on its own entry in `drawn`. The other kind goes into the
    // job's `details` list, keyed by room id.
    if (room == "D1") {
      const auto at = job::find_drawn_room(editor.job, room);
      ASSERT_TRUE(at);
      ASSERT_TRUE((*editor.job.drawn)[*at].details);
      EXPECT_EQ((*editor.job.drawn)[*at].details->joists, job::Joists::x);
      EXPECT_FALSE(editor.job.details.has_value()) << "nothing in the placed list";
    } else {
      ASSERT_TRUE(editor.job.details);
      ASSERT_EQ(editor.job.details->size(), 1u);
      EXPECT_EQ(editor.job.details->front().room, "DS1");
      EXPECT_EQ(editor.job.details->front().joists, job::Joists::x);
    }
    undo_edit(editor);
    EXPECT_EQ(job_state_of(editor.job), before) << room;
  }
}

TEST(RoomDetailsEdit, AValueAlreadyHeldRecordsNothing) {
  PlanEditor editor = editor_fixtures::open_editor();
  ASSERT_EQ(edit_room_details_change(editor, "D1", joists_x), true);
  const After after = after_of(editor);
  EXPECT_EQ(edit_room_details_change(editor, "D1", joists_x), false);
  // The change count is part of `After`, so an edit that stored the same value again would show
  // here even without a new undo step.
  EXPECT_EQ(after_of(editor), after);
}

TEST(RoomDetailsEdit, APartOfAMergeIsRefusedAndItsMergedRoomAccepts) {
  // The front room (LS1) merged with a porch as "Great room" (M1).
  PlanEditor editor = editor_fixtures::open_editor(editor_fixtures::job_with_merged_porch());
  const std::optional<std::string> merged = "M1";
  ASSERT_TRUE(snap::room_ref_by_id(editor.plan, "M1").has_value());
  EXPECT_EQ(edit_room_details_change(editor, *merged, joists_x), true);
  EXPECT_EQ(room_details_of(editor.job, *merged).joists, job::Joists::x);
  // Its parts show while they are edited.
  ASSERT_EQ(focus_merged_room(editor, "M1"), RefusalCode::done);
  // LS1 must be found on the plan first. An id that isn't found gives `nothing_to_do`, which would
  // hide the merge refusal tested next.
  ASSERT_TRUE(snap::room_ref_by_id(editor.plan, "LS1").has_value());
  const JobState before = job_state_of(editor.job);
  EXPECT_EQ(edit_room_details_change(editor, "LS1", joists_x),
            std::unexpected(RefusalCode::part_of_merge));
  EXPECT_EQ(job_state_of(editor.job), before);
  EXPECT_EQ(editor.undo_steps.size(), 1u) << "the merged room's change alone";
}

TEST(RoomDetailsEdit, StairsAndUnknownRoomsAreRefusedWithoutWords) {
  PlanEditor editor = editor_fixtures::open_editor();
  std::string flight;
  for (const PlanGroup& group : editor.plan.groups)
    for (const PlanRoom& room : group.rooms)
      if (room.stairs) flight = room.id;
  // The stairs' id is looked up, not written in. Without this check an empty id would be refused
  // as unknown and the stairs case would pass untested.
  ASSERT_FALSE(flight.empty());
  for (const std::string& id : {flight, std::string("NOPE")}) {
    EXPECT_EQ(edit_room_details_change(editor, id, joists_x),
              std::unexpected(RefusalCode::nothing_to_do))
        << id;
  }
  EXPECT_TRUE(editor.undo_steps.empty());
}

TEST(RoomDetailsEdit, APendingLabelWinsAndTypedTextIsTrimmed) {
  PlanEditor editor = editor_fixtures::open_editor();
  // A label set before the edit replaces the usual "details on ..." wording of the undo step.
  editor.pending_label = "subfloor problem in Den";
  const auto add_problem = [](job::RoomDetails& d) {
    job::SubfloorProblem problem;
    problem.where = "  by the tub ";
    d.subfloor_problems.push_back(problem);
  };
  EXPECT_EQ(edit_room_details_change(editor, "D1", add_problem), true);
  EXPECT_EQ(editor.undo_steps.back().label, "subfloor problem in Den");
  const job::RoomDetails stored = room_details_of(editor.job, "D1");
  ASSERT_EQ(stored.subfloor_problems.size(), 1u);
  // The callback wrote spaces at both ends; the text read back has lost them and kept those
  // between the words.
  EXPECT_EQ(stored.subfloor_problems[0].where, "by the tub");
}

}  // namespace
}  // namespace plyfold::plan::edit
