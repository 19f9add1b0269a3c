/*
 * Edits and searches a product list that the caller owns, and makes the names that lists show. The
 * adding functions return the index of the product they placed, so that the caller can select it.
 * Indexes and references taken earlier hold only until the list is next changed. Names pass
 * through job::nonblank_text before they are compared, so a product without a name matches no
 * other by name.
 */
#include "app/shop/product_list.hpp"

#include <utility>

#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view starter_word = "Starter";

bool same_kind(const job::Product& a, const job::Product& b) {
  // Compares the two answers rather than the kind fields, so an unset kind and a roll count as the
  // same.
  return job::is_hard_surface(a) == job::is_hard_surface(b);
}

bool list_has_name(const std::vector<job::Product>& list, std::string_view name) {
  for (const job::Product& p : list) {
    if (job::nonblank_text(p.name) == name) return true;
  }
  return false;
}

}  // namespace

std::vector<ListedProduct> products_of_kind(const std::vector<job::Product>& list,
                                            job::ProductKind kind) {
  const bool hard = kind == job::ProductKind::boxed;
  std::vector<ListedProduct> of_kind;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The entry refers to the product inside `list` and copies nothing, so the result must not be
    // used after the list grows, shrinks or is destroyed.
    if (job::is_hard_surface(list[i]) == hard) of_kind.push_back({i, std::cref(list[i])});
  }
  return of_kind;
}

std::size_t add_new_product(std::vector<job::Product>& list, bool hard_surface) {
  list.push_back(hard_surface ? job::new_hard_product() : job::Product{});
  return list.size() - 1;
}

std::size_t add_product_copy(std::vector<job::Product>& list, const job::Product& product) {
  // The copy and its name are made before the list grows, so `product` may itself be an element of
  // `list`.
  job::Product copy = product;
  copy.name = library_copy_name(list, product);
  list.push_back(std::move(copy));
  return list.size() - 1;
}

std::optional<std::size_t> duplicate_product_at(std::vector<job::Product>& list,
                                                std::size_t index) {
  if (index >= list.size()) return std::nullopt;
  job::Product copy = list[index];
  const auto name = job::nonblank_text(list[index].name);
  copy.name = name ? std::string(*name) + " (copy)" : std::string("Copy");
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(copy));
  return index + 1;
}

std::optional<job::Product> remove_product_at(std::vector<job::Product>& list, std::size_t index) {
  if (index >= list.size()) return std::nullopt;
  // The product is moved out first, because erasing shifts the later ones down over its place.
  job::Product taken = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return taken;
}

StoredProduct store_library_product(std::vector<job::Product>& list, job::Product product) {
  if (const auto name = job::nonblank_text(product.name)) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The kind is part of the match, so a carpet and a hard surface may share a name without one
      // replacing the other. The replaced entry keeps its place, and the other indexes stay valid.
      if (same_kind(list[i], product) && job::nonblank_text(list[i].name) == *name) {
        list[i] = std::move(product);
        return {i, true};
      }
    }
  }
  list.push_back(std::move(product));
  return {list.size() - 1, false};
}

std::string library_copy_name(const std::vector<job::Product>& list, const job::Product& product) {
  std::string_view base = job::nonblank_text(product.name).value_or(std::string_view{});
  // "Starter oak" becomes "oak" here and "Oak" below; when the list holds "Oak", the copy is "Oak
  // (copy)", and when that is taken too, "Oak (copy) (copy)".
  if (base.starts_with(starter_word)) base = base::trim_start(base.substr(starter_word.size()));
  std::string name;
  if (!base.empty()) {
    // The first character in upper case by the full rules: one character
    // may become several ("ß" gives "SS").
    const std::size_t first = base::decode_utf8_at(base, 0).size;
    name = base::to_upper(base.substr(0, first));
    name += base.substr(first);
  }
  // No name, or nothing but "Starter", leaves nothing to number, so the copy stays unnamed.
  if (name.empty()) return name;
  while (list_has_name(list, name)) name += " (copy)";
  return name;
}

std::string product_display_name(const job::Product& product) {
  if (const auto name = job::nonblank_text(product.name)) return std::string(*name);
  if (auto details = job::product_details_text(product)) {
    while (!details->empty() && details->back() == '.') details->pop_back();
    // Details of nothing but full stops give no name at all: fall through
    // to the kind's words rather than show a blank row.
    if (!details->empty()) return *details;
  }
  return job::is_hard_surface(product) ? "Unnamed hard surface" : "Unnamed carpet";
}

bool product_matches_search(const job::Product& product, std::string_view search) {
  std::string line;
  bool first = true;
  for (const auto* field :
       {&product.name, &product.manufacturer, &product.style_number, &product.color_name}) {
    if (!*field) continue;
    if (!first) line += ' ';
    // Cleared at the first field that is set, so unset fields leave no stray blanks in the line.
    first = false;
    line += base::to_lower(**field);
  }
  for (const std::string_view word : base::split_white_space(search)) {
    // Words may occur in any order, in different fields and inside longer words: "oak" finds
    // "Cloak". As a search word holds no blank, it can't match across the joint of two fields.
    if (line.find(base::to_lower(word)) == std::string::npos) return false;
  }
  return true;
}

}  // namespace plyfold::app::shop
