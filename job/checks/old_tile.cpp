/*
 * Looks for 9x9 in the floor notes of a room. The id is tried against the merges first, whose
 * parts are then looked up as measured rooms, and against the measured rooms themselves otherwise.
 */
#include "job/checks/old_tile.hpp"

#include <string>
#include <vector>

#include "job/checks/lookup.hpp"

namespace plyfold::job {
inline namespace checks {
namespace {

// Letters beyond ASCII are left as they are.
std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool floor_says_9x9(const Job& job, std::string_view id) {
  const auto at = find_measured_room(job, id);
  if (!at) return false;
  const Room& room = job.sections[at->section].rooms[at->room];
  if (!room.floor) return false;
  for (const std::string& text : *room.floor)
    if (mentions_nine_by_nine(text)) return true;
  return false;
}

}  // namespace

bool mentions_nine_by_nine(std::string_view text) {
  // The length test spares short texts a lowered copy; "9X9" is found because X becomes x.
  return text.size() >= 3 && ascii_lower(text).find("9x9") != std::string::npos;
}

bool room_has_9x9_floor(const Job& job, std::string_view room_id) {
  if (job.merges) {
    for (const Merge& merge : *job.merges) {
      if (merge.id != room_id) continue;
      for (const std::string& part : merge.parts)
        if (floor_says_9x9(job, part)) return true;
      // A merge's answer is final: the id isn't tried as a measured room afterwards.
      return false;
    }
  }
  return floor_says_9x9(job, room_id);
}

}  // namespace checks
}  // namespace plyfold::job
