/*
 * Adds, stores, removes and names a layout's products while moving it between two forms. In the
 * short form the product list is empty and layout.roll holds the carpet's width; otherwise
 * products are listed and the first is the default. Adding unfolds the short form, while storing
 * or removing may fold a lone bare carpet back into it. Rooms refer to products by name, so after
 * a rename is stored, repoint_rooms_to_product carries the rooms over.
 */
#include "job/products/job_products.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"

namespace plyfold::job::products {
namespace {

bool same_kind(const Product& a, const Product& b) {
  return is_hard_surface(a) == is_hard_surface(b);
}

bool has_hard_surface(const std::vector<Product>& products) {
  return std::ranges::any_of(products, [](const Product& p) { return is_hard_surface(p); });
}

// The position of the list's first carpet, or the list's size.
std::size_t first_carpet_index(const std::vector<Product>& products) {
  const auto it =
      std::ranges::find_if(products, [](const Product& p) { return !is_hard_surface(p); });
  return static_cast<std::size_t>(std::distance(products.begin(), it));
}

// Looks at stored names only; an unnamed product never matches, whatever name job_product_name
// would make for it.
bool named_so(const std::vector<Product>& products, std::string_view name) {
  return std::ranges::any_of(products,
                             [&](const Product& p) { return nonblank_text(p.name) == name; });
}

// The rooms whose product text, trimmed, is the name.
template <typename Change>
void for_rooms_naming(Layout& layout, std::string_view name, Change&& change) {
  // Only the room's text is trimmed, so the name must arrive trimmed. It must not point into a
  // room's product text either, since change may overwrite that.
  for (RoomLayout& room : layout.rooms) {
    if (room.product && base::trim(*room.product) == name) change(room);
  }
}

// Only the roll width, the colour and what a hard surface counts leave a
// carpet bare: none of them is shown for the short form.
bool bare_carpet(const Product& p) {
  return !p.name && !p.width_repeat && !p.length_repeat && !p.match && !p.manufacturer &&
         !p.style_number && !p.color_name && !p.thickness && !p.underlayment;
}

// The short-form carpet made a product of its own, its roll width moved in.
void unfold_short_form(Layout& layout) {
  // An empty list gains a carpet even when no roll width is set, so the first product added to an
  // empty layout lands at index 1.
  if (!layout.products.empty()) return;
  Product carpet;
  carpet.roll = std::exchange(layout.roll, std::nullopt);
  layout.products.push_back(std::move(carpet));
}

}  // namespace

std::string job_product_name(const std::vector<Product>& products, std::size_t index) {
  if (index >= products.size()) return {};
  const Product& product = products[index];
  if (const auto own = nonblank_text(product.name)) return std::string(*own);
  const std::string base_word = is_hard_surface(product) ? "Hard surface" : "Carpet";
  // Earlier products of the same kind count whether named or not. In a list of a hard surface, a
  // named carpet and an unnamed carpet, the last becomes "Carpet 2".
  const auto before =
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(index),
                    [&](const Product& p) { return same_kind(p, product); });
  const std::string candidate =
      before == 0 ? base_word : base_word + " " + std::to_string(before + 1);
  if (!named_so(products, candidate)) return candidate;
  // At most one more number than there are products is ever needed.
  for (std::size_t n = 2;; ++n) {
    // If another product is already named "Carpet 2", this gives "Carpet 2 (2)", then "Carpet 2
    // (3)".
    std::string numbered = candidate + " (" + std::to_string(n) + ")";
    if (!named_so(products, numbered)) return numbered;
  }
}

std::size_t add_carpet_product(Layout& layout) {
  unfold_short_form(layout);
  Product carpet;
  // The list is not empty after unfolding, so finding no carpet means hard surfaces only. The
  // width waiting in the layout then goes to this carpet.
  if (first_carpet_index(layout.products) == layout.products.size()) {
    carpet.roll = std::exchange(layout.roll, std::nullopt);
  }
  layout.products.push_back(std::move(carpet));
  return layout.products.size() - 1;
}

std::size_t add_hard_surface_product(Layout& layout) {
  unfold_short_form(layout);
  layout.products.push_back(new_hard_product());
  return layout.products.size() - 1;
}

void store_job_product(Layout& layout, std::size_t index, Product product) {
  // With no carpet listed, first_carpet_index gives the list's size, so a carpet stored just past
  // the end goes this way too.
  if (!is_hard_surface(product) &&
      (layout.products.empty() || index == first_carpet_index(layout.products))) {
    store_main_carpet(layout, std::move(product));
    return;
  }
  if (index < layout.products.size()) {
    layout.products[index] = std::move(product);
  } else {
    layout.products.push_back(std::move(product));
  }
}

