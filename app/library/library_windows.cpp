/*
 * Draws the product library page in one immediate-mode pass and reports what the user did as
 * actions in a slot, leaving the product list untouched. library_page_windows drives it: keys
 * first, then the top bar, the form, the list and last the delete question, each laid out from the
 * screen rectangle and the edges of the areas before it. What shows depends on the page state
 * (tab, search text, open product or starter, delete question), which is read again on each frame.
 * The use buttons take their words from a JobUseOffer worked out from the parked job, so drawing
 * them needs no job rules here.
 */
#include "app/library/library_windows.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "app/library/row_look_parts.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "base/text.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_words.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

// The side of a list row's swatch. library_row_content also takes it off the row's width to find
// the room for the card, so the two stay in step.
constexpr float window_swatch_side = 36;
// The whole right-hand column, gap included: library_page_windows keeps 24 of it clear at the
// right, which leaves a frame 416 wide.
constexpr float form_width = 440;
constexpr float search_width = 240;
// Shared by the two buttons that add to the shop's file, the top bar's add button and "Copy to my
// products", so both give the same reason while they are disabled.
constexpr std::string_view unreadable_add_help =
    "The shop's product file didn't open, so nothing can be added to it. Jobs says why.";

// Both lists open with the same five fields, name to color, and differ only after that, so the
// upper part of the form stays put between kinds. The order here is the order shown.
constexpr std::array carpet_fields{LibraryField::name,         LibraryField::manufacturer,
                                   LibraryField::style_number, LibraryField::color_name,
                                   LibraryField::color,        LibraryField::roll,
                                   LibraryField::width_repeat, LibraryField::length_repeat};
constexpr std::array hard_fields{LibraryField::name,         LibraryField::manufacturer,
                                 LibraryField::style_number, LibraryField::color_name,
                                 LibraryField::color,        LibraryField::plank_width,
                                 LibraryField::plank_length, LibraryField::box_sf,
                                 LibraryField::pieces,       LibraryField::waste};

// Draws the ring outside the rectangle by the focus gap, so it doesn't cover the field's own edge.
// It goes to the current window's draw list and is clipped with it, so call it while the field's
// window is still the current one.
void frame_focus_ring(const RowLook& rl, const ui::Rect& r) {
  const float out = length(rl, LengthName::focus_gap);
  ImGui::GetWindowDrawList()->AddRect(
      {r.left - out, r.top - out}, {r.right + out, r.bottom + out}, ui::im_color(rl.colors.accent),
      ImGui::GetStyle().FrameRounding, 0, length(rl, LengthName::focus_ring));
}

// Typing goes straight into the string passed in, with no action reported. The font is pushed and
// popped under the same null check, since an unmatched pop would upset ImGui's font stack.
void search_field(ui::FrameContext& ctx, const RowLook& rl, std::string& search) {
  const ui::UiId field = ui::id("library search");
  ImFont* font = ui::style_font(rl.look, rl.theme, StyleName::body);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(rl.colors.ink));
  ImGui::SetNextItemWidth(search_width);
  {
    const ui::ScopedId scope(field);
    ImGui::InputTextWithHint("##search", "Find a product", &search);
  }
  // ImGui answers this for the last item submitted, so it has to be read right after the input and
  // before anything else is drawn. The answer then feeds the focus mark, the ring and the
  // accessibility state.
  const bool active = ImGui::IsItemActive();
  const ui::Response r = ui::last_item_response(field);
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  if (active) {
    ctx.focused = field;
    frame_focus_ring(rl, r.rect);
  }
  ui::with_hover_help(ctx, r, "Find a product: type part of its name or maker",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  ui::AccessState state;
  state.focused = active;
  state.value = search;
  ctx.log_node(field, ui::AccessRole::text_field, "Find a product", r.rect, state);
}

// Opens a child window exactly over the rectangle; the caller draws into it and must close it with
// ImGui::EndChild. The size is held to at least 1 because ImGui reads zero or less as "fill what
// is left", which would make an area with no room spread over its neighbours. Scrolling is turned
// off here and left to an inner child.
void panel_window(const char* name, const ui::Rect& r, ui::Color fill, ImVec2 padding) {
  ImGui::SetCursorScreenPos({r.left, r.top});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::im_vec4(fill));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
  // A child without a border ignores its padding unless AlwaysUseWindowPadding is set, so the flag
  // is what makes `padding` count.
  ImGui::BeginChild(name, {std::max(1.0f, r.width()), std::max(1.0f, r.height())}, false,
                    ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoScrollWithMouse);
  // ImGui takes the padding and the fill when the child begins, so both can be popped at once.
  // Leaving them pushed would pass them on to the children opened inside.
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}

}  // namespace

