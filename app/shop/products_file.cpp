/*
 * Reads and writes the product library as JSON while keeping the members this program doesn't
 * know, both beside the list and inside its entries. Reading sets those members aside; writing
 * reads the current file again, pairs its entries with the products to store and puts the members
 * back. write_products_file replaces the whole stored list, while save_local_products puts one
 * edit onto whatever the file holds now and tries again when another window wrote first. Both
 * refuse to write over a library that can't be read.
 */
#include "app/shop/products_file.hpp"

#include <cstddef>
#include <utility>
#include <variant>

#include "app/shop/document_text.hpp"
#include "app/shop/product_change.hpp"
#include "app/shop/product_pairing.hpp"
#include "app/shop/set_aside.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/files/write_words.hpp"
#include "base/json_parse.hpp"
#include "job/file/records/read_product.hpp"
#include "job/file/values/to_value.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view products_key = "products";

// There is one set of keys for each entry, empty or not, so the vector's size tells nothing and
// each set has to be looked at.
bool has_extra_keys(const ProductsFileContent& content) {
  if (!content.file_keys.empty()) return true;
  for (const base::JsonObject& keys : content.entry_keys) {
    if (!keys.empty()) return true;
  }
  return false;
}

// Adds each member the object doesn't hold yet, in order.
void carry_keys(base::JsonObject& into, const base::JsonObject& keys) {
  for (const base::JsonMember& m : keys) {
    // A member that `into` already holds wins, so a key set aside earlier can't overwrite a value
    // just written from the product.
    if (base::json_find(into, m.key) == nullptr) into.push_back(m);
  }
}

// For each product of the list, the stored entry whose keys it takes.
std::vector<std::optional<std::size_t>> match_entries(const std::vector<job::Product>& products,
                                                      const std::vector<job::Product>& stored) {
  std::vector<std::optional<std::size_t>> entry_of(products.size());
  // Marks the entries already given away, so that of two equal products each takes the keys of its
  // own entry.
  std::vector<bool> taken(stored.size(), false);
  for (std::size_t i = 0; i < products.size(); ++i) {
    // The entry at the same place is the nearest there can be: most lists
    // are stored back with few changes, and the search is then skipped.
    if (i < stored.size() && !taken[i] && stored[i] == products[i]) {
      entry_of[i] = i;
      taken[i] = true;
      continue;
    }
    // Finds entries that moved: with stored [A, B, C] and products [B, C], B takes entry 1 and C
    // takes entry 2.
    const auto found =
        nearest_equal_unmatched(stored, 0, stored.size(), taken, products[i], i, std::nullopt);
    if (!found) continue;
    entry_of[i] = found->position;
    taken[found->position] = true;
  }
  // An edited product takes the keys of the entry it was edited from.
  if (const auto change = product_list_change(stored, products)) {
    if (const auto* c = std::get_if<ProductChange::Changed>(&change->edit)) {
      // With stored [A, B] and products [A, B2], B2 equals no entry, but the lists differ at index
      // 1 alone, so it takes B's keys. An entry already paired with an equal product is left to
      // that one.
      if (!entry_of[c->index] && !taken[c->index]) entry_of[c->index] = c->index;
    }
  }
  return entry_of;
}

// The writer's reason and its hint as one fragment: "the disk is full: make
// room on the disk, then try again".
std::string write_failure_text(store::WriteOutcome outcome) {
  std::string hint(write_outcome_hint(outcome));
  while (!hint.empty() && hint.back() == '.') hint.pop_back();
  // The hint goes on after a colon, so its first letter is lowered; a first character outside A to
  // Z stays as it is.
  if (!hint.empty() && hint.front() >= 'A' && hint.front() <= 'Z') {
    hint.front() = static_cast<char>(hint.front() - 'A' + 'a');
  }
  std::string text(write_outcome_text(outcome));
  if (!hint.empty()) text += ": " + hint;
  return text;
}

}  // namespace

std::filesystem::path products_file_path(const std::filesystem::path& beside) {
  return store::shop_file_beside(beside, products_file_name);
}

