/*
 * Draws the form for one of the shop's own products from top to bottom, and turns what the user
 * does into page state, a slot request or a save. library_form_body chooses between this form and
 * the starter view. Each field goes through field_row, which edits the page's typed text, marks
 * the field pending and reports the loss of focus; show_library_form passes that on as
 * commit_field, so a field's text isn't committed here. The match choice puts its request in the
 * action slot, while thickness and pad edits go into the product list and are saved during the
 * draw.
 */
#include "app/library/library_form.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/library/library_fields.hpp"
#include "app/library/library_saving.hpp"
#include "app/library/library_windows.hpp"
#include "app/library/product_values.hpp"
#include "app/library/row_look_parts.hpp"
#include "app/library/starter_view.hpp"
#include "app/library/thickness_pad.hpp"
#include "app/shop/product_list.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/widgets/controls.hpp"
#include "base/text.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

constexpr float value_column = 220;
constexpr float field_gap = 8;

// One field's row; true when it lost the focus (or took a picked colour).
// A note shown under the field (`note_under`), as a refusal is, keeps the
// field's help over it.
bool field_row(ui::FrameContext& ctx, const RowLook& rl, LibraryPage& page, LibraryField field,
               bool hard, bool note_under) {
  const LibraryFieldInfo info = library_field_info(field);
  // A reference into page.typed, so the widgets edit the page's own text and the product stays as
  // it is. Indexing adds an empty text for a field the map doesn't hold yet.
  std::string& text = page.typed[field];
  // Asked with contains, since reading with [] would add an empty message and the field would
  // count as refused from then on.
  const bool refused = page.messages.contains(field);
  const bool text_under = refused || note_under;
  const bool take_focus = page.focus_field == library_field_byte(field);
  const bool select_all = take_focus && page.select_name;
  // A focus request is used up before the widget is drawn. Left set, it would pull the focus back
  // to this field on every frame. select_name is cleared with it, also for the colour row, which
  // isn't given select_all.
  if (take_focus) {
    page.focus_field = no_library_field;
    page.select_name = false;
  }
  // Declared outside the two lambdas because they share it: the editor lambda fills it and the
  // caption lambda reads report.focused, which is false until the editor has run.
  LibraryFieldReport report;
  bool picked = false;
  const ui::UiId row_id = ui::id("library field row", library_field_byte(field));
  library_field_row(
      ctx, rl, info.label, info.hint, value_column,
      [&] {
        if (field == LibraryField::color) {
          const SwatchRowReport swatch =
              library_swatch_row(ctx, rl, text, hard, refused, take_focus);
          report = swatch.field;
          picked = swatch.picked;
        } else {
          report =
              library_text_field(ctx, rl, field, text, refused, take_focus, select_all, text_under);
        }
        return report.response;
      },
      [&](std::string_view label, std::string_view hint, float height, const ui::Response&) {
        library_field_caption(ctx, rl, row_id, label, hint, height,
                              base::trim(text).empty() || report.focused, text_under);
      });
  // A pending field is passed over by refill_library_form, so a product that changes under the
  // form doesn't overwrite what was just typed. A picked colour counts as typing.
  if (report.changed || picked) page.pending.insert(field);
  if (refused) {
    gap(gap_of(rl, LengthName::space_1));
    ui::note_label(ctx, rl.look, rl.colors, rl.theme.style(StyleName::small).font,
                   page.messages[field]);
  }
  // A picked colour asks for a commit at once, without waiting for the field to lose the focus.
  return report.lost_focus || picked;
}

// Shows the carpet's match as three segments and puts SetMatch in the slot on a click; the product
// itself isn't changed here. While the product has no match set, a note below says how that is
// taken.
void match_section(ui::FrameContext& ctx, const RowLook& rl, const job::Product& product,
                   LibraryActionSlot& slot) {
  gap(gap_of(rl, LengthName::space_6));
  text_line(ctx, rl, ui::id("library match heading"), StyleName::strong, rl.colors.ink, "Match");
  gap(gap_of(rl, LengthName::space_3));
  struct Choice {
    job::Match match;
    std::string_view label, hover;
  };
  constexpr std::array<Choice, 3> choices{{
      {job::Match::straight, "Straight", "The pattern lines up straight across each seam"},
      {job::Match::half_drop, "Half-drop",
       "The pattern lines up half a repeat lower on every other strip"},
      {job::Match::none, "No match", "Plain carpet: no pattern to line up"},
  }};
  std::vector<ui::SegmentItem> items(choices.size());
  std::optional<std::size_t> picked;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    items[i].label = std::string(choices[i].label);
    items[i].hover_help = std::string(choices[i].hover);
    // Stays empty when the product's match is unset, so no segment is handed over as the chosen
    // one.
    if (product.match == choices[i].match) picked = i;
  }
  const ui::SegmentedFit fit{true, ImGui::GetContentRegionAvail().x,
                             rl.theme.length(LengthName::control_h)};
  const ui::SegmentedLook seg_look{
      rl.theme.style(StyleName::strong).font,
      ui::Stroke{rl.theme.length(LengthName::stroke_control), rl.colors.field_border}};
  const std::optional<std::size_t> clicked = ui::segmented_choice(
      ctx, rl.look, rl.theme, rl.colors, ui::id("library match"), items, picked, fit, seg_look);
  // The clicked position indexes choices directly, so items must keep the same order: a click on
  // the second segment, position 1, asks for half_drop.
  if (clicked) {
    LibraryAction a{LibraryActionKind::SetMatch};
    a.match = choices[*clicked].match;
    slot.put(a);
  }
  if (!product.match) {
    gap(gap_of(rl, LengthName::space_2));
    // A length repeat of blanks alone, such as "  ", trims to nothing and counts as no repeat, so
    // the plain carpet note shows.
    const bool repeat = product.length_repeat && !base::trim(*product.length_repeat).empty();
    text_line(ctx, rl, ui::id("library match note"), StyleName::small, rl.colors.muted,
              repeat ? "Not picked: a length repeat with no match is taken as straight."
                     : "Not picked: plain carpet has no match.");
  }
}

}  // namespace

