#pragma once
// The words of the Quote step's rows that come from the job summary: the
// Stairs row's lines, one per flight, which the quote joins with a space.
// Pure; any thread.
#include <span>
#include <string>
#include <vector>

#include "report/summary_rows.hpp"

namespace plyfold::report {

// Appends, in the records' order, one line per flight after what `lines`
// already holds: "<label> (<product>): 13 steps, tread 11", riser 7",
// tread thickness 1"." One step reads "1 step"; any other count, 0 too,
// "<n> steps". Only the first "Tread " of the tread text is written
// "tread "; a text without it is kept as it is.
void stairs_quote_lines(std::span<const StairsRow> stairs, std::vector<std::string>& lines);

}  // namespace plyfold::report
