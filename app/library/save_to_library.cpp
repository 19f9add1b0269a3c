/*
 * Copies the product shown in the editor into a copy of the library list, then writes that list to
 * the shared store, to a local products file, or to memory alone, whichever the screen has. Checks
 * come first and end the save early: no editor, a blank name, a library that couldn't be read. The
 * outcome text is built last, from whether a product was replaced and any note the save gave back.
 */
#include "app/library/save_to_library.hpp"

#include <algorithm>
#include <vector>

#include "app/library/library_saving.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/shop/product_list.hpp"
#include "app/shop/products_file.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/shop/starter_products.hpp"
#include "base/sentence.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/products/job_products.hpp"

namespace plyfold::app::library {
namespace {

// Both sides are compared without their outer blanks, and case counts; a starter with a blank name
// yields none and so never matches.
bool named_like_a_starter(std::string_view trimmed) {
  const std::vector<job::Product> starters = shop::starter_products();
  return std::ranges::any_of(starters, [&](const job::Product& s) {
    return job::nonblank_text(s.name) == std::optional<std::string_view>(trimmed);
  });
}

}  // namespace

std::string library_save_message(std::string_view name, bool replaced,
                                 const std::optional<std::string>& store_note) {
  const std::string success = base::sentence_path(name) +
                              (replaced ? " updated in the library." : " saved to the library.");
  return library_save_note(success, store_note);
}

void save_to_library(screen::JobScreen& js, const shop::SharedSave& how) {
  if (!js.editor) return;
  job::Product product =
      job::products::product_for_editing(js.editor->job.layout, js.product_editor.shown_index);
  const std::optional<std::string_view> name = job::nonblank_text(product.name);
  if (!name) {
    js.message_text = std::string(unnamed_save_text);
    return;
  }
  // Renames only the local copy. This must come before shown is taken, so that the message gives
  // the name the library really holds.
  if (named_like_a_starter(*name)) product.name = shop::library_copy_name(js.products, product);
  const std::string shown(*job::nonblank_text(product.name));

  // Stops before either write below, since the list in memory doesn't stand for what the unread
  // file holds.
  if (js.products_unreadable) {
    screen::show_toast(
        js, js.store ? "Not saved: the product library file couldn't be read. Fix products.json "
                       "in the shared folder (" +
                           shop::shop_path_text(js.store->shared_folder) +
                           "), then open Plyfold Pro again."
                     : std::string("Not saved: the product library file couldn't be read. Fix "
                                   "products.json, then open Plyfold Pro again."));
    return;
  }

  if (js.store) {
    // A copy, so the store's own list isn't touched by the merge itself.
    std::vector<job::Product> list = js.store->products;
    const shop::StoredProduct stored = shop::store_library_product(list, std::move(product));
    const shop::ProductSave saved = shop::save_products(*js.store, list, how);
    // Done before the result is looked at, so a refused save also refreshes the screen's list and
    // its unreadable flag.
    js.products = js.store->products;
    js.products_unreadable = js.store->products_note.has_value();
    js.requests.library_changed = true;
    js.requests.store_changed = true;
    if (!saved) {
      screen::show_toast(js, saved.error());
      return;
    }
    js.message_text = library_save_message(shown, stored.replaced, saved->note);
    return;
  }

  std::vector<job::Product> list = js.products;
  const shop::StoredProduct stored = shop::store_library_product(list, std::move(product));
  std::optional<std::string> note;
  if (js.products_path) {
    // Only this one product is put on what the file holds now: another
    // window's products stay, and the library copy becomes the file's.
    shop::LocalSave local;
    local.desk = js.autosave.desk;
    auto saved = shop::save_local_products(*js.products_path, js.products, list, local);
    if (!saved) {
      screen::show_toast(
          js, "Not saved: the product library file couldn't be written (" + saved.error() + ").");
      return;
    }
    // The list that came back replaces the one merged here, so js.products below takes in what the
    // file held as well.
    list = std::move(saved->products);
    note = std::move(saved->applied.note);
  }
  js.products = std::move(list);
  js.requests.library_changed = true;
  js.message_text = library_save_message(shown, stored.replaced, note);
}

}  // namespace plyfold::app::library
