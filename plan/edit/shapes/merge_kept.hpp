#pragma once
// Merging picked rooms into a merged room that keeps its parts: the rooms
// themselves are left alone and a Merge record names them, so the plan
// shows them as one room on every rebuild. Picked merged rooms are taken
// in (their parts join the new merge, their records go); the parts'
// details, products, carpet and furniture are gathered onto the merged
// room; windows of absorbed merges move onto the new outline where they
// still fit and are worded where they do not.
//
// One undo step; a refusal changes nothing but may leave its sentence in
// the editor's message. Thread rule: the interface thread, on the editor
// given.
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/kept_details.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/placed_furniture.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// Gives the new merge's id, or refuses 1 (an id on no room), 18 (stairs),
// 12 (not placed yet), 6 (a part of a merge), 7 (fewer than two parts),
// 8 (no single outline) or 9 (a hole lost or made).
std::expected<std::string, RefusalCode> merge_keeping_parts(PlanEditor& editor,
                                                            std::span<const std::string> picked);

// "M<n>" for the least n that names no measured room, drawn room, merge,
// layout entry, placed window, details entry or furniture of the job.
std::string new_merge_id(const job::Job& job);

// The window on the new outline's wall that its old wall (from a to b)
// still is, either way round; nothing when no wall of the outline is that
// wall or the window no longer fits it.
std::optional<job::PlacedWindow> move_window_to_outline(std::string_view new_id, geom::PlanPoint a,
                                                        geom::PlanPoint b,
                                                        const job::PlacedWindow& window,
                                                        std::span<const geom::PlanPoint> outline);

// What a merge that keeps its parts records: the picked rooms as (id, name)
// pairs, in order, the anchor's id, the new Merge, the picked merged rooms
// it takes in, what the details rule kept and the parts' furniture as the
// plan shows it.
struct KeptPartsMerge {
  std::vector<std::pair<std::string, std::string>> rooms;
  std::string anchor;
  job::Merge merge;
  std::vector<std::string> absorbed;
  KeptDetails details;
  std::vector<PlanPiece> furniture;
  RoomFrame frame;
};

// The merge as one undo step under `label` (the pending label wins): the
// products and carpet kept, the parts' details gathered and furniture
// moved onto the new id, the absorbed merges forgotten, the Merge added
// and the details stored. Gives the product note.
std::optional<std::string> record_kept_parts_merge(PlanEditor& editor, std::string_view label,
                                                   const KeptPartsMerge& change);

// Adds the windows to the job as part of the last undo step, so one undo
// takes them back with the edit before; an ordinary step when there is
// none. The plan is rebuilt.
void add_windows_after_edit(PlanEditor& editor, std::span<const job::PlacedWindow> windows);

// Leaves a merged room's parts: the focus is dropped and the plan rebuilt;
// nothing happens with no focus.
void clear_merge_focus(PlanEditor& editor);

}  // namespace shapes
}  // namespace plyfold::plan::edit
