#pragma once
// How the order summary words a carpet: its roll width as broadloom, its
// product line and the sentence about its roll and pattern; and the words
// of a room's carpet section: a seam's shift and the roll's waste. Pure;
// any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/product.hpp"
#include "layout/nesting/records.hpp"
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

// "Not moved" for 0, "+1'6" for a shift one way, "-1'6" the other.
std::string shift_text(units::Length shift);

// The roll's "Waste 8.1%" with the same waste in tenths of a percent
// (negative when the pieces cover more than the roll); none when the roll
// area is 0 or the figure is past 64 bits.
struct WasteFigures {
  std::string text;
  std::int64_t tenths = 0;
  friend bool operator==(const WasteFigures&, const WasteFigures&) = default;
};
std::optional<WasteFigures> waste_figures(const layout::CarpetLayout& layout);

// "Waste 8.1%" gives "8.1%"; any other text comes back as it is.
std::string strip_waste_prefix(std::string_view text);

}  // namespace plyfold::report