// The span points at the constant arrays above, so it stays valid for the whole run. Any kind
// other than boxed gets the carpet fields.
std::span<const LibraryField> library_form_fields(job::ProductKind kind) {
  if (kind == job::ProductKind::boxed) return hard_fields;
  return carpet_fields;
}

// Brings a product down to the two kinds the tabs know, boxed or roll, by asking whether it is a
// hard surface.
job::ProductKind library_kind_of(const job::Product& product) {
  return job::is_hard_surface(product) ? job::ProductKind::boxed : job::ProductKind::roll;
}

// The key isn't in the text returned: library_top_bar hands "Esc" to the hover help separately. A
// title of "Oak Street" gives "Go back to Oak Street".
std::string library_back_help(const std::optional<std::string>& parked_title) {
  return parked_title ? "Go back to " + *parked_title : "Go back to the list of jobs";
}

// Lays four pieces out on one line, left to right. The back row looks only at whether a job is
// parked, while job_use_offer also wants its plan, so "Back to the job" can show where no use
// button does.
void library_top_bar(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                     float back_width, LibraryActionSlot& slot) {
  const float control_h = length(rl, LengthName::control_h);
  const float s3 = token_gap(length(rl, LengthName::space_3));
  std::optional<std::string> title;
  if (shop.parked) title = shop.parked->heading_texts.heading;
  const std::string back = shop.parked ? "Back to the job" : "Jobs";
  // The line's top is kept because the title is moved down from it; the search field and the add
  // button are set back to this height afterwards.
  const float at_y = ImGui::GetCursorScreenPos().y;
  ImGui::BeginGroup();
  ImGui::PushItemWidth(back_width);
  const ui::Response row = ui::chevron_row_button(
      ctx, rl.look, rl.theme, rl.colors, ui::id("library back"), back, rl.colors.ink, control_h);
  ImGui::PopItemWidth();
  ui::with_hover_help_and_key(ctx, row, library_back_help(title), "Esc",
                              ui::style_font(rl.look, rl.theme, StyleName::small));
  if (row.clicked) slot.put({LibraryActionKind::Close});
  ImGui::EndGroup();

  ImGui::SameLine(0, s3);
  ImFont* title_font = ui::style_font(rl.look, rl.theme, StyleName::title);
  const float title_h = title_font ? title_font->FontSize : ImGui::GetTextLineHeight();
  // Centres the title against the controls: with a control height of 32 and a title of 20 it
  // starts 6 lower. Without a title font, the current font's line height stands in.
  ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at_y + (control_h - title_h) / 2});
  text_line(ctx, rl, ui::id("library title"), StyleName::title, rl.colors.ink, "Product library");

  ImGui::SameLine(0, s3);
  ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at_y});
  search_field(ctx, rl, shop.page.search);

  ImGui::SameLine(0, s3);
  ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, at_y});
  const bool hard = shop.page.tab == job::ProductKind::boxed;
  const std::string_view label = hard ? "Add hard surface" : "Add carpet";
  const std::string_view help =
      hard ? "Add a hard floor to the shop's list" : "Add a carpet to the shop's list";
  // The add button is the accented one only while the shop has no product of this tab's kind and
  // nothing is searched for. The search is trimmed first, so a few spaces count as no search.
  const bool primary = base::trim(shop.page.search).empty() &&
                       shop::products_of_kind(shop.products, shop.page.tab).empty();
  const bool enabled = !shop.products_unreadable;
  const ui::UiId add = ui::id("library add");
  const ui::Response r =
      primary ? ui::accent_button(ctx, rl.look, rl.colors, add, label, enabled, 0, control_h)
              : ui::text_button(ctx, rl.look, add, label, enabled, 0, control_h);
  ui::with_hover_help(ctx, r, enabled ? help : unreadable_add_help,
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  if (r.clicked && enabled) slot.put({LibraryActionKind::Add});
}

