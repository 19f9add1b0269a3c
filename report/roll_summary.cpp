/*
 * Gathers what the roll views need from one laid carpet into a summary that owns its data.
 * carpet_roll_summary copies the roll figures, then has collect_strip_cut_records resolve each
 * cut's (room, piece) members through cut_record, which shifts them from the cut's own frame to
 * the roll's. order_cut_records and summary_cut_records work later on the finished summary and
 * rearrange copies of its records, leaving the stored member order alone. The per-piece lists of a
 * cut are matched by member position, so that position has to survive even when some members
 * resolve to nothing.
 */
#include "report/roll_summary.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "job/derived/number_words.hpp"
#include "layout/drafts/queries.hpp"
#include "report/order_words.hpp"

namespace plyfold::report {
namespace {

using base::saturating_add;
using base::saturating_sub;
using units::Length;

// A cut's per-piece lists may be shorter than its member list; a position past the end reads as
// the fallback instead of running off the vector.
template <typename T>
T at_or(const std::vector<T>& list, std::size_t i, T fallback) {
  return i < list.size() ? list[i] : fallback;
}

Length end_across(const CutRecord& r) { return saturating_add(r.across, r.extent_across); }
Length end_along(const CutRecord& r) { return saturating_add(r.along, r.extent_along); }

bool contains(const CutRecord& outer, const CutRecord& inner) {
  return outer.across <= inner.across && end_across(inner) <= end_across(outer) &&
         outer.along <= inner.along && end_along(inner) <= end_along(outer);
}

Length along_overlap(const CutRecord& a, const CutRecord& b) {
  return saturating_sub(std::min(end_along(a), end_along(b)), std::max(a.along, b.along));
}

}  // namespace

CarpetRollSummary carpet_roll_summary(const layout::CarpetLayout& layout) {
  CarpetRollSummary summary;
  summary.sy_text = layout::area_sy_text(layout);
  const layout::LayoutRules& rules = layout.rules;
  summary.roll_width = rules.roll;
  summary.usable_width = layout::usable_roll_width(rules);
  summary.length = layout.length;
  summary.trim = rules.settings.trim;
  summary.gap_on = rules.gap_in_force;
  // A trim of 1 or more leaves the along gap at 0 even while gap_on is true. The across gap below
  // does not look at trim.
  if (rules.gap_in_force && rules.settings.trim < 1 && rules.settings.gap_along) {
    summary.gap_along_length = rules.settings.gap_size;
  }
  if (rules.gap_in_force && rules.settings.gap_across) {
    summary.gap_across_length = rules.settings.gap_size;
  }
  summary.layout_flag = rules.half_drop;
  summary.length_repeat = rules.length_repeat;

  Length longest = 0;
  for (std::size_t j = 0; j < layout.cuts.size(); ++j) {
    const layout::RollCut& strip = layout.cuts[j];
    SummaryCut cut;
    cut.records = collect_strip_cut_records(layout, strip, longest);
    // Counts every member, including those that resolve to no record, so it can exceed
    // records.size().
    cut.pieces = strip.pieces.size();
    std::vector<CutRecord> whole;
    for (const CutRecord& r : cut.records) {
      // free_across_stretches compares neighbours in the list, so a leftover piece standing
      // between two pieces cut straight off the roll would distort the stretch measured between
      // them.
      if (r.leftover == 0) whole.push_back(r);
    }
    cut.free_across = free_across_stretches(whole);
    cut.number = j + 1;
    cut.position = strip.start;
    cut.cut_length = strip.length;
    summary.cuts.push_back(std::move(cut));
  }
  return summary;
}

std::optional<CutRecord> cut_record(const layout::CarpetLayout& layout, const layout::RollCut& cut,
                                    Length& longest_along, std::size_t position,
                                    std::pair<std::uint64_t, std::uint64_t> member) {
  const auto [r, k] = member;
  if (r >= layout.rooms.size()) return std::nullopt;
  const layout::LaidRoom& room = layout.rooms[r];
  if (k >= room.pieces.size()) return std::nullopt;
  const layout::LaidPiece& piece = room.pieces[k];

  CutRecord record;
  record.across = at_or(cut.across, position, Length{0});
  // The cut's along values count from its own start: a piece at 20 in a cut starting at 300 lies
  // at 320 on the roll.
  record.along = saturating_add(at_or(cut.along, position, Length{0}), cut.start);
  longest_along = std::max(longest_along, piece.cut_length);

  const bool stairs = room.stairs.has_value();
  // The outline is moved by the pattern offset on top of the piece's position, while record.along
  // stays without it; outline_shift carries the offset for readers who need to relate the two.
  if (piece.shape && !stairs) {
    record.outline = layout::shape_to_layout_frame(
        *piece.shape, room.lay,
        {record.across, saturating_add(record.along, piece.pattern_offset)});
  }
  if (!stairs) {
    record.room_label = room.name;
  } else {
    record.room_label = mentions_stair(room.name) ? room.name : "Stairs " + room.name;
    if (const auto steps = layout::cut_steps_text(piece)) {
      record.room_label += " \u00b7 " + *steps;
    }
  }
  record.piece_name = piece.name;
  record.extent_across = piece.width;
  record.extent_along = piece.cut_length;
  record.outline_shift = piece.pattern_offset;
  record.leftover = at_or(cut.nested, position, std::uint8_t{0});
  return record;
}

std::vector<CutRecord> collect_strip_cut_records(const layout::CarpetLayout& layout,
                                                 const layout::RollCut& cut,
                                                 Length& longest_along) {
  std::vector<CutRecord> records;
  for (std::size_t p = 0; p < cut.pieces.size(); ++p) {
    // A skipped member makes the record list shorter, but p still counts members, which is what
    // the lookups in cut_record go by.
    if (auto record = cut_record(layout, cut, longest_along, p, cut.pieces[p])) {
      records.push_back(std::move(*record));
    }
  }
  return records;
}

std::vector<std::pair<Length, Length>> free_across_stretches(
    const std::vector<CutRecord>& records) {
  std::vector<std::pair<Length, Length>> stretches;
  // Writing the bound as i + 1 keeps an empty list from wrapping around. Records covering 0 to 40
  // and 50 to 90 give the stretch (40, 50); touching or overlapping neighbours give none.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const Length from = end_across(records[i]);
    const Length to = records[i + 1].across;
    if (from < to) stretches.emplace_back(from, to);
  }
  return stretches;
}

