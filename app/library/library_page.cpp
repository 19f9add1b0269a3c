/*
 * Draws the product library's list and holds the helpers that search it and keep the form's texts
 * in step with the products. show_library_list takes the products of the current tab, narrows them
 * and the starters with one needle, and draws each match through library_row. Clicks don't change
 * the page here: they go into the action slot, so the list is drawn to its end from the same
 * state. refill_library_form works apart from the drawing and renews the typed texts when the open
 * product differs from the one last shown.
 */
#include "app/library/library_page.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "app/library/library_windows.hpp"
#include "app/library/row_look_parts.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "base/text.hpp"
#include "job/derived/product_words.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

bool contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

// One framed row: the card, its content, and the click over the whole card.
void library_row(ui::FrameContext& ctx, const RowLook& rl, const LibraryEntry& entry, bool starter,
                 bool open, LibraryActionSlot& slot) {
  // The card's height is known only after its content is laid out, yet the card must lie behind
  // it. So the content is drawn first, into channel 1, the background and border later into
  // channel 0, and the merge puts channel 0 underneath.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  const float border = rl.theme.length(LengthName::stroke_rule);
  // A border thicker than 1 takes its extra from the padding. A border of 3 gives an excess of 2,
  // so side is 12 and top is 8; the clamp at 8 keeps them at 6 and 2 or more.
  const float excess = std::clamp(border - 1, 0.0f, 8.0f);
  const float side = 14 - excess;
  const float top = 10 - excess;
  const float radius = token_radius(rl.theme.length(LengthName::radius_md));
  // The starter flag is part of the id because own products and starters are numbered separately,
  // and the same index can occur in both.
  const ui::UiId id = ui::id("library row", starter, entry.index);
  const std::string name = shop::product_display_name(entry.product);

  ImDrawListSplitter splitter;
  splitter.Split(dl, 2);
  splitter.SetCurrentChannel(dl, 1);
  ImGui::SetCursorScreenPos({at.x + side, at.y + top});
  // The group makes the whole content count as one item, so GetItemRectMax below gives the bottom
  // of all its lines and not just of the last one.
  ImGui::BeginGroup();
  ImGui::PushItemWidth(width - 2 * side);
  library_row_content(ctx, rl, id, entry.product, width - 2 * side);
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  const float bottom = ImGui::GetItemRectMax().y + top;
  const ui::Rect card{at.x, at.y, at.x + width, bottom};

  // Back to the top left corner, to lay one button over the content already drawn. Its height is
  // kept at 1 or more because InvisibleButton doesn't accept a zero size.
  ImGui::SetCursorScreenPos(at);
  bool pressed = false;
  {
    const ui::ScopedId scope(id);
    pressed = ImGui::InvisibleButton("card", {width, std::max(1.0f, card.height())});
  }
  ui::Response r = ui::last_item_response(id);
  r.clicked = pressed;
  ui::AccessState state;
  state.selected = open;
  ctx.log_node(id, ui::AccessRole::button, "Product: " + name, card, state);
  if (r.hovered) ctx.cursor = ui::CursorShape::hand;
  ui::with_hover_help(ctx, r,
                      starter ? "Open this Starter product, to see it, use it or copy it"
                              : "Open this product, to see or change it",
                      ui::style_font(rl.look, rl.theme, StyleName::small));

  splitter.SetCurrentChannel(dl, 0);
  dl->AddRectFilled({card.left, card.top}, {card.right, card.bottom},
                    ui::im_color(open ? rl.colors.accent_soft : rl.colors.plan), radius);
  if (border > 0)
    dl->AddRect({card.left, card.top}, {card.right, card.bottom},
                ui::im_color(rl.colors.row_border), radius, 0, border);
  splitter.Merge(dl);
  // The cursor is set below the card, and the empty item makes ImGui count that position in the
  // window's content, so the next row starts there.
  ImGui::SetCursorScreenPos({at.x, bottom});
  ImGui::Dummy({width, 0});

  // A click on the row that is already open asks for nothing.
  if (pressed && !open) {
    slot.put({starter ? LibraryActionKind::OpenStarter : LibraryActionKind::OpenOwn, entry.index});
  }
}

