#pragma once
// A built-in starter product shown read-only in the library page's form
// window: its values ("Not set" where it has none, in muted), the buttons
// that put it on the parked job, and "Copy to my products".
//
// Reports at most one LibraryAction (UseStarterOnJob,
// UseStarterOnPickedRooms, CopyStarter); an index past the starter table
// draws nothing. Interface thread only, inside the form window;
// starter_value_rows is pure.
#include <cstddef>
#include <string>
#include <vector>

#include "app/library/library_page.hpp"
#include "app/library/product_rows.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::library {

struct StarterValueRow {
  std::string label;
  std::string value;
  friend bool operator==(const StarterValueRow&, const StarterValueRow&) = default;
};

inline constexpr std::string_view not_set_text = "Not set";

// The rows of the product's kind, in order.
std::vector<StarterValueRow> starter_value_rows(const job::Product& product);

void show_starter_product(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                          std::size_t index, LibraryActionSlot& slot);

}  // namespace plyfold::app::library