std::vector<CutRecord> order_cut_records(const SummaryCut& cut) {
  const std::vector<CutRecord>& records = cut.records;
  const std::size_t none = records.size();
  // For each leftover, the record it is listed after (none: unplaced).
  std::vector<std::size_t> placed_with(records.size(), none);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].leftover == 0) continue;
    std::size_t best = none;
    for (std::size_t j = 0; j < records.size() && best == none; ++j) {
      if (records[j].leftover == 0 && contains(records[j], records[i])) best = j;
    }
    // No whole piece contains the leftover, so it goes with the one sharing most length along the
    // roll. The overlap may be negative: the first candidate is accepted regardless, and -3 then
    // beats -5, so the nearest piece still wins.
    if (best == none) {
      Length most = 0;
      for (std::size_t j = 0; j < records.size(); ++j) {
        if (records[j].leftover != 0) continue;
        const Length overlap = along_overlap(records[j], records[i]);
        if (best == none || overlap >= most) {  // a tie goes to the later record
          best = j;
          most = overlap;
        }
      }
    }
    placed_with[i] = best;
  }
  std::vector<CutRecord> ordered;
  ordered.reserve(records.size());
  for (std::size_t j = 0; j < records.size(); ++j) {
    if (records[j].leftover != 0) continue;
    ordered.push_back(records[j]);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (placed_with[i] == j) ordered.push_back(records[i]);
    }
  }
  // Reached only by leftovers in a cut that has no record straight off the roll, since otherwise
  // the fallback above finds one.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].leftover != 0 && placed_with[i] == none) ordered.push_back(records[i]);
  }
  return ordered;
}

std::vector<std::pair<std::size_t, CutRecord>> summary_cut_records(
    const CarpetRollSummary& summary) {
  std::vector<std::pair<std::size_t, CutRecord>> all;
  for (std::size_t c = 0; c < summary.cuts.size(); ++c) {
    for (CutRecord& record : order_cut_records(summary.cuts[c])) {
      all.emplace_back(c, std::move(record));
    }
  }
  return all;
}

std::string roll_summary_text(const layout::CarpetLayout& layout) {
  const layout::LayoutRules& rules = layout.rules;
  const std::string cuts =
      rules.length_repeat > 0
          ? "Cuts round up to whole " + job::inches_text(rules.length_repeat) + " repeats."
          : std::string("Cuts round up to 3\".");
  return units::length_text_whole_inches(rules.roll) + " broadloom, " +
         units::length_text_whole_inches(layout::usable_roll_width(rules)) +
         " usable after the edges. " + cuts;
}

}  // namespace plyfold::report
