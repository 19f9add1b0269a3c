#pragma once
// The job's own product list as every product screen changes it: the names
// unnamed products go by, adding a carpet or a hard surface, storing an
// edited product, taking one off, and keeping rooms on a renamed product.
//
// The main carpet is the first carpet of the list. While the list is empty
// it is held in its short form: the layout's `roll` alone. A carpet is put
// first wherever the list can begin with one, since rooms that name no
// product are laid with the first product (unless `no_default` is true).
// A product whose `kind` is `boxed` is a hard surface; any other kind,
// unset included, is a carpet.
//
// Names are trimmed of Unicode white space and compared byte for byte, as
// rooms name their products. Every operation is pure over the layout it is
// given, refuses nothing and never reads past the list; the caller owns the
// undo step. Any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"

namespace plyfold::job::products {

// The product's own trimmed name, else "Carpet" or "Hard surface" numbered
// by the products of its kind before it ("Carpet 3"), with " (2)", " (3)"
// added while another product is named so ("Carpet 2 (2)"). Empty past the
// end of the list.
std::string job_product_name(const std::vector<Product>& products, std::size_t index);

// Appends a fresh carpet and gives its index. The short-form carpet first
// becomes a product of its own; a carpet added beside hard surfaces only
// takes the layout's roll width.
std::size_t add_carpet_product(Layout& layout);

// Appends a new hard surface (new_hard_product) and gives its index; the
// short-form carpet first becomes a product of its own, so the list always
// begins with the job's carpet.
std::size_t add_hard_surface_product(Layout& layout);

// Stores the product at the index, replacing or appending; a carpet meant
// for the main carpet's place goes through store_main_carpet.
void store_job_product(Layout& layout, std::size_t index, Product product);

// Stores the job's main carpet. A bare carpet (no name, repeats, match,
// maker, style, colour name, thickness or underlayment) beside no hard
// surface folds into the short form, keeping its roll width only; a bare
// carpet on a list of hard surfaces only leaves its roll width in the
// layout for the next carpet added. Anything else replaces the list's first
// carpet, or is appended when there is none.
void store_main_carpet(Layout& layout, Product product);

// Takes the product out; its rooms stop naming it, a carpet moves to the
// front when a hard surface would be first, and a lone bare carpet returns
// to the short form. An index past the end changes nothing.
void remove_job_product(Layout& layout, std::size_t index);

// Moves the rooms that named `previous` onto the product at the index,
// naming an unnamed product first where the rooms need a name to find it.
// Rooms fall back to the default product when it has no name to take.
void repoint_rooms_to_product(Layout& layout, std::size_t index,
                              std::optional<std::string_view> previous);

// The main carpet as a product: a copy of the first carpet, else a fresh
// carpet holding the layout's roll width.
Product new_carpet_product(const std::optional<Layout>& layout);

// A copy of the product at the index, else new_carpet_product.
Product product_for_editing(const std::optional<Layout>& layout, std::size_t index);

// Another product (not the one at `skip`) already has this trimmed name. A
// blank name is never taken.
bool product_name_taken(const std::vector<Product>& products, std::string_view name,
                        std::optional<std::size_t> skip);

// The product the defaulted rooms are on once the product at the index is
// taken off: "the carpet" when the short form is left, none when they are
// left with no product.
std::optional<std::string> default_product_after_removal(const Layout& layout, std::size_t index);

}  // namespace plyfold::job::products
