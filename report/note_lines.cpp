/*
 * Turns notes into plain lines in their given order, and turns typed text back into stored notes.
 * note_is_printable divides the job's notes both ways: what printing keeps, notes_after_typing
 * replaces with the typed lines.
 */
#include "report/note_lines.hpp"

#include <utility>

#include "base/text.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report {

std::vector<std::string> labelled_lines(const layout::CarpetLayout& layout) {
  std::vector<std::string> lines;
  for (const layout::LaidRoom& room : layout.rooms) {
    for (const layout::RoomNote& note : room.notes) lines.push_back(room.name + ": " + note.text);
  }
  return lines;
}

std::vector<std::string> printable_note_lines(const std::vector<std::string>& notes) {
  std::vector<std::string> kept;
  for (const std::string& note : notes) {
    if (note_is_printable(note)) kept.push_back(note);
  }
  return kept;
}

std::vector<std::string> printable_note_lines(
    const std::optional<std::vector<std::string>>& notes) {
  if (!notes) return {};
  return printable_note_lines(*notes);
}

std::vector<std::string> typed_note_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    // On the last piece `end` is npos, and substr then takes all that is left. "a\r\n\n b" gives
    // "a" and "b".
    const std::string_view line = base::trim(text.substr(0, end));
    if (!line.empty()) lines.emplace_back(line);
    // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be removed and
    // the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> notes_after_typing(const std::optional<std::vector<std::string>>& notes,
                                            std::string_view text) {
  std::vector<std::string> stored;
  if (notes) {
    for (const std::string& note : *notes) {
      if (!note_is_printable(note)) stored.push_back(note);
    }
  }
  // The typed lines are not tested for being printable; they are stored as typed.
  for (std::string& line : typed_note_lines(text)) stored.push_back(std::move(line));
  return stored;
}

}  // namespace plyfold::report
