#pragma once
// How the order summary words a carpet: its roll width as broadloom, its
// product line and the sentence about its roll and pattern. Pure; any
// thread.
#include <optional>
#include <string>

#include "job/product.hpp"
#include "units/length.hpp"

namespace plyfold::report {

// "12' broadloom", "13'6 broadloom".
std::string broadloom_text(units::Length roll_width);

// "<name> · <pattern>", "<name> · <broadloom>", "<broadloom> · <pattern>",
// or the broadloom text alone.
std::string summary_product_line(const job::Product* product, units::Length roll_width);

// "12'0 roll. 13 1/2" x 18" repeat, half-drop match. Every cut starts on
// the pattern. Every other strip in a room starts 9" over." or "12'0
// roll. Plain: no pattern to match."
std::string pattern_match_text(const job::Product* product, units::Length roll_width);

// The roll width as "12'" when it is whole feet, else "12'6".
std::string roll_feet_text(units::Length roll_width);

}  // namespace plyfold::report
