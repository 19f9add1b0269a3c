/*
 * Draws one group of the jobs list and hands its clicks back to the caller. job_group_table works
 * out the widths and fonts the rows share, draws the title, legend and headings, then walks the
 * jobs from top to bottom. row_status gives a row's height, which decides whether job_row runs for
 * it or the cursor is just moved past it. Clicks go out through ListAnswers and are not acted on
 * here, so a click on one row never changes which row counts as picked further down. A row's
 * invisible button supplies its space, hover and clicks; its look is painted over that on the
 * window's draw list.
 */
#include "app/jobs/group_table.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/jobs/group_columns.hpp"
#include "app/jobs/step_bar.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::jobs {
namespace {

constexpr std::string_view picked_square_help =
    "Square: the job you picked. Its preview is at the right; Enter opens it.";
constexpr std::string_view row_help = "Click to see this job here; double-click to open it (Enter)";

// A null font measures as nothing, in step with paint_text, which paints nothing for one. A wrap
// of 0 leaves the text unwrapped, as the legend's names need.
ImVec2 measure(ImFont* font, std::string_view text, float wrap = 0) {
  if (font == nullptr) return {0, 0};
  return ui::wrapped_text_size(font, font->FontSize, text, wrap);
}

void paint_text(ImDrawList* dl, ImFont* font, ImVec2 at, ui::Color color, std::string_view text,
                float wrap = 0) {
  if (font == nullptr || text.empty()) return;
  ui::add_wrapped_text(*dl, font, font->FontSize, at, ui::im_color(color), text, wrap);
}

ui::Rect rect_at(ImVec2 at, ImVec2 size) { return {at.x, at.y, at.x + size.x, at.y + size.y}; }

// A label painted at a point and told to the log under its own id.
void logged_text(ui::FrameContext& ctx, ImDrawList* dl, ImFont* font, ui::UiId id, ImVec2 at,
                 ui::Color color, std::string_view text, float wrap = 0) {
  // Measured with the same font and wrap as the painting, so that the logged rectangle fits the
  // text as drawn.
  const ImVec2 size = measure(font, text, wrap);
  paint_text(dl, font, at, color, text, wrap);
  ctx.log_node(id, ui::AccessRole::label, std::string(text), rect_at(at, size));
}

// A job that won't open because its format is newer gets no dot for that, but numbers_off or
// open_items above 0 still give it one. row_hover_help asks the same question, so the dot's help
// answers only where a dot is due.
bool has_red_dot(const store::JobProgress& p) {
  return (p.wont_open && !p.newer_format) || p.numbers_off > 0 || p.open_items > 0;
}

void paint_red_dot(ImDrawList* dl, ImVec2 centre, const ui::ThemeColors& colors) {
  dl->AddCircleFilled(centre, 4.5f, ui::im_color(colors.warn_ink));
}

void paint_picked_square(ImDrawList* dl, ImVec2 top_left, const ui::ThemeColors& colors) {
  const ImVec2 b{top_left.x + 10, top_left.y + 10};
  dl->AddRectFilled(top_left, b, ui::im_color(colors.this_one), 2);
  dl->AddRect(top_left, b, ui::im_color(colors.this_one_edge), 2, 0, colors.stroke_control);
}

// A rule along the bottom edge of the rectangle, inside it.
void paint_bottom_rule(ImDrawList* dl, const ui::Rect& r, const ui::ThemeColors& colors) {
  const float y = r.bottom - 0.5f * colors.stroke_rule;
  dl->AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.row_border), colors.stroke_rule);
}

// The legend's widths, symbols and names, from its left end, on its line.
// A name starts 6 points after its mark ends (the dot and the square are 10
// wide, the step bar 38), so that no mark runs into its word.
struct LegendShape {
  float symbol_to_name;
  // What an item takes beyond its name's width: symbol_to_name and 6 points more after the name,
  // so 22 for 16 and 50 for 44.
  float extra;
};
// Matched by position: entry i belongs to legend_items[i] and to case i of paint_legend_symbol, so
// a new order has to be made in all three.
constexpr std::array<LegendShape, 3> legend_shapes = {LegendShape{16, 22}, LegendShape{44, 50},
                                                      LegendShape{16, 22}};