// Returns a kind only when the click changes the tab. The caller has to apply it; nothing is
// stored here, and the count drawn is still that of the tab passed in.
std::optional<job::ProductKind> library_tab_row(ui::FrameContext& ctx, const RowLook& rl,
                                                job::ProductKind tab, std::size_t own_count) {
  std::vector<ui::SegmentItem> items(2);
  items[0].label = "Carpet";
  items[0].hover_help = "Show the carpets";
  items[1].label = "Hard surface";
  items[1].hover_help = "Show the hard floors (LVP, laminate, wood, tile)";
  const ui::SegmentedFit fit{false, 0, length(rl, LengthName::control_h)};
  const ui::SegmentedLook seg_look{
      rl.theme.style(StyleName::strong).font,
      ui::Stroke{length(rl, LengthName::stroke_control), rl.colors.field_border}};
  // Segment 0 is carpet and 1 is hard surface. The items above, this index and the value returned
  // at the end all rest on that order, so change them together.
  const std::size_t picked = tab == job::ProductKind::boxed ? 1 : 0;
  const std::optional<std::size_t> clicked = ui::segmented_choice(
      ctx, rl.look, rl.theme, rl.colors, ui::id("library tabs"), items, picked, fit, seg_look);
  ImGui::Dummy({1, token_gap(length(rl, LengthName::space_1))});
  text_line(ctx, rl, ui::id("library count"), StyleName::body, rl.colors.muted,
            std::to_string(own_count) + " in the library");
  if (!clicked || *clicked == picked) return std::nullopt;
  return *clicked == 1 ? job::ProductKind::boxed : job::ProductKind::roll;
}

ui::Color library_swatch_color(const RowLook& rl, const job::Product& product) {
  if (const auto rgb = job::product_color_rgb(product))
    return ui::opaque(rgb->red, rgb->green, rgb->blue);
  return job::is_hard_surface(product) ? rl.colors.room_fill_hard : rl.colors.room_fill;
}

// Draws from the cursor's place within the width given. The swatch and the card get ids derived
// from the row's id, which keeps them apart from those of other rows.
void library_row_content(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                         const job::Product& product, float width) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float s3 = token_gap(length(rl, LengthName::space_3));
  const bool hard = job::is_hard_surface(product);
  const std::string name = shop::product_display_name(product);
  const ui::Rect swatch{at.x, at.y, at.x + window_swatch_side, at.y + window_swatch_side};
  ui::panel::paint_rounded_box(ImGui::GetWindowDrawList(), swatch,
                               token_radius(length(rl, LengthName::radius_md)),
                               library_swatch_color(rl, product), hard, rl.colors);
  ctx.log_node(id.with("swatch"), ui::AccessRole::image, name, swatch);
  // The swatch is only painted, which ImGui's layout doesn't notice, so this reserves its square.
  // The cursor then goes back up to the swatch's top to set the card beside it. In a row 300 wide
  // with a gap of 12 the card gets 300 - 36 - 12 = 252.
  ImGui::Dummy({window_swatch_side, window_swatch_side});
  ImGui::SetCursorScreenPos({at.x + window_swatch_side + s3, at.y});
  library_product_card(ctx, rl, id.with("card"), product, name,
                       std::max(1.0f, width - window_swatch_side - s3), false);
}

