#pragma once
// A job product as a card for the job panel: its title (its name, else
// what it still lacks), the maker's details, one specs line, what is
// missing before it can be ordered ("Waste not set", "Carton size not
// set") or the pattern's note, and two buttons: Edit (the product editor)
// and the change button (another product from the shop's library for the
// rooms on it). The job panel draws the card's frame and swatch around it
// and acts on the slots the buttons fill.
//
// Interface thread only, inside a window; product_card_texts is pure.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/product_card_values.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {

// What the job panel hands a card, and the slots its buttons fill.
using screen::ProductCardSlots;
using screen::ProductCardValues;

// The card's words, top to bottom.
struct ProductCardTexts {
  std::string title;
  bool title_muted = false;      // a name still to come
  bool no_product_line = false;  // "No product picked yet" under it
  std::optional<std::string> details;
  std::string specs;
  std::vector<std::string> warnings;  // in warn ink
  std::optional<std::string> pattern_note;
  std::string edit_hover;
  friend bool operator==(const ProductCardTexts&, const ProductCardTexts&) = default;
};
ProductCardTexts product_card_texts(const ProductCardValues& values);

// "Edit" (told as "Edit product") with its hover, then the change button
// for the rooms and flights on the product ("From the library", "Change
// for 1 room...", "Change for all 3 rooms..."), on a line of its own when
// it doesn't fit beside Edit.
void job_product_card_buttons(ui::FrameContext& ctx, const ui::UiLook& look, std::size_t index,
                              const std::vector<plan::RoomsAndFlights>& counts,
                              const std::string& edit_hover, ProductCardSlots& slots);

// The whole card at the cursor, in the panel's width.
void job_product_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const ProductCardValues& values,
                      ProductCardSlots& slots);

// What the job panel draws inside a card's frame: the product's swatch at
// the left, the card's words beside it, and its buttons under both.
void job_product_card_with_swatch(ui::FrameContext& ctx, const ui::UiLook& look,
                                  const ui::Theme& theme, const ui::ThemeColors& colors,
                                  const ProductCardValues& values, ProductCardSlots& slots);

}  // namespace plyfold::app::library
