/*
 * Turns a roll's cut records into rows for the cut plan, copying each record field by field. Only
 * the row length is worked out here, because it depends on the next cut.
 */
#include "report/pdf/pages/cut_rows.hpp"

#include "base/arith.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

CutPiece cut_piece_from_record(const CutRecord& record) {
  return CutPiece{record.piece_name,   record.room_label,    record.outline,
                  record.across,       record.along,         record.extent_across,
                  record.extent_along, record.outline_shift, record.leftover == 1};
}

std::vector<CutRow> cut_rows_from_roll_summary(const CarpetRollSummary& summary) {
  std::vector<CutRow> rows;
  rows.reserve(summary.cuts.size());
  for (std::size_t i = 0; i < summary.cuts.size(); ++i) {
    const SummaryCut& cut = summary.cuts[i];
    CutRow row;
    for (const CutRecord& r : order_cut_records(cut))
      row.pieces.push_back(cut_piece_from_record(r));
    row.side_gaps = cut.free_across;
    row.number = cut.number;
    row.start = cut.position;
    row.cut_length = cut.cut_length;
    // For cuts at 0 and 1600, each 1500 long, with a gap along of 32, the first row runs 1600 and
    // the last 1500 + 32 = 1532. The next cut's position is used, so the summary's cuts must be in
    // roll order.
    row.length = i + 1 < summary.cuts.size()
                     ? base::saturating_sub(summary.cuts[i + 1].position, cut.position)
                     : base::saturating_add(cut.cut_length, summary.gap_along_length);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
