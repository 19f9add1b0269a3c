/*
 * Draws the list for a pending placement and turns its answer into one placed piece.
 * furniture_list positions the window, has add_furniture_menu fill it and report through
 * FurnitureMenuAnswer, then hands the result to choose_stock_furniture, which uses up the pending
 * placement and edits the plan. An index means the same row in the menu table, which gives the
 * words, and in stock_furniture, which gives the sizes. The window's height is known only once it
 * is drawn, so it is carried to the next frame in the UI memory.
 */
#include "app/canvas/painters/furniture_list.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/commands/refusal_text.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/details_words_furniture.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

// Copies the menu table index for index. The assertion ties the array's length to the table's, so
// a kind added there stops the build here.
std::array<plan::edit::FurnitureKind, 7> stock_of_menu_kinds() {
  static_assert(job::furniture_menu_kinds.size() == 7);
  std::array<plan::edit::FurnitureKind, 7> out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const job::FurnitureMenuKind& kind = job::furniture_menu_kinds[i];
    out[i] = {std::string(kind.name), kind.width, kind.depth};
  }
  return out;
}

constexpr float menu_button_height = 28;

// A button as wide as the content, its label in the colour.
ui::Response menu_button(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId id,
                         std::string_view label, ui::Color text, float width) {
  ui::ButtonStyle style =
      ui::plain_button_style(look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  for (ui::StateLook* s : {&style.rest, &style.hovered, &style.pressed}) s->text = text;
  return ui::styled_button(ctx, look, id, label, style, true, width,
                           std::max(menu_button_height, ImGui::GetFrameHeight()));
}

}  // namespace

// Filled during static initialisation, so initialisers in other source files must not count on it.
const std::array<plan::edit::FurnitureKind, 7> stock_furniture = stock_of_menu_kinds();

// The inner max keeps each upper limit from dropping below the lower one, which std::clamp does
// not allow, when the canvas is smaller than the list; the left and top margins win then. On a
// canvas from 0 to 800, a click at x = 700 is held to 800 - 210 - 8 = 582.
ScreenPoint furniture_list_spot(const ui::Rect& canvas, float x, float y, float below) {
  const float left = std::clamp(x, canvas.left + 8,
                                std::max(canvas.left + 8, canvas.right - furniture_list_width - 8));
  const float top =
      std::clamp(y, canvas.top + 8, std::max(canvas.top + 8, canvas.bottom - below - 8));
  return {left, top};
}

void choose_stock_furniture(screen::JobScreen& screen, std::optional<std::size_t> index) {
  // Copied out and reset before any check, so that every return below leaves the list closed.
  const std::optional<screen::PendingFurniture> pending = screen.pending_furniture;
  screen.pending_furniture.reset();
  if (!pending || !index || *index >= stock_furniture.size() || !screen.editor) return;
  plan::RoomRef room = pending->room;
  // The plan changed under the open list (an undo, a restore): the room
  // clicked is found again at the spot, or nothing is put in.
  if (screen.editor->change_count != pending->change_count) {
    const plan::Plan& plan = screen.editor->plan;
    const std::vector<plan::RoomRef> under = plan::snap::rooms_at_point(plan, pending->spot);
    // A room reference is a pair of indexes, which an edit can leave pointing at another room. The
    // first room under the spot is taken; if it is stairs, the placement ends without a message.
    if (under.empty() || plan.groups[under.front().group].rooms[under.front().room].stairs) return;
    room = under.front();
  }
  const std::expected<plan::FurnitureRef, plan::RefusalCode> placed =
      plan::edit::place_furniture(*screen.editor, room, pending->spot, stock_furniture[*index]);
  // A refusal leaves the current picks alone and shows its text; the pending placement is already
  // gone, so the list does not come back.
  if (!placed) {
    screen.message_text = commands::furniture_refusal_text(placed.error());
    return;
  }
  // The room, door and window picks are dropped so that none stays picked beside the new piece.
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture = *placed;
}

