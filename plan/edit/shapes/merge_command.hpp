#pragma once
// The Merge command: the picked rooms become one room. merge_rooms works
// the whole merge out on a throwaway copy of the editor (the gaps between
// facing walls checked, doors on them made openings, the overlap noted,
// one of the two builders run, the preview asked whether anything outside
// the merge would change) and hands back the job as the merge leaves it;
// merge_step records that job as one undo step with the merge's words,
// and merge_picked adds a sentence when another room's Less doors changed.
//
// Thread rule: the interface thread, on the editor given; merge_rooms
// leaves that editor as it was.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int128.hpp"
#include "job/job.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// One opening a merge made: the doors it replaces and its floor's doubled
// area.
struct OpeningSummary {
  std::vector<std::pair<std::string, std::size_t>> doors;
  base::i128 area = 0;

  bool operator==(const OpeningSummary&) const = default;
};

struct MergeOutcome {
  job::Job job;
  std::string id;  // the new merge's or the new drawn room's
  std::string label;
  std::optional<std::string> words;
  // For a door made an opening: the new room's area text as the rebuilt
  // plan holds it, and its floor's doubled area (none and 0 when the plan
  // does not show the room).
  std::optional<std::string> room_text;
  base::i128 room_doubled_area = 0;
  std::vector<OpeningSummary> openings;
};

struct MergeRefusal {
  RefusalCode code = RefusalCode::nothing_to_do;
  std::optional<std::string> sentence;

  bool operator==(const MergeRefusal&) const = default;
};

// A drawn room that is not stairs, not merged and no part of a merge.
bool is_plain_drawn_room(const PlanEditor& editor, std::string_view id);

// `drag_key` is the key held to drag one room against another, named in
// the refusal words.
std::expected<MergeOutcome, MergeRefusal> merge_rooms(const PlanEditor& editor,
                                                      std::span<const std::string> picked,
                                                      std::string_view drag_key);

// The merge as one undo step: the message becomes the refusal's sentence
// or the merge's words (cleared when there are none). Gives the new id.
std::expected<std::string, RefusalCode> merge_step(PlanEditor& editor,
                                                   std::span<const std::string> picked,
                                                   std::string_view drag_key);

// The command: the step, and "Merged." with a sentence when the merge
// changed another room's Less doors.
std::expected<std::string, RefusalCode> merge_picked(PlanEditor& editor,
                                                     std::span<const std::string> picked,
                                                     std::string_view drag_key);

}  // namespace shapes
}  // namespace plyfold::plan::edit
