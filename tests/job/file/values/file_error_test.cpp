/*
 * Checks how a job load error is worded and how a JSON parse failure turns into one. The sentence
 * cases build each error by hand and compare the whole text, so a change of one character in the
 * wording shows up here. The conversion cases start from a hand-made base::JsonError and compare
 * the resulting JobLoadError as a value. No JSON is parsed in either group.
 */
#include "job/file/values/file_error.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plyfold::job {
namespace {

using E = JobLoadError;

TEST(FileError, Sentences) {
  const std::pair<JobLoadError, std::string_view> cases[] = {
      {{E::Damaged{12}}, "The file is damaged near line 12."},
      {{E::Damaged{1234567}}, "The file is damaged near line 1234567."},
      {{E::NewerFormat{7}},
       "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it."},
      {{E::NewerFormat{4294967295u}},
       "This job was saved by a newer Plyfold Pro (format 4294967295). Update Plyfold Pro to open "
       "it."},
      {{E::Unknown{"drawn[0].colour"}},
       "This job has something Plyfold Pro doesn't know: drawn[0].colour. Nothing was changed."},
      {{E::WrittenTwice{"notes", 7}},
       "This job has notes written twice (line 7). Nothing was changed."},
      {{E::Unreadable{"", "it isn't a set of named fields"}},
       "It isn't a Plyfold Pro job: it isn't a set of named fields."},
      {{E::Unreadable{"format", "it should be a whole number from 1, not 0"}},
       "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be a whole "
       "number from 1, not 0."},
  };
  for (const auto& [error, want] : cases) EXPECT_EQ(load_error_text(error), want);
}

// A full stop that the detail or the path already carries ends the sentence; adding another would
// print two in a row.
TEST(FileError, DetailWithItsOwnFullStopGetsNoSecond) {
  const std::string spot = "Can't read \"x\" as a spot. Write it as a drawn corner is: 3'4, -12'0.";
  EXPECT_EQ(load_error_text({E::Unreadable{"drawn[0].corners[1]", spot}}),
            "It isn't a Plyfold Pro job, or part of it doesn't read: drawn[0].corners[1], " + spot);
  EXPECT_EQ(load_error_text({E::Unreadable{"", spot}}), "It isn't a Plyfold Pro job: " + spot);
  // Here the stop is the last character of the path, and the closing sentence follows it after one
  // space.
  EXPECT_EQ(load_error_text({E::Unknown{"drawn[0].doors[0]."}}),
            "This job has something Plyfold Pro doesn't know: drawn[0].doors[0]. Nothing was "
            "changed.");
}

TEST(FileError, NewerFormatText) {
  EXPECT_EQ(
      newer_format_text(12),
      "This job was saved by a newer Plyfold Pro (format 12). Update Plyfold Pro to open it.");
  // The sentence can be had from the bare number or through the error, and both ways must give the
  // same text.
  EXPECT_EQ(newer_format_text(12), load_error_text({E::NewerFormat{12}}));
}

// The JsonError fields are the message, line, column, repeated-key flag and key. The conversion
// keeps the line and drops the column.
TEST(FileError, FromJsonFailure) {
  base::JsonError twice{"written twice: notes", 7, 3, true, "notes"};
  EXPECT_EQ(load_error_from_json(twice), (JobLoadError{E::WrittenTwice{"notes", 7}}));

  // A place left on the message is not part of the key.
  base::JsonError placed{"written twice: a b at line 4 column 9", 4, 9, true, "a b"};
  EXPECT_EQ(load_error_from_json(placed), (JobLoadError{E::WrittenTwice{"a b", 4}}));

  // Only the repeated-key test makes WrittenTwice, whatever the words.
  base::JsonError grammar{"written twice: x", 5, 1, false, ""};
  EXPECT_EQ(load_error_from_json(grammar), (JobLoadError{E::Damaged{5}}));

  base::JsonError eof{"EOF while parsing a value", 1, 0, false, ""};
  // The parser's words are dropped as well: running out of text and a grammar error both become
  // Damaged with a line.
  EXPECT_EQ(load_error_from_json(eof), (JobLoadError{E::Damaged{1}}));
}

}  // namespace
}  // namespace plyfold::job
