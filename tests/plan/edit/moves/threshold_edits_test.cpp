/*
 * Checks the edits that write notes on a door: the threshold fields of an exterior door, and the
 * heights, which a door without a threshold can have too. A door reference picks the door either
 * from a drawn room's own list or from a measured room's openings, and the same calls serve both.
 * An edit answers true when the job changed, false when the value was already stored, and a
 * refusal code otherwise. A change becomes one labelled undo step, so the tests read the answer,
 * the stored record and the history together.
 */
#include "plan/edit/moves/threshold_edits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/checks/lookup.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;

// Den (D1) with one drawn door on its first wall; the front room (LS1)
// keeps the sheet's door. Each door is exterior when asked.
job::Job job_with_doors(bool exterior, std::optional<job::DoorKind> kind = std::nullopt) {
  // The same kind and the same empty threshold go on both doors, so a test can run one list of
  // edits on either and expect equal results.
  job::Job job = editor_fixtures::open_job();
  job::DrawnDoor door;
  door.wall = 0;
  door.from_corner = "2'0";
  door.width = "3'0";
  door.kind = kind;
  if (exterior) door.exterior = job::Threshold{};
  (*job.drawn)[0].doors = std::vector<job::DrawnDoor>{door};
  job::Opening& opening = (*job.sections[0].rooms[0].openings)[0];
  opening.kind = kind;
  if (exterior) opening.exterior = job::Threshold{};
  return job;
}

// The first true or false after the numbers is the drawn flag. It decides which of the two lists
// the edit looks in, so it must agree with the kind of room named.
const walls::DoorReference den_door{"D1", 0, 0, true, false};
const walls::DoorReference living_door{"LS1", 0, 0, false, false};

// Both readers go straight through the optionals, so they need a job built by job_with_doors. They
// return a reference into editor.job, so tests call them again after an edit.
const job::DrawnDoor& den_record(const PlanEditor& editor) {
  return (*editor.job.drawn)[0].doors->front();
}
const job::Opening& living_record(const PlanEditor& editor) {
  return (*editor.job.sections[0].rooms[0].openings)[0];
}

TEST(ThresholdEdits, EachFieldOnADrawnAndAMeasuredDoor) {
  for (const walls::DoorReference& pick : {den_door, living_door}) {
    PlanEditor editor = editor_fixtures::open_editor(job_with_doors(true));
    const JobState before = job_state_of(editor.job);
    // Opening the editor may already have counted changes, so the test adds to this number and
    // does not assume zero.
    const std::uint64_t count = editor.change_count;
    const std::string label = "threshold on " + room_name_for_id(editor, pick.room);
    EXPECT_EQ(set_threshold_leads_to(editor, pick, "  Deck "), true);
    EXPECT_EQ(set_threshold_sill_words(editor, pick, "oak"), true);
    EXPECT_EQ(set_threshold_rise(editor, pick, units::TypedThickness{"1/2", 12700}), true);
    // Clearing a field that holds nothing answers false and adds no step, which is why five calls
    // give four steps.
    EXPECT_EQ(set_threshold_door_bottom(editor, pick, std::nullopt), false) << "already unset";
    // Empty text is a value of its own here and differs from an unset field, so it counts as a
    // change and is stored as it is.
    EXPECT_EQ(set_threshold_transition(editor, pick, ""), true);
    EXPECT_EQ(after_of(editor), (After{4, label, 0, count + 4})) << pick.room;
    const job::Threshold& t =
        pick.drawn ? *den_record(editor).exterior : *living_record(editor).exterior;
    EXPECT_EQ(t.leads_to, "  Deck ") << "stored as received";
    EXPECT_EQ(t.sill, job::Sill::other("oak"));
    EXPECT_EQ(t.rise, (units::TypedThickness{"1/2", 12700}));
    EXPECT_EQ(t.transition, "");
    // The fifth change replaces the sill words with a listed kind. Undoing everything afterwards
    // therefore leaves five steps to redo, not four.
    EXPECT_EQ(set_threshold_sill(editor, pick, job::Sill::of(job::SillKind::metal)), true);
    while (!editor.undo_steps.empty()) undo_edit(editor);
    EXPECT_EQ(job_state_of(editor.job), before);
    EXPECT_EQ(editor.redo_steps.size(), 5u);
  }
}

