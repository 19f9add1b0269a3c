#pragma once
// The contents of the "From the library" window: the title and the rooms
// line, the search field, the two kind tabs with their counts, the notes
// about the shop's list, the matching own products with the matching
// starter products below, and Close with the "Product library" button.
//
// The picker changes nothing: it edits the host's search text, clears the
// host's one-shot focus flag, and reports what the user asked for in the
// frame into a PickerReport the host acts on after drawing. Enter in the
// search field picks the one candidate (own and starter matches together)
// when there is exactly one and it does not clash; with none, with two or
// more, or with a clash it puts the cursor back in the field. The search
// field marks the frame's focus while it holds the keyboard, so letters
// typed there never reach the plan's tools.
//
// Interface thread only, inside the host's window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/product_rows.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// What the user asked for in one frame; each part is set only when its
// event happened.
struct PickerReport {
  std::optional<job::ProductKind> tab_asked;
  std::optional<job::Product> picked;
  std::optional<job::Product> picked_for_rooms;
  bool hand_typing_asked = false;
  bool close_asked = false;
  bool library_asked = false;
};

// What the host hands the picker each frame, besides the search state.
struct PickerInputs {
  job::ProductKind kind = job::ProductKind::roll;
  std::optional<std::string> rooms_line;
  std::optional<std::string> joins_line;
  RoomsOnlyChoice choice;
  bool offer_hand_typing = false;
  ClashTest clashes;
};

// The search state the host keeps between frames.
struct PickerSearch {
  std::string& text;
  bool& focus_once;  // cleared once the field has taken the focus
  const std::vector<job::Product>& products;
  bool unreadable = false;
};

inline constexpr float picker_width = 520;

// The picker at the cursor, picker_width wide.
void product_picker(ui::FrameContext& ctx, const RowLook& rl, PickerSearch search,
                    const PickerInputs& in, PickerReport& report);

// "Carpet 5" and "Hard surface 2": what each tab would list for the search.
void picker_kind_tabs(ui::FrameContext& ctx, const RowLook& rl,
                      const std::vector<job::Product>& products, std::string_view search,
                      job::ProductKind shown, PickerReport& report);

// Close, then the "Product library" button at the row's right end.
void picker_bottom_row(ui::FrameContext& ctx, const RowLook& rl, PickerReport& report);

// "Product library": the way from the picker to the shop's list. True
// when clicked.
bool picker_library_button(ui::FrameContext& ctx, const RowLook& rl);

// The own products and the starters of the kind that match the trimmed
// search, in list order.
struct PickerMatches {
  std::vector<job::Product> own;
  std::vector<job::Product> starters;
};
PickerMatches picker_matches(const std::vector<job::Product>& products, job::ProductKind kind,
                             std::string_view search);

// The scroll area's height: the window's height less what the picker used
// above it less 180, held to 120 … 420.
float picker_list_height(float window_height, float used);

}  // namespace plyfold::app::library
