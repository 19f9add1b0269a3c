#pragma once
// Walks of the content pages that measure text or read a page's legend:
// the labels of the cuts reaching into one drawn row of a roll, each
// line's size, and the legend entries a plan page shows.
//
// Pure measuring over the document's fonts; its thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_record.hpp"
#include "report/pdf/doc/text_runs.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// One cut that reaches into one drawn row of the roll.
struct CutRowLabel {
  std::string text;
  std::size_t cut = 0;      // into the roll's cuts
  units::Length start = 0;  // the cut held to the row's drawn stretch
  units::Length end = 0;
  float end_x = 0;
  float start_x = 0;
  float height = 0;
  float x = 0;
  bool begins_here = false;
};

// The run the label is set in, borrowing its text.
TextRun cut_row_label_run(const PaperTheme& theme, const CutRowLabel& label);

// Where a roll row lands on the page: x(v) = (v − origin) × scale + page_x + 16.
struct RowMapping {
  float page_x = 0;
  units::Length origin = 0;
  float scale = 0;  // page units a sixteenth
};

// The next cut from `position` on that reaches into the row (a, b), clamped
// to its drawn stretch (c, d): "continues" in `paper_small` for one that
// began before c, else its length in Bold at 21; `position` moves past it.
std::optional<CutRowLabel> cut_row_label(const PaperContext& paper,
                                         std::span<const SummaryCut> cuts, std::size_t& position,
                                         std::pair<units::Length, units::Length> row,
                                         std::pair<units::Length, units::Length> drawn,
                                         const RowMapping& mapping);
std::vector<CutRowLabel> cut_row_labels(const PaperContext& paper, std::span<const SummaryCut> cuts,
                                        std::pair<units::Length, units::Length> row,
                                        std::pair<units::Length, units::Length> drawn,
                                        const RowMapping& mapping);

// Each line's (width, height), one run a line.
std::vector<std::pair<float, float>> run_sizes(const PdfFonts& fonts,
                                               std::span<const TextRun> runs);

// The entries a plan page over `groups` shows, in order: for each entry,
// itself (kind 0: (0, product), then every product key) when the page
// shows it; the last is kind 255, the walk's end.
std::vector<LegendKey> legend_entry_walk(const std::vector<LegendKey>& entries,
                                         const std::vector<LegendKey>& product_keys,
                                         const std::vector<plan::PlanGroup>& groups,
                                         const std::vector<LegendEntry>& given,
                                         const plan::Plan& plan);

}  // namespace doc
}  // namespace plyfold::report::pdf
