/*
 * Builds a product card's wording and draws it with ImGui. product_card_texts turns the card's
 * values into plain strings without drawing; card_words draws those strings top to bottom and
 * hands back the Edit button's hover, which job_product_card_buttons then needs. One card function
 * draws words and buttons in a column, the other puts a swatch at the left first. Clicks come out
 * through the slots, which get the card's index; the job itself isn't changed here.
 */
#include "app/library/product_cards.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/library/library_fields.hpp"
#include "app/library/product_rows.hpp"
#include "app/library/product_values.hpp"
#include "app/library/reach_words.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"
#include "job/products/job_products.hpp"

namespace plyfold::app::library {
namespace {

std::string laid_word(const job::Product& p) {
  switch (p.laid.value_or(job::Laid::straight)) {
    case job::Laid::diagonal:
      return "diagonal";
    case job::Laid::herringbone:
      return "herringbone";
    case job::Laid::straight:
      break;
  }
  return "straight";
}

// Joins the parts that are known and leaves out the rest, ending with a full stop. With no plank
// size, no carton size, no waste and no laid value the result is "Hard surface, straight."
std::string hard_surface_specs(const job::Product& p, std::optional<std::uint16_t> shop_waste) {
  std::string specs;
  if (const auto plank = job::plank_size(p)) {
    specs = job::inches_text(plank->width) + " x " + job::inches_text(plank->length) + " plank, " +
            laid_word(p);
  } else {
    specs = "Hard surface, " + laid_word(p);
  }
  if (const auto sf = job::box_sf(p)) {
    specs += ", " + job::hundredths_decimal_text(*sf) + " SF";
    if (const auto pieces = job::pieces_per_box(p)) {
      specs += " and " + std::to_string(*pieces) + " pieces a carton";
    } else {
      specs += " a carton";
    }
  }
  if (const auto waste = product_waste_short_text(p, shop_waste)) specs += ", " + *waste;
  return specs + ".";
}

// The list the card's index reads in: the job's products, else the card's
// own product standing alone (the main carpet's short form), put in
// `alone`. The job's list is read in place, never copied.
const std::vector<job::Product>& listed_products(const ProductCardValues& v,
                                                 std::vector<job::Product>& alone) {
  // The result refers to the layout's own list or to `alone`, so the caller keeps `alone` alive
  // while it uses the list. An index past the end gives the single product.
  if (v.layout && v.index < v.layout->products.size()) return v.layout->products;
  alone = {v.product};
  return alone;
}

// Has to test the same condition as listed_products, because the two results are used as a pair.
// Index 3 in a job of two products gives a list of one there and index 0 here.
std::size_t listed_index(const ProductCardValues& v) {
  return v.layout && v.index < v.layout->products.size() ? v.index : 0;
}

// The card's words, top to bottom; the texts' edit hover for its buttons.
std::string card_words(ui::FrameContext& ctx, const RowLook& rl, const ProductCardValues& values) {
  const ProductCardTexts t = product_card_texts(values);
  const ui::ThemeColors& colors = rl.colors;
  const ui::UiId card = ui::id("product card", values.index);
  // A wrap position of 0 wraps text at the window's right edge. It stays in force until the pop
  // below, so a return between the two would unbalance ImGui's stack.
  ImGui::PushTextWrapPos(0);
  text_line(ctx, rl, card.with("title"), ui::StyleName::title,
            t.title_muted ? colors.muted : colors.ink, t.title);
  if (t.no_product_line) {
    text_line(ctx, rl, card.with("none yet"), ui::StyleName::small, colors.muted,
              "No product picked yet");
  }
  if (t.details)
    text_line(ctx, rl, card.with("details"), ui::StyleName::small, colors.ink, *t.details);
  text_line(ctx, rl, card.with("specs"), ui::StyleName::small, colors.muted, t.specs);
  for (std::size_t i = 0; i < t.warnings.size(); ++i) {
    text_line(ctx, rl, ui::id("product card warning", values.index, i), ui::StyleName::small,
              colors.warn_ink, t.warnings[i]);
  }
  if (t.pattern_note) {
    text_line(ctx, rl, card.with("pattern"), ui::StyleName::small, colors.muted, *t.pattern_note);
  }
  ImGui::PopTextWrapPos();
  return t.edit_hover;
}

}  // namespace

ProductCardTexts product_card_texts(const ProductCardValues& v) {
  ProductCardTexts t;
  const job::Product& p = v.product;
  const bool hard = job::is_hard_surface(p);
  if (const auto name = job::nonblank_text(p.name)) {
    t.title = std::string(*name);
  } else if (hard) {
    t.title = "Hard surface, no name yet";
    t.title_muted = true;
  } else {
    std::vector<job::Product> alone;
    // An unnamed carpet takes the name job_product_name gives it within its list, and a second
    // line says no product is picked; an unnamed hard surface gets a muted title instead.
    t.title = job::products::job_product_name(listed_products(v, alone), listed_index(v));
    t.no_product_line = true;
  }
  t.details = job::product_details_text(p);
  if (hard) {
    t.specs = hard_surface_specs(p, v.hard_waste_tenths);
    // Asks with the same arguments as hard_surface_specs, so the warning shows exactly when the
    // specs line leaves the waste out.
    if (!product_waste_short_text(p, v.hard_waste_tenths)) t.warnings.push_back("Waste not set");
    if (!job::box_sf(p)) t.warnings.push_back("Carton size not set");
    t.edit_hover = "Type its name, plank, carton and waste";
  } else {
    // The first product's width comes from first_roll_width, and its own roll text isn't read
    // here. Later ones use their roll text, or the default width when that is missing or doesn't
    // parse.
    const units::Length roll =
        v.index == 0 ? v.first_roll_width
                     : job::parse_roll_width(p.roll.value_or("")).value_or(v.default_roll_width);
    t.specs = store::roll_pattern_text(p, roll);
    if (job::has_pattern_repeat(p)) {
      t.pattern_note =
          "Every cut rounds up to a whole " + job::inches_text(*job::length_repeat(p)) + " repeat.";
    }
    t.edit_hover = "Type its name, roll width and pattern";
  }
  return t;
}

void job_product_card_buttons(ui::FrameContext& ctx, const ui::UiLook& look, std::size_t index,
                              const std::vector<plan::RoomsAndFlights>& counts,
                              const std::string& edit_hover, ProductCardSlots& slots) {
  const ui::Response edit = ui::text_button(ctx, look, ui::id("product card edit", index), "Edit");
  // Must run straight after the Edit button is drawn, while its entry is the newest in the log.
  // The button itself still shows "Edit".
  if (!ctx.log.empty() && ctx.log.back().role == ui::AccessRole::button) {
    ctx.log.back().label = "Edit product";
  }
  ui::with_hover_help(ctx, edit, edit_hover, look.font(look.text.small));
  // A click writes the index; without one the slot keeps what it held, so clearing it is left to
  // the caller.
  if (edit.clicked) slots.edit = index;
  const plan::RoomsAndFlights on = index < counts.size() ? counts[index] : plan::RoomsAndFlights{};
  const std::string change_label = change_for_rooms_text(on);
  // "Change for all 5 rooms, 1 flight..." can be wider than what is left of
  // a narrow panel beside Edit: it then starts a line of its own.
  ImGui::SameLine();
  // SameLine comes first so that the width measured is what is left to the right of Edit; NewLine
  // then undoes it.
  if (ImGui::GetContentRegionAvail().x < ui::button_width(look, change_label)) ImGui::NewLine();
  // Narrower still than a line of its own, it wraps inside the card.
  const ui::Response change =
      ui::wrapping_text_button(ctx, look, ui::id("product card change", index), change_label);
  ui::with_hover_help(ctx, change, pick_other_product_text(on), look.font(look.text.small));
  if (change.clicked) slots.change = index;
}

void job_product_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const ProductCardValues& values,
                      ProductCardSlots& slots) {
  const std::string edit_hover = card_words(ctx, {look, theme, colors}, values);
  job_product_card_buttons(ctx, look, values.index, values.counts, edit_hover, slots);
}

