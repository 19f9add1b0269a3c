/*
 * Turns each flight of stairs into one full sentence, with small local functions wording its step
 * count and lowering the capital of its tread text so that it reads mid-sentence.
 */
#include "report/quote_lines.hpp"

#include <string_view>

namespace plyfold::report {
namespace {

std::string steps_words(std::uint32_t steps) {
  if (steps == 1) return "1 step";
  return std::to_string(steps) + " steps";
}

// Takes its text by value, so the caller's row keeps its capital.
std::string tread_words(std::string tread) {
  constexpr std::string_view capital = "Tread ";
  if (const auto at = tread.find(capital); at != std::string::npos) tread[at] = 't';
  return tread;
}

}  // namespace

void stairs_quote_lines(std::span<const StairsRow> stairs, std::vector<std::string>& lines) {
  for (const StairsRow& flight : stairs) {
    lines.push_back(flight.label + " (" + flight.product + "): " + steps_words(flight.steps) +
                    ", " + tread_words(flight.size) + ", tread thickness " +
                    flight.tread_thickness + ".");
  }
}

}  // namespace plyfold::report
