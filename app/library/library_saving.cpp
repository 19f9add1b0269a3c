/*
 * Changes the shop's product list one step at a time and saves each step at once, with the page's
 * note telling how it went. Adding and copying share one shape: commit the typed fields, copy the
 * list, change it, point the form at the result, then save against that copy. A save may replace
 * the list with what the store or the file now holds, so indexes and references taken earlier may
 * no longer fit. LibraryShop comes in const, yet the list and the page are written through it.
 */
#include "app/library/library_saving.hpp"

#include <algorithm>

#include "app/library/library_windows.hpp"
#include "app/shop/product_change.hpp"
#include "app/shop/product_list.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_saves.hpp"
#include "app/shop/starter_products.hpp"

namespace plyfold::app::library {

namespace {

// False for a closed form and for an index past the end alike, because callers index the list with
// open_product right after it.
bool own_product_open(const LibraryShop& shop) {
  return shop.page.open_product && *shop.page.open_product < shop.products.size();
}

// The form moves with the product to where the save put it; an open
// product past the end of the list is closed.
void follow_saved_product(const LibraryShop& shop, const std::optional<std::size_t>& index) {
  LibraryPage& page = shop.page;
  // If the save put the product at 6 while the form was on 4, the form goes to 6 and a shown copy
  // is taken afresh from products[6]. The list must therefore already be the saved one here.
  if (index && page.open_product) {
    page.open_product = *index;
    if (page.shown) {
      if (*index < shop.products.size())
        page.shown = ShownProduct{*index, shop.products[*index]};
      else
        page.shown.reset();
    }
  } else if (page.open_product && *page.open_product >= shop.products.size()) {
    page.open_product.reset();
    page.shown.reset();
  }
}

}  // namespace

std::string library_save_note(std::string_view success, const std::optional<std::string>& said) {
  if (!said) return std::string(success);
  if (*said == shop::already_deleted_note || *said == shop::not_deleted_note) return *said;
  return std::string(success) + " " + *said;
}

void save_library(const LibraryShop& shop, std::string_view success) {
  if (shop.store) {
    save_library(shop, shop.store->products, success);
    return;
  }
  // Not known what the list was before: it is written whole.
  LibraryPage& page = shop.page;
  if (!shop.products_path) {
    page.note = std::string(success);
    return;
  }
  const auto written = shop::write_products_file(*shop.products_path, shop.products);
  page.note = written
                  ? std::string(success)
                  : "Not saved: the library file couldn't be written (" + written.error() + ").";
}

void save_library(const LibraryShop& shop, const std::vector<job::Product>& before,
                  std::string_view success) {
  LibraryPage& page = shop.page;
  if (!shop.store) {
    if (!shop.products_path) {
      page.note = std::string(success);
      return;
    }
    shop::LocalSave how;
    how.desk = shop.desk;
    auto saved = shop::save_local_products(*shop.products_path, before, shop.products, how);
    // A failed write returns before the list is replaced, so the change stays in shop.products and
    // the form stays where it is.
    if (!saved) {
      page.note = "Not saved: the library file couldn't be written (" + saved.error() + ").";
      return;
    }
    // The list as the file holds it now, this window's change and the
    // other windows' together; the form follows the product.
    shop.products = std::move(saved->products);
    follow_saved_product(shop, saved->applied.index);
    page.note = library_save_note(success, saved->applied.note);
    return;
  }
  const shop::ProductSave saved = shop::save_products(*shop.store, shop.products);
  // Taken whether or not the save went through, and before follow_saved_product, which checks its
  // index against this new list.
  shop.products = shop.store->products;
  shop.products_unreadable = shop.store->products_note.has_value();
  if (!saved) {
    // The list under the form was just replaced, so waiting fields and old refusals are dropped.
    // Emptying pending also ends the loop in commit_pending_library_fields.
    if (page.open_product && *page.open_product >= shop.products.size()) page.open_product.reset();
    page.shown.reset();
    page.pending.clear();
    page.messages.clear();
    page.note = saved.error();
    return;
  }
  follow_saved_product(shop, saved->index);
  page.note = library_save_note(success, saved->note);
}

void commit_library_field(const LibraryShop& shop, LibraryField field) {
  LibraryPage& page = shop.page;
  // Taken out first, so a refused or unchanged field leaves pending too; the loop in
  // commit_pending_library_fields would otherwise never end.
  page.pending.erase(field);
  if (!own_product_open(shop) || shop.products_unreadable) return;
  const std::size_t index = *page.open_product;
  const auto typed = page.typed.find(field);
  const std::string text = typed == page.typed.end() ? std::string() : typed->second;
  const CheckedFieldText checked = check_product_field_text(field, text);
  if (!checked) {
    page.messages[field] = checked.error();
    return;
  }
  page.messages.erase(field);
  // Text that leaves the product as it was causes no save and leaves the note alone.
  if (*checked == product_field_text(field, shop.products[index])) return;
  const std::vector<job::Product> before = shop.products;
  job::Product& product = shop.products[index];
  set_product_field_text(field, product, *checked);
  // product refers into shop.products, which the save may replace, so the page is brought up to
  // date from it first.
  page.typed[field] = checked->value_or("");
  page.shown = ShownProduct{index, product};
  save_library(shop, before, saved_note);
}

void commit_pending_library_fields(const LibraryShop& shop) {
  while (!shop.page.pending.empty()) commit_library_field(shop, *shop.page.pending.begin());
}

void open_library_form(const LibraryShop& shop, bool own, std::size_t index) {
  // Must come before open_product changes: a field is committed into whichever product is open, so
  // the text would otherwise land in the next one.
  commit_pending_library_fields(shop);
  LibraryPage& page = shop.page;
  if (own)
    page.open_product = index;
  else
    page.open_product.reset();
  page.open_starter.reset();
  page.shown.reset();
  page.delete_asked.reset();
  page.messages.clear();
}

void add_library_product(const LibraryShop& shop) {
  if (shop.products_unreadable) return;
  // Committed before the copy is taken, so the typed field is saved as a change of its own. It
  // also leaves open_library_form nothing to commit, since a save there could make the new index
  // stale.
  commit_pending_library_fields(shop);
  const std::vector<job::Product> before = shop.products;
  const std::size_t index =
      shop::add_new_product(shop.products, shop.page.tab == job::ProductKind::boxed);
  // Opened before the save, so that follow_saved_product can move the form if the product ends up
  // elsewhere.
  open_library_form(shop, true, index);
  shop.page.focus_field = library_field_byte(LibraryField::name);
  save_library(shop, before, added_note);
}

void set_library_match(const LibraryShop& shop, job::Match match) {
  if (!own_product_open(shop) || shop.products_unreadable) return;
  if (shop.products[*shop.page.open_product].match == match) return;
  const std::vector<job::Product> before = shop.products;
  shop.products[*shop.page.open_product].match = match;
  save_library(shop, before, saved_note);
}

void duplicate_open_product(const LibraryShop& shop) {
  if (!shop.page.open_product || shop.products_unreadable) return;
  commit_pending_library_fields(shop);
  // The commit may have saved and, with a shorter list coming back, closed the form, so it is
  // checked again.
  if (!shop.page.open_product) return;
  const std::vector<job::Product> before = shop.products;
  const auto copy = shop::duplicate_product_at(shop.products, *shop.page.open_product);
  if (!copy) return;
  open_library_form(shop, true, *copy);
  save_library(shop, before, copied_note);
}

void delete_library_product(const LibraryShop& shop, std::size_t index) {
  if (shop.products_unreadable) return;
  const std::vector<job::Product> before = shop.products;
  if (!shop::remove_product_at(shop.products, index)) return;
  LibraryPage& page = shop.page;
  // The form closes whichever product was open, and text still pending is dropped rather than
  // committed.
  page.open_product.reset();
  page.shown.reset();
  page.delete_asked.reset();
  page.pending.clear();
  page.messages.clear();
  save_library(shop, before, deleted_note);
}

void copy_starter_to_products(const LibraryShop& shop, std::size_t starter) {
  if (shop.products_unreadable) return;
  const std::vector<job::Product> starters = shop::starter_products();
  if (starter >= starters.size()) return;
  commit_pending_library_fields(shop);
  const std::vector<job::Product> before = shop.products;
  const std::size_t index = shop::add_product_copy(shop.products, starters[starter]);
  shop.page.tab = library_kind_of(starters[starter]);
  open_library_form(shop, true, index);
  shop.page.select_name = true;
  shop.page.focus_field = library_field_byte(LibraryField::name);
  save_library(shop, before, starter_copied_note);
}

std::optional<std::size_t> find_action_product(const std::vector<job::Product>& products,
                                               const job::Product& before, std::size_t index,
                                               bool was_open,
                                               const std::optional<std::size_t>& open_now) {
  // The commit may have edited the open product, so it need not equal `before` any more and the
  // page's index names it instead. For another product the old index goes first, which keeps the
  // right one of two equal entries. If a merge put a new entry at the front, a product once at 3
  // is found at 4.
  if (was_open) {
    if (open_now && *open_now < products.size()) return *open_now;
    return std::nullopt;
  }
  if (index < products.size() && products[index] == before) return index;
  const auto found = std::find(products.begin(), products.end(), before);
  if (found == products.end()) return std::nullopt;
  return static_cast<std::size_t>(found - products.begin());
}

}  // namespace plyfold::app::library
