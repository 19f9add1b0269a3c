// The job's notes as the notes field shows and stores them: the printable
// lines, the typed text split into lines, and the typing notes kept in
// front when typed notes are stored.
#include "report/note_lines.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::report {
namespace {

using Lines = std::vector<std::string>;

TEST(NoteLines, TypedTextGivesItsNonBlankLinesTrimmed) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"\n \n\t\n", {}},
      {"Gate code 4411", {"Gate code 4411"}},
      {"  Dog in yard \r\n\r\n Gate code 4411\r\n", {"Dog in yard", "Gate code 4411"}},
      {"a\n\nb\u00a0\n\u3000c", {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(typed_note_lines(c.text), c.lines) << c.text;
}

TEST(NoteLines, TypingNotesStayInFrontOfTheTypedLines) {
  const std::string typing = "see UNKNOWN in the sheet";
  const std::optional<Lines> notes = Lines{"A", typing, "B"};
  EXPECT_EQ(printable_note_lines(notes), (Lines{"A", "B"}));
  EXPECT_EQ(notes_after_typing(notes, "A\nB\nC"), (Lines{typing, "A", "B", "C"}));
  EXPECT_EQ(notes_after_typing(notes, " \n"), (Lines{typing}));
  EXPECT_EQ(notes_after_typing(std::nullopt, "x\r\n"), (Lines{"x"}));
  EXPECT_EQ(printable_note_lines(std::optional<Lines>{}), Lines{});
}

}  // namespace
}  // namespace plyfold::report
