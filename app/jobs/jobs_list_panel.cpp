/*
 * Splits the jobs that match the search into two groups and draws them, or an inviting drop zone
 * when there are no jobs at all. jobs_list_panel runs the frame: the folder notice, then either
 * the empty list or the group tables, then the drop hint. The tables report through one shared
 * ListAnswers, which is copied into the caller's state after both are drawn. The groups hold
 * pointers into the caller's entries, so those must stay put until the frame is drawn.
 */
#include "app/jobs/jobs_list_panel.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/jobs/group_columns.hpp"
#include "app/store/work/drop_files.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/folder_card.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/dashed_outline.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"

namespace plyfold::app::jobs {
namespace {

// ImGui adds its item spacing after this, so the visible gap is larger than the height given.
void space(float height) { ImGui::Dummy({0, height}); }

float length(const ListLook& look, ui::LengthName name) { return look.theme.length(name); }

// A null font means the current one. The logged rectangle is that of the last item, so it has to
// be read before anything else is drawn.
void label(ui::FrameContext& ctx, ImFont* font, ui::Color color, ui::UiId id,
           std::string_view text) {
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(color));
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ctx.log_node(id, ui::AccessRole::label, std::string(text), {min.x, min.y, max.x, max.y});
}

// The lines under the groups start where the rows' names do.
void in_line_with_names() { ImGui::SetCursorPosX(ImGui::GetCursorPosX() + job_column_x); }

}  // namespace

// Sorts nothing: each entry is appended to one of the two groups in turn, so both keep the order
// they came in.
StatusGroups partition_jobs_by_status(std::span<const store::JobListEntry* const> jobs) {
  StatusGroups groups;
  for (const store::JobListEntry* entry : jobs) {
    (store::job_still_open(entry->progress) ? groups.needs_you : groups.others).push_back(entry);
  }
  return groups;
}

// The search text is prepared once and then used for each entry. The result points into `jobs`, so
// it is valid as long as that storage is.
StatusGroups split_jobs_by_status(std::span<const store::JobListEntry> jobs,
                                  std::string_view search) {
  const std::string query = store::search_query(search);
  std::vector<const store::JobListEntry*> shown;
  shown.reserve(jobs.size());
  for (const store::JobListEntry& entry : jobs) {
    if (store::entry_matches_query(entry, query)) shown.push_back(&entry);
  }
  return partition_jobs_by_status(shown);
}

bool empty_jobs_list(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                     bool folder_unreachable, bool files_hovering) {
  const ui::ThemeColors& colors = look.colors;
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Reserves the whole zone first; the background, the dashes and the card are then placed over it
  // by position.
  ImGui::Dummy({width, 300});
  const ui::Rect zone{at.x, at.y, at.x + width, at.y + 300};
  ui::Response r;
  r.id = id.with("drop zone");
  r.rect = zone;
  // Hover is worked out by hand because the card's child window lies on top. Counting child
  // windows keeps the zone hovered while the mouse is over the card.
  r.hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
              ImGui::IsMouseHoveringRect({zone.left, zone.top}, {zone.right, zone.bottom}, false);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float radius = length(look, ui::LengthName::radius_card);
  dl->AddRectFilled({zone.left, zone.top}, {zone.right, zone.bottom},
                    ui::im_color(files_hovering ? colors.accent_soft : colors.panel), radius);
  const float stroke = colors.stroke_control;
  // A line is drawn centred on its path, so moving in by half its width keeps it inside the zone:
  // a stroke of 2 moves in by 1.
  const float inset = 0.5f * stroke;
  const ui::Rect inner{zone.left + inset, zone.top + inset, zone.right - inset,
                       zone.bottom - inset};
  const ImU32 edge = ui::im_color(files_hovering ? colors.accent : colors.field_border);
  for (const auto& [a, b] : ui::dashed_outline(inner, 8, 6)) dl->AddLine(a, b, edge, stroke);
  ctx.log_node(r.id, ui::AccessRole::group, "Drop a job file here to open it", zone);

  ui::EmptyState card;
  card.icon = ui::paint_document_icon;
  card.title = "No jobs yet";
  card.text = "Start a new job, then draw its rooms. You can also drop a job file on this window.";
  if (!folder_unreachable) {
    card.main = ui::EmptyStateAction{"New job", "Start a new job: you draw its rooms"};
  }
  // At most 380 wide and centred: in a zone 500 wide the card starts 60 in. Its 240 height begins
  // 30 down and ends at 270, inside the zone's 300.
  const float box_width = std::min(width, 380.0f);
  ImGui::SetCursorScreenPos({zone.left + (width - box_width) / 2, zone.top + 30});
  ui::EmptyStateClicks clicks;
  {
    const ui::UiId box = id.with("no jobs");
    ui::ScopedId scope(box);
    ImGui::BeginChild("no jobs", {box_width, 240}, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
                          ImGuiWindowFlags_NoScrollWithMouse);
    clicks = ui::show_list_scope(ctx, look.look, look.theme, colors, box, card, 64, 360);
    ImGui::EndChild();
  }
  // The card moved the cursor, so it is put back at the zone's bottom. The empty item makes ImGui
  // count that position as part of the layout.
  ImGui::SetCursorScreenPos({zone.left, zone.bottom});
  ImGui::Dummy({0, 0});
  // Help for the zone only where the card's own widgets don't give theirs.
  if (!ImGui::IsAnyItemHovered()) {
    ui::with_hover_help(ctx, r, "Drop a job file here to open it", look.font(ui::StyleName::small));
  }
  return clicks.main;
}

