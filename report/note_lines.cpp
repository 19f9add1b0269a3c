#include "report/note_lines.hpp"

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

}  // namespace plyfold::report
