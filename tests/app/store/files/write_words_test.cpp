/*
 * Fixes the exact words shown when a write, an autosave or a read fails. An outcome is a step with
 * a reason or detail, and it gives two texts: what happened, and a hint on what to do. For most
 * steps the reason alone picks the words, but keeping the spare and a changed file have wordings
 * of their own. save_problem_text then builds the autosave messages around the same words.
 */
#include "app/store/files/write_words.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plyfold::app::store {
namespace {

using S = WriteStep;
using R = WriteReason;

struct ReasonRow {
  R reason;
  std::string_view words;
  std::string_view hint;
};
// The views point at string literals, which live as long as the program. NoWriteAccess and
// NoOpenAccess differ in words but share one hint, so a hint doesn't identify its reason.
const ReasonRow reason_rows[] = {
    {R::DiskFull, "the disk is full", "Make room on the disk, then try again."},
    {R::InUse, "another program has the file open",
     "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again."},
    {R::ReadOnly, "the file is marked read-only",
     "Make the file writable in its permissions, then try again."},
    {R::NoWriteAccess, "the computer doesn't allow writing in that folder",
     "Check you can change files in that folder, then try again."},
    {R::NoFolder, "the folder isn't there",
     "Check the folder or the network drive is there, then try again."},
    {R::NoOpenAccess, "this computer isn't allowed to open the file",
     "Check you can change files in that folder, then try again."},
    {R::NotWritten, "the file couldn't be written", "Check the disk, then try again."},
};

TEST(WriteWords, EveryStepAndReason) {
  for (const ReasonRow& row : reason_rows) {
    SCOPED_TRACE(row.words);
    EXPECT_EQ(write_reason_words(row.reason), row.words);
    // The step must make no difference here: DiskFull reads the same whether creating, writing,
    // flushing or renaming failed.
    for (const S step : {S::Create, S::Write, S::Flush, S::Rename}) {
      const WriteOutcome outcome = WriteOutcome::failed(step, row.reason);
      EXPECT_EQ(write_outcome_text(outcome), row.words);
      EXPECT_EQ(write_outcome_hint(outcome), row.hint);
    }
    // Keeping the spare has one wording whatever the class.
    const WriteOutcome spare = WriteOutcome::failed(S::KeepSpare, row.reason);
    EXPECT_EQ(write_outcome_text(spare), "the file that's there now couldn't be kept as a spare");
    EXPECT_EQ(write_outcome_hint(spare), "Try again, or save yours under another name.");
  }
}

TEST(WriteWords, ChangedIsUnreadableOnlyWithDetailOne) {
  for (std::uint8_t detail = 0; detail < 7; ++detail) {
    // Without the cast the one-byte number would be printed as a character, and a control
    // character at that.
    SCOPED_TRACE(static_cast<int>(detail));
    // Built from the raw detail, because for this step the number isn't looked up as a write
    // reason: detail 1 gives the words for a file in use, and the other values tried all give the
    // single "saved somewhere else" text.
    const WriteOutcome outcome{S::Changed, detail};
    if (detail == 1) {
      EXPECT_EQ(write_outcome_text(outcome), "another program has the file open");
      EXPECT_EQ(write_outcome_hint(outcome),
                "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try "
                "again.");
    } else {
      EXPECT_EQ(write_outcome_text(outcome),
                "the file was saved somewhere else at the same moment");
      EXPECT_EQ(write_outcome_hint(outcome), "Open it again, or save yours under another name.");
    }
  }
}

// Success gives empty text whichever flag done carries, so callers can ask for words without
// checking the outcome first.
TEST(WriteWords, DoneHasNoWords) {
  EXPECT_EQ(write_outcome_text(WriteOutcome::done(true)), "");
  EXPECT_EQ(write_outcome_hint(WriteOutcome::done(false)), "");
}

TEST(WriteWords, SaveProblemTexts) {
  // The three texts get shorter: the full line starts with "Unsaved changes.", the sentence drops
  // that, and the last drops the reason too. The outcome words have no full stop of their own; it
  // is added here.
  EXPECT_EQ(
      save_problem_text(S::Write, static_cast<std::uint8_t>(R::DiskFull)),
      (SaveProblemText{"Unsaved changes. Autosave isn't working: the disk is full.",
                       "Autosave isn't working: the disk is full.", "Autosave isn't working"}));
  EXPECT_EQ(save_problem_text(S::Changed, 6).line,
            "Unsaved changes. Autosave isn't working: the file was saved somewhere else at the "
            "same moment.");
  EXPECT_EQ(save_problem_text(S::KeepSpare, 0).sentence,
            "Autosave isn't working: the file that's there now couldn't be kept as a spare.");
}

TEST(WriteWords, ReadFailures) {
  EXPECT_EQ(read_failure_reason_text(SharedReadFailure::unreadable),
            "another program has the file open");
  EXPECT_EQ(read_failure_hint(SharedReadFailure::unreadable),
            "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try "
            "again.");
  EXPECT_EQ(read_failure_reason_text(SharedReadFailure::not_allowed),
            "this computer isn't allowed to open the file");
  EXPECT_EQ(read_failure_hint(SharedReadFailure::not_allowed),
            "Check you can change files in that folder, then try again.");
  // An unreachable file has no reason words, so a caller that joins the reason to a sentence has
  // to allow for an empty one.
  EXPECT_EQ(read_failure_reason_text(SharedReadFailure::unreachable), "");
}

}  // namespace
}  // namespace plyfold::app::store
