#pragma once
// The one edit between two product lists, and that edit applied to a list
// another desk may have changed meanwhile. Products are told apart by their
// whole content (every field equal); positions only choose between equal
// products, the nearer one winning and, at equal distance, the earlier.
// When the edit can't be applied as made, the outcome carries one of three
// fixed notes for the user. Pure: no files, no threads, no state.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "job/product.hpp"

namespace plyfold::app::shop {

struct ProductChange {
  // One product inserted; `after` is the product just before it in the old
  // list with its index there, or none when it went first or last.
  struct After {
    std::size_t index = 0;
    job::Product product;
    bool operator==(const After&) const = default;
  };
  struct Added {
    std::optional<After> after;
    job::Product product;
    bool operator==(const Added&) const = default;
  };
  struct Changed {
    std::size_t index = 0;
    job::Product before;
    job::Product after;
    bool operator==(const Changed&) const = default;
  };
  struct Deleted {
    std::size_t index = 0;
    job::Product product;
    bool operator==(const Deleted&) const = default;
  };

  std::variant<Added, Changed, Deleted> edit;
  bool operator==(const ProductChange&) const = default;
};

struct AppliedChange {
  std::optional<std::size_t> index;  // of the product added or changed
  std::optional<std::string> note;
  bool operator==(const AppliedChange&) const = default;
};

inline constexpr std::string_view kept_as_own_note =
    "It was changed or deleted at another desk meanwhile, so yours was kept as a product of its "
    "own.";
inline constexpr std::string_view already_deleted_note = "Another desk already deleted it.";
inline constexpr std::string_view not_deleted_note =
    "It was changed at another desk meanwhile, so it wasn't deleted.";

// The single insertion, replacement or removal that turns `before` into
// `after`; nothing when the lists are equal or differ by more than that.
std::optional<ProductChange> product_list_change(const std::vector<job::Product>& before,
                                                 const std::vector<job::Product>& after);

// Applies the change to `current` in place. `start` is the list the change
// was found against (the old list given to product_list_change); it words
// the note when the product to delete is gone.
AppliedChange apply_product_change(std::vector<job::Product>& current, const ProductChange& change,
                                   const std::vector<job::Product>& start);

// The position nearest `target` that holds a product equal to `product`.
std::optional<std::size_t> nearest_equal(const std::vector<job::Product>& list,
                                         const job::Product& product, std::size_t target);

}  // namespace plyfold::app::shop
