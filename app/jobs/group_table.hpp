#pragma once
// One status group of the jobs list ("Needs you" or "With someone else"):
// its title, in the first group a legend of the row symbols, a row of
// column headings and one clickable row per job, telling who the job is for,
// how far it has come, what happens next, when it was measured and how much
// carpet it takes. A click picks a row; a double-click on the row that was
// picked when the frame began opens it, so two clicks landing in one frame
// only pick. The picked row scrolls into view only when the keys moved the
// pick. A row still being read shows no step bar and its status muted.
// Only the rows in the window's view and the picked one are laid out, told
// to the log and asked for hover help; the others take their height, so a
// long list costs a frame about what its rows in view cost.
// Every job text is drawn as typed, never read as a format or an id.
//
// Keeps nothing between frames. Interface thread only, inside a window.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/work/job_entry.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/one_line.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::jobs {

// The look a list is drawn in this frame.
struct ListLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ImFont* font(ui::StyleName style) const { return ui::style_font(look, theme, style); }
};

// What a list's rows ask for this frame; a later row overwrites an earlier.
struct ListAnswers {
  std::optional<std::filesystem::path> pick_request;
  std::optional<std::filesystem::path> open_request;
};

struct JobGroup {
  std::string_view title;
  std::span<const store::JobListEntry* const> jobs;
  bool first = false;  // the first group drawn shows the legend
  const std::optional<std::filesystem::path>& selected_job;
  std::span<const store::UnsavedWorkNote> unsaved_work;
  bool pick_moved_by_keys = false;
};

// The legend's names laid out unwrapped, for measuring and painting.
std::vector<ui::TextLine> legend_label_layouts(std::span<const std::string_view> names,
                                               ImFont* font);

// The legend's names and hover help, in their order.
struct LegendItem {
  std::string_view name;
  std::string_view help;
};
extern const std::array<LegendItem, 3> legend_items;

// Where the pointer is over a row, from the group's left edge and from the
// row's line (mid); none when there is no pointer position.
struct RowPointer {
  float x = 0;
  float dy = 0;
};

// The row's hover help for the pointer's zone: the dot's, the picked
// square's, the step's, or the row's own.
std::string row_hover_help(const store::JobListEntry& entry, bool picked, float a,
                           std::optional<RowPointer> pointer);

// What a row's clicks of this frame ask: a double-click opens only the row
// that was picked as the frame began; a click (the first of a double-click
// included) picks.
enum class RowAnswer : std::uint8_t { none, pick, open };
RowAnswer row_answer(bool picked_at_start, bool clicked, bool double_clicked);

// 40 points, then the title in the title style and ink; gives the x where
// the title ends, from the left edge of the row.
float job_group_title(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                      std::string_view title);

// The group at the cursor, the full width available.
void job_group_table(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                     const JobGroup& group, ListAnswers& answers);

}  // namespace plyfold::app::jobs
