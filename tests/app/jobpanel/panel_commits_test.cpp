// The job panel's commits without drawing: the customer form's typing and
// the notes field's, each one undo step with its message, or nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/jobpanel/customer_section.hpp"
#include "app/jobpanel/notes_commit.hpp"
#include "app/ui/fields/customer_form.hpp"
#include "panel_fixtures.hpp"
#include "plan/edit/facts/job_marks.hpp"

namespace plyfold::app::jobpanel {
namespace {

using test::baker_screen;
using Lines = std::vector<std::string>;

// The form filled from the job and typed into, as the fields leave it.
void typed(screen::JobScreen& js, std::string last, std::string first = "") {
  // Filling sets every field from the job's customer first and clears `edited`, so the typed names
  // and both flags have to come after it. The first name is overwritten too: without an argument
  // it becomes blank.
  ui::fill_customer_form(js.customer_form, js.editor->job.customer);
  js.customer_form.last_name = std::move(last);
  js.customer_form.first_name = std::move(first);
  js.customer_form.touched = true;
  js.customer_form.edited = true;
}

TEST(CustomerCommit, ATypedNameIsOneStepWithItsMessage) {
  screen::JobScreen js = baker_screen();
  // Steps are counted from here, so the test doesn't depend on how much history the fixture's
  // editor opens with.
  const std::size_t steps = js.editor->undo_steps.size();
  typed(js, "Baker", " Ada ");
  commit_customer_edit(js);
  ASSERT_TRUE(js.editor->job.customer);
  EXPECT_EQ(js.editor->job.customer->first_name, "Ada");
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(js.message_text, "Customer changed.");
  EXPECT_FALSE(js.customer_form.touched);
  EXPECT_FALSE(js.customer_form.edited);
  EXPECT_FALSE(js.customer_form.filled_from) << "filled again from the job next frame";

  // The message is emptied so that one left by the second commit would show. The first commit took
  // both flags down, and that is what keeps the same typing from being recorded again.
  js.message_text.reset();
  commit_customer_edit(js);
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1) << "typing is taken once";
  EXPECT_FALSE(js.message_text);
}

TEST(CustomerCommit, SpacesOnlyRecordNothingAndClearingMakesNoCustomer) {
  screen::JobScreen js = baker_screen();
  const std::size_t steps = js.editor->undo_steps.size();
  // Trimmed, this is the "Baker" the job already has, so the commit finds no difference and adds
  // no step.
  typed(js, "  Baker \t");
  commit_customer_edit(js);
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  EXPECT_FALSE(js.message_text);

  // The fixture's customer has a last name and nothing else. With that blanked too, the job loses
  // its customer altogether instead of keeping an empty one.
  typed(js, "");
  commit_customer_edit(js);
  EXPECT_FALSE(js.editor->job.customer) << "every field blank";
  EXPECT_EQ(js.message_text, "Customer changed.");
}

TEST(CustomerCommit, ACustomerChangedUnderTheFormDropsTheTyping) {
  screen::JobScreen js = baker_screen();
  // The form is filled while the job still says Baker, and the job turns to Dunn afterwards. In
  // the other order the form would start from Dunn, and Carter would count as an ordinary edit.
  typed(js, "Carter");
  job::Customer other;
  other.last_name = "Dunn";
  plan::edit::set_customer(*js.editor, other);
  // Taken after `set_customer`, so whatever that call records isn't counted against the commit.
  const std::size_t steps = js.editor->undo_steps.size();
  commit_customer_edit(js);
  EXPECT_EQ(js.editor->job.customer->last_name, "Dunn");
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  EXPECT_FALSE(js.message_text);
  EXPECT_FALSE(js.customer_form.filled_from);
}

TEST(CustomerCommit, ALastNameThatClashesThatDayTakesTheNextDayNumber) {
  screen::JobScreen js = baker_screen();
  // The job itself is dated 2026-10-02, where Carter already has numbers 1 and 2, so the next is
  // 3. The Dunn entry is a day later and must not count.
  js.customer_folder_jobs = std::vector<store::FolderJob>{
      {"2026-10-02", store::name_key("Carter"), "Carter", 1},
      {"2026-10-02", store::name_key("Carter"), "Carter", 2},
      {"2026-10-03", store::name_key("Dunn"), "Dunn", 1},
  };
  const std::size_t steps = js.editor->undo_steps.size();
  typed(js, "Carter");
  commit_customer_edit(js);
  EXPECT_EQ(js.editor->job.customer->last_name, "Carter");
  EXPECT_EQ(js.editor->job.day_number, 3u);
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1) << "name and number in one step";
  EXPECT_EQ(js.message_text, "Renamed to Carter (3): there's already a Carter that day.");

