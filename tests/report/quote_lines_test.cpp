/*
 * Checks the sentence that stairs_quote_lines writes for each StairsRow, by comparing whole output
 * vectors. A small builder fixes the product and tread thickness, so the tables vary just the
 * label, step count and size text. One test covers the wording row by row, the other covers
 * appending to a filled vector and passing no rows.
 */
#include "report/quote_lines.hpp"

#include <gtest/gtest.h>

namespace plyfold::report {
namespace {

// The fixed product and thickness supply the "(Oak tread)" and "tread thickness 1"" parts of the
// expected sentences, so changing either one here means changing those strings too.
StairsRow flight(std::string label, std::uint32_t steps, std::string size) {
  StairsRow row;
  row.label = std::move(label);
  row.product = "Oak tread";
  row.size = std::move(size);
  row.tread_thickness = "1\"";
  row.steps = steps;
  return row;
}

TEST(StairsQuoteLines, Words) {
  struct Case {
    std::string_view name;
    StairsRow row;
    std::string want;
  };
  const Case cases[] = {
      {"thirteen steps", flight("Basement stairs", 13, "Tread 11\", riser 7\""),
       "Basement stairs (Oak tread): 13 steps, tread 11\", riser 7\", tread thickness 1\"."},
      {"one step", flight("Landing", 1, "Tread 11\", riser 7\""),
       "Landing (Oak tread): 1 step, tread 11\", riser 7\", tread thickness 1\"."},
      {"kept as specified: no steps is plural", flight("Stoop", 0, "Tread 11\", riser 7\""),
       "Stoop (Oak tread): 0 steps, tread 11\", riser 7\", tread thickness 1\"."},
      {"a tread text without Tread is kept", flight("Stairs", 2, "9\" each step"),
       "Stairs (Oak tread): 2 steps, 9\" each step, tread thickness 1\"."},
      {"only the first Tread loses its capital", flight("Stairs", 3, "Tread 10\", Tread 11\""),
       "Stairs (Oak tread): 3 steps, tread 10\", Tread 11\", tread thickness 1\"."},
      {"Tread without its blank is kept", flight("Stairs", 3, "Treads 10\""),
       "Stairs (Oak tread): 3 steps, Treads 10\", tread thickness 1\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts empty for each case because the function appends; a shared vector would carry earlier
    // sentences into later comparisons.
    std::vector<std::string> lines;
    stairs_quote_lines(std::span(&c.row, 1), lines);
    EXPECT_EQ(lines, std::vector<std::string>{c.want});
  }
}

TEST(StairsQuoteLines, AppendInOrderAfterWhatIsThere) {
  const std::vector<StairsRow> rows = {flight("Up", 13, "Tread 11\", riser 7\""),
                                       flight("Down", 1, "Tread 10\", riser 8\"")};
  std::vector<std::string> lines = {"already here"};
  stairs_quote_lines(rows, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "already here",
                       "Up (Oak tread): 13 steps, tread 11\", riser 7\", tread thickness 1\".",
                       "Down (Oak tread): 1 step, tread 10\", riser 8\", tread thickness 1\"."}));
  std::vector<std::string> none;
  // {} makes an empty span, which must leave the vector as it was.
  stairs_quote_lines({}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace plyfold::report
