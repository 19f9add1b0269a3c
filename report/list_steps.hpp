#pragma once
// Small steps over lists that carry wording of their own: the names of
// laid rooms as roll strips word them, names picked by index, and the gaps
// between the cuts of a roll. Each gives a new list in the same order;
// an index past its list is passed over.
//
// Pure; any thread.
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "layout/nesting/records.hpp"
#include "report/roll_summary.hpp"
#include "units/length.hpp"

namespace plyfold::report {

// Each indexed room's label (laid_room_label: "Stairs <name>" for a flight
// whose name does not begin with "Stairs").
std::vector<std::string> strip_room_names(const std::vector<layout::LaidRoom>& rooms,
                                          std::span<const std::size_t> indexes);

std::vector<std::string> names_at_indexes(const std::vector<std::string>& names,
                                          std::span<const std::size_t> indexes);

// The gap from each cut's end to the next cut's start, where the end is
// before it; none for fewer than two cuts.
std::vector<std::pair<units::Length, units::Length>> roll_gaps(std::span<const SummaryCut> cuts);

}  // namespace plyfold::report