  typed(js, "Dunn");  // another day's job: no clash
  commit_customer_edit(js);
  EXPECT_EQ(js.editor->job.customer->last_name, "Dunn");
  // With no clash the number is left alone: it stays 3 from the rename before and doesn't go back.
  EXPECT_EQ(js.editor->job.day_number, 3u);
  EXPECT_EQ(js.message_text, "Customer changed.");
}

TEST(NotesCommit, TypedNotesAreStoredOnceBehindTheTypingNotes) {
  screen::JobScreen js = baker_screen();
  const std::string typing = "UNKNOWN: ask the installer";
  plan::edit::set_job_notes(*js.editor, {"A", typing, "B"});
  // The field was filled without the UNKNOWN note, so the commit must compare the job's notes with
  // that one set aside, then store it ahead of the typed lines.
  js.notes_snapshot = {"A", "B"};
  // Both line endings split, the empty line is dropped and "  C  " is trimmed, which leaves A, B
  // and C.
  js.notes_text = "A\r\nB\n\n  C  ";
  js.notes_typing = true;
  const std::size_t steps = js.editor->undo_steps.size();
  commit_typed_notes(js);
  EXPECT_EQ(js.editor->job.notes, (Lines{typing, "A", "B", "C"}));
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  EXPECT_EQ(js.message_text, "Notes changed.");
  EXPECT_EQ(js.notes_snapshot, (Lines{"A", "B", "C"}));
  EXPECT_EQ(js.notes_text, "A\r\nB\n\n  C  ") << "the field keeps what was typed";
  EXPECT_FALSE(js.notes_typing);

  js.message_text.reset();
  commit_typed_notes(js);  // a second commit in the same frame
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  EXPECT_FALSE(js.message_text);
}

TEST(NotesCommit, NothingIsStoredForTheSameLinesOrNotesChangedUnderneath) {
  screen::JobScreen js = baker_screen();
  plan::edit::set_job_notes(*js.editor, {});
  js.notes_snapshot = {};
  // Nothing but blanks gives no lines at all, the same as the empty snapshot, so there is no
  // change to store.
  js.notes_text = "\n   \n";
  js.notes_typing = true;
  const std::size_t steps = js.editor->undo_steps.size();
  commit_typed_notes(js);
  EXPECT_FALSE(js.editor->job.notes) << "blank lines into empty notes";
  EXPECT_FALSE(js.message_text);

  // The job's notes are empty by now, so this snapshot no longer matches them and the typed text
  // is dropped instead of overwriting the job.
  js.notes_snapshot = {"Gate code 4411"};  // what the field was filled from
  js.notes_text = "Gate code 4411\nDog in yard";
  js.notes_typing = true;
  commit_typed_notes(js);  // the job's notes are no longer those
  EXPECT_FALSE(js.editor->job.notes);
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  EXPECT_FALSE(js.message_text);

  // Without an editor there is no job to write to, yet the typing flag must still come down.
  js.editor.reset();
  js.notes_typing = true;
  commit_typed_notes(js);
  EXPECT_FALSE(js.notes_typing) << "no plan: nothing, the flag taken";
}

}  // namespace
}  // namespace plyfold::app::jobpanel
