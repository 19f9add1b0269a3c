/*
 * Deletes one stored window by its key, after checking locks, in an undo step whose result tells
 * whether anything changed. The plan supplies the room for the label, while the key's own room
 * finds the stored list.
 */
#include "plan/edit/window_edits.hpp"

#include <string>

#include "job/lookup.hpp"
#include "plan/edit/plan_spots.hpp"
#include "plan/undo.hpp"

namespace plyfold::plan::edit {

namespace {

template <typename T>
void erase_at(std::optional<std::vector<T>>& list, std::size_t index) {
  // An index past the end changes nothing, so the edit finds nothing to record.
  if (!list || index >= list->size()) return;
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (list->empty()) list.reset();
}

}  // namespace

RefusalCode delete_window(PlanEditor& editor, const WindowKey& key) {
  std::string room_id = key.room;
  if (const auto found = find_plan_window(editor.plan, key)) {
    const PlanRoom& room = editor.plan.groups[found->room.group].rooms[found->room.room];
    // The room shown can have another id than the key's, so both are tested for a lock.
    if (room.locked || job::is_locked(editor.job, room.id)) return RefusalCode::locked;
    room_id = room.id;
  }
  if (job::is_locked(editor.job, key.room)) return RefusalCode::locked;
  const bool removed = edit_job_with_undo(
      editor, "delete window on " + room_name_for_id(editor, room_id), [&](job::Job& job) {
        if (!key.of_drawn_room) {
          // The job's list mixes rooms, so the place alone is not enough.
          if (job.windows && key.number < job.windows->size() &&
              (*job.windows)[key.number].room == key.room)
            erase_at(job.windows, key.number);
          return;
        }
        if (const auto at = job::find_drawn_room(job, key.room))
          erase_at((*job.drawn)[*at].windows, key.number);
      });
  return removed ? RefusalCode::done : RefusalCode::nothing_to_do;
}

}  // namespace plyfold::plan::edit