// `start` is the mark's left end on the legend's middle line. The dot is placed by its centre and
// the square by its top left corner, hence the different offsets.
void paint_legend_symbol(ImDrawList* dl, std::size_t item, ImVec2 start,
                         const ui::ThemeColors& colors) {
  switch (item) {
    case 0:
      paint_red_dot(dl, {start.x + 5, start.y}, colors);
      return;
    case 1:
      // Segments 6 wide, one every 8 points: the last runs from 32 to 38, which is the bar's width
      // in legend_shapes. Two of the five are filled as a fixed sample, whatever jobs are listed.
      for (int i = 0; i < 5; ++i) {
        const ImVec2 a{start.x + 8.0f * static_cast<float>(i), start.y - 2.5f};
        const ImVec2 b{a.x + 6, a.y + 5};
        if (i < 2) {
          dl->AddRectFilled(a, b, ui::im_color(colors.muted), 2);
        } else {
          dl->AddRect(a, b, ui::im_color(colors.lead), 2, 0, colors.stroke_control);
        }
      }
      return;
    default:
      paint_picked_square(dl, {start.x, start.y - 5}, colors);
      return;
  }
}

// The legend at the right end of the title row, or nothing when it would
// come within 24 points of the title.
void group_legend(ui::FrameContext& ctx, const ListLook& look, ui::UiId id, ImVec2 origin,
                  float width, float title_end, float line) {
  ImFont* small = look.font(ui::StyleName::small);
  std::array<std::string_view, 3> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = legend_items[i].name;
  const std::vector<ui::TextLine> labels = legend_label_layouts(names, small);
  // Two gaps of 20 between three items, then each item's own width. Names 80, 100 and 40 wide give
  // 40 + 220 + 94 = 354; in a group 1000 wide the legend then starts at 1000 - 24 - 354 = 622 and
  // is left out if the title ends past 598.
  float total = 20.0f * static_cast<float>(labels.size() - 1);
  for (std::size_t i = 0; i < labels.size(); ++i)
    total += labels[i].size.x + legend_shapes[i].extra;
  const float start = width - carpet_from_right - total;
  if (title_end + 24 > start) return;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const bool window_hovered = ImGui::IsWindowHovered();
  float x = origin.x + start;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const float item_width = labels[i].size.x + legend_shapes[i].extra;
    const ui::Rect area{x, line - 10, x + item_width, line + 10};
    ui::Response r;
    r.id = id.with("home legend").with(std::to_string(i));
    r.rect = area;
    // The legend is painted without ImGui items, so hover is tested by hand. The rectangle test
    // alone knows nothing of other windows; window_hovered keeps the help away while one of them
    // has the pointer.
    r.hovered = window_hovered &&
                ImGui::IsMouseHoveringRect({area.left, area.top}, {area.right, area.bottom}, false);
    ui::with_hover_help(ctx, r, legend_items[i].help, small);
    ctx.log_node(r.id, ui::AccessRole::label, labels[i].text, area);
    paint_legend_symbol(dl, i, {x, line}, look.colors);
    paint_text(dl, small, {x + legend_shapes[i].symbol_to_name, line - labels[i].size.y / 2},
               look.colors.muted, labels[i].text);
    x += item_width + 20;
  }
}

void heading_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id, float width,
                 const GroupColumns& columns) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // Takes the row's 26 points in the layout; the headings are then painted over it by position and
  // move no cursor.
  ImGui::Dummy({width, 26});
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImFont* small = look.font(ui::StyleName::small);
  const float h = measure(small, "Job").y;
  const float y = origin.y + (26 - h) / 2;
  const auto heading = [&](std::string_view text, float x) {
    const ui::UiId node = id.with("heading").with(text);
    const ImVec2 at{origin.x + x, y};
    paint_text(dl, small, at, look.colors.muted, text);
    ctx.log_node(node, ui::AccessRole::heading, std::string(text),
                 rect_at(at, measure(small, text)));
  };
  heading("Job", job_column_x);
  heading("Step", columns.a);
  // In the narrow layout the status stands under the step bar, so there is no column to head.
  if (!columns.narrow) heading("What happens next", columns.a + status_column_gap);
  heading("Measured", width - measured_from_right);
  heading("Carpet", width - carpet_from_right - measure(small, "Carpet").x);
  paint_bottom_rule(dl, {origin.x, origin.y, origin.x + width, origin.y + 26}, look.colors);
}

// The status texts' sizes at one wrap width, each measured once a table:
// a long list shares a few dozen sentences among thousands of rows.
using StatusSizes = std::unordered_map<std::string_view, ImVec2>;

// What a table's rows share this frame, worked out once for all of them.
struct TableRows {
  float width = 0;
  GroupColumns columns;
  float wrap = 1;
  float row_h = 0;
  ImFont* body = nullptr;
  ImFont* strong = nullptr;
  // The unsaved-work notes by their job's path.
  std::unordered_map<std::string_view, const store::UnsavedWorkNote*> notes;
  StatusSizes status_sizes;
};