std::optional<ProductsFileContent> read_products_content(std::string_view text) {
  auto tree = base::parse_json(text, base::JsonRepeats::last_wins);
  if (!tree) return std::nullopt;
  base::JsonObject* top = tree->if_object();
  if (top == nullptr) return std::nullopt;

  ProductsFileContent content;
  // Points into `tree`, which must therefore outlive the reading of the entries below.
  base::JsonArray* entries = nullptr;
  for (base::JsonMember& m : *top) {
    if (m.key != products_key) {
      content.file_keys.push_back(std::move(m));
      continue;
    }
    entries = m.value.if_array();
    // A "products" member of another type makes the whole text unreadable instead of counting as
    // an empty list, which a later save would then store.
    if (entries == nullptr) return std::nullopt;
  }
  // An object without "products" is a valid, empty library, and its other members are still kept.
  if (entries == nullptr) return content;

  content.products.reserve(entries->size());
  content.entry_keys.reserve(entries->size());
  for (base::JsonValue& entry : *entries) {
    base::JsonObject* object = entry.if_object();
    // One bad entry refuses the whole file: leaving it out would drop it for good at the next
    // save.
    if (object == nullptr) return std::nullopt;
    base::JsonObject aside;
    auto product = read_setting_aside(*object, aside, job::product_from_object);
    if (!product) return std::nullopt;
    content.products.push_back(std::move(*product));
    // Added even when empty, so that `entry_keys` and `products` share their indexes.
    content.entry_keys.push_back(std::move(aside));
  }
  return content;
}

std::optional<std::vector<job::Product>> parse_products_text(std::string_view text) {
  auto content = read_products_content(text);
  if (!content) return std::nullopt;
  // The set-aside members are lost here; code that writes the file back needs
  // read_products_content.
  return std::move(content->products);
}

base::JsonValue library_value_tree(const std::vector<job::Product>& products) {
  base::JsonArray list;
  list.reserve(products.size());
  for (const job::Product& p : products) list.push_back(job::product_to_value(p));
  base::JsonObject library;
  // products_file_text relies on the list being the first member of this object.
  library.push_back(base::JsonMember{std::string(products_key), base::JsonValue(std::move(list))});
  return base::JsonValue(std::move(library));
}

std::expected<std::string, job::WriteFailure> plain_products_text(
    const std::vector<job::Product>& products) {
  return document_text([&](job::JobWriter& w) {
    w.begin_object();
    job::write_product_list(w, products_key, products);
    w.end_object();
  });
}

std::expected<std::string, job::WriteFailure> products_file_text(
    const std::vector<job::Product>& products, const std::optional<std::string_view>& current) {
  std::optional<ProductsFileContent> stored;
  if (current) stored = read_products_content(*current);
  // With no members to carry over, or no readable text to take them from, the products alone are
  // written, without building a tree.
  if (!stored || !has_extra_keys(*stored)) return plain_products_text(products);

  base::JsonValue tree = library_value_tree(products);
  base::JsonObject& library = *tree.if_object();
  base::JsonArray& list = *library.front().value.if_array();
  const auto entry_of = match_entries(products, stored->products);
  for (std::size_t i = 0; i < products.size(); ++i) {
    // A product without a paired entry, such as a new one, is written with its own members only.
    if (entry_of[i]) carry_keys(*list[i].if_object(), stored->entry_keys[*entry_of[i]]);
  }
  // Comes after the loop because `list` refers into `library`, which must not grow while `list` is
  // in use. It also leaves "products" as the first member of the written file.
  carry_keys(library, stored->file_keys);
  return document_text([&](job::JobWriter& w) { w.json(tree); });
}

ProductsRead read_products_file(const std::filesystem::path& path) {
  return read_products_file(os::real_file_ops(), path);
}

ProductsRead read_products_file(os::FileOps& ops, const std::filesystem::path& path) {
  const ShopFileBytes bytes = read_shop_file_bytes(ops, path);
  // A missing file is an ordinary empty library without a note, as before the first save.
  if (bytes.state == ShopFileState::missing) return {};
  if (bytes.state == ShopFileState::read) {
    if (auto products = parse_products_text(bytes.bytes)) return {std::move(*products), {}};
  }
  // Reached both when the bytes couldn't be read and when they aren't a library. The list is empty
  // here too, so only the note tells this from a library with no products.
  return {{}, std::string(products_unreadable_note)};
}

std::expected<void, std::string> write_products_file(const std::filesystem::path& path,
                                                     const std::vector<job::Product>& products) {
  return write_products_file(os::real_file_ops(), path, products);
}

