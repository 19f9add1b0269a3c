/*
 * Draws the picker window's contents for one frame and turns what the user did into a
 * PickerReport. Control runs from top to bottom in product_picker: the search field edits the
 * host's text, picker_matches filters the own and starter products by the trimmed text, and that
 * one result serves Enter, the notes and the list. The tabs run the same filter again, once per
 * kind, for their counts. The search field has to come before the trimming, so that the matches
 * follow this frame's typing, and the list comes after the notes, because its height depends on
 * the room they took.
 */
#include "app/library/product_picker.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <utility>

#include "app/library/row_look_parts.hpp"
#include "app/shop/product_list.hpp"
#include "app/shop/starter_products.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"

namespace plyfold::app::library {

namespace {

using job::ProductKind;
using ui::LengthName;
using ui::StyleName;

// Reached by raising the frame padding in search_field: with text 18 high, (32 - 18) / 2 = 7 above
// and below makes 32.
constexpr float search_least_height = 32;
constexpr std::string_view program_name = "Plyfold Pro";

float space(const RowLook& rl, LengthName name) { return token_gap(rl.theme.length(name)); }

// Outside-safe wrapped text in the style and colour, logged as a label.
void line(ui::FrameContext& ctx, const RowLook& rl, std::string_view key, StyleName style,
          ui::Color color, std::string_view text) {
  // The key is part of the id, so lines drawn in the same frame need different keys. The two "how"
  // lines share one because their branches exclude each other.
  text_line(ctx, rl, ui::id("picker line", key), style, color, text);
}

// Renames the node last logged under the id, keeping the words drawn as
// its value: a tab's accessible name has no count.
void rename_node(ui::FrameContext& ctx, ui::UiId id, std::string label) {
  // Searched from the newest entry back, so an older node under the same id is left alone. Without
  // a match nothing changes.
  for (auto it = ctx.log.rbegin(); it != ctx.log.rend(); ++it) {
    if (it->id == id) {
      // The exchange puts the new label in and hands the old one to value: "Carpet 5" becomes
      // label "Carpet", value "Carpet 5".
      it->state.value = std::exchange(it->label, std::move(label));
      return;
    }
  }
}

// Gives whether Enter left the field this frame.
bool search_field(ui::FrameContext& ctx, const RowLook& rl, PickerSearch& search, float width) {
  const ui::UiId field = ui::id("library search");
  ImFont* font = ui::style_font(rl.look, rl.theme, StyleName::body);
  // Pushed before the text height is measured, since the padding below is worked out from it. The
  // same null test guards the pop, which keeps push and pop in balance.
  if (font) ImGui::PushFont(font);
  const float text_h = ImGui::GetTextLineHeight();
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::PushStyleVar(
      ImGuiStyleVar_FramePadding,
      {style.FramePadding.x, std::max(style.FramePadding.y, (search_least_height - text_h) / 2)});
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(rl.colors.ink));
  if (search.focus_once) {
    // Applies to the next widget submitted, so it must stay ahead of the input. Clearing the flag
    // lets the user leave the field again; left set, it would pull the focus back every frame.
    ImGui::SetKeyboardFocusHere();
    search.focus_once = false;
  }
  ImGui::SetNextItemWidth(width);
  bool entered = false;
  {
    const ui::ScopedId scope(field);
    // With EnterReturnsTrue the result means Enter and not "edited"; the text itself still follows
    // each keystroke.
    entered = ImGui::InputTextWithHint("##search", "Search name, maker or style number",
                                       &search.text, ImGuiInputTextFlags_EnterReturnsTrue);
  }
  // This and the response below read the last submitted item, so no other widget may come between
  // them and the input.
  const bool active = ImGui::IsItemActive();
  ui::Response r = ui::last_item_response(field);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  if (font) ImGui::PopFont();
  if (active) {
    ctx.focused = field;
    const float out = rl.theme.length(LengthName::focus_gap);
    ImGui::GetWindowDrawList()->AddRect({r.rect.left - out, r.rect.top - out},
                                        {r.rect.right + out, r.rect.bottom + out},
                                        ui::im_color(rl.colors.accent), style.FrameRounding, 0,
                                        rl.theme.length(LengthName::focus_ring));
  }
  ui::with_hover_help(ctx, r,
                      "Find a product: type part of its name or maker. Enter uses the first.",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  ui::AccessState state;
  state.focused = active;
  state.value = search.text;
  ctx.log_node(field, ui::AccessRole::text_field, "Search", r.rect, state);
  return entered;
}

// Any kind other than boxed reads as carpet.
std::string_view kind_words(ProductKind kind) {
  return kind == ProductKind::boxed ? "hard surface" : "carpet";
}

}  // namespace

// Both lists pass the same text test, and the results hold products by value, so a caller can
// point into them for as long as it keeps the result.
PickerMatches picker_matches(const std::vector<job::Product>& products, ProductKind kind,
                             std::string_view search) {
  PickerMatches m;
  for (const shop::ListedProduct& listed : shop::products_of_kind(products, kind)) {
    if (shop::product_matches_search(listed.product, search)) m.own.push_back(listed.product);
  }
  for (shop::StarterProduct& starter : shop::starter_products_of_kind(kind)) {
    if (shop::product_matches_search(starter.product, search))
      m.starters.push_back(std::move(starter.product));
  }
  return m;
}

// With 260 used, a window 600 high gives 600 - 260 - 180 = 160; one 900 high gives 460, cut to
// 420; one 480 high gives 40, raised to 120.
float picker_list_height(float window_height, float used) {
  return std::clamp(window_height - used - 180, 120.0f, 420.0f);
}

void picker_kind_tabs(ui::FrameContext& ctx, const RowLook& rl,
                      const std::vector<job::Product>& products, std::string_view search,
                      ProductKind shown, PickerReport& report) {
  struct Tab {
    ProductKind kind;
    std::string_view name;
    std::string_view help;
  };
  constexpr Tab tabs[] = {{ProductKind::roll, "Carpet", "Show the shop's carpets"},
                          {ProductKind::boxed, "Hard surface", "Show the shop's hard floors"}};
  bool first = true;
  for (const Tab& tab : tabs) {
    if (!first) ImGui::SameLine(0, space(rl, LengthName::space_2));
    first = false;
    // Counted with the search applied, so both counts move as the user types: 3 own and 2 starter
    // matches show as 5.
    const PickerMatches m = picker_matches(products, tab.kind, search);
    const std::string label =
        std::string(tab.name) + " " + std::to_string(m.own.size() + m.starters.size());
    const ui::UiId chip = ui::id("picker tab", tab.kind);
    const bool chosen = tab.kind == shown;
    const ui::Response r = ui::choice_chip_rich(ctx, rl.look, rl.colors, chip, chosen, label);
    rename_node(ctx, chip, std::string(tab.name));
    ui::with_hover_help(ctx, r, tab.help, ui::style_font(rl.look, rl.theme, StyleName::small));
    // A click on the tab already shown reports nothing. The tab doesn't switch here: the shown
    // kind changes when the host passes another one.
    if (r.clicked && !chosen) report.tab_asked = tab.kind;
  }
}

bool picker_library_button(ui::FrameContext& ctx, const RowLook& rl) {
  const ui::Response r = ui::text_button(ctx, rl.look, ui::id("picker library"), "Product library");
  ui::with_hover_help(ctx, r, "Open the shop's list of products, to add or change one",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  return r.clicked;
}

void picker_bottom_row(ui::FrameContext& ctx, const RowLook& rl, PickerReport& report) {
  const float left = ImGui::GetCursorScreenPos().x;
  const float right = left + ImGui::GetContentRegionAvail().x;
  const ui::Response close = ui::text_button(ctx, rl.look, ui::id("picker close"), "Close");
  ui::with_hover_help_and_key(ctx, close, "Close this without picking one", "Esc",
                              ui::style_font(rl.look, rl.theme, StyleName::small));
  if (close.clicked) report.close_asked = true;
  // Measured before the button is drawn, to place it by its right edge. The words must stay the
  // same as in picker_library_button, or the edge is missed.
  const float w = ui::button_width(rl.look, "Product library");
  ImGui::SameLine();
  // With the row's right end at 520 and a button 120 wide it starts at 400, unless Close already
  // reaches further; then it follows Close and doesn't cover it.
  ImGui::SetCursorScreenPos(
      {std::max(ImGui::GetCursorScreenPos().x, right - w), ImGui::GetCursorScreenPos().y});
  if (picker_library_button(ctx, rl)) report.library_asked = true;
}

// The search state comes by value, but its text and focus flag are references, so writes to them
// reach the host.
void product_picker(ui::FrameContext& ctx, const RowLook& rl, PickerSearch search,
                    const PickerInputs& in, PickerReport& report) {
  const float top = ImGui::GetCursorScreenPos().y;
  const float left = ImGui::GetCursorScreenPos().x;
  // No vertical spacing between items, so the height between lines comes from the gap calls alone.
  // The pop is at the very end, so an early return in between would leave the style pushed.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  ImGui::Dummy({picker_width, 0});
  line(ctx, rl, "title", StyleName::title, rl.colors.ink, "From the library");
  if (in.rooms_line) line(ctx, rl, "rooms", StyleName::body, rl.colors.ink, *in.rooms_line);
  gap(space(rl, LengthName::space_2));

  const bool entered = search_field(ctx, rl, search, picker_width);
  // The host's own text keeps its spaces; trimming that instead would eat the space a user types
  // between two words.
  const std::string trimmed(base::trim(search.text));
  const PickerMatches m = picker_matches(search.products, in.kind, trimmed);
  if (entered) {
    std::vector<const job::Product*> candidates;
    // These pointers lead into m, which must stay unchanged while they are in use.
    for (const job::Product& p : m.own) candidates.push_back(&p);
    for (const job::Product& p : m.starters) candidates.push_back(&p);
    // An unreadable library blocks Enter too, even when one starter matches. Without a clash test,
    // no product counts as clashing.
    if (candidates.size() == 1 && !search.unreadable &&
        !(in.clashes && in.clashes(*candidates[0]))) {
      report.picked = *candidates[0];
    } else {
      // The field has already been drawn, so this takes effect in the next frame.
      search.focus_once = true;
    }
  }

  picker_kind_tabs(ctx, rl, search.products, trimmed, in.kind, report);
  if (in.joins_line) line(ctx, rl, "joins", StyleName::small, rl.colors.muted, *in.joins_line);
  gap(space(rl, LengthName::space_2));

  if (search.unreadable) {
    ui::note_label(ctx, rl.look, rl.colors, rl.theme.style(StyleName::body).font,
                   "The product library file couldn't be read. Fix products.json, then open " +
                       std::string(program_name) + " again.");
  } else {
    // Asked without the search, to tell an empty shop list from a search that finds nothing: four
    // carpets and no hits give the "no match" note, no carpets give "none yet" whatever was typed.
    const bool has_own = !shop::products_of_kind(search.products, in.kind).empty();
    if (has_own && m.own.empty() && m.starters.empty()) {
      line(ctx, rl, "no match", StyleName::body, rl.colors.muted,
           "Nothing on this tab matches \"" + trimmed + "\". Products, below, adds one.");
    }
    if (!has_own) {
      line(ctx, rl, "none yet", StyleName::strong, rl.colors.ink,
           "No " + std::string(kind_words(in.kind)) +
               " of your own yet. The Starter products below work until you add yours.");
      if (in.offer_hand_typing) {
        line(ctx, rl, "how", StyleName::body, rl.colors.muted,
             "Click Edit product to type this one's name and size, or Product library to add the "
             "ones you sell.");
        gap(space(rl, LengthName::space_2));
        const ui::Response edit =
            ui::text_button(ctx, rl.look, ui::id("picker edit"), "Edit product");
        ui::with_hover_help(ctx, edit,
                            "Close this and type the product's name, size and thickness yourself",
                            ui::style_font(rl.look, rl.theme, StyleName::small));
        if (edit.clicked) report.hand_typing_asked = true;
      } else {
        line(ctx, rl, "how", StyleName::body, rl.colors.muted,
             "Click Product library to add the ones you sell.");
      }
    }
    // Taken after the notes, so a longer note makes the list shorter and the window doesn't grow
    // by as much.
    const float used = ImGui::GetCursorScreenPos().y - top;
    const float h = picker_list_height(ctx.screen.height(), used);
    ImGui::SetCursorScreenPos({left, ImGui::GetCursorScreenPos().y});
    // EndChild must follow whatever this returns, so the result isn't tested.
    ImGui::BeginChild("picker list", {picker_width, h});
    const ImVec2 at = ImGui::GetWindowPos();
    ctx.log_node(ui::id("picker list"), ui::AccessRole::group, "Products",
                 {at.x, at.y, at.x + picker_width, at.y + h});
    PickResult r = product_pick_list(ctx, rl, m.own, m.starters, in.choice, in.clashes);
    ImGui::EndChild();
    // A pick made by Enter earlier in the frame wins over a click in the list.
    if (!report.picked && !report.picked_for_rooms) {
      report.picked = std::move(r.picked);
      report.picked_for_rooms = std::move(r.picked_for_rooms);
    }
  }
  gap(space(rl, LengthName::space_3));
  ImGui::SetCursorScreenPos({left, ImGui::GetCursorScreenPos().y});
  picker_bottom_row(ctx, rl, report);
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::library