// A row's status and its height: all a row out of view costs.
struct RowStatus {
  std::string_view text;
  bool note = false;
  ImVec2 size;
  float height = 0;
};

RowStatus row_status(TableRows& t, const store::JobListEntry& entry) {
  RowStatus out;
  // With no notes in the table, the rows skip hashing their paths.
  const auto waiting = t.notes.empty() ? t.notes.end() : t.notes.find(entry.path.native());
  // A job in a newer format keeps its own status even when unsaved work waits for it.
  out.note = waiting != t.notes.end() && !entry.progress.newer_format;
  out.text = out.note ? std::string_view(waiting->second->text) : std::string_view(entry.status);
  // A text not met before gets an empty entry and is measured once; later rows with the same text
  // only look it up. The text alone is enough of a key because font and wrap are the same for the
  // whole table. The keys are views into the notes and entries, which must stay put until the
  // table is done.
  auto [sized, fresh] = t.status_sizes.try_emplace(out.text);
  if (fresh) sized->second = measure(t.body, out.text, t.wrap);
  out.size = sized->second;
  out.height = t.columns.narrow ? out.size.y + 66 : std::max(out.size.y + 24, t.row_h);
  return out;
}

void job_row(ui::FrameContext& ctx, const ListLook& look, ui::UiId id, const TableRows& t,
             const store::JobListEntry& entry, const RowStatus& st, bool picked,
             const JobGroup& group, ListAnswers& answers) {
  const ui::ThemeColors& colors = look.colors;
  const store::JobProgress& progress = entry.progress;
  const float width = t.width;
  const GroupColumns& columns = t.columns;
  const bool newer = progress.newer_format.has_value();
  const ui::Color text_color = newer ? colors.muted : colors.ink;
  ImFont* body = t.body;
  ImFont* strong = t.strong;
  const std::string_view status = st.text;
  // The unsaved-work note wins over both muted cases, so its warning colour shows even while the
  // job is being read.
  const ui::Color status_color = st.note            ? colors.warn_ink
                                 : entry.being_read ? colors.muted
                                                    : text_color;
  const float wrap = t.wrap;
  const ImVec2 status_size = st.size;
  const float height = st.height;

  // The id comes from the path, not the name, so two jobs with the same name keep separate ids.
  const ui::UiId row = id.with("row").with(entry.path.native());
  bool clicked = false;
  {
    ui::ScopedId scope(row);
    clicked = ImGui::InvisibleButton("row", {width, height});
  }
  const bool hovered = ImGui::IsItemHovered();
  const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  const ui::Rect r{min.x, min.y, max.x, max.y};
  // The line that the dot, square, name, step bar, date and carpet are all placed on. A narrow row
  // fixes it near the top, because its status takes the space below; a wide row centres it.
  const float mid = columns.narrow ? r.top + 32 : (r.top + r.bottom) / 2;
  if (hovered) ctx.cursor = ui::CursorShape::hand;

  std::optional<RowPointer> pointer;
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // Taken from the row's left edge and its line, so the zones in row_hover_help are the same for a
  // row of any height.
  if (ImGui::IsMousePosValid(&mouse)) pointer = RowPointer{mouse.x - r.left, mouse.y - mid};
  ui::Response response;
  response.id = row;
  response.rect = r;
  response.hovered = hovered;
  response.clicked = clicked;
  // Only a row under the pointer has help to show.
  ui::with_hover_help(ctx, response,
                      hovered ? row_hover_help(entry, picked, columns.a, pointer) : std::string(),
                      look.font(ui::StyleName::small));
  ui::AccessState state;
  state.selected = picked;
  ctx.log_node(row, ui::AccessRole::button, entry.name, r, state);

  // Scrolling on every frame would pull the list back to the picked row whenever the user scrolled
  // away from it.
  if (picked && group.pick_moved_by_keys) {
    ImGui::ScrollToBringRectIntoView(ImGui::GetCurrentWindow(), ImRect(min, max));
  }
  const RowAnswer answer = row_answer(picked, clicked, double_clicked);
  if (answer == RowAnswer::open) answers.open_request = entry.path;
  if (answer == RowAnswer::pick) answers.pick_request = entry.path;
  // The picked row is laid out out of view too, for the keys to scroll to;
  // only a row in view is painted.
  if (!ImGui::IsItemVisible()) return;

  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (picked) {
    dl->AddRectFilled(min, max, ui::im_color(colors.accent_soft));
  } else if (hovered) {
    dl->AddRectFilled(min, max, ui::im_color(colors.subtle));
    dl->AddRect(min, max, ui::im_color(colors.field_border), 0, 0, colors.stroke_control);
  }
  paint_bottom_rule(dl, r, colors);
  if (picked) dl->AddRect(min, max, ui::im_color(colors.accent), 0, 0, colors.stroke_control);
  if (has_red_dot(progress)) paint_red_dot(dl, {r.left + 14, mid}, colors);
  if (picked) paint_picked_square(dl, {r.left + 21, mid - 5}, colors);

  // The name starts at 40, so it ends at least 12 points short of the Step column: with a at 256
  // it has 204 points and stops at 244.
  const float name_width = columns.a - 52;
  const ui::TextLine name = ui::one_line_text(entry.name, name_width, strong);
  std::optional<ui::TextLine> detail;
  if (entry.name_more) detail = ui::one_line_text(*entry.name_more, name_width, body);
  // Name and detail are centred on the row's line as one block, with 2 points between them; a name
  // without a detail is centred alone.
  const float lines = name.size.y + (detail ? 2 + detail->size.y : 0);
  const float name_top = mid - lines / 2;
  logged_text(ctx, dl, strong, row.with("name"), {r.left + job_column_x, name_top}, text_color,
              name.text);
  if (detail) {
    logged_text(ctx, dl, body, row.with("detail"),
                {r.left + job_column_x, name_top + name.size.y + 2}, colors.muted, detail->text);
  }
  // The stage is shown only for a job that has been read and whose format is not newer.
  if (!newer && !entry.being_read) {
    paint_step_bar(dl, look.look, look.theme, colors, r.left + columns.a, mid - 17, entry.stage,
                   picked);
  }
  const ImVec2 status_at =
      columns.narrow ? ImVec2{r.left + columns.a, mid + 24}
                     : ImVec2{r.left + columns.a + status_column_gap, mid - status_size.y / 2};
  logged_text(ctx, dl, body, row.with("status"), status_at, status_color, status, wrap);
  const std::string date = entry.date ? plan::display_date(*entry.date) : "No date";
  const float date_h = measure(body, date).y;
  logged_text(ctx, dl, body, row.with("measured"),
              {r.left + width - measured_from_right, mid - date_h / 2},
              entry.date ? text_color : colors.muted, date);
  // With neither an area nor no_product_item the column stays empty. The text is right-aligned,
  // its end 24 points from the row's right edge like the heading's.
  if (entry.carpet_area || entry.no_product_item) {
    ImFont* font = entry.carpet_area ? strong : body;
    const std::string_view carpet =
        entry.carpet_area ? std::string_view(*entry.carpet_area) : "No product yet";
    const ImVec2 size = measure(font, carpet);
    logged_text(ctx, dl, font, row.with("carpet"),
                {r.right - carpet_from_right - size.x, mid - size.y / 2},
                entry.carpet_area ? colors.ink : colors.muted, carpet);
  }
}

}  // namespace

