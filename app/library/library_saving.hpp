#pragma once
// What the library page's changes do to the shop's product list: one typed
// field committed into the open product, the list saved at once (through
// the shared folder's store, merged with other desks' changes, or into this
// computer's products.json), and the page-only actions (add, duplicate,
// delete, copy a starter, the match, opening another product). Each change
// is one change against the list last stored, and the page's note says how
// the save went.
//
// With the products file unreadable nothing here changes the list.
// The screen changes (leaving the page, putting a product on the parked
// job) live with the App (app/home_host/library_actions.hpp).
//
// Interface thread only; a save into the shared folder may wait for the
// store's own bounded retries.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/library/library_page.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

inline constexpr std::string_view saved_note = "Saved to the library.";
inline constexpr std::string_view added_note = "Added to the library. Type its name.";
inline constexpr std::string_view copied_note = "Copied. Jobs aren't changed.";
inline constexpr std::string_view deleted_note =
    "Deleted from the library. Jobs that use it keep their copy.";
inline constexpr std::string_view starter_copied_note =
    "Copied to your products. Type its name to make it yours.";

// The note after a save that went through: the success sentence, the two
// "another desk" deletion sentences alone, any other store sentence after
// the success one and a blank.
std::string library_save_note(std::string_view success, const std::optional<std::string>& said);

// Writes the shop's list and sets the note (see the header comment).
// `before`: the list as it was before this one change. This computer's
// products.json then takes only that change, put on what the file holds
// now, and the list becomes the file's (another window's products
// included). Without it (the first form), a list without a store is
// written whole.
void save_library(const LibraryShop& shop, const std::vector<job::Product>& before,
                  std::string_view success);
void save_library(const LibraryShop& shop, std::string_view success);

// The field out of pending; then, for an open own product inside the list
// with the file readable, the typed text checked, stored and saved when it
// changes the product.
void commit_library_field(const LibraryShop& shop, LibraryField field);
void commit_pending_library_fields(const LibraryShop& shop);

// Commits every pending field, then opens the own product at the index
// (own) or none, clearing the starter, the shown copy, the delete question
// and the refusals.
void open_library_form(const LibraryShop& shop, bool own, std::size_t index);

// The page's own actions; each does nothing while the file is unreadable.
void add_library_product(const LibraryShop& shop);
void set_library_match(const LibraryShop& shop, job::Match match);
void duplicate_open_product(const LibraryShop& shop);
void delete_library_product(const LibraryShop& shop, std::size_t index);
void copy_starter_to_products(const LibraryShop& shop, std::size_t starter);

// The product an own-product action named before the frame's field commit,
// found again after it: the open product as the save moved it, the same
// index when it still holds that product, else the first equal one; none
// when it is gone.
std::optional<std::size_t> find_action_product(const std::vector<job::Product>& products,
                                               const job::Product& before, std::size_t index,
                                               bool was_open,
                                               const std::optional<std::size_t>& open_now);

}  // namespace plyfold::app::library
