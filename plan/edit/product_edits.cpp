/*
 * Stores one changed product in the job's layout as a single commit, after checking that the index
 * names a product.
 */
#include "plan/edit/product_edits.hpp"

#include <optional>

#include "job/products/job_products.hpp"
#include "plan/layout_commit.hpp"
#include "plan/undo.hpp"

namespace plyfold::plan::edit {
namespace {

// The index names a product, or the short-form carpet as product 0.
bool names_product(const PlanEditor& editor, std::size_t index) {
  const std::size_t size = editor.job.layout ? editor.job.layout->products.size() : 0;
  // Without a layout the size counts as 0, so index 0 passes and 1 does not; with three products,
  // 0 to 2 pass.
  return index < size || (size == 0 && index == 0);
}

}  // namespace

bool apply_product_panel_change(PlanEditor& editor, std::string_view label,
                                const job::Product& product, std::size_t index) {
  if (!names_product(editor, index)) return false;
  return with_undo_label(editor, label, [&] {
    return commit_layout_edit(editor, std::nullopt, [&](job::Layout& layout) {
      job::products::store_job_product(layout, index, product);
    });
  });
}

}  // namespace plyfold::plan::edit
