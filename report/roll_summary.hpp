#pragma once
// One carpet laid on one roll, summarised once: its square yards, widths,
// length to order, cut gaps, and one entry per cut off the roll with the
// records of the pieces on it as they lie on the roll. The rows and lines
// the screens and pages show come from it (report/roll_rows.hpp).
//
// Made on demand from a layout and owning everything it holds; nothing is
// cached. Nothing fails: a layout without cuts gives empty lists, member
// indexes that do not resolve give no record, sums saturate. Any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::report {

// One member piece of a cut as it lies on the roll (x across, y along).
struct CutRecord {
  std::string piece_name;  // "3.1"
  std::string room_label;
  std::optional<geom::Shape> outline;  // placed on the roll; none for stairs
  units::Length across = 0;
  units::Length along = 0;  // from the roll's start
  units::Length extent_across = 0;
  units::Length extent_along = 0;
  units::Length outline_shift = 0;  // the outline's own shift along the roll
  std::uint8_t leftover = 0;        // 1: taken from another cut's leftover

  bool operator==(const CutRecord&) const = default;
};

// One cut off the roll.
struct SummaryCut {
  std::vector<CutRecord> records;  // in member order
  // Free stretches across the roll between side-by-side pieces.
  std::vector<std::pair<units::Length, units::Length>> free_across;
  std::uint64_t number = 0;  // from 1
  units::Length position = 0;
  units::Length cut_length = 0;
  std::uint64_t pieces = 0;

  bool operator==(const SummaryCut&) const = default;
};

struct CarpetRollSummary {
  std::string sy_text;
  std::vector<SummaryCut> cuts;
  units::Length roll_width = 0;
  units::Length usable_width = 0;
  units::Length length = 0;  // to order
  units::Length gap_along_length = 0;
  units::Length gap_across_length = 0;
  units::Length trim = 0;
  bool gap_on = false;
  // The layout's half-drop flag, and its pattern length repeat (0 for a
  // plain carpet): the cut plan's pattern note reads both.
  bool layout_flag = false;
  units::Length length_repeat = 0;

  bool operator==(const CarpetRollSummary&) const = default;
};

CarpetRollSummary carpet_roll_summary(const layout::CarpetLayout& layout);

// The job panel's line about the carpet's roll: "12'0 broadloom, 11'9
// usable after the edges. Cuts round up to 3\"." A patterned carpet's cuts
// round up to whole repeats instead.
std::string roll_summary_text(const layout::CarpetLayout& layout);

// The record of member `position` of the cut, piece (room, piece) of the
// layout; raises `longest_along` to the piece's extent along. None when the
// room or piece is not in the layout.
std::optional<CutRecord> cut_record(const layout::CarpetLayout& layout, const layout::RollCut& cut,
                                    units::Length& longest_along, std::size_t position,
                                    std::pair<std::uint64_t, std::uint64_t> member);

// cut_record of every member in member order, skipping those that give none.
std::vector<CutRecord> collect_strip_cut_records(const layout::CarpetLayout& layout,
                                                 const layout::RollCut& cut,
                                                 units::Length& longest_along);

// Over consecutive records (none taken from a leftover), the stretch from
// the end of one across the roll to the start of the next, where positive.
std::vector<std::pair<units::Length, units::Length>> free_across_stretches(
    const std::vector<CutRecord>& records);

// The cut's records in reading order: each record not taken from a
// leftover followed by the leftovers placed with it, then the leftovers
// with no place.
std::vector<CutRecord> order_cut_records(const SummaryCut& cut);

// Every cut's records in reading order, one cut after another, each with
// the index of its cut in the summary.
std::vector<std::pair<std::size_t, CutRecord>> summary_cut_records(
    const CarpetRollSummary& summary);

}  // namespace plyfold::report
