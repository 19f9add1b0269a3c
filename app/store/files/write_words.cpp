/*
 * Maps the outcome of a write, or the failure of a read, to fixed phrases. The step is looked at
 * first; steps without words of their own fall back on the outcome's reason, which has one table
 * for the cause and one for the advice. Read failures borrow the entries of the matching write
 * reasons, so both kinds of failure read alike. Text and hint come from separate functions that
 * branch in the same way, and a change to one usually needs its partner changed too.
 */
#include "app/store/files/write_words.hpp"

#include "app/os/platform_words.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

// Shared by the in-use reason and by a changed file that couldn't be read, so that both give the
// same advice.
constexpr std::string_view wait_hint =
    "It may be a virus scanner, a sync tool or another desk. Wait a moment, then try again.";
constexpr std::string_view change_files_hint =
    "Check you can change files in that folder, then try again.";

std::string_view reason_hint(WriteReason reason) {
  // There is no default case, so a compiler can warn when a new reason has no entry. NotWritten
  // leaves the switch for the general advice at the end.
  switch (reason) {
    case WriteReason::DiskFull:
      return "Make room on the disk, then try again.";
    case WriteReason::InUse:
      return wait_hint;
    case WriteReason::ReadOnly:
      return os::platform_words.read_only_hint;
    case WriteReason::NoWriteAccess:
    // Both access reasons get the same advice, though write_reason_words tells them apart.
    case WriteReason::NoOpenAccess:
      return change_files_hint;
    case WriteReason::NoFolder:
      return "Check the folder or the network drive is there, then try again.";
    case WriteReason::NotWritten:
      break;
  }
  return "Check the disk, then try again.";
}

}  // namespace

std::string_view write_reason_words(WriteReason reason) {
  // Built like reason_hint: a new reason needs an entry in both, or it ends at the general words.
  switch (reason) {
    case WriteReason::DiskFull:
      return "the disk is full";
    case WriteReason::InUse:
      return "another program has the file open";
    case WriteReason::ReadOnly:
      return "the file is marked read-only";
    case WriteReason::NoWriteAccess:
      return "the computer doesn't allow writing in that folder";
    case WriteReason::NoFolder:
      return "the folder isn't there";
    case WriteReason::NoOpenAccess:
      return "this computer isn't allowed to open the file";
    case WriteReason::NotWritten:
      break;
  }
  return "the file couldn't be written";
}

std::string_view write_outcome_text(WriteOutcome outcome) {
  switch (outcome.step) {
    case WriteStep::Done:
      return "";
    case WriteStep::KeepSpare:
      return "the file that's there now couldn't be kept as a spare";
    case WriteStep::Changed:
      // This step covers two cases that only the detail separates: a file that couldn't be read is
      // worded as in use, any other detail as a save made elsewhere.
      return outcome.detail == changed_unreadable
                 ? write_reason_words(WriteReason::InUse)
                 : "the file was saved somewhere else at the same moment";
    default:
      return write_reason_words(outcome.reason());
  }
}

std::string_view write_outcome_hint(WriteOutcome outcome) {
  switch (outcome.step) {
    case WriteStep::Done:
      return "";
    case WriteStep::KeepSpare:
      return "Try again, or save yours under another name.";
    case WriteStep::Changed:
      // Follows the same split as the text: waiting helps when the file couldn't be read, while a
      // file saved elsewhere has to be opened again or left alone.
      return outcome.detail == changed_unreadable
                 ? wait_hint
                 : "Open it again, or save yours under another name.";
    default:
      return reason_hint(outcome.reason());
  }
}

SaveProblemText save_problem_text(WriteStep step, std::uint8_t detail) {
  // Expects a failed step. Done has empty words, which would leave nothing between the colon and
  // the full stop. With a full disk as the reason, the sentence becomes "Autosave isn't working:
  // the disk is full."
  const std::string words(write_outcome_text(WriteOutcome{step, detail}));
  return {
      .line = "Unsaved changes. Autosave isn't working: " + words + ".",
      .sentence = "Autosave isn't working: " + words + ".",
      .label = "Autosave isn't working",
  };
}

std::string_view read_failure_reason_text(SharedReadFailure failure) {
  switch (failure) {
    case SharedReadFailure::unreadable:
      return write_reason_words(WriteReason::InUse);
    case SharedReadFailure::not_allowed:
      return write_reason_words(WriteReason::NoOpenAccess);
    // Named as a case of its own so that the empty text is a deliberate answer; a caller has to
    // deal with this failure before building a sentence.
    case SharedReadFailure::unreachable:
      break;
  }
  return "";
}

std::string_view read_failure_hint(SharedReadFailure failure) {
  switch (failure) {
    case SharedReadFailure::unreadable:
      return reason_hint(WriteReason::InUse);
    case SharedReadFailure::not_allowed:
      return reason_hint(WriteReason::NoOpenAccess);
    case SharedReadFailure::unreachable:
      break;
  }
  return "";
}

}  // namespace files
}  // namespace plyfold::app::store
