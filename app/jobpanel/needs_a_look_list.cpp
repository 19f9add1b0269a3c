/*
 * Draws the needs-a-look list and the warning frame it shares with the plan problems box, and acts
 * on the list's clicks. Each frame needs_a_look_list fetches the items, splits them into open and
 * looked at, and draws each group through the shared row and fold-header helpers. The rows only
 * record what was clicked in a ListClicks; the plan or the picks change once the whole list is
 * drawn. Which lists are unfolded, and the spots lit under the pointer, live in the job screen
 * between frames.
 */
#include "app/jobpanel/needs_a_look_list.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "app/jobpanel/carpet_to_order.hpp"
#include "app/jobpanel/needs_a_look_fetch.hpp"
#include "app/jobpanel/panel_spacing.hpp"
#include "app/screen/session/review_item_row.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::jobpanel {

namespace {

// How many open items show while the list is folded, and also the most that need no fold button.
// With 5 open, three rows show above "See all 5"; with 3 there is no button.
constexpr std::size_t first_shown = 3;

// Trims the words for display only; mark_item hands the item's own words to the edit untrimmed.
// Text that is all white space comes back empty.
std::string trimmed_end(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' ||
                     text[end - 1] == '\r' || text[end - 1] == '\f' || text[end - 1] == '\v'))
    --end;
  return text.substr(0, end);
}

// What one frame's clicks asked for.
struct ListClicks {
  // Both are copies of the item, so they stay good after the row is drawn. If more than one row
  // sets one in a frame, the last row wins.
  std::optional<store::ReviewItem> show;
  std::optional<std::pair<store::ReviewItem, bool>> mark;  // the looked value to set
};

// A button that shows the item goes in before "Mark looked at", and open_items_group relies on
// that order when it looks at the front button. An item that needs a product gets no mark button,
// so its row may have no buttons at all.
std::vector<screen::RowButton> open_item_buttons(const store::ReviewItem& item,
                                                 const std::string& words) {
  std::vector<screen::RowButton> buttons;
  if (item.room || item.about_layout || item.other_ref) {
    buttons.push_back({"Show", "Show: " + words});
  } else if (!item.photo_numbers.empty()) {
    std::string label =
        item.photo_numbers.size() == 1 ? "Show it on the photo" : "Show them on the photo";
    buttons.push_back({label, label});
  }
  if (!item.needs_product) buttons.push_back({"Mark looked at", "Mark looked at: " + words});
  return buttons;
}

// The open items' heading, rows and fold button; whether the fold button
// was clicked.
bool open_items_group(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::ThemeColors& colors, const std::vector<store::ReviewItem>& open,
                      ListClicks& clicks) {
  const ui::Theme& theme = js.theme;
  ui::wrapped_text(ctx, look, theme, ui::StyleName::strong, colors.warn_ink,
                   std::to_string(open.size()) + " to look at", ui::id("needs-a-look heading"));
  add_space(theme, ui::LengthName::space_1);
  const std::size_t shown =
      js.all_open_items_shown ? open.size() : std::min(open.size(), first_shown);
  for (std::size_t i = 0; i < shown; ++i) {
    const store::ReviewItem& item = open[i];
    const std::string words = trimmed_end(item.words);
    const std::vector<screen::RowButton> buttons = open_item_buttons(item, words);
    // The row number keeps the ids of two items with the same words apart.
    ui::ScopedId scope(ui::id("open item", i));
    const screen::ReviewRowResult row = screen::review_item_row(
        ctx, look, theme, colors, words, item.hint, colors.warn_text, buttons);
    if (row.words.hovered && !item.spots.empty()) js.lit_spots = item.spots;
    // True only when the row's first button is one that shows the item. Clicking the words then
    // does the same as that button; otherwise it does nothing. The test is on the label's text, so
    // rewording "Mark looked at" means changing it everywhere it is compared.
    const bool shows = !buttons.empty() && buttons.front().label != "Mark looked at";
    if (shows && (row.words.clicked || (row.clicked && *row.clicked != "Mark looked at"))) {
      clicks.show = item;
    }
    if (row.clicked && *row.clicked == "Mark looked at") clicks.mark = {item, true};
  }
  if (open.size() <= first_shown) return false;
  const std::string fold = js.all_open_items_shown ? "Show the first " + std::to_string(first_shown)
                                                   : "See all " + std::to_string(open.size());
  return list_toggle_header(ctx, look, theme, colors, fold, js.all_open_items_shown);
}

void looked_at_section(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                       const ui::ThemeColors& colors, const std::vector<store::ReviewItem>& looked,
                       ListClicks& clicks) {
  const ui::Theme& theme = js.theme;
  add_space(theme, ui::LengthName::space_1);
  const std::string header = "Looked at (" + std::to_string(looked.size()) + ")";
  if (list_toggle_header(ctx, look, theme, colors, header, js.looked_at_open)) {
    // The flag flips before it is read below, so the rows appear or vanish in the same frame as
    // the click.
    js.looked_at_open = !js.looked_at_open;
  }
  if (!js.looked_at_open) return;
  for (std::size_t i = 0; i < looked.size(); ++i) {
    const std::string words = trimmed_end(looked[i].words);
    const screen::RowButton buttons[] = {{"Look again", "Look again: " + words}};
    ui::ScopedId scope(ui::id("looked item", i));
    const screen::ReviewRowResult row = screen::review_item_row(
        ctx, look, theme, colors, words, looked[i].hint, colors.muted, buttons);
    if (row.clicked) clicks.mark = {looked[i], false};
  }
}

