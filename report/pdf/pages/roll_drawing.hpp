#pragma once
// What a roll is drawn with: 45-degree hatching of gaps and waste, the
// stacked (and turned) label lines, the work order's roll tape with its
// foot marks and cut boxes, and the breaking of a roll into rows.
//
// None of them starts or owns a page; each draws where it is told, noting
// what it draws in the page state. Empty or reversed ranges, a step of 0
// and no cuts draw or give nothing. Threads: the document's.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/pdf_writer.hpp"
#include "report/pdf/doc/plan_items.hpp"
#include "report/pdf/doc/text_runs.hpp"
#include "report/roll_rows.hpp"
#include "report/roll_summary.hpp"
#include "units/length.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// The work order's record of the roll the tape shows.
struct RollToCutCut {
  std::uint64_t number = 0;
  units::Length start = 0;
  units::Length length = 0;
  std::string size_text;
  bool operator==(const RollToCutCut&) const = default;
};
struct RollToCut {
  units::Length length = 0;
  std::vector<RollToCutCut> cuts;  // in roll order
  bool operator==(const RollToCut&) const = default;
};

// The tape of a summary's roll strip: the roll's length, each cut's
// number, place, length and length text.
RollToCut roll_to_cut_from_rows(const RollRows& rows);

struct HatchSegment {
  std::int64_t x0 = 0;
  std::int64_t y0 = 0;
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  bool operator==(const HatchSegment&) const = default;
};

// Lines every `step` across the box [x0, x1] × [y0, y1] on which x + y
// (direction 1) or x − y (direction 0) is a multiple of the step, strictly
// inside; each from one side of the box to the other.
std::vector<HatchSegment> hatch_segments(std::pair<std::int64_t, std::int64_t> xs,
                                         std::pair<std::int64_t, std::int64_t> ys,
                                         std::int64_t step, std::uint8_t direction);

// The segments mapped through the transform, 0.6 wide, black.
void draw_hatch_lines(const PlanTransform& transform, PdfDocument& page,
                      std::pair<std::int64_t, std::int64_t> xs,
                      std::pair<std::int64_t, std::int64_t> ys, std::int64_t step,
                      std::uint8_t direction);

// A gap of the roll: white, hatched both ways 4 page units apart, the
// range along held to the visible stretch; notes the Gap legend key.
void draw_hatched_box(const PlanTransform& transform,
                      std::pair<units::Length, units::Length> visible, PdfDocument& page,
                      std::pair<std::int64_t, std::int64_t> across,
                      std::pair<std::int64_t, std::int64_t> along);

// The tape: foot ticks and labels over a baseline, then each cut as a
// numbered box with its size text where it fits.
void draw_roll_tape(PaperContext& paper, PdfDocument& page, const RollToCut& roll, float x, float y,
                    float width);

// The lines stacked and centred on (x, y), each at the size the caller
// measured; turned, they read up the page and the text boxes they
// recorded are turned with them.
void draw_centred_lines(PdfFonts& fonts, PdfDocument& page, float x, float y,
                        std::span<const TextRun> lines,
                        std::span<const std::pair<float, float>> sizes, bool turned);

// The roll's rows, each at most max(longest, one foot) long, ending at the
// last cut start within reach, else the last whole foot, else the reach.
std::vector<std::pair<units::Length, units::Length>> split_roll_rows(
    units::Length length, std::span<const SummaryCut> cuts, units::Length longest);

// The widest cut-length label (Bold 21), at least `start`.
float widest_cut_length_label(std::span<const SummaryCut> cuts, const PaperContext& paper,
                              float start);

// What the cut plan's page frame is laid out from.
struct RollPageFrame {
  bool landscape = false;
  std::vector<std::string> notes;
  std::vector<std::string> cells;
  std::vector<LegendEntry> legend;
  std::optional<std::string> caption;
  bool scale_shown = true;
};

struct RollRow {
  std::size_t number = 0;  // over the whole roll, from 0
  units::Length start = 0;
  units::Length end = 0;
  bool operator==(const RollRow&) const = default;
};

struct RollRowsLayout {
  PageLayout frame;  // its drawing area moved down 16
  std::vector<std::vector<RollRow>> pages;
  std::int64_t k = 96;  // 1 inch of page shows k inches of roll
  float label_band = 0;
  float narrowing = 0;
};

// The roll of width `roll_width` broken into parts that stand side by side
// across the page, each running down it: the smallest scale from 24 to 96
// inches to the inch that puts the whole roll on one page in one to four
// parts, else 1 : 96 with as many parts a page as fit.
RollRowsLayout lay_out_roll_rows(const PageContext& context, const RollPageFrame& frame,
                                 units::Length roll_width, units::Length length,
                                 std::span<const SummaryCut> cuts, float narrowing);
// The narrowest width (up to 16 less) that changes nothing of the
// full-width layout; `runs` counts the layouts made (at most 17).
RollRowsLayout tightest_roll_rows(const PageContext& context, const RollPageFrame& frame,
                                  units::Length roll_width, units::Length length,
                                  std::span<const SummaryCut> cuts, std::uint32_t* runs = nullptr);

}  // namespace pages
}  // namespace plyfold::report::pdf