void add_furniture_menu(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, float menu_width,
                        FurnitureMenuAnswer& answer) {
  // The 16 is the 8-point window padding on both sides that furniture_list pushes; the floor of 1
  // keeps the width positive in a very narrow menu.
  const float width = std::max(menu_width - 16, 1.0f);
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImFont* strong = ui::style_font(look, theme, ui::StyleName::strong);
  constexpr std::string_view heading = "Add furniture";
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The push and the pop test the same pointer, which keeps ImGui's font stack balanced when there
  // is no strong font.
  if (strong) ImGui::PushFont(strong);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ui::text_unformatted(heading.data(), heading.data() + heading.size());
  ImGui::PopStyleColor();
  if (strong) ImGui::PopFont();
  // Read while the text is still ImGui's last item; the spacer below would replace it.
  const ImVec2 end = ImGui::GetItemRectMax();
  ctx.log_node(ui::id("furnish list heading"), ui::AccessRole::label, std::string(heading),
               {at.x, at.y, end.x, end.y});
  ImGui::Dummy({0, 4});
  const std::size_t last = job::furniture_menu_kinds.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const ui::Response r =
        menu_button(ctx, look, ui::id("furnish list", i),
                    job::furniture_menu_text(job::furniture_menu_kinds[i]), colors.ink, width);
    ui::with_hover_help(ctx, r,
                        i < last ? "Put this size in; drag a corner or type to change it"
                                 : "A piece to name and size yourself: 3'0 x 3'0 to start",
                        small);
    if (r.clicked) answer.kind = i;
  }
  ImGui::Dummy({0, 4});
  const ImVec2 rule = ImGui::GetCursorScreenPos();
  const float stroke = static_cast<float>(colors.stroke_rule);
  if (stroke > 0) {
    ImGui::GetWindowDrawList()->AddRectFilled({rule.x, rule.y}, {rule.x + width, rule.y + stroke},
                                              ui::im_color(colors.row_border));
  }
  // Draw-list shapes do not move the cursor, so this reserves the rule's own height.
  ImGui::Dummy({width, stroke});
  const ui::Response cancel =
      menu_button(ctx, look, ui::id("furnish list cancel"), "Cancel", colors.muted, width);
  ui::with_hover_help_and_key(ctx, cancel, "Put nothing in", "Esc", small);
  if (cancel.clicked) answer.close = true;
}

void furniture_list(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                    const ui::Theme& theme, const ui::ThemeColors& colors) {
  if (!screen.pending_furniture) return;
  // The list is kept inside the canvas at the height it was last drawn.
  const ui::UiId height_id = ui::id("furnish list height");
  const ScreenPoint at = furniture_list_spot(
      screen.canvas_rect, screen.pending_furniture->screen_x, screen.pending_furniture->screen_y,
      ui::stored_number(ctx.memory, height_id).value_or(furniture_list_height));
  ImGui::SetNextWindowPos({at.x, at.y});
  ImGui::SetNextWindowSize({furniture_list_width, 0});
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_AlwaysAutoResize;
  FurnitureMenuAnswer answer;
  // Pushed before Begin, which is where ImGui reads the window padding.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {8, 8});
  ImGui::Begin("furnish list", nullptr, flags);
  add_furniture_menu(ctx, look, theme, colors, furniture_list_width, answer);
  const float height = ImGui::GetWindowHeight();
  ImGui::End();
  // An empty stored value also compares unequal, so the first drawing stores its height too. The
  // extra frame places the list again with the height just measured.
  if (ui::stored_number(ctx.memory, height_id) != height) {
    ui::store_number(ctx.memory, height_id, height);
    ctx.request_repaint();
  }
  ImGui::PopStyleVar();
  // Cancel arrives as an empty index, which only drops the pending placement.
  if (answer.kind || answer.close) {
    choose_stock_furniture(screen, answer.kind);
    ctx.request_repaint();
  }
}

}  // namespace painters
}  // namespace plyfold::app::canvas