// The order is also the order of drawing. The last entry shares its text with the picked square's
// help in a row, so the two cannot drift apart.
const std::array<LegendItem, 3> legend_items = {
    LegendItem{"Needs a look",
               "Red dot: something in the job needs a look, or its numbers don't add up. Point at "
               "a job's dot to see what."},
    LegendItem{"Steps done, of 5",
               "Step bar: the five steps (Rooms, Check, Lay out, Quote, Work order), filled up to "
               "the job's step; all five green when it's handed off. Point at a job's bar for its "
               "step."},
    LegendItem{"Picked", picked_square_help},
};

std::vector<ui::TextLine> legend_label_layouts(std::span<const std::string_view> names,
                                               ImFont* font) {
  std::vector<ui::TextLine> out;
  out.reserve(names.size());
  for (const std::string_view name : names) out.push_back({std::string(name), measure(font, name)});
  return out;
}

// Opening is tested first, since a double-click can come in the same frame as a click. With both
// true, a row picked at the start opens, and one not yet picked is only picked.
RowAnswer row_answer(bool picked_at_start, bool clicked, bool double_clicked) {
  if (picked_at_start && double_clicked) return RowAnswer::open;
  return clicked ? RowAnswer::pick : RowAnswer::none;
}

std::string row_hover_help(const store::JobListEntry& entry, bool picked, float a,
                           std::optional<RowPointer> pointer) {
  const store::JobProgress& p = entry.progress;
  // Comes before the zones: wherever the pointer is on such a row, the help is its status.
  if (p.newer_format) return entry.status;
  if (pointer && !entry.being_read) {
    const float x = pointer->x;
    const float dy = pointer->dy;
    const bool on_line = std::abs(dy) <= 12;
    // The zones follow what job_row paints: the dot is centred at 14, the square runs from 21 to
    // 31. At exactly 21 the dot's help wins if there is a dot; without one the test falls through
    // to the square's.
    if (x >= 4 && x <= 21 && on_line && has_red_dot(p)) {
      return store::job_red_dot_tip(p).value_or("");
    }
    if (x >= 21 && x <= 34 && on_line && picked) return std::string(picked_square_help);
    // The bar's top is 17 above the line, so the zone begins 4 points above it and 4 to its left.
    // With a at 256 it covers x from 252 to 385.
    if (x >= a - 4 && x <= a + 129 && dy >= -21 && dy <= 14)
      return store::job_step_tip(entry.stage);
  }
  return std::string(row_help);
}