std::string_view library_kind_line(const job::Product& product) {
  return job::is_hard_surface(product) ? "Hard surface, sold by the carton."
                                       : "Carpet, cut from the roll.";
}

void show_library_form(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       std::size_t index, LibraryActionSlot& slot) {
  if (index >= shop.products.size()) return;
  // A copy, so the rest of the draw keeps showing one state of the product even after the floor
  // edits below replace the list's entry.
  const job::Product product = shop.products[index];
  LibraryPage& page = shop.page;
  // Vertical spacing is zero, so the space between lines comes from the gap calls. The push stands
  // after the early return, which keeps it paired with the pop at the end.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 0});

  // 1: the name and the kind.
  text_line(ctx, rl, ui::id("library form name"), StyleName::title, rl.colors.ink,
            shop::product_display_name(product));
  gap(gap_of(rl, LengthName::space_1));
  text_line(ctx, rl, ui::id("library form kind"), StyleName::body, rl.colors.muted,
            library_kind_line(product));

  // 2: the use-on-job area.
  if (const std::optional<JobUseOffer> offer = job_use_offer(shop.parked, product)) {
    gap(gap_of(rl, LengthName::space_3));
    own_use_row(ctx, rl, index, *offer, slot);
  }

  // 3, 4: the fields; the last to lose the focus in form order wins.
  gap(gap_of(rl, LengthName::space_6));
  const bool hard = job::is_hard_surface(product);
  bool first = true;
  for (const LibraryField field : library_form_fields(library_kind_of(product))) {
    if (!first) gap(field_gap);
    first = false;
    // The list row shows the waste in force; an empty box says where it
    // comes from.
    const std::optional<std::string> waste = hard && field == LibraryField::waste
                                                 ? waste_help_text(product, std::nullopt)
                                                 : std::nullopt;
    // The waste note is drawn under the row but worked out before it, because field_row must know
    // of it to place the field's help.
    if (field_row(ctx, rl, page, field, hard, waste.has_value())) {
      page.commit_field = library_field_byte(field);
    }
    if (waste) {
      gap(gap_of(rl, LengthName::space_1));
      text_line(ctx, rl, ui::id("library form waste"), StyleName::small, rl.colors.muted, *waste);
    }
  }

  // 5: the carpet's match.
  if (!hard) match_section(ctx, rl, product, slot);

  // 6: thickness and pad, saved at once.
  gap(gap_of(rl, LengthName::space_6));
  // The section's rows and wrapped chips keep a little air between them.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 4});
  const std::vector<FloorEdit> floor =
      thickness_and_pad_section(ctx, rl.look, rl.theme, rl.colors, ui::id("library form"), product,
                                std::to_string(index + 1'000'000), shop.thickness_unit);
  ImGui::PopStyleVar();
  // With an unreadable products file the edits are dropped, so neither the list nor the file is
  // written.
  if (!floor.empty() && !shop.products_unreadable) {
    job::Product changed = shop.products[index];
    apply_floor_edits(changed, floor);
    // Edits that leave the product equal to the list's entry cause no save.
    if (changed != shop.products[index]) {
      // Taken before the entry is replaced, since save_library is handed the list as it was before
      // this change. After the change the product differs from page.shown, so the next
      // refill_library_form renews the texts that aren't pending.
      const std::vector<job::Product> before = shop.products;
      shop.products[index] = std::move(changed);
      save_library(shop, before, saved_note);
    }
  }

  // 7 to 9: the closing lines and the edit row.
  gap(gap_of(rl, LengthName::space_6));
  text_line(ctx, rl, ui::id("library form saved"), StyleName::small, rl.colors.muted,
            "Saved as you go. Jobs that picked it keep their own copy.");
  if (page.note) {
    gap(gap_of(rl, LengthName::space_1));
    text_line(ctx, rl, ui::id("library form note"), StyleName::small, rl.colors.muted, *page.note);
  }
  gap(gap_of(rl, LengthName::space_3));
  library_edit_row(ctx, rl, index, slot);
  ImGui::PopStyleVar();
}

void library_form_body(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       LibraryActionSlot& slot) {
  // An open product inside the list goes before an open starter. An index past the end falls
  // through to the starter, and with neither the body stays empty.
  if (shop.page.open_product && *shop.page.open_product < shop.products.size()) {
    show_library_form(ctx, rl, shop, *shop.page.open_product, slot);
  } else if (shop.page.open_starter) {
    show_starter_product(ctx, rl, shop, *shop.page.open_starter, slot);
  }
}

}  // namespace plyfold::app::library