void job_product_card_with_swatch(ui::FrameContext& ctx, const ui::UiLook& look,
                                  const ui::Theme& theme, const ui::ThemeColors& colors,
                                  const ProductCardValues& values, ProductCardSlots& slots) {
  const RowLook rl{look, theme, colors};
  const ImVec2 at = ImGui::GetCursorScreenPos();
  std::vector<job::Product> alone;
  job_product_swatch(ctx, rl, ui::id("product card swatch", values.index),
                     listed_products(values, alone), listed_index(values));
  // GetItemRectMax speaks of the last item drawn, so the swatch's bottom is read before the words
  // are drawn.
  const float swatch_bottom = ImGui::GetItemRectMax().y;
  ImGui::SameLine(0, token_gap(theme.length(ui::LengthName::space_3)));
  // Grouped so that after EndGroup the words count as one item, whose rectangle covers them all;
  // otherwise just the last line would be measured.
  ImGui::BeginGroup();
  const std::string edit_hover = card_words(ctx, rl, values);
  ImGui::EndGroup();
  // The buttons go under the swatch and the words alike, across the whole
  // card, where the longer change labels fit a narrow panel.
  const float below = std::max(swatch_bottom, ImGui::GetItemRectMax().y);
  // The taller column decides: a swatch ending at 140 and words ending at 180 put the buttons at
  // 180 plus the gap.
  ImGui::SetCursorScreenPos({at.x, below + token_gap(theme.length(ui::LengthName::space_2))});
  job_product_card_buttons(ctx, look, values.index, values.counts, edit_hover, slots);
}

}  // namespace plyfold::app::library