std::expected<void, std::string> write_products_file(os::FileOps& ops,
                                                     const std::filesystem::path& path,
                                                     const std::vector<job::Product>& products) {
  // The folder comes first, so that a first save has a place to write to; a failure here ends the
  // save before the file is looked at.
  if (auto failed = make_shop_folder(path)) return std::unexpected(std::move(*failed));
  // A library that can't be read is the user's to mend: writing over it
  // would lose every product in it, and its spare at the next save.
  const ShopFileBytes now = read_shop_file_bytes(ops, path);
  if (now.state == ShopFileState::unreadable ||
      (now.state == ShopFileState::read && !read_products_content(now.bytes))) {
    return std::unexpected(shop_file_refused_text(path));
  }
  std::optional<std::string_view> current;
  // A view into `now`, which has to live until the write is done. It stays unset when there is no
  // file yet.
  if (now.state == ShopFileState::read) current = now.bytes;
  const auto text = products_file_text(products, current);
  // The text is complete before the writer is called, so a product that can't be stored leaves the
  // file as it was.
  if (!text) return std::unexpected("a product couldn't be stored: " + text.error().message);
  // What was just read is what the file holds: it becomes the spare.
  const store::WriteOutcome outcome =
      store::safe_write_file(ops, path, *text, current, false, false);
  if (!outcome.is_done()) return std::unexpected(write_failure_text(outcome));
  return {};
}

std::expected<LocalProductsSave, std::string> save_local_products(
    const std::filesystem::path& path, const std::vector<job::Product>& started_from,
    const std::vector<job::Product>& edited, const LocalSave& how) {
  const std::optional<ProductChange> change = product_list_change(started_from, edited);
  // No single change although the lists differ means more than one edit, which can't be replayed
  // on another list. Equal lists pass, and the loop then only reads the file.
  if (!change && edited != started_from) return std::unexpected(std::string(two_changes_reason));
  os::FileOps& ops = *how.ops;
  if (auto failed = make_shop_folder(path)) return std::unexpected(std::move(*failed));
  // Taken outside the loop, so one lock, when there is one, serves all the tries and is held until
  // the function returns.
  const std::optional<store::SaveLock> lock = local_save_lock(how);
  for (int tries = 1;; ++tries) {
    // Read anew on each try, so that the change goes onto what the other window wrote and not onto
    // an outdated list.
    const ShopFileBytes now = read_shop_file_bytes(ops, path);
    std::optional<ProductsFileContent> content;
    if (now.state == ShopFileState::read) content = read_products_content(now.bytes);
    if (now.state == ShopFileState::unreadable || (now.state == ShopFileState::read && !content)) {
      return std::unexpected(shop_file_refused_text(path));
    }
    // No file yet: the change goes onto the list this window holds.
    LocalProductsSave saved;
    // Moving the products out loses nothing, as products_file_text reads the set-aside members
    // from the bytes again. `started_from` is copied, because a later try may need it.
    saved.products = content ? std::move(content->products) : started_from;
    if (!change) return saved;  // nothing to put on: the window takes the file's list
    // With started_from [A, B], edited [A, B2] and a file that now holds [C, A, B], B is found at
    // 2, the list becomes [C, A, B2] and the applied index is 2. `saved` is new on each try, so
    // the change is never put on twice.
    saved.applied = apply_product_change(saved.products, *change, started_from);
    std::optional<std::string_view> current;
    if (now.state == ShopFileState::read) current = now.bytes;
    const auto text = products_file_text(saved.products, current);
    if (!text) return std::unexpected("a product couldn't be stored: " + text.error().message);
    // A delete that found the product gone already changes nothing.
    if (current && *text == *current) return saved;
    store::LockedWrite write;
    if (lock) write.lock = &*lock;
    const store::WriteOutcome outcome =
        store::safe_write_file(ops, path, *text, current, false, write);
    if (outcome.is_done()) return saved;
    // Only a write by another window is worth a new try; other failures are reported at once, and
    // so is the last try's.
    if (!another_window_wrote(outcome) || tries == local_save_tries) {
      return std::unexpected(write_failure_text(outcome));
    }
    // The pause gives the other window time to finish before the file is read again.
    ops.sleep_ms(local_save_pause());
  }
}

}  // namespace plyfold::app::shop
