#include "plan/edit/facts/product_edits.hpp"

#include <algorithm>
#include <utility>

#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/products/job_products.hpp"
#include "job/products/rooms_on_product.hpp"
#include "plan/rebuild/layout_commit.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
inline namespace facts {
namespace {

namespace products = job::products;

std::size_t product_count(const PlanEditor& editor) {
  return editor.job.layout ? editor.job.layout->products.size() : 0;
}

// The index names a product, or the short-form carpet as product 0.
bool names_product(const PlanEditor& editor, std::size_t index) {
  const std::size_t size = product_count(editor);
  return index < size || (size == 0 && index == 0);
}

std::optional<std::string_view> old_name_of(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return std::string_view(*name);
}

// One commit under the caller's label; the index the change found is
// handed back only when the step was recorded.
bool commit_with_index(PlanEditor& editor, std::string_view label, std::size_t& index,
                       const std::function<std::size_t(job::Layout&)>& change) {
  std::size_t found = 0;
  const bool recorded = with_undo_label(editor, label, [&] {
    return commit_layout_edit(editor, std::nullopt,
                              [&](job::Layout& layout) { found = change(layout); });
  });
  if (recorded) index = found;
  return recorded;
}

bool commit(PlanEditor& editor, std::string_view label, const LayoutEdit& change) {
  return with_undo_label(editor, label,
                         [&] { return commit_layout_edit(editor, std::nullopt, change); });
}

std::size_t first_carpet_or_zero(const std::vector<job::Product>& list) {
  const auto it =
      std::ranges::find_if(list, [](const job::Product& p) { return !job::is_hard_surface(p); });
  return it == list.end() ? 0 : static_cast<std::size_t>(it - list.begin());
}

// The job's product of the library product's kind and trimmed name; a
// product without a name never matches.
std::optional<std::size_t> same_product(const job::Layout& layout, const job::Product& product) {
  const auto name = job::nonblank_text(product.name);
  if (!name) return std::nullopt;
  for (std::size_t i = 0; i < layout.products.size(); ++i) {
    const job::Product& p = layout.products[i];
    if (job::is_hard_surface(p) == job::is_hard_surface(product) &&
        job::nonblank_text(p.name) == name) {
      return i;
    }
  }
  return std::nullopt;
}

// A carpet picked from the library as the main carpet. Beside hard
// surfaces only it is added whole: only a bare carpet from the roll-width
// setting waits in the layout's roll.
void store_picked_carpet(job::Layout& layout, const job::Product& product) {
  const std::vector<job::Product>& list = layout.products;
  const bool carpets =
      std::ranges::any_of(list, [](const job::Product& p) { return !job::is_hard_surface(p); });
  if (!list.empty() && !carpets) {
    layout.roll.reset();
    layout.products.push_back(product);
  } else {
    products::store_main_carpet(layout, product);
  }
}

// A copy of the product for the job's own list: a hard surface goes at the
// end, a carpet takes the main carpet's place.
void store_as_the_jobs(job::Layout& layout, const job::Product& product) {
  if (job::is_hard_surface(product)) {
    layout.products.push_back(product);
  } else {
    store_picked_carpet(layout, product);
  }
}

}  // namespace

bool apply_product_panel_change(PlanEditor& editor, std::string_view label,
                                const job::Product& product, std::size_t index) {
  if (!names_product(editor, index)) return false;
  return commit(editor, label,
                [&](job::Layout& layout) { products::store_job_product(layout, index, product); });
}

bool add_carpet_edit(PlanEditor& editor, std::string_view label, std::size_t& index) {
  return commit_with_index(editor, label, index, products::add_carpet_product);
}

bool add_hard_surface_edit(PlanEditor& editor, std::string_view label, std::size_t& index) {
  return commit_with_index(editor, label, index, products::add_hard_surface_product);
}

bool store_edited_product(PlanEditor& editor, std::string_view label, const job::Product& product,
                          std::size_t index, const std::optional<std::string>& old_name) {
  if (!names_product(editor, index)) return false;
  return commit(editor, label, [&](job::Layout& layout) {
    products::store_job_product(layout, index, product);
    products::repoint_rooms_to_product(layout, index, old_name_of(old_name));
  });
}

bool take_off_product(PlanEditor& editor, std::string_view label, std::size_t index) {
  if (index >= product_count(editor)) return false;
  return commit(editor, label,
                [&](job::Layout& layout) { products::remove_job_product(layout, index); });
}

bool adopt_library_product(PlanEditor& editor, std::string_view label,
                           const job::Product& product) {
  return commit(editor, label, [&](job::Layout& layout) {
    store_as_the_jobs(layout, product);
    layout.no_default.reset();
    for (job::RoomLayout& room : layout.rooms) room.no_product.reset();
  });
}

bool use_library_product_in_rooms(PlanEditor& editor, std::string_view label,
                                  const job::Product& product, std::span<const std::string> rooms,
                                  bool others_on_main_carpet, std::size_t& index) {
  std::optional<std::size_t> found;
  if (editor.job.layout) found = same_product(*editor.job.layout, product);
  const bool recorded = commit_with_index(editor, label, index, [&](job::Layout& layout) {
    std::size_t at = 0;
    if (found) {
      at = *found;
    } else if (!layout.products.empty()) {
      layout.products.push_back(product);
      at = layout.products.size() - 1;
    } else if (!others_on_main_carpet) {
      store_as_the_jobs(layout, product);
    } else {
      // The other rooms stay on the short-form carpet, which must now be a
      // product of its own holding only its roll width.
      job::Product main;
      main.roll = std::exchange(layout.roll, std::nullopt);
      layout.products.push_back(std::move(main));
      layout.products.push_back(product);
      at = 1;
    }
    products::put_rooms_on_product(layout, rooms, at);
    return at;
  });
  if (found) index = *found;
  return recorded;
}

bool replace_hard_surface_from_library(PlanEditor& editor, std::string_view label,
                                       const job::Product& product,
                                       std::optional<std::size_t> replace,
                                       const std::optional<std::string>& old_name,
                                       std::size_t& index) {
  return commit_with_index(editor, label, index, [&](job::Layout& layout) {
    if (replace && *replace < layout.products.size()) {
      layout.products[*replace] = product;
      products::repoint_rooms_to_product(layout, *replace, old_name_of(old_name));
      return *replace;
    }
    // A product no longer in the list is not replaced: the copy is added,
    // after the short-form carpet becomes product 0 as any addition does.
    const std::size_t at = products::add_hard_surface_product(layout);
    layout.products[at] = product;
    return at;
  });
}

bool replace_carpet_from_library(PlanEditor& editor, std::string_view label,
                                 const job::Product& product, std::optional<std::size_t> at,
                                 const std::optional<std::string>& old_name, std::size_t& index) {
  if (at && !names_product(editor, *at)) return false;
  return commit_with_index(editor, label, index, [&](job::Layout& layout) {
    std::size_t used = 0;
    if (at) {
      products::store_job_product(layout, *at, product);
      used = *at;
    } else {
      store_picked_carpet(layout, product);
      used = first_carpet_or_zero(layout.products);
    }
    products::repoint_rooms_to_product(layout, used, old_name_of(old_name));
    return used;
  });
}

bool add_library_carpet(PlanEditor& editor, std::string_view label, const job::Product& product,
                        std::size_t& index) {
  return commit_with_index(editor, label, index, [&](job::Layout& layout) {
    const std::size_t at = products::add_carpet_product(layout);
    layout.products[at] = product;
    return at;
  });
}

}  // namespace facts
}  // namespace plyfold::plan::edit
