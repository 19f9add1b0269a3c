/*
 * Turns a door between two rooms into one merged room. The door lookup is given a preview that
 * tries the merge on the same drag key, and merge_picked runs only when that lookup returns a
 * record.
 */
#include "plan/edit/shapes/opening_join.hpp"

#include <span>
#include <utility>
#include <vector>

#include "plan/edit/shapes/merge_command.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

walls::JoinPreview merge_join_preview(std::string drag_key) {
  return [key = std::move(drag_key)](const PlanEditor& editor, std::span<const std::string> ids)
             -> std::expected<std::vector<walls::PreviewFloor>, Refusal> {
    const std::expected<MergeOutcome, MergeRefusal> outcome = merge_rooms(editor, ids, key);
    if (!outcome) return std::unexpected(Refusal{outcome.error().code, outcome.error().sentence});
    // The whole joined area goes to the first id and zero to each later one, so adding up the
    // floors counts it once: ids A and B give A the full doubled area and B 0.
    std::vector<walls::PreviewFloor> floors;
    for (const std::string& id : ids)
      floors.push_back({id, floors.empty() ? outcome->room_doubled_area : base::i128{0}});
    return floors;
  };
}

std::optional<std::expected<std::string, RefusalCode>> make_opening_one_room(
    PlanEditor& editor, std::string_view room, std::size_t opening, std::string_view drag_key) {
  const std::optional<walls::OpeningBetweenRooms> record = walls::opening_between_rooms(
      editor, room, opening, merge_join_preview(std::string(drag_key)));
  if (!record) return std::nullopt;
  const std::vector<std::string> ids{record->first_id, record->second_id};
  return merge_picked(editor, ids, drag_key);
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
