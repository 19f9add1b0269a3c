/*
 * Finds the number for a new drawn room by trying 1, 2, 3 and so on until both the id and the name
 * made from it are free, since a clash in either rules the number out.
 */
#include "plan/edit/facts/room_numbers.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "job/checks/lookup.hpp"
#include "plan/model/job_words.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

bool id_taken(const job::Job& job, std::string_view id) {
  if (job::find_measured_room(job, id) || job::find_drawn_room(job, id) || job::find_merge(job, id))
    return true;
  if (job.layout && std::any_of(job.layout->rooms.begin(), job.layout->rooms.end(),
                                [&](const job::RoomLayout& entry) { return entry.room == id; }))
    return true;
  if (!job.drawn) return false;
  return std::any_of(job.drawn->begin(), job.drawn->end(), [&](const job::DrawnRoom& room) {
    // Open walls store room ids too, so reusing an id would make an old entry refer to the new
    // room.
    return room.open && std::any_of(room.open->begin(), room.open->end(),
                                    [&](const job::OpenWall& w) { return w.room == id; });
  });
}

bool name_taken(const job::Job& job, std::string_view name) {
  if (room_name_in_use(job, name)) return true;
  // Section rooms are compared by id here, so one whose id is "Room 2" blocks the number 2.
  for (const job::Section& section : job.sections)
    for (const job::Room& room : section.rooms)
      if (room.id == name) return true;
  if (job.drawn && std::any_of(job.drawn->begin(), job.drawn->end(),
                               [&](const job::DrawnRoom& r) { return r.name == name; }))
    return true;
  return job.merges && std::any_of(job.merges->begin(), job.merges->end(),
                                   [&](const job::Merge& m) { return m.name == name; });
}

}  // namespace

std::uint64_t next_drawn_room_number(const job::Job& job) {
  // With an id D1 and a name "Room 2" in use, 1 fails on the id, 2 on the name, and 3 is returned
  // if both its forms are free.
  for (std::uint64_t n = 1;; ++n) {
    const std::string digits = std::to_string(n);
    if (!id_taken(job, "D" + digits) && !name_taken(job, "Room " + digits)) return n;
  }
}

}  // namespace facts
}  // namespace plyfold::plan::edit