// The result is an offset from the row's left edge, not a screen position: a title 90 wide gives
// 130. group_legend compares it with its own start, which is counted the same way.
float job_group_title(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                      std::string_view title) {
  ImFont* font = look.font(ui::StyleName::title);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const ImVec2 size = measure(font, title);
  ImGui::Dummy({job_column_x + size.x, size.y});
  const ImVec2 at{origin.x + job_column_x, origin.y};
  paint_text(ImGui::GetWindowDrawList(), font, at, look.colors.ink, title);
  ctx.log_node(id.with("title"), ui::AccessRole::heading, std::string(title), rect_at(at, size));
  return job_column_x + size.x;
}

void job_group_table(ui::FrameContext& ctx, const ListLook& look, ui::UiId id,
                     const JobGroup& group, ListAnswers& answers) {
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const GroupColumns columns = group_columns(width);
  // The row loop adds up bare heights, so no spacing may come between items; otherwise skipped
  // rows would take less room than drawn ones and the list would shift while scrolling. It has to
  // stay pushed until the last Dummy.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float title_end = job_group_title(ctx, look, id, group.title);
  // Read straight after the title, while its Dummy is still the last item. The legend's line lies
  // 10 above this, so its hover areas, 10 up and 10 down, end level with the title row.
  const float row_bottom = ImGui::GetItemRectMax().y;
  if (group.first) group_legend(ctx, look, id, origin, width, title_end, row_bottom - 10);
  ImGui::Dummy({0, look.theme.length(ui::LengthName::space_2)});
  heading_row(ctx, look, id, width, columns);
  TableRows t;
  t.width = width;
  t.columns = columns;
  // A narrow row's status may run from the Step column to the carpet's right edge: 700 - 24 - 196
  // = 480 at width 700. The floor of 1 keeps a tiny window from reaching 0, which means no
  // wrapping.
  t.wrap = std::max(columns.narrow ? width - carpet_from_right - columns.a : columns.d, 1.0f);
  t.row_h = look.theme.length(ui::LengthName::row_h);
  t.body = look.font(ui::StyleName::body);
  t.strong = look.font(ui::StyleName::strong);
  for (const store::UnsavedWorkNote& note : group.unsaved_work) {
    // If two notes name the same job, the first in the list is kept.
    t.notes.try_emplace(note.job.native(), &note);
  }
  // A long list lays out only the rows in view and the picked one (which
  // the keys may scroll to); the rows out of view only move the cursor
  // down as their own items would, so the list keeps its height and every
  // row its place.
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float view_top = window->ClipRect.Min.y;
  const float view_bottom = window->ClipRect.Max.y;
  const float start_y = ImGui::GetCursorScreenPos().y;
  float y = start_y;
  // `y` is where the next row belongs, `laid_to` where ImGui's cursor really stands; they differ
  // by the rows skipped since the last one drawn.
  float laid_to = start_y;
  for (const store::JobListEntry* entry : group.jobs) {
    const RowStatus st = row_status(t, *entry);
    const bool picked = group.selected_job && group.selected_job->native() == entry->path.native();
    if (!picked && (y + st.height <= view_top || y >= view_bottom)) {
      // Rounded down as ImGui rounds its cursor after an item, so a skipped row ends where a drawn
      // one would.
      y = IM_FLOOR(y + st.height);
      continue;
    }
    // One Dummy stands for the whole run of skipped rows. Three rows of 40 skipped from 100 leave
    // y at 220 and laid_to at 100, so it is 120 high.
    if (y != laid_to) ImGui::Dummy({width, y - laid_to});
    job_row(ctx, look, id, t, *entry, st, picked, group, answers);
    y = laid_to = ImGui::GetCursorScreenPos().y;
  }
  // Rows skipped at the end still count towards the content height, which sets how far the list
  // scrolls.
  if (y != laid_to) ImGui::Dummy({width, y - laid_to});
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::jobs
