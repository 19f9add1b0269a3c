#pragma once
// The small operations the library page, the product pickers and the
// product editor perform on a product list the caller holds: picking out
// one kind, adding, copying in under a free name, duplicating, storing by
// name, removing; and the name a list shows for a product and whether a
// search shows it. An unset kind counts as carpet (roll) everywhere here.
//
// Names are compared trimmed of Unicode white space and byte for byte, case
// included. Plain functions without state; any thread, one list at a time.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"

namespace plyfold::app::shop {

struct ListedProduct {
  std::size_t index = 0;  // its place in the list
  std::reference_wrapper<const job::Product> product;
};

// The list's products of that kind, in list order.
std::vector<ListedProduct> products_of_kind(const std::vector<job::Product>& list,
                                            job::ProductKind kind);

// Appends a blank carpet (nothing set, not even the kind) or a new hard
// surface (new_hard_product) and gives its index.
std::size_t add_new_product(std::vector<job::Product>& list, bool hard_surface);

// Appends a copy of the product named library_copy_name against the list
// (the empty text when that is empty) and gives its index.
std::size_t add_product_copy(std::vector<job::Product>& list, const job::Product& product);

// Inserts a copy right after the product at `index`, named "<name> (copy)"
// (its trimmed name) or "Copy" when it has no name, and gives the copy's
// index. Whether that name is free is not checked. Past the end: nothing.
std::optional<std::size_t> duplicate_product_at(std::vector<job::Product>& list, std::size_t index);

// Takes the product at `index` out and gives it; past the end: nothing.
std::optional<job::Product> remove_product_at(std::vector<job::Product>& list, std::size_t index);

struct StoredProduct {
  std::size_t index = 0;
  bool replaced = false;  // false: appended

  bool operator==(const StoredProduct&) const = default;
};

// Puts the product in place of the first one of the same kind and the same
// trimmed name; appends it when there is none, or when it has no name.
StoredProduct store_library_product(std::vector<job::Product>& list, job::Product product);

// The name a copy of the product takes in the list: its trimmed name with a
// leading "Starter" and the blanks after it dropped, the first letter in
// upper case, and " (copy)" added while the list holds that name.
std::string library_copy_name(const std::vector<job::Product>& list, const job::Product& product);

// The trimmed name; else the maker details without their closing full
// stops; else "Unnamed hard surface" or "Unnamed carpet".
std::string product_display_name(const job::Product& product);

// True when every word of the search, lower-cased, occurs in the product's
// name, maker, style number and colour name lower-cased and joined with
// blanks. A search with no words matches every product.
bool product_matches_search(const job::Product& product, std::string_view search);

}  // namespace plyfold::app::shop
