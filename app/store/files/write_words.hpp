#pragma once
// The words for a failed save: why (a fragment without a capital or a full
// stop, to be put inside the caller's sentence) and what to do next (a whole
// sentence), for every outcome of the safe writer and for the two ways a
// read of a shared file before a save fails. The sentence around them is the
// caller's. Plain functions without state: safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/store/files/safe_write.hpp"

namespace plyfold::app::store {
inline namespace files {

// "the disk is full", "another program has the file open", ...
std::string_view write_reason_words(WriteReason reason);

// The words of a failed outcome; empty for Done.
std::string_view write_outcome_text(WriteOutcome outcome);
// The next step after a failed outcome; empty for Done.
std::string_view write_outcome_hint(WriteOutcome outcome);

// The three forms of a failed save or autosave.
struct SaveProblemText {
  std::string line;      // "Unsaved changes. Autosave isn't working: <words>."
  std::string sentence;  // "Autosave isn't working: <words>."
  std::string label;     // "Autosave isn't working"
  friend bool operator==(const SaveProblemText&, const SaveProblemText&) = default;
};
SaveProblemText save_problem_text(WriteStep step, std::uint8_t detail);

// Why a file of the shared folder couldn't be read.
enum class SharedReadFailure : std::uint8_t { unreachable = 0, unreadable = 1, not_allowed = 2 };

// The reason and hint of a failed read before a save: unreadable and
// not_allowed word as the matching write reasons do. An unreachable folder
// has a refusal of its own; it gives empty texts here.
std::string_view read_failure_reason_text(SharedReadFailure failure);
std::string_view read_failure_hint(SharedReadFailure failure);

}  // namespace files
}  // namespace plyfold::app::store