// Delete here only raises the question, with AskDelete and the index; the Delete action itself
// comes from delete_product_buttons. Duplicate is reported without an index.
void library_edit_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                      LibraryActionSlot& slot) {
  const float h = length(rl, LengthName::control_h);
  const ui::Response dup =
      ui::text_button(ctx, rl.look, ui::id("library duplicate"), "Duplicate", true, 0, h);
  ui::with_hover_help(ctx, dup, "Make a copy of it, to change",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  if (dup.clicked) slot.put({LibraryActionKind::Duplicate});
  ImGui::SameLine();
  // Starts from the theme's plain button and swaps only the text colour, in the rest, hovered and
  // pressed states alike, so the warning colour doesn't drop out under the pointer.
  ui::ButtonStyle style =
      ui::plain_button_style(rl.look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  style.rest.text = rl.colors.warn_ink;
  style.hovered.text = rl.colors.warn_ink;
  style.pressed.text = rl.colors.warn_ink;
  const ui::Response del =
      ui::styled_button(ctx, rl.look, ui::id("library delete"), "Delete", style, true, 0, h);
  ui::with_hover_help(ctx, del, "Delete it from the shop's list (asks first)",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  if (del.clicked) slot.put({LibraryActionKind::AskDelete, index});
}

// Collects the words for one product before anything is drawn. An empty result means there are no
// use buttons at all; a filled one with `clash` set still shows the use button, with the reason it
// can't be used. The name in that reason is trimmed, so " Oak " is quoted as "Oak".
std::optional<JobUseOffer> job_use_offer(const screen::JobScreen* parked,
                                         const job::Product& product) {
  if (!parked || !parked->editor) return std::nullopt;
  const screen::JobScreen& js = *parked;
  JobUseOffer offer;
  offer.use = job_use_button_texts(js, product);
  offer.short_label = job_use_list_label(js, product);
  if (pick_name_clashes(js, product)) {
    offer.clash = "Another product on this job already has the name \"" +
                  std::string(base::trim(product.name.value_or(""))) + "\".";
  }
  // Only where the use button reaches every room: once the job's products
  // are laid out, that button already puts it on the picked rooms alone.
  if (all_rooms_for_picked_rooms(js))
    offer.picked_rooms = picked_rooms_only_texts(js, library_kind_of(product), false);
  return offer;
}

bool library_use_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                        const JobUseOffer& offer, float after) {
  // `after` is what the caller still has to draw on this line, spacing included. With 376 free and
  // 160 to follow, the button may take 216; when more is to follow than fits, the room is 0 and
  // not negative.
  const float room = std::max(0.0f, ImGui::GetContentRegionAvail().x - after);
  return fitted_action_button(ctx, rl, id, {offer.use.label, offer.use.hover, offer.short_label},
                              offer.clash, room);
}

// The picked-rooms button is drawn second but measured first, because the use button needs to know
// how much to leave. The spacing added is ImGui's item spacing, the gap that SameLine puts between
// the two.
void own_use_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                 const JobUseOffer& offer, LibraryActionSlot& slot) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  if (!offer.picked_rooms) {
    if (library_use_button(ctx, rl, ui::id("library use"), offer, 0))
      slot.put({LibraryActionKind::UseOnJob, index});
    return;
  }
  const float second = button_width_for_text(rl, StyleName::strong, offer.picked_rooms->label);
  if (library_use_button(ctx, rl, ui::id("library use"), offer, second + spacing))
    slot.put({LibraryActionKind::UseOnJob, index});
  ImGui::SameLine();
  if (secondary_action_button(ctx, rl, ui::id("library use picked"), offer.picked_rooms->label,
                              offer.picked_rooms->hover))
    slot.put({LibraryActionKind::UseOnPickedRooms, index});
}

// The unreadable flag disables the button, changes its hover text and blocks the action, so
// nothing is reported for a file that didn't open.
void copy_to_my_products_button(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                                bool products_unreadable, LibraryActionSlot& slot) {
  const ui::Response r =
      ui::text_button(ctx, rl.look, ui::id("library copy starter"), "Copy to my products",
                      !products_unreadable, 0, length(rl, LengthName::control_h));
  ui::with_hover_help(ctx, r,
                      products_unreadable
                          ? unreadable_add_help
                          : "Add a copy to the shop's own products, to name and change",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  if (r.clicked && !products_unreadable) slot.put({LibraryActionKind::CopyStarter, index});
}

// With no offer the copy button stands alone. With an offer but no picked-rooms choice, use and
// copy share a line. With that choice, use and picked rooms share the line and copy moves below.
// The action kinds differ from own_use_row's, which tells a starter's index from that of an own
// product.
void starter_use_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                     const std::optional<JobUseOffer>& offer, bool products_unreadable,
                     LibraryActionSlot& slot) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  if (!offer) {
    copy_to_my_products_button(ctx, rl, index, products_unreadable, slot);
    return;
  }
  // Measured from the same words copy_to_my_products_button draws; if the label changes in one
  // place only, the use button leaves the wrong width.
  const float copy_w = ui::button_width(rl.look, "Copy to my products");
  if (!offer->picked_rooms) {
    if (library_use_button(ctx, rl, ui::id("library use"), *offer, copy_w + spacing))
      slot.put({LibraryActionKind::UseStarterOnJob, index});
    ImGui::SameLine();
    copy_to_my_products_button(ctx, rl, index, products_unreadable, slot);
    return;
  }
  const float second = button_width_for_text(rl, StyleName::strong, offer->picked_rooms->label);
  if (library_use_button(ctx, rl, ui::id("library use"), *offer, second + spacing))
    slot.put({LibraryActionKind::UseStarterOnJob, index});
  ImGui::SameLine();
  if (secondary_action_button(ctx, rl, ui::id("library use picked"), offer->picked_rooms->label,
                              offer->picked_rooms->hover))
    slot.put({LibraryActionKind::UseStarterOnPickedRooms, index});
  // No SameLine comes before this, so the gap starts a new line and the copy button lands under
  // the other two.
  ImGui::Dummy({1, token_gap(length(rl, LengthName::space_2))});
  copy_to_my_products_button(ctx, rl, index, products_unreadable, slot);
}