TEST(ThresholdEdits, AKindWrittenDoorTakesItsShortFormAsAStep) {
  PlanEditor editor = editor_fixtures::open_editor(job_with_doors(true, job::DoorKind::door));
  // The threshold is empty, so clearing this field alone would change nothing. The answer is true
  // because the written kind is removed, and that step still carries the threshold label.
  EXPECT_EQ(set_threshold_leads_to(editor, den_door, std::nullopt), true);
  EXPECT_FALSE(den_record(editor).kind.has_value());
  EXPECT_EQ(editor.undo_steps.back().label, "threshold on Den");
}

// Kept as the door panel expects it: the value is dropped, the kind is
// still put in its short form (one step), and the answer is refusal 1.
TEST(ThresholdEdits, ADoorWithoutAThresholdStillShortensItsKindThenRefuses) {
  PlanEditor editor = editor_fixtures::open_editor(job_with_doors(false, job::DoorKind::door));
  EXPECT_EQ(set_threshold_leads_to(editor, den_door, "Deck"),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_FALSE(den_record(editor).exterior.has_value());
  EXPECT_FALSE(den_record(editor).kind.has_value());
  ASSERT_EQ(editor.undo_steps.size(), 1u);
  // The kind is already gone, so this call refuses without a step. A caller can't take the refusal
  // to mean that the job is unchanged, since the first call gave the same answer and did record
  // one.
  EXPECT_EQ(set_threshold_leads_to(editor, den_door, "Deck"),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(editor.undo_steps.size(), 1u) << "nothing left to shorten";
}

TEST(ThresholdEdits, LockedMissingAndPastTheEndAreRefused) {
  PlanEditor editor = editor_fixtures::open_editor(job_with_doors(true));
  const JobState before = job_state_of(editor.job);
  // Den has one door, so index 1 is just past the end. The other two references fail on an index
  // far past the openings and on a room the job does not have.
  walls::DoorReference past = den_door;
  past.door = 1;
  walls::DoorReference past_opening = living_door;
  past_opening.door = 9;
  walls::DoorReference missing = den_door;
  missing.room = "D9";
  EXPECT_EQ(set_threshold_leads_to(editor, past, "x"), std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(edit_door_change(editor, past_opening, Molding{"oak"}),
            std::unexpected(RefusalCode::nothing_to_do));
  EXPECT_EQ(edit_door_change(editor, missing, Molding{"oak"}),
            std::unexpected(RefusalCode::nothing_to_do));
  // The locks go straight into the job and not through an edit, so they leave no undo step, and
  // the same two doors that take edits elsewhere are now refused.
  editor.job.locked = std::vector<std::string>{"D1", "LS1"};
  EXPECT_EQ(edit_door_change(editor, den_door, Molding{"oak"}),
            std::unexpected(RefusalCode::locked));
  EXPECT_EQ(edit_door_change(editor, living_door, Molding{"oak"}),
            std::unexpected(RefusalCode::locked));
  // Put in by hand, the locks are taken out by hand too, so that the job can be compared with its
  // state from before.
  editor.job.locked.reset();
  EXPECT_EQ(job_state_of(editor.job), before);
  EXPECT_TRUE(editor.undo_steps.empty());
}

TEST(ThresholdEdits, AnUnreadableDrawnCornerIsRefused) {
  job::Job job = job_with_doors(true);
  // The editor opens while the corner can still be read, and the text is spoiled afterwards. The
  // plan is therefore sound, and the refusal comes from reading the job's own corners.
  PlanEditor editor = editor_fixtures::open_editor(job);
  (*editor.job.drawn)[0].corners[1].x = "not a length";
  EXPECT_EQ(edit_door_change(editor, den_door, Molding{"oak"}),
            std::unexpected(RefusalCode::nothing_to_do));
}

TEST(HeightsChange, PartsSidesAndTidying) {
  std::optional<job::Heights> heights;
  // The first part written creates the heights, and the parts nobody set stay absent. The number
  // goes with the typed text: 3/4 of 25400 is 19050, as 1/2 of it is 12700.
  apply_heights_change(ThereNowThickness{units::TypedThickness{"3/4", 19050}}, heights);
  ASSERT_TRUE(heights);
  EXPECT_FALSE(heights->other_side.has_value());
  ASSERT_TRUE(heights->there_now);
  EXPECT_EQ(heights->there_now->thickness, (units::TypedThickness{"3/4", 19050}));
  EXPECT_FALSE(heights->there_now->words.has_value());

  std::optional<job::Heights> molding_only;
  // Heights text loses its outer spaces before it is stored, unlike the threshold's leads-to text,
  // which keeps them.
  apply_heights_change(Molding{" quarter round "}, molding_only);
  ASSERT_TRUE(molding_only);
  EXPECT_EQ(molding_only->molding, "quarter round");
  // Blank text trims to nothing and so clears the molding. With no other part left, the whole
  // record goes, so absent is the one way to say a door has no heights.
  apply_heights_change(Molding{"   "}, molding_only);
  EXPECT_FALSE(molding_only.has_value()) << "clearing the only part leaves no heights";
}

TEST(HeightsChange, OneStepAndNothingForWhatIsStored) {
  PlanEditor editor = editor_fixtures::open_editor(job_with_doors(false));
  // This door has no threshold, and the heights edit needs none, where a threshold field would be
  // refused.
  EXPECT_EQ(edit_door_change(editor, living_door, OtherSideWords{"tile"}), true);
  EXPECT_EQ(editor.undo_steps.back().label, "heights on " + room_name_for_id(editor, "LS1"));
  const After after = after_of(editor);
  // Trimming comes before the comparison, so this text equals the stored one and neither the
  // history nor the change count moves.
  EXPECT_EQ(edit_door_change(editor, living_door, OtherSideWords{"  tile "}), false);
  EXPECT_EQ(after_of(editor), after);
  ASSERT_TRUE(living_record(editor).heights);
  EXPECT_EQ(living_record(editor).heights->other_side->words, "tile");
}

TEST(HeightsChange, ADrawnRoomWhoseDoorOverhangsStillTakesItsNotes) {
  job::Job job = job_with_doors(true);
  (*job.drawn)[0].doors->front().from_corner = "11'0";  // 3'0 wide on a 12'0 wall
  PlanEditor editor = editor_fixtures::open_editor(std::move(job));
  // The door runs from 11'0 to 14'0, 2'0 past the end of the wall. Notes do not move the door, so
  // its fit is not a reason to refuse them.
  EXPECT_EQ(edit_door_change(editor, den_door, Molding{"oak"}), true);
  EXPECT_EQ(set_threshold_leads_to(editor, den_door, "Deck"), true);
}

TEST(HeightsChange, ThePendingLabelWinsAndAGoneRoomIsNamedByItsId) {
  PlanEditor editor = editor_fixtures::open_editor(job_with_doors(true));
  // A label already waiting takes the place of the edit's own, "heights on Den". The edit leaves
  // it waiting, because whoever set it has to clear it.
  editor.pending_label = "door notes";
  EXPECT_EQ(edit_door_change(editor, den_door, Molding{"oak"}), true);
  EXPECT_EQ(editor.undo_steps.back().label, "door notes");
  EXPECT_EQ(editor.pending_label, "door notes");
  EXPECT_EQ(room_name_for_id(editor, "GONE"), "GONE");
}

}  // namespace
}  // namespace plyfold::plan::edit
