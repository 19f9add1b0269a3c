#pragma once
// The picked rooms, sections and stairs moved by an offset, with a preview
// plan for every frame of a drag, and lined up by an edge with the first
// room picked. Drawn rooms get new corners, measured sections and
// measured stairs new placement entries, and the furniture of drawn and
// merged rooms follows. A merged room stands for its parts' groups too.
// The whole move is worked out on a copy of the job and enters the undo
// list as one step, or not at all.
//
// Thread rule: the editor's thread only. The preview never changes the
// editor, so it may run on every frame.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

enum class AlignEdge : std::uint8_t { left = 0, right = 1, top = 2, bottom = 3 };

struct AlignOutcome {
  enum class Kind : std::uint8_t { Moved = 0, NotDrawn = 1, Refused = 2 };
  Kind kind = Kind::Moved;
  std::uint64_t moved = 0;               // Moved: the rooms lined up
  std::string room;                      // NotDrawn, Refused: the room's name
  RefusalCode code = RefusalCode::done;  // Refused

  bool operator==(const AlignOutcome&) const = default;
};

// The groups given, in order, each followed by its merged rooms' part
// groups, each index once; 1 for an index past the groups.
std::expected<std::vector<std::size_t>, RefusalCode> expand_picked_groups(
    std::span<const PlanGroup> groups, std::span<const std::size_t> picked);

// done, anchors_plan for the section that anchors the plan, locked, or 1.
RefusalCode can_move_picked(const PlanEditor& editor, std::span<const std::size_t> picked);

// The job with the picked groups moved by (dx, dy); the editor is only
// read.
std::expected<job::Job, RefusalCode> move_groups_in_job(const PlanEditor& editor, job::Job job,
                                                        std::span<const std::size_t> picked,
                                                        units::Length dx, units::Length dy);

// "move <rooms>"; "Moved. " and the note when another room's Less doors
// figure changed.
RefusalCode move_picked(PlanEditor& editor, std::span<const std::size_t> picked, units::Length dx,
                        units::Length dy);

// The plan as it would be after the move, the solve kept.
std::expected<Plan, RefusalCode> drag_preview_plan(const PlanEditor& editor,
                                                   std::span<const std::size_t> picked,
                                                   units::Length dx, units::Length dy);

// Nothing when Align may line the picked rooms up; else the first room not
// drawn here, or the first after the first picked that cannot move.
std::optional<AlignOutcome> align_precheck(const PlanEditor& editor,
                                           std::span<const std::string> ids);

// Every picked room after the first moved so that its edge lines up with
// the first's, "align <rooms>".
AlignOutcome align_picked(PlanEditor& editor, std::span<const std::string> ids, AlignEdge edge);

}  // namespace moves
}  // namespace plyfold::plan::edit