void mark_item(screen::JobScreen& js, const store::ReviewItem& item, bool looked) {
  // When the edit reports no change, the message and the undo offer stay as they were. The editor
  // must exist here; needs_a_look_list returns early without one.
  if (!plan::edit::mark_looked_edit(*js.editor, item.words, looked, item.reader_count.has_value()))
    return;
  js.message_text = looked ? "Moved to Looked at." : "Open again.";
  // Only marking an item offers undo; opening it again clears any earlier offer.
  js.pending_undo_offer = looked ? screen::UndoOffer::undo : screen::UndoOffer::none;
  js.pending_step_mark.reset();
  js.pending_message_file.reset();
  js.toast.reset();
}

}  // namespace

void warning_frame(ui::FrameContext& ctx, const ui::Theme& theme, const ui::ThemeColors& colors,
                   const std::string& label, const std::function<void()>& body) {
  const float stroke = static_cast<float>(colors.stroke_rule);
  // A thicker stroke takes room from the padding: a stroke of 1 gives 15 and 12, a stroke of 3
  // gives 13 and 10. The limit of 8 keeps the padding at 7 and 4 or more.
  const float o = std::round(std::clamp(stroke - 1, 0.0f, 8.0f));
  const float radius = ui::panel::corner_radius(theme.length(ui::LengthName::radius_card));
  const float left_pad = 15 - o;
  const float pad = 12 - o;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // The frame's height is known only after the body is drawn, so the body goes into channel 1 and
  // the fill later into channel 0, which the merge puts underneath. ImGui cannot nest such splits,
  // so the body must not split this draw list's channels itself.
  dl->ChannelsSplit(2);
  dl->ChannelsSetCurrent(1);
  ImGui::SetCursorScreenPos({at.x + left_pad, at.y + pad});
  ImGui::BeginGroup();
  // ImGui wants the wrap position in window coordinates, hence the cursor's own x. In a width of
  // 300 with padding of 15 and 12, text wraps 273 past the cursor, which is 12 short of the right
  // edge.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - left_pad - pad);
  ImGui::PushItemWidth(width - left_pad - pad);
  if (body) body();
  ImGui::PopItemWidth();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  // EndGroup makes the whole body the last item, so this must be read before anything else is
  // submitted.
  const float bottom = ImGui::GetItemRectMax().y + pad;
  dl->ChannelsSetCurrent(0);
  const ImVec2 low{at.x + width, bottom};
  dl->AddRectFilled(at, low, ui::im_color(colors.warn_bg), radius);
  if (stroke > 0) {
    // Strokes are centred on their path, so half a stroke in on each side keeps the outline within
    // the box.
    dl->AddRect({at.x + stroke / 2, at.y + stroke / 2}, {low.x - stroke / 2, low.y - stroke / 2},
                ui::im_color(colors.warn_ring), radius, 0, stroke);
  }
  dl->ChannelsSetCurrent(1);
  dl->AddRectFilled(at, {at.x + 3, bottom}, ui::im_color(colors.warn_bar), radius,
                    ImDrawFlags_RoundCornersLeft);
  dl->ChannelsMerge();
  ctx.log_node(ui::id("warning frame", label), ui::AccessRole::group, label,
               {at.x, at.y, low.x, low.y});
  ctx.log_node(ui::id("warning bar", label), ui::AccessRole::image, label + " bar",
               {at.x, at.y, at.x + 3, bottom});
  // The cursor goes back to the corner and one item of the full size is submitted, so the layout
  // counts the padding too and whatever follows starts below the frame.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({width, bottom - at.y});
}

std::string plan_problems_heading(std::size_t count) {
  const std::string tail = ": the measured numbers don't add up here.";
  if (count == 1) return "1 problem stops the plan" + tail;
  return std::to_string(count) + " problems stop the plan" + tail;
}

