#pragma once
// The picked door's section when the door stands between two rooms:
// "Between <a> and <b>", the two choices (keep the door: two rooms, or
// "Opening: one room" with what the merge would make, disabled with the
// reason when it can't be made), the opening's depth, the floor the
// doorway adds, and "One way. Undo brings the door back.". It changes
// nothing: it answers true only in the frame "Opening: one room" is chosen
// while the merge can be made.
//
// The record is built from the door cache's preview of the merge: the
// area the merge makes, or why it can't be made (the merge's own sentence
// when it words one, else its code).
//
// Interface thread only, inside a window; door_between_rooms and the
// texts are pure.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/refusal.hpp"
#include "plan/walls/doorway_texts.hpp"
#include "plan/walls/opening_between.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace rows {

struct MergePossible {
  std::string merged_area_text;
  std::size_t doorway_count = 0;
  friend bool operator==(const MergePossible&, const MergePossible&) = default;
};
struct MergeRefused {
  std::optional<std::string> not_merged_text;  // "Not merged: …"
  plan::RefusalCode code = plan::RefusalCode::nothing_to_do;
  friend bool operator==(const MergeRefused&, const MergeRefused&) = default;
};
using MergeOutlook = std::variant<MergePossible, MergeRefused>;

struct DoorBetweenRooms {
  std::string room_a_name;  // the door's own room
  std::string room_b_name;
  std::string floor_area_text;
  MergeOutlook outlook;
  units::Length doorway_width = 0;
  units::Length depth = 0;
  bool doorwall = false;
  friend bool operator==(const DoorBetweenRooms&, const DoorBetweenRooms&) = default;
};

// The record of the door at `door` of `room` from the cache's preview.
DoorBetweenRooms door_between_rooms(const plan::Plan& plan, const plan::PlanRoom& room,
                                    std::size_t door,
                                    const plan::walls::OpeningBetweenRooms& preview);

// The words the doorway texts take of the record.
plan::walls::SharedDoorway shared_doorway_of(const DoorBetweenRooms& record);
// The second choice's line, if any.
std::optional<std::string> opening_choice_line(const DoorBetweenRooms& record);

// A wrapping label in `small` and the colour.
void small_text_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      ui::UiId id, std::string_view text, ui::Color colour);

struct ChoiceLine {
  std::string text;
  ui::Color colour;
};
// One choice: a ring (a dot in it when picked), the title and its lines.
ui::Response radio_choice_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, ui::UiId id, bool picked, bool enabled,
                              std::string_view title, const std::vector<ChoiceLine>& lines);

bool door_between_rooms_panel(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const DoorBetweenRooms& record);

}  // namespace rows
}  // namespace plyfold::app::props