// Stands in for the own rows when the tab has none and nothing is searched for. With room it uses
// the shared empty state with its icon; in a narrow list it writes title, text and button one
// under the other, without the icon.
void empty_own_state(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                     LibraryActionSlot& slot) {
  const bool hard = shop.page.tab == job::ProductKind::boxed;
  ui::EmptyState state;
  state.icon = hard ? ui::paint_planks_icon : ui::paint_carpet_roll_icon;
  state.title = hard ? "No hard surface of your own yet" : "No carpet of your own yet";
  state.text = "The Starter products below work until you add yours.";
  const std::string add = hard ? "Add hard surface" : "Add carpet";
  const std::string add_help =
      hard ? "Add a hard floor to the shop's list" : "Add a carpet to the shop's list";
  // While a starter is open the Add button is left out in both layouts.
  const bool offer_add = !shop.page.open_starter.has_value();
  if (offer_add) state.main = ui::EmptyStateAction{add, add_help};

  const float available = ImGui::GetContentRegionAvail().x;
  // 360 is also the width handed to show_list_scope, so a narrower list takes the plain layout
  // below.
  if (available >= 360) {
    const ui::EmptyStateClicks clicks = ui::show_list_scope(
        ctx, rl.look, rl.theme, rl.colors, ui::id("library empty"), state, 40, 360);
    if (clicks.main && offer_add) slot.put({LibraryActionKind::Add});
    return;
  }
  text_line(ctx, rl, ui::id("library empty title"), StyleName::title, rl.colors.ink, state.title);
  gap(gap_of(rl, LengthName::space_1));
  text_line(ctx, rl, ui::id("library empty text"), StyleName::body, rl.colors.ink, state.text);
  gap(gap_of(rl, LengthName::space_2));
  if (!offer_add) return;
  const ui::Response r =
      ui::accent_button(ctx, rl.look, rl.colors, ui::id("library empty add"), add,
                        !shop.products_unreadable, 0, rl.theme.length(LengthName::control_h));
  ui::with_hover_help(ctx, r, add_help, ui::style_font(rl.look, rl.theme, StyleName::small));
  if (r.clicked) slot.put({LibraryActionKind::Add});
}

}  // namespace

std::optional<LibraryField> library_field_of(std::uint8_t byte) {
  // Tested before the cast, so a byte past the fields never becomes a LibraryField.
  if (byte >= library_field_count) return std::nullopt;
  return static_cast<LibraryField>(byte);
}

std::uint8_t library_field_byte(LibraryField field) { return static_cast<std::uint8_t>(field); }

// "  Oak " becomes "oak". A blank search becomes the empty needle, which matches every product.
std::string library_search_needle(std::string_view search) {
  return base::to_lower(base::trim(search));
}

// The needle must come from library_search_needle: the texts are lower-cased here but the needle
// isn't, so one with capitals would find nothing. The details text is built only when the name
// doesn't match.
bool library_search_matches(std::string_view needle, const job::Product& product) {
  if (needle.empty()) return true;
  if (contains(base::to_lower(shop::product_display_name(product)), needle)) return true;
  const std::optional<std::string> details = job::product_details_text(product);
  return details && contains(base::to_lower(*details), needle);
}

std::vector<LibraryEntry> matching_own_products(const std::vector<shop::ListedProduct>& entries,
                                                std::string_view needle) {
  std::vector<LibraryEntry> out;
  for (const shop::ListedProduct& e : entries) {
    // The entry keeps the product's index from the list it came from, not its place among the
    // matches, so a request from a filtered row still names the right product.
    if (library_search_matches(needle, e.product.get())) out.push_back({e.index, e.product.get()});
  }
  return out;
}

std::vector<LibraryEntry> matching_starter_products(
    const std::vector<shop::StarterProduct>& entries, std::string_view needle) {
  std::vector<LibraryEntry> out;
  for (const shop::StarterProduct& e : entries) {
    if (library_search_matches(needle, e.product)) out.push_back({e.index, e.product});
  }
  return out;
}

// Takes the search as typed and leaves the matching to shop::product_matches_search, so its
// results can differ from the library list's, which uses library_search_matches.
std::vector<job::Product> collect_matching_starters(
    const std::vector<shop::StarterProduct>& entries, std::string_view search) {
  std::vector<job::Product> out;
  for (const shop::StarterProduct& e : entries) {
    if (shop::product_matches_search(e.product, search)) out.push_back(e.product);
  }
  return out;
}

