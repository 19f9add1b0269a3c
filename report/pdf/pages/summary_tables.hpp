#pragma once
// The order summary's four installer tables as rows for the page blocks:
// each cell wrapped to its column, an optional note wrapped under the row.
#include <span>
#include <string>
#include <vector>

#include "job/details.hpp"
#include "report/pdf/doc/page_blocks.hpp"
#include "report/pdf/doc/text_runs.hpp"
#include "report/plan_notes.hpp"
#include "report/summary_rows.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// Each row of the summary's table in the same order, cells wrapped in
// `paper_small` to the content width times the column's fraction less 8,
// notes to the width less 16.
std::vector<TableRow> threshold_table_rows(const PaperContext& context,
                                           std::span<const ThresholdRow> rows, float width);
std::vector<TableRow> transition_table_rows(const PaperContext& context,
                                            std::span<const DoorwayLevelRow> rows, float width);
std::vector<TableRow> room_detail_table_rows(const PaperContext& context,
                                             std::span<const RoomDetailsRow> rows, float width);
std::vector<TableRow> stairs_table_rows(const PaperContext& context,
                                        std::span<const StairsRow> rows, float width);

// "Concrete", "Concrete, 1 problem", "Not known, 3 problems".
std::string subfloor_cell_text(const job::RoomDetails& details);
// "Wall base: Wood.", each built-in's text and ".", then the dishwasher
// sentence when one is marked.
std::vector<std::string> room_detail_notes(const job::RoomDetails& details);

}  // namespace pages
}  // namespace plyfold::report::pdf