void store_main_carpet(Layout& layout, Product product) {
  std::vector<Product>& list = layout.products;
  // Must be worked out before the product or its roll is moved from.
  const bool bare = bare_carpet(product);
  if (bare && !has_hard_surface(list) && list.size() <= 1) {
    list.clear();
    layout.roll = std::move(product.roll);
    return;
  }
  const std::size_t first = first_carpet_index(list);
  // A bare carpet beside hard surfaces only would be a "Carpet" no room is
  // on; its roll width waits in the layout for the next carpet added.
  if (bare && first == list.size()) {
    layout.roll = std::move(product.roll);
    return;
  }
  // The width now belongs to the stored product; one left waiting here could later be handed to
  // another carpet.
  layout.roll.reset();
  if (first < list.size()) {
    list[first] = std::move(product);
  } else {
    list.push_back(std::move(product));
  }
}

void remove_job_product(Layout& layout, std::size_t index) {
  std::vector<Product>& list = layout.products;
  if (index >= list.size()) return;
  // Kept alive past the erase because its name is still needed to find the rooms.
  const Product removed = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  if (const auto name = nonblank_text(removed.name)) {
    for_rooms_naming(layout, *name, [](RoomLayout& room) { room.product.reset(); });
  }
  // Rooms without a product would otherwise switch to a hard surface. Removing the first of carpet
  // A, hard surface B, carpet C leaves B, C, which is rotated to C, B. With no carpet left,
  // no_default is set so those rooms get nothing.
  if (index == 0 && !layout.no_default.value_or(false) && !list.empty() &&
      is_hard_surface(list.front())) {
    const std::size_t carpet = first_carpet_index(list);
    if (carpet < list.size()) {
      std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(carpet),
                  list.begin() + static_cast<std::ptrdiff_t>(carpet) + 1);
    } else {
      layout.no_default = true;
    }
  }
  // A lone carpet is stored again so that a bare one folds into the short form; any other returns
  // to its place in the list.
  if (list.size() == 1 && !has_hard_surface(list)) {
    Product last = list.front();
    store_main_carpet(layout, std::move(last));
  }
  // Comes after the folding above, which can also empty the list.
  if (list.empty()) layout.no_default.reset();
}

// Call this once the product at index has been stored, with the name it had before. That text must
// not be a view of the product's or rooms' own strings, as it is still read while they are
// rewritten.
void repoint_rooms_to_product(Layout& layout, std::size_t index,
                              std::optional<std::string_view> previous) {
  if (!previous) return;
  const std::string_view old_name = base::trim(*previous);
  // Rooms never name a product by a blank text: they take the default.
  if (old_name.empty()) return;
  std::vector<Product>& list = layout.products;
  const bool named_by_rooms = std::ranges::any_of(layout.rooms, [&](const RoomLayout& room) {
    return room.product && base::trim(*room.product) == old_name;
  });
  // The rooms still name a product that has lost its name. Unless it is the default, clearing
  // their text would move them to another product or to none, so its generated name is written in
  // first.
  if (named_by_rooms && index < list.size() && (index != 0 || layout.no_default.value_or(false)) &&
      !nonblank_text(list[index].name)) {
    list[index].name = job_product_name(list, index);
  }
  // Stays empty when the index is past the end or the default product is unnamed; the rooms' texts
  // are then cleared and they follow the default.
  std::optional<std::string> new_name;
  if (index < list.size()) {
    if (const auto own = nonblank_text(list[index].name)) new_name = std::string(*own);
  }
  if (new_name == old_name) return;
  for_rooms_naming(layout, old_name, [&](RoomLayout& room) { room.product = new_name; });
}

// Starts from a full copy of the first carpet, name included, or from a blank carpet with the
// layout's roll width.
Product new_carpet_product(const std::optional<Layout>& layout) {
  if (!layout) return {};
  const std::size_t first = first_carpet_index(layout->products);
  if (first < layout->products.size()) return layout->products[first];
  Product carpet;
  carpet.roll = layout->roll;
  return carpet;
}

Product product_for_editing(const std::optional<Layout>& layout, std::size_t index) {
  if (layout && index < layout->products.size()) return layout->products[index];
  return new_carpet_product(layout);
}

// Pass the edited product's index as skip, or its own unchanged name counts as taken.
bool product_name_taken(const std::vector<Product>& products, std::string_view name,
                        std::optional<std::size_t> skip) {
  const std::string_view wanted = base::trim(name);
  if (wanted.empty()) return false;
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (skip && *skip == i) continue;
    if (nonblank_text(products[i].name) == wanted) return true;
  }
  return false;
}

// Runs the real removal on a copy, so the answer includes any rotation or folding. Removing the
// hard surface beside a bare carpet gives "the carpet"; no value means rooms without a product get
// none.
std::optional<std::string> default_product_after_removal(const Layout& layout, std::size_t index) {
  Layout after = layout;
  remove_job_product(after, index);
  if (after.products.empty()) return "the carpet";
  if (after.no_default.value_or(false)) return std::nullopt;
  return job_product_name(after.products, 0);
}

}  // namespace plyfold::job::products
