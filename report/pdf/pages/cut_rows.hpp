#pragma once
// The cut plan's view of one roll: each cut off the roll as a row with its
// pieces in label order, its side gaps, where it starts, how far it runs
// to the next cut (the gap after it included) and the cut itself.
//
// Pure; owns what it holds. Threads: any.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "report/roll_summary.hpp"
#include "units/length.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// One piece of carpet inside a cut, on the roll (x across from the roll's
// left edge, y along from its head).
struct CutPiece {
  std::string id;         // "2.1"
  std::string room_text;  // may be two parts joined by " · "
  std::optional<geom::Shape> shape;
  units::Length x = 0;
  units::Length y = 0;
  units::Length width = 0;
  units::Length length = 0;
  units::Length head_trim = 0;
  bool fill_cut = false;  // cut from the waste of another piece's box
  bool operator==(const CutPiece&) const = default;
};

struct CutRow {
  std::vector<CutPiece> pieces;  // whole pieces, each followed by its fill cuts
  std::vector<std::pair<units::Length, units::Length>> side_gaps;
  std::uint64_t number = 0;  // from 1, in roll order
  units::Length start = 0;
  units::Length length = 0;  // to the next cut's start; the last: the cut and the gap along
  units::Length cut_length = 0;
  bool operator==(const CutRow&) const = default;
};

CutPiece cut_piece_from_record(const CutRecord& record);

// The summary's cuts as rows, in roll order.
std::vector<CutRow> cut_rows_from_roll_summary(const CarpetRollSummary& summary);

}  // namespace pages
}  // namespace plyfold::report::pdf
