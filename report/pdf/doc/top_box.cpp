/*
 * Chooses the wording of the top box from the job summary, then measures the three texts of that
 * column and keeps the widest.
 */
#include "report/pdf/doc/top_box.hpp"

#include <cmath>

namespace plyfold::report::pdf {
inline namespace doc {

TopBoxHeading top_box_heading(const PaperContext& paper, const JobSummary& summary) {
  TopBoxHeading heading;
  // The rolls are tested first, so a summary that lists them never gets the single-carpet wording.
  if (!summary.rolls.empty()) {
    heading.label = "Carpet to order";
    heading.figure = summary.area_sy;
  } else if (summary.has_carpet) {
    heading.label = "Roll to cut";
    heading.figure = summary.length_to_order;
  } else {
    heading.label = "Floor";
    heading.figure = summary.total_area;
  }
  const PaperTheme& t = paper.theme;
  // The title's tracking is a share of its size, so it grows with it.
  PaperStyle big = t.paper_title;
  // With a title tracking of 0.5 at size 20 this gives 0.85; a title size of 0 gives no tracking
  // instead of a division by zero.
  big.spacing = t.paper_title.size > 0 ? t.paper_title.spacing / t.paper_title.size * 34 : 0;
  big.size = 34;
  constexpr job::Rgb black{0, 0, 0};
  // The runs borrow the strings in `heading`, which must not change until they are measured.
  const TextRun runs[] = {style_run(big, heading.figure, black, false),
                          style_run(t.paper_label, heading.label, black, false),
                          style_run(t.paper_body, summary.area_sy, black, false)};
  for (const TextRun& run : runs) {
    const float w = measure_text_runs(paper.fonts, std::span(&run, 1)).width;
    if (!std::isnan(w)) heading.width = std::fmax(heading.width, w);
  }
  return heading;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
