#pragma once
// The product library page's areas and the small pieces drawn in them: the
// top bar (back row, title, search, add button) with its rule, the form
// window at the right, the list in the middle, and the delete question
// over them; the tab row with its count, the inside of a list row, and the
// action rows at the foot of the form and the starter view.
//
// Every piece draws and reports one LibraryAction through the slot; none
// changes the product list (the search field writes only the page's
// search text). The frame carries the action out after the page is drawn.
//
// Interface thread only, inside the frame.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/library/library_page.hpp"
#include "app/library/library_use_words.hpp"
#include "app/library/product_rows.hpp"
#include "app/ui/core/frame_context.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// The fields a product of the kind shows, in form order.
std::span<const LibraryField> library_form_fields(job::ProductKind kind);
job::ProductKind library_kind_of(const job::Product& product);

// "Go back to <title> (Esc)" or "Go back to the list of jobs (Esc)".
std::string library_back_help(const std::optional<std::string>& parked_title);

// The top bar's content: the back row (`back_width` wide), the title, the
// search field over the page's search and the add button.
void library_top_bar(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                     float back_width, LibraryActionSlot& slot);

// The Carpet / Hard surface switch and "<n> in the library"; the other
// kind when it was clicked.
std::optional<job::ProductKind> library_tab_row(ui::FrameContext& ctx, const RowLook& rl,
                                                job::ProductKind tab, std::size_t own_count);

// The swatch's colour: the product's "#RRGGBB" when it reads, else the
// kind's fallback (room-fill, room-fill-hard).
ui::Color library_swatch_color(const RowLook& rl, const job::Product& product);

// A row's inside: the 36-point swatch (plank lines for a hard surface), the
// display name, the details when the product has a name, the size line.
void library_row_content(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                         const job::Product& product, float width);

// "Duplicate" and "Delete" (Delete in warn-ink).
void library_edit_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                      LibraryActionSlot& slot);

// What the use-on-job buttons say for one product on the parked job.
struct JobUseOffer {
  UseTexts use;
  std::string short_label;
  std::optional<std::string> clash;      // disables the use button
  std::optional<UseTexts> picked_rooms;  // the picked-rooms choice, when offered
};
// None without a parked job holding a plan.
std::optional<JobUseOffer> job_use_offer(const screen::JobScreen* parked,
                                         const job::Product& product);

// The use button, taking the row's width less `after`; true when clicked.
bool library_use_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                        const JobUseOffer& offer, float after);

// The use button and the picked-rooms button side by side.
void own_use_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                 const JobUseOffer& offer, LibraryActionSlot& slot);

// "Copy to my products", disabled while the products file is unreadable.
void copy_to_my_products_button(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                                bool products_unreadable, LibraryActionSlot& slot);

// The starter view's action row in its three layouts.
void starter_use_row(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                     const std::optional<JobUseOffer>& offer, bool products_unreadable,
                     LibraryActionSlot& slot);

// The delete question's body is 400 wide.
inline constexpr float delete_body_width = 400;
inline constexpr std::string_view stale_delete_hover =
    "This product isn't in the library any more.";
inline constexpr std::string_view unreadable_delete_hover =
    "The shop's product file didn't open, so nothing in it can change. Jobs says why.";

// Why the product at the index can't be deleted: the file didn't open, or
// the index names no product any more; none when it can.
std::optional<std::string_view> delete_refusal(std::size_t index, std::size_t count,
                                               bool products_unreadable);

// "Delete it" filled `warn-ink` with its words in `on-accent` (disabled,
// its hover saying why, while there is a refusal), then "Keep it".
void delete_product_buttons(ui::FrameContext& ctx, const RowLook& rl, std::size_t index,
                            std::optional<std::string_view> refusal, LibraryActionSlot& slot);
// The body of "library delete": "Delete <name>?", what deleting does, and
// the buttons.
void delete_product_body(ui::FrameContext& ctx, const RowLook& rl, std::string_view name,
                         std::size_t index, std::optional<std::string_view> refusal,
                         LibraryActionSlot& slot);

// Esc with nothing focused and no delete question leaves the page.
void library_page_keys(ui::FrameContext& ctx, const LibraryPage& page, LibraryActionSlot& slot);

// The form window's contents: the own product's form or the starter view.
using LibraryFormBody = void (*)(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                                 LibraryActionSlot& slot);

// The whole page over the screen rectangle: the top bar, the form window
// (while a product or a starter is open), the list and the delete
// question; the keys first.
void library_page_windows(ui::FrameContext& ctx, const RowLook& rl, const LibraryShop& shop,
                          const ui::Rect& screen, LibraryFormBody form_body,
                          LibraryActionSlot& slot);

}  // namespace plyfold::app::library
