#pragma once
// The label and the large figure at the right of the work order's top box
// and of its continuation headings, and how wide that column must be.
//
// Pure measuring over the document's fonts; its thread.
#include <string>

#include "report/job_summary.hpp"
#include "report/pdf/doc/text_runs.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

struct TopBoxHeading {
  std::string label;
  std::string figure;
  float width = 0;  // the widest of the figure, the label and the square yards, as drawn

  bool operator==(const TopBoxHeading&) const = default;
};

// Several carpets (the summary lists its rolls): "Carpet to order" with the
// square yards; else one carpet: "Roll to cut" with the length to order;
// else "Floor" with the floor total. The figure is measured in the title's
// font at 34, the label in the label style and the square yards in the body
// style, whatever the case; a width that is not a number is passed over.
TopBoxHeading top_box_heading(const PaperContext& paper, const JobSummary& summary);

}  // namespace doc
}  // namespace plyfold::report::pdf
