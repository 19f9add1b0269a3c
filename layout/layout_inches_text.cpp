/*
 * Hands the length unchanged to the units library's whole-inch wording.
 */
#include "layout/layout_inches_text.hpp"

#include "units/length.hpp"

namespace plyfold::layout {

std::string layout_inches_text(Length n) { return units::length_text_whole_inches(n); }

}  // namespace plyfold::layout