// The heading uses `count` rather than the number of lines, so a caller can pass fewer lines than
// there are problems.
void plan_problems_box(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, const std::vector<std::string>& lines,
                       std::size_t count) {
  warning_frame(ctx, theme, colors, "Problems", [&] {
    ui::wrapped_text(ctx, look, theme, ui::StyleName::strong, colors.warn_ink,
                     plan_problems_heading(count), ui::id("plan problems heading"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ui::wrapped_text(ctx, look, theme, ui::StyleName::body, colors.warn_text, lines[i],
                       ui::id("plan problem", i));
    }
  });
}

// Draws the header and reports the click but never flips `open`; the caller does that. The id is
// made from the text, so headers in one id scope need different texts.
bool list_toggle_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, const std::string& text, bool open) {
  const ui::UiId id = ui::id("list toggle", text);
  // ImGui does not accept an invisible button of zero width, so a squeezed panel still gives it 1.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  bool pressed = false;
  {
    ui::ScopedId scope(id);
    pressed = ImGui::InvisibleButton("t", {width, 24});
  }
  pressed = ui::panel::activated_from_keys(ctx) || pressed;
  // This reads the last ImGui item, so no other item may come between the button and this line.
  ui::Response r = ui::last_item_response(id);
  r.clicked = pressed;
  const ui::Color colour = r.hovered ? colors.ink : colors.muted;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float mid = (r.rect.top + r.rect.bottom) / 2;
  ui::paint_fold_triangle(dl, {r.rect.left + 5, mid}, 10,
                          open ? std::numbers::pi_v<float> / 2 : 0.0f, colour);
  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  // Without a font only the text is left out; the row can still be clicked.
  if (font) {
    const ImVec2 size = ui::panel::text_extent(font, text);
    dl->AddText(font, font->FontSize, {r.rect.left + 16, mid - size.y / 2}, ui::im_color(colour),
                text.data(), text.data() + text.size());
  }
  ui::AccessState state;
  ctx.log_node(id, ui::AccessRole::button, text, r.rect, state);
  ui::with_hover_help(ctx, r, open ? "Hide this list" : "Show this list");
  return pressed;
}

void show_review_item(screen::JobScreen& js, const store::ReviewItem& item) {
  if (!js.editor) return;
  const plan::PlanEditor& editor = *js.editor;
  // This stands before the room check so that an item about the layout switches the view even when
  // it names no room. With carpet off the view stays as it is.
  if (item.about_layout && editor.plan.carpet_on) js.seams_view = true;
  if (!item.room) return;
  js.picked_door.reset();
  js.picked_window.reset();
  js.picked_furniture.reset();
  js.job_summary_open_picked = true;
  const std::string& id = *item.room;
  // The id may name a room or a flight, and rooms are tried first. Picking one kind clears the
  // other; an id that matches neither leaves both picks alone.
  if (plan::snap::room_ref_by_id(editor.plan, id)) {
    js.picked_flight.reset();
    const std::string ids[] = {id};
    plan::walls::set_picked_rooms(js.picked_rooms, ids);
    js.reveal_room = id;
  } else if (plan::edit::flight_by_id(editor, id)) {
    plan::walls::clear_picked_rooms(js.picked_rooms);
    js.picked_flight = id;
  }
}

void needs_a_look_list(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                       const ui::ThemeColors& colors) {
  const ui::Theme& theme = js.theme;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 6});
  if (!js.editor) {
    ui::wrapped_text(ctx, look, theme, ui::StyleName::body, colors.warn_ink,
                     "No plan: the measured numbers don't add up.", ui::id("needs-a-look no plan"));
    // Only one style variable has been pushed by now; the full path below pushes a second and pops
    // both.
    ImGui::PopStyleVar();
    return;
  }
  carpet_to_order(js, ctx, look, colors, false, nullptr);
  js.lit_spots.clear();  // lit again below while a row is under the pointer
  const std::vector<store::ReviewItem> all = needs_a_look_items(js);
  const std::vector<store::ReviewItem> open = store::keep_open_review_items(all);
  std::vector<store::ReviewItem> looked;
  std::ranges::copy_if(all, std::back_inserter(looked),
                       [](const store::ReviewItem& item) { return item.looked; });
  // Rounds the gap to the nearest 1/32 of a point: 12.01 becomes 384 / 32, which is 12.
  const float spacing = std::round(theme.length(ui::LengthName::space_3) * 32) / 32;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, spacing});
  ImGui::Dummy({1, 0});  // the list stands a full gap below carpet to order

  ListClicks clicks;
  bool fold_clicked = false;
  if (!open.empty()) {
    warning_frame(ctx, theme, colors, "Needs a look",
                  [&] { fold_clicked = open_items_group(js, ctx, look, colors, open, clicks); });
  } else {
    ui::wrapped_text(ctx, look, theme, ui::StyleName::strong, colors.ink, "Needs a look",
                     ui::id("needs-a-look heading"));
    add_space(theme, ui::LengthName::space_1);
    ui::wrapped_text(ctx, look, theme, ui::StyleName::body, colors.ok_ink,
                     looked.empty() ? "Nothing to look at." : "Nothing open.",
                     ui::id("needs-a-look none"));
  }
  // The rows are already drawn by now, so this fold shows from the next frame on.
  if (fold_clicked) js.all_open_items_shown = !js.all_open_items_shown;
  if (!looked.empty()) looked_at_section(js, ctx, look, colors, looked, clicks);
  ImGui::PopStyleVar(2);

  // Clicks are carried out last because marking edits the plan the lists came from. When a frame
  // holds both kinds, the mark wins and the show is dropped.
  if (clicks.mark) {
    mark_item(js, clicks.mark->first, clicks.mark->second);
  } else if (clicks.show) {
    show_review_item(js, *clicks.show);
  }
}

}  // namespace plyfold::app::jobpanel