void refill_library_form(LibraryPage& page, const std::vector<job::Product>& products) {
  if (!page.open_product) return;
  if (*page.open_product >= products.size()) {
    page.open_product.reset();
    page.shown.reset();
    return;
  }
  const std::size_t index = *page.open_product;
  const job::Product& product = products[index];
  // Index and product must both be unchanged for the texts to stay. Opening another product with
  // equal contents still refills.
  if (page.shown && page.shown->index == index && page.shown->product == product) return;
  for (const LibraryField field : library_form_fields(library_kind_of(product))) {
    // If a save changes the product while the colour is being typed, the colour keeps its typed
    // text and the other fields take the new values.
    if (page.pending.contains(field)) continue;
    page.typed[field] = product_field_text(field, product).value_or("");
  }
  // Set even when pending fields were passed over. Such a field is filled by a later refill, once
  // it is no longer pending and the index or product differs again.
  page.shown = ShownProduct{index, product};
}

std::string library_unreadable_note(const std::optional<shop::ShopStore>& store,
                                    const std::optional<std::filesystem::path>& products_path) {
  // A shared store goes before the local path, and its note asks to open the library again instead
  // of the program. Without either, the note falls back to the bare file name.
  if (store) {
    return "The shared product library file couldn't be read, so nothing here can change. Fix " +
           shop::shop_path_text(shop::shared_products_path(*store)) +
           " (or move it away), then open the product library again.";
  }
  const std::string where = products_path ? shop::shop_path_text(*products_path) : "products.json";
  return "The product library file couldn't be read, so nothing here can change. Fix " + where +
         " (or move it away), then open Plyfold Pro again.";
}

void show_library_list(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       LibraryActionSlot& slot) {
  // Keeps the horizontal spacing and drops the vertical one, so the gap calls set the distances.
  // Both ways out of the function must pop it.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  if (shop.products_unreadable) {
    ui::note_label(ctx, rl.look, rl.colors, rl.theme.style(StyleName::body).font,
                   library_unreadable_note(shop.store, shop.products_path));
    ImGui::PopStyleVar();
    return;
  }
  const LibraryPage& page = shop.page;
  // Taken before the search is applied, so the size given to the tab row counts the tab's own
  // products whatever is typed.
  const std::vector<shop::ListedProduct> of_kind = shop::products_of_kind(shop.products, page.tab);
  if (const auto tab = library_tab_row(ctx, rl, page.tab, of_kind.size()))
    slot.put({LibraryActionKind::ShowTab, 0, *tab});
  gap(gap_of(rl, LengthName::space_4));

  const std::string needle = library_search_needle(page.search);
  const std::vector<LibraryEntry> own = matching_own_products(of_kind, needle);
  const std::vector<LibraryEntry> starters =
      matching_starter_products(shop::starter_products_of_kind(page.tab), needle);
  // With no own match there are three cases: no search shows the empty state, a search that finds
  // no starter either shows the no-match line, and a search that finds starters goes straight to
  // their section.
  if (own.empty()) {
    if (needle.empty()) {
      gap(gap_of(rl, LengthName::space_3));
      empty_own_state(ctx, rl, shop, slot);
    } else if (starters.empty()) {
      text_line(ctx, rl, ui::id("library no match"), StyleName::body, rl.colors.ink,
                "Nothing in this tab has those letters.");
    }
  }
  for (const LibraryEntry& e : own) {
    // An unset open_product is equal to no index, so then no row is drawn as open.
    library_row(ctx, rl, e, false, page.open_product == e.index, slot);
    gap(gap_of(rl, LengthName::space_1));
  }
  if (!starters.empty()) {
    gap(gap_of(rl, own.empty() ? LengthName::space_2 : LengthName::space_4));
    text_line(ctx, rl, ui::id("library starter heading"), StyleName::title, rl.colors.ink,
              "Starter");
    text_line(ctx, rl, ui::id("library starter note"), StyleName::body, rl.colors.muted,
              "Built in, to use until you add your own. Copy one to your products to change it.");
    gap(gap_of(rl, LengthName::space_2));
    for (const LibraryEntry& e : starters) {
      library_row(ctx, rl, e, true, page.open_starter == e.index, slot);
      gap(gap_of(rl, LengthName::space_1));
    }
  }
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::library
