#pragma once
// A layout length as the layout words it: feet and whole inches. Any thread.
#include <string>

#include "layout/records.hpp"

namespace plyfold::layout {

// "12'6": rounded to the whole inch, halves away from zero, saturating.
std::string layout_inches_text(Length n);

}  // namespace plyfold::layout
