#pragma once
// The library page's form for one of the shop's own products: its name and
// kind line, the buttons that put it on the parked job, its fields in the
// order of its kind (saved as each one loses the focus), the carpet's Match
// choice, the closing lines, the note, and Duplicate and Delete.
//
// The form keeps nothing of its own: it writes the page's typed texts,
// pending set, commit_field and focus requests, and reports at most one
// LibraryAction (SetMatch, UseOnJob, UseOnPickedRooms, Duplicate,
// AskDelete). It never writes the product list or the file.
//
// Interface thread only, inside the form window.
#include <cstddef>

#include "app/library/library_page.hpp"
#include "app/library/product_rows.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::library {

// "Carpet, cut from the roll." or "Hard surface, sold by the carton."
std::string_view library_kind_line(const job::Product& product);

// The form for the shop's product at the index (inside the list).
void show_library_form(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       std::size_t index, LibraryActionSlot& slot);

// The form window's body: the own product's form, else the starter view.
void library_form_body(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                       LibraryActionSlot& slot);

}  // namespace plyfold::app::library
