#include "app/library/kind_switch.hpp"

#include "job/products/job_products.hpp"
#include "plan/edit/facts/product_edits.hpp"

namespace plyfold::app::library {

bool set_product_kind(plan::PlanEditor& editor, std::size_t index, bool to_hard_surface) {
  const auto& layout = editor.job.layout;
  const bool listed = layout && !layout->products.empty();
  // A copy of some other product stored past the end would give the job
  // two products of one name.
  if (listed && index >= layout->products.size()) return false;
  const std::size_t at = listed ? index : 0;
  job::Product product = job::products::product_for_editing(layout, at);
  if (to_hard_surface) {
    product.kind = job::ProductKind::boxed;
  } else {
    product.kind.reset();
  }
  return plan::edit::apply_product_panel_change(
      editor, to_hard_surface ? "sold by the carton" : "sold by the roll", product, at);
}

}  // namespace plyfold::app::library
