#pragma once
// Switching one of the open job's products between carpet (sold by the
// roll) and hard surface (sold by the carton), as one undo step labelled
// "sold by the roll" or "sold by the carton".
//
// Interface thread only, like the editor.
#include <cstddef>

#include "plan/rebuild/editor.hpp"

namespace plyfold::app::library {

// The product at the index, or the short-form carpet of a job with no
// products (index 0), stored with its kind switched: `boxed` for a hard
// surface, unset for a carpet. An index past the end of a non-empty list
// changes nothing. True when a step was recorded.
bool set_product_kind(plan::PlanEditor& editor, std::size_t index, bool to_hard_surface);

}  // namespace plyfold::app::library
