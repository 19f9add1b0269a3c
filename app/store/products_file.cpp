/*
 * Turns products into the text of a products file and back without losing keys the product reader
 * doesn't know. Reading splits a text into products, the unknown keys of each entry and the other
 * top-level keys. Writing over a current text reads it the same way, pairs the new products with
 * the stored ones and puts the unknown keys back on their partners. When there are none to carry,
 * the list goes straight through the job writer and no tree is built.
 */
#include "app/store/products_file.hpp"

#include <cstddef>
#include <utility>
#include <variant>

#include "app/store/nearest_match.hpp"
#include "app/store/product_change.hpp"
#include "app/store/set_aside.hpp"
#include "app/store/shop_file_path.hpp"
#include "base/json_parse.hpp"
#include "job/file/read_product.hpp"
#include "job/file/to_value.hpp"

namespace plyfold::app::store {

namespace {

constexpr std::string_view products_key = "products";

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
    // A key the object already holds keeps its value, so carried keys can't overwrite fresh data.
    if (base::json_find(into, m.key) == nullptr) into.push_back(m);
  }
}

// For each product of the list, the stored entry whose keys it takes.
std::vector<std::optional<std::size_t>> match_entries(const std::vector<job::Product>& products,
                                                      const std::vector<job::Product>& stored) {
  std::vector<std::optional<std::size_t>> entry_of(products.size());
  // A stored entry is given out once, so equal products share nothing: stored A, A and products A,
  // A pair 0 with 0 and 1 with 1.
  std::vector<bool> taken(stored.size(), false);
  for (std::size_t i = 0; i < products.size(); ++i) {
    const auto found =
        nearest_equal_unmatched(stored, 0, stored.size(), taken, products[i], i, std::nullopt);
    if (!found) continue;
    entry_of[i] = found->position;
    taken[found->position] = true;
  }
  // An edited product takes the keys of the entry it was edited from.
  if (const auto change = product_list_change(stored, products)) {
    if (const auto* c = std::get_if<ProductChange::Changed>(&change->edit)) {
      // The index serves both lists. Both sides must still be unpaired, or one entry's keys would
      // go to two products.
      if (!entry_of[c->index] && !taken[c->index]) entry_of[c->index] = c->index;
    }
  }
  return entry_of;
}

std::expected<std::string, job::WriteFailure> document_text(auto write) {
  std::string text;
  job::JobWriter w(text);
  write(w);
  // A failure drops the partial text, so the caller gets a whole document or none.
  if (!w.ok()) return std::unexpected(*w.failure());
  text += '\n';
  return text;
}

}  // namespace

std::filesystem::path products_file_path(const std::filesystem::path& beside) {
  return shop_file_beside(beside, products_file_name);
}

std::optional<ProductsFileContent> read_products_content(std::string_view text) {
  auto tree = base::parse_json(text, base::JsonRepeats::last_wins);
  if (!tree) return std::nullopt;
  base::JsonObject* top = tree->if_object();
  if (top == nullptr) return std::nullopt;

  ProductsFileContent content;
  base::JsonArray* entries = nullptr;
  for (base::JsonMember& m : *top) {
    if (m.key != products_key) {
      content.file_keys.push_back(std::move(m));
      continue;
    }
    entries = m.value.if_array();
    if (entries == nullptr) return std::nullopt;
  }
  // A file without the products key counts as an empty list with its other keys kept; one whose
  // value there isn't an array was refused above.
  if (entries == nullptr) return content;

  content.products.reserve(entries->size());
  content.entry_keys.reserve(entries->size());
  for (base::JsonValue& entry : *entries) {
    base::JsonObject* object = entry.if_object();
    if (object == nullptr) return std::nullopt;
    base::JsonObject aside;
    auto product = read_setting_aside(*object, aside, job::product_from_object);
    // One entry that can't be read refuses the whole text, so a shortened list can't pass for the
    // full one.
    if (!product) return std::nullopt;
    // The two lists grow together: entry_keys[i] belongs to products[i] and is empty when nothing
    // was set aside.
    content.products.push_back(std::move(*product));
    content.entry_keys.push_back(std::move(aside));
  }
  return content;
}

std::optional<std::vector<job::Product>> parse_products_text(std::string_view text) {
  auto content = read_products_content(text);
  if (!content) return std::nullopt;
  return std::move(content->products);
}

base::JsonValue library_value_tree(const std::vector<job::Product>& products) {
  base::JsonArray list;
  list.reserve(products.size());
  for (const job::Product& p : products) list.push_back(job::product_to_value(p));
  base::JsonObject library;
  // The list is the only member here, which products_file_text relies on when it takes the front
  // one.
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
  // A current text that can't be read is treated like none at all.
  if (!stored || !has_extra_keys(*stored)) return plain_products_text(products);

  base::JsonValue tree = library_value_tree(products);
  base::JsonObject& library = *tree.if_object();
  base::JsonArray& list = *library.front().value.if_array();
  const auto entry_of = match_entries(products, stored->products);
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (entry_of[i]) carry_keys(*list[i].if_object(), stored->entry_keys[*entry_of[i]]);
  }
  // Added after the list, so products stays the first key and the others follow in their stored
  // order.
  carry_keys(library, stored->file_keys);
  return document_text([&](job::JobWriter& w) { w.json(tree); });
}

}  // namespace plyfold::app::store