void no_match_line(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                   std::string_view search) {
  in_line_with_names();
  const std::string text = "No job's last name has \"" + std::string(base::trim(search)) + "\".";
  label(ctx, look.font(ui::StyleName::body), look.colors.muted, id.with("no match"), text);
}

void drop_job_hint(ui::FrameContext& ctx, const ListLook& look, ui::UiId id) {
  in_line_with_names();
  label(ctx, look.font(ui::StyleName::small), look.colors.muted, id.with("drop hint"),
        store::kDropJobFileText);
}

// Draws the panel and writes the answers into the caller's state. new_job_asked is written on both
// paths, so a click from an earlier frame does not linger.
void jobs_list_panel(ui::FrameContext& ctx, const ListLook& look, JobsListState& state,
                     bool pick_moved_by_keys, std::optional<std::filesystem::path>& open_request) {
  const ui::UiId id = ui::id("jobs list");
  const ui::FolderCardTexts notice =
      ui::folder_card_texts(state.folder_problem, state.message, state.folder_unreachable);
  if (notice.note || notice.message) {
    space(length(look, ui::LengthName::space_4));
    // The sentences keep the rows' margins: from where the names start to
    // where the last column ends.
    const float right =
        ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x - carpet_from_right;
    ImGui::Indent(job_column_x);
    // The wrap position is counted from the window's left edge and not the screen's. With right at
    // 900, the window at 300 and no scrolling, the text wraps at 600.
    ImGui::PushTextWrapPos(right - ImGui::GetWindowPos().x + ImGui::GetScrollX());
    const bool pick =
        ui::jobs_folder_card(ctx, look.look, look.theme, look.colors, id.with("notice"),
                             state.folder_problem, state.message, state.folder_unreachable);
    ImGui::PopTextWrapPos();
    ImGui::Unindent(job_column_x);
    if (pick) state.folder_pick_asked = true;
  }
  // Tests the whole list and not the matches, so a search that finds nothing goes on to the line
  // below instead of inviting a first job.
  if (state.jobs.empty()) {
    space(length(look, ui::LengthName::space_6));
    state.new_job_asked = empty_jobs_list(ctx, look, id.with("empty"), state.folder_unreachable,
                                          state.files_hovering);
    return;
  }
  state.new_job_asked = false;
  std::optional<StatusGroups> split;
  // Kept in a variable of the whole function because `groups` below refers into it until both
  // tables are drawn.
  if (!state.groups) split = split_jobs_by_status(state.jobs, state.search);
  const StatusGroups& groups = state.groups ? *state.groups : *split;
  if (groups.needs_you.empty() && groups.others.empty()) {
    space(length(look, ui::LengthName::space_6));
    no_match_line(ctx, look, id, state.search);
  }
  ListAnswers answers;
  // Marks the first group actually drawn. When "Needs you" is empty it is skipped, and "With
  // someone else" gets the mark.
  bool first = true;
  const auto group = [&](std::string_view title,
                         const std::vector<const store::JobListEntry*>& jobs) {
    if (jobs.empty()) return;
    const JobGroup g{
        title, jobs, first, state.selected_job, state.unsaved_work, pick_moved_by_keys};
    job_group_table(ctx, look, id.with(title), g, answers);
    first = false;
  };
  group("Needs you", groups.needs_you);
  group("With someone else", groups.others);
  space(length(look, ui::LengthName::space_4));
  drop_job_hint(ctx, look, id);
  // Copied only when there is a pick, so a frame without a click leaves the selection as it was.
  // The open request is handled the same way.
  if (answers.pick_request) state.selected_job = answers.pick_request;
  if (answers.open_request) open_request = answers.open_request;
}

}  // namespace plyfold::app::jobs
