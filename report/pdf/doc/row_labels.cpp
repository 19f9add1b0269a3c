/*
 * Works out what a content page writes on a roll's drawn rows and in its legend, without drawing
 * anything. cut_row_labels drives cut_row_label over the cuts with a running position; each hit is
 * clamped to the drawn stretch, mapped to page x by row_x and measured in the run that
 * cut_row_label_run picks. run_sizes and legend_entry_walk stand apart from that path: one
 * measures runs singly, the other filters legend keys and ends its list with a marker.
 */
#include "report/pdf/doc/row_labels.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "layout/drafts/queries.hpp"
#include "report/pdf/doc/legend_words.hpp"
#include "report/pdf/doc/scale_floor.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

// The subtraction saturates instead of overflowing, and only the difference becomes a float. With
// origin 80, scale 0.5 and page_x 30, v = 200 gives 60 + 30 + 16 = 106.
float row_x(const RowMapping& m, units::Length v) {
  return static_cast<float>(base::saturating_sub(v, m.origin)) * m.scale + m.page_x + 16;
}

}  // namespace

TextRun cut_row_label_run(const PaperTheme& theme, const CutRowLabel& label) {
  if (!label.begins_here) {
    return TextRun{theme.paper_small.weight_class,
                   theme.paper_small.size,
                   theme.paper_small.spacing,
                   label.text,
                   theme.ink(2),
                   0};
  }
  const float size = 21;
  // Keeps the mark style's spacing in proportion to the size: 1.2 at size 12 becomes 2.1 at 21.
  const float tracking = theme.mark.spacing * size / std::max(theme.mark.size, smallest_normal);
  return TextRun{2, size, tracking, label.text, theme.ink(1), 1};
}

std::optional<CutRowLabel> cut_row_label(const PaperContext& paper,
                                         std::span<const SummaryCut> cuts, std::size_t& position,
                                         std::pair<units::Length, units::Length> row,
                                         std::pair<units::Length, units::Length> drawn,
                                         const RowMapping& mapping) {
  while (position < cuts.size()) {
    // Moves on before the test, so a skipped cut is not looked at again; start from 0 for each new
    // row.
    const std::size_t index = position++;
    const SummaryCut& cut = cuts[index];
    const units::Length cut_end = base::saturating_add(cut.position, cut.cut_length);
    // Touching is not reaching: for row (100, 200), a cut from 40 to 100 or one starting at 200 is
    // skipped. The walk goes on past it, so the cuts need no sorting.
    if (cut_end <= row.first || cut.position >= row.second) continue;
    CutRowLabel label;
    label.begins_here = cut.position >= drawn.first;
    label.text = label.begins_here ? layout::layout_inches_text(cut.cut_length) : "continues";
    label.cut = index;
    label.start = std::max(cut.position, drawn.first);
    label.end = std::min(cut_end, drawn.second);
    label.end_x = row_x(mapping, label.end);
    label.start_x = row_x(mapping, label.start);
    const TextRun run = cut_row_label_run(paper.theme, label);
    label.height = measure_text_runs(paper.fonts, std::span(&run, 1)).height;
    // Centres the text's height, not its width, on the stretch: from 100 to 160 with height 20, x
    // is 120.
    label.x = (label.end_x + label.start_x) / 2 - label.height / 2;
    return label;
  }
  return std::nullopt;
}

std::vector<CutRowLabel> cut_row_labels(const PaperContext& paper, std::span<const SummaryCut> cuts,
                                        std::pair<units::Length, units::Length> row,
                                        std::pair<units::Length, units::Length> drawn,
                                        const RowMapping& mapping) {
  std::vector<CutRowLabel> labels;
  std::size_t position = 0;
  while (auto label = cut_row_label(paper, cuts, position, row, drawn, mapping)) {
    labels.push_back(std::move(*label));
  }
  return labels;
}

std::vector<std::pair<float, float>> run_sizes(const PdfFonts& fonts,
                                               std::span<const TextRun> runs) {
  std::vector<std::pair<float, float>> sizes;
  sizes.reserve(runs.size());
  for (const TextRun& run : runs) {
    const LineMetrics m = measure_text_runs(fonts, std::span(&run, 1));
    sizes.push_back({m.width, m.height});
  }
  return sizes;
}

std::vector<LegendKey> legend_entry_walk(const std::vector<LegendKey>& entries,
                                         const std::vector<LegendKey>& product_keys,
                                         const std::vector<plan::PlanGroup>& groups,
                                         const std::vector<LegendEntry>& given,
                                         const plan::Plan& plan) {
  std::vector<LegendKey> shown;
  const auto offer = [&](const LegendKey& key) {
    if (plan_page_shows(groups, given, plan, key)) shown.push_back(key);
  };
  for (const LegendKey& entry : entries) {
    offer(entry);
    if (entry.kind == 0) {
      // Product keys are offered even when the kind 0 entry itself is not shown, and again for
      // each further kind 0 entry.
      for (const LegendKey& key : product_keys) offer(key);
    }
  }
  // Added unconditionally, so the list is never empty and a reader can stop at kind 255.
  shown.push_back({255, 0});
  return shown;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
