#pragma once
// The forms a roll summary takes on screen and paper: one row per cut for
// the roll-strip view, the cuts table and the plan legend, one short line
// per cut for the jobs list and the job summary, the words of a cut, and
// the roll-strip ruler. Pure; any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "layout/nesting/records.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report {

struct RollRow {
  std::string length_text;                  // the cut's length to the whole inch
  std::vector<std::uint64_t> room_indexes;  // into the layout's rooms, each once
  std::vector<std::string> room_names;
  std::vector<std::string> room_labels;
  std::uint64_t number = 0;
  units::Length position = 0;
  units::Length cut_length = 0;

  bool operator==(const RollRow&) const = default;
};

struct RollRows {
  std::vector<RollRow> rows;
  units::Length roll_width = 0;
  units::Length length = 0;

  bool operator==(const RollRows&) const = default;
};

struct RollLine {
  std::string length_text;
  std::string rooms_text;  // the rooms' labels, each once, joined with ", "
  std::uint64_t number = 0;

  bool operator==(const RollLine&) const = default;
};

// A laid room's name, or "Stairs <name>" for a flight whose name does not
// begin with "Stairs" (at least six bytes).
std::string laid_room_label(const layout::LaidRoom& room);

RollRows roll_summary_rows(const layout::CarpetLayout& layout);

// One carpet's rows in a job of several, its cut numbers run on from the
// carpets before it; `first_number` is the number its first cut takes.
struct NumberedRollRows {
  RollRows rows;
  std::uint64_t first_number = 1;

  bool operator==(const NumberedRollRows&) const = default;
};
// Each carpet's roll summary rows in order, every cut number raised by the
// cuts of the carpets before it (saturating).
std::vector<NumberedRollRows> numbered_roll_summary_rows(const layout::JobCarpetLayout& layout);
std::vector<RollLine> roll_summary_lines(const layout::CarpetLayout& layout);

// One row of a carpet's cuts table: the cut's length to the whole inch, the
// rooms whose pieces come straight off the roll and those fed from a
// leftover, each label (laid_room_label) once in piece order, and the
// cut's number on its carpet.
struct CutsTableRow {
  std::string length;
  std::vector<std::string> rooms;
  std::vector<std::string> leftover_rooms;
  std::uint64_t number = 0;

  bool operator==(const CutsTableRow&) const = default;
};
// One row per cut of the summary; a piece is found by its name among the
// layout's rooms, and one that names no room adds no name.
std::vector<CutsTableRow> cuts_table_rows(const CarpetRollSummary& summary,
                                          const layout::CarpetLayout& layout);

// "Cut 3, 12'6 covers Kitchen and Hall"; "Cut 3, 12'6" with no room.
std::string cut_covers_text(const RollRow& row);

// A whole foot of the roll-strip ruler: 2 for a multiple of 10, 1 for
// another multiple of 5, else 0.
struct FootMark {
  std::int64_t foot = 0;
  std::uint8_t weight = 0;

  bool operator==(const FootMark&) const = default;
};
// Every foot from `first` to `last`, both included; none when first > last.
std::vector<FootMark> foot_marks(std::int64_t first, std::int64_t last);
// The feet 0 to the roll length's whole feet.
std::vector<FootMark> roll_foot_marks(units::Length length);
// "<n>'".
std::string roll_ruler_label(std::int64_t n);
// Feet between labelled marks (10, 20, 50, 100 or 500) for ten feet `a`
// pixels wide and a label `b` pixels wide: labels a label and a half apart.
std::int64_t ruler_step(std::int64_t a, std::int64_t b);

}  // namespace plyfold::report
