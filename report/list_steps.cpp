/*
 * Each helper walks its input once and builds a new list, leaving the input untouched; the two
 * that pick by index keep repeated indexes as repeated entries.
 */
#include "report/list_steps.hpp"

#include "base/arith.hpp"
#include "report/roll_rows.hpp"

namespace plyfold::report {

std::vector<std::string> strip_room_names(const std::vector<layout::LaidRoom>& rooms,
                                          std::span<const std::size_t> indexes) {
  std::vector<std::string> names;
  for (const std::size_t i : indexes) {
    if (i < rooms.size()) names.push_back(laid_room_label(rooms[i]));
  }
  return names;
}

std::vector<std::string> names_at_indexes(const std::vector<std::string>& names,
                                          std::span<const std::size_t> indexes) {
  std::vector<std::string> out;
  for (const std::size_t i : indexes) {
    if (i < names.size()) out.push_back(names[i]);
  }
  return out;
}

std::vector<std::pair<units::Length, units::Length>> roll_gaps(std::span<const SummaryCut> cuts) {
  std::vector<std::pair<units::Length, units::Length>> gaps;
  // Written as i + 1 < size because size() - 1 would wrap round on an empty span.
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const units::Length end = base::saturating_add(cuts[i].position, cuts[i].cut_length);
    // Only neighbours are compared, so the cuts must come in order of position. A cut from 0 to
    // 1920 before one at 2112 gives {1920, 2112}; touching or overlapping cuts give nothing.
    if (end < cuts[i + 1].position) gaps.push_back({end, cuts[i + 1].position});
  }
  return gaps;
}

}  // namespace plyfold::report
