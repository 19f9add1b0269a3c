#pragma once
// Which measured numbers a measured room stands on, which other rooms move
// when one of them changes, and which changed numbers an edit touched. The
// editor's measured-number actions and the list of a room's marks read
// these; each is one pass over its list in list order, and every text it
// compares is compared byte for byte.
//
// Never changes the job it reads. Thread rule: pure functions; any thread.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/sheet.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The ids named by the room's corner references: each corner's x, then its
// y, then likewise the corners of each closet in turn. Repeats are kept.
std::vector<std::string> room_ref_ids(const job::Room& room);

// Whether any id of room_ref_ids is among `ids`.
bool room_uses_ids(const job::Room& room, std::span<const std::string> ids);

// The keys of the rooms that stand on any of `ids`, in order, never the
// edited room itself. A room's key here is the name given on the plan when
// it has one, else its sheet name.
std::vector<std::string> rooms_using_ids(std::span<const job::Room> rooms,
                                         const std::string& edited_key,
                                         std::span<const std::string> ids);

// One mark of a room that holds a changed number.
struct ChangedMark {
  std::string section;
  std::string mark;
  std::string measured;  // the mark's own value text
  std::string changed;   // the changed number's text
  bool flag = false;     // the mark was filled in rather than measured

  bool operator==(const ChangedMark&) const = default;
};

// The marks of `section`, in the section's order, whose ids are among
// `used_ids` and that hold a changed number that reads as a length.
std::vector<ChangedMark> changed_marks_of_room(const job::Job& job, const job::Section& section,
                                               std::span<const std::string> used_ids);

struct NumberKey {
  std::string section;
  std::string mark;

  bool operator==(const NumberKey&) const = default;
};

// The keys of the given changed numbers that the job does not hold as
// they are: its changed number for that mark has another text, or it has
// none that reads. Nothing without a list.
std::vector<NumberKey> changed_number_keys(const job::Job& job,
                                           const std::optional<std::vector<job::Override>>& given);

}  // namespace facts
}  // namespace plyfold::plan::edit
