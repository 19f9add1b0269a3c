/*
 * Links rooms, marks and changed numbers by their ids. A room's corner references are flattened
 * into one id list, which is then matched against the ids an edit touched or against a section's
 * marks. The changed text of a mark comes from one shared lookup, so listing a room's changed
 * marks and comparing a given list against the job follow the same rule.
 */
#include "plan/edit/facts/mark_queries.hpp"

#include <algorithm>

#include "job/checks/lookup.hpp"
#include "plan/model/plan_queries.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

namespace {

void append_corner_ids(std::vector<std::string>& out, std::span<const job::Corner> corners) {
  for (const job::Corner& corner : corners) {
    for (std::string& id : ref_ids(corner.x)) out.push_back(std::move(id));
    for (std::string& id : ref_ids(corner.y)) out.push_back(std::move(id));
  }
}

bool listed(std::span<const std::string> ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The text of the job's changed number for the mark, when it reads: the
// first one for the mark is the one in force.
std::optional<std::string> changed_text(const job::Job& job, const std::string& section,
                                        const std::string& mark) {
  // The lookup in the job decides whether the changed number counts; the loop below only fetches
  // its text.
  if (!job.overrides || !job::mark_override(job, section, mark)) return std::nullopt;
  for (const job::Override& o : *job.overrides)
    if (o.section == section && o.mark == mark) return o.value;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> room_ref_ids(const job::Room& room) {
  std::vector<std::string> out;
  append_corner_ids(out, room.corners);
  if (room.closets)
    for (const job::Closet& closet : *room.closets) append_corner_ids(out, closet.corners);
  return out;
}

// An empty `ids` matches no room.
bool room_uses_ids(const job::Room& room, std::span<const std::string> ids) {
  const std::vector<std::string> used = room_ref_ids(room);
  return std::any_of(used.begin(), used.end(),
                     [&](const std::string& id) { return listed(ids, id); });
}

std::vector<std::string> rooms_using_ids(std::span<const job::Room> rooms,
                                         const std::string& edited_key,
                                         std::span<const std::string> ids) {
  std::vector<std::string> out;
  for (const job::Room& room : rooms) {
    // `edited_key` has to be formed the same way, the plan name before the sheet name, or the
    // edited room would show up in its own list.
    const std::string& key = room.named ? *room.named : room.name;
    if (key != edited_key && room_uses_ids(room, ids)) out.push_back(key);
  }
  return out;
}

std::vector<ChangedMark> changed_marks_of_room(const job::Job& job, const job::Section& section,
                                               std::span<const std::string> used_ids) {
  std::vector<ChangedMark> out;
  // Walking the marks rather than `used_ids` keeps an id repeated by several corners from listing
  // its mark more than once.
  for (const job::Mark& mark : section.marks) {
    if (!listed(used_ids, mark.id)) continue;
    auto changed = changed_text(job, section.id, mark.id);
    if (!changed) continue;
    out.push_back({section.id, mark.id, mark.value, std::move(*changed), mark.filled.has_value()});
  }
  return out;
}

std::vector<NumberKey> changed_number_keys(const job::Job& job,
                                           const std::optional<std::vector<job::Override>>& given) {
  std::vector<NumberKey> out;
  if (!given) return out;
  for (const job::Override& o : *given) {
    // Texts are compared, not lengths, so 12' given against a held 12'0" is reported. Each given
    // entry is checked against the one in force: if the job holds 10' and the list gives 10' and
    // then 11' for the same mark, the key is reported once, for the second.
    const auto held = changed_text(job, o.section, o.mark);
    if (!held || *held != o.value) out.push_back({o.section, o.mark});
  }
  return out;
}

}  // namespace facts
}  // namespace plyfold::plan::edit