// The unreadable file is checked first, so its reason wins when both hold. With 3 products, index
// 2 can go and index 3 is refused as stale. The views returned point at constants and stay valid.
std::optional<std::string_view> delete_refusal(std::size_t index, std::size_t count,
                                               bool products_unreadable) {
  if (products_unreadable) return unreadable_delete_hover;
  if (index >= count) return stale_delete_hover;
  return std::nullopt;
}

// One refusal drives all three parts: it disables "Delete it", becomes its hover text and blocks
// the action. "Keep it" stays enabled either way, so the question can still be answered.
void delete_product_buttons(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                            std::optional<std::string_view> refusal, LibraryActionSlot& slot) {
  const ui::ButtonRowSize size = ui::outside_row(rl.theme, true);
  const ui::Response del = ui::warn_button(ctx, rl.look, rl.colors, ui::id("library delete it"),
                                           "Delete it", size, !refusal);
  ui::with_hover_help(ctx, del, refusal ? *refusal : "Delete it from the shop's list",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  if (del.clicked && !refusal) slot.put({LibraryActionKind::Delete, index});
  ui::next_in_row(size);
  const ui::Response keep =
      ui::row_button(ctx, rl.look, rl.colors, ui::id("library keep it"), "Keep it", size, true);
  ui::with_hover_help_and_key(ctx, keep, "Keep it, and close this", "Esc",
                              ui::style_font(rl.look, rl.theme, StyleName::small));
  if (keep.clicked) slot.put({LibraryActionKind::KeepIt});
}

void delete_product_body(ui::FrameContext& ctx, const RowLook& rl, std::string_view name,
                         std::size_t index, std::optional<std::string_view> refusal,
                         LibraryActionSlot& slot) {
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + delete_body_width);
  text_line(ctx, rl, ui::id("library delete title"), StyleName::title, rl.colors.ink,
            "Delete " + std::string(name) + "?");
  ImGui::Dummy({1, token_gap(length(rl, LengthName::space_2))});
  text_line(ctx, rl, ui::id("library delete text"), StyleName::body, rl.colors.ink,
            "It goes from the library. Jobs that use it keep their own copy.");
  ImGui::Dummy({1, token_gap(length(rl, LengthName::space_4))});
  ImGui::PopTextWrapPos();
  delete_product_buttons(ctx, rl, index, refusal, slot);
}

// Returns before the shortcut is taken in both guarded cases, so Esc is left for the delete
// question or for whatever has the focus instead of closing the page under it.
void library_page_keys(ui::FrameContext& ctx, const LibraryPage& page, LibraryActionSlot& slot) {
  if (page.delete_asked) return;  // the question takes Esc as Keep it
  if (ui::anything_focused(ctx)) return;
  if (ui::take_shortcut(ctx, ui::Key::escape, {})) slot.put({LibraryActionKind::Close});
}

