#pragma once
// The edits that change the job's own products, each one commit of the
// job's layout under the caller's label (an outer command's pending label
// wins): one undo step, or none when the job came out equal. Each answers
// whether a step was recorded. An index must name a product of the list
// (index 0 also names the short-form carpet of an empty list); any other
// index changes nothing and records nothing. The products given are copied
// in. None of them shows a message or refuses anything else.
//
// Interface thread only, like the editor.
#include <cstddef>
#include <string_view>

#include "job/product.hpp"
#include "plan/editor.hpp"

namespace plyfold::plan::edit {

// A product panel's choice stored at the index ("install", "roll width",
// "sold by the carton" …), room entries left empty taken out.
bool apply_product_panel_change(PlanEditor& editor, std::string_view label,
                                const job::Product& product, std::size_t index);

}  // namespace plyfold::plan::edit