// Call once a frame. Areas are placed by hand from the screen rectangle: the bar's bottom is the
// top of the form and the list, and the form's left edge is where the list ends.
void library_page_windows(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                          const ui::Rect& screen, LibraryFormBody form_body,
                          LibraryActionSlot& slot) {
  library_page_keys(ctx, shop.page, slot);
  const float control_h = length(rl, LengthName::control_h);
  const float s3 = token_gap(length(rl, LengthName::space_3));
  const float rule_w = std::max(1.0f, length(rl, LengthName::stroke_rule));

  ImGui::SetNextWindowPos({screen.left, screen.top});
  ImGui::SetNextWindowSize({screen.width(), screen.height()});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(rl.colors.page));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(rl.colors.ink));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
  // NoBringToFrontOnFocus keeps a click on the page from lifting it over other windows. The two
  // colours and three style values pushed above stay in force until after End, and the pop counts
  // there must match them.
  ImGui::Begin("library", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);

  // 1: the top bar and its rule.
  const float top_h = control_h + 2 * s3;
  // The height is one control plus the padding above and below it. The rule is painted inside the
  // bottom edge, so the areas underneath can start exactly at top.bottom.
  const ui::Rect top{screen.left, screen.top, screen.right, screen.top + top_h};
  panel_window("library top", top, rl.colors.panel, {24, s3});
  ctx.log_node(ui::id("library top"), ui::AccessRole::group, "library top", top);
  library_top_bar(ctx, rl, shop, 150, slot);
  ImGui::GetWindowDrawList()->AddRectFilled(
      {top.left, top.bottom - rule_w}, {top.right, top.bottom}, ui::im_color(rl.colors.row_border));
  ImGui::EndChild();

  // 2: the form at the right.
  const bool own_open = shop.page.open_product && *shop.page.open_product < shop.products.size();
  // An open product counts only while its index is still in the list, so after the list shrinks a
  // stale index closes the form instead of reading past the end. On a screen 1280 wide the open
  // form runs from 840 to 1280 and the list gets the 840 before it; with the form closed, the list
  // takes the full width.
  const bool form_open = own_open || shop.page.open_starter.has_value();
  float list_right = screen.right;
  if (form_open) {
    const ui::Rect side{screen.right - form_width, top.bottom, screen.right, screen.bottom};
    list_right = side.left;
    panel_window("library form", side, rl.colors.page, {0, 0});
    ctx.log_node(ui::id("library form"), ui::AccessRole::group, "library form", side);
    const float border = length(rl, LengthName::stroke_rule);
    // A border thicker than 1 is taken out of the margin, by at most 8: border 1 keeps 20, border
    // 3 gives 18, border 9 or more gives 12. With no border the margin stays 20.
    const float margin = 20 - std::clamp(border - 1, 0.0f, 8.0f);
    // There is no gap at the left because the list's own right padding of 24 already makes one.
    const ui::Rect frame{side.left, side.top + 24, side.right - 24, side.bottom - 16};
    const float radius = token_radius(length(rl, LengthName::radius_md));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled({frame.left, frame.top}, {frame.right, frame.bottom},
                      ui::im_color(rl.colors.panel), radius);
    if (border > 0)
      dl->AddRect({frame.left, frame.top}, {frame.right, frame.bottom},
                  ui::im_color(rl.colors.row_border), radius, 0, border);
    ImGui::SetCursorScreenPos({frame.left + margin, frame.top + margin});
    ImGui::BeginChild("library form scroll", {std::max(1.0f, frame.width() - 2 * margin),
                                              std::max(1.0f, frame.height() - 2 * margin)});
    // A null body leaves the framed panel empty. The two EndChild calls after it close the scroll
    // area and then the panel; ImGui wants each one even when BeginChild reports nothing visible.
    if (form_body) form_body(ctx, rl, shop, slot);
    ImGui::EndChild();
    ImGui::EndChild();
  }

  // 3: the list.
  const ui::Rect list{screen.left, top.bottom, list_right, screen.bottom};
  panel_window("library list", list, rl.colors.page, {24, 24});
  // The width of 0 means "all that is left". The height takes off the panel's top padding of 24
  // and a gap of 16 below, so the list ends level with the form's frame.
  ImGui::BeginChild("library list scroll", {0, std::max(1.0f, list.height() - 24 - 16)});
  show_library_list(ctx, rl, shop, slot);
  ImGui::EndChild();
  ImGui::EndChild();

  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(2);

  // 4: the delete question.
  if (shop.page.delete_asked) {
    // The question can outlive its product. An index past the end gives an empty name without
    // touching the list, and delete_refusal then disables "Delete it" with the stale reason.
    const std::size_t index = *shop.page.delete_asked;
    const std::string name =
        index < shop.products.size() ? shop::product_display_name(shop.products[index]) : "";
    // Opened after the page's End, as a window of its own. The width is the body's 400 plus the
    // dialog's margin on both sides, so the text wraps exactly at the inner edge.
    const ui::ModalDialog modal =
        ui::modal_window(ctx, rl.colors, "library delete",
                         delete_body_width + 2 * ui::dialog_frame(rl.colors).margin);
    {
      // The inner block ends this id scope before end_modal_dialog runs, because ImGui's id stack
      // has to be balanced within the window it was pushed in.
      const ui::ScopedId scope(modal.id);
      delete_product_body(ctx, rl, name, index,
                          delete_refusal(index, shop.products.size(), shop.products_unreadable),
                          slot);
    }
    ui::end_modal_dialog();
    // Closing the dialog reports the same action as the "Keep it" button, so neither way out
    // deletes anything.
    if (modal.close_asked) slot.put({LibraryActionKind::KeepIt});
  }
}

}  // namespace plyfold::app::library
