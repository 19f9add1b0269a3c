#pragma once
// The seams drawing's last step: for every seam a short line to the wall
// beside it, and for every butt seam one to its fill's end, with the
// distance in whole inches placed beside the line clear of every label
// already placed. A seam gets at most one; one whose every try fails gets
// none.
//
// Pure over its inputs; every coordinate sum saturates. Threads: the
// caller's.
#include <optional>
#include <span>
#include <vector>

#include "report/seams.hpp"

namespace plyfold::report {

// A wall edge parallel to a seam: its fixed coordinate and its extent.
struct SeamSpan {
  units::Length position = 0;
  units::Length from = 0;
  units::Length to = 0;
  bool operator==(const SeamSpan&) const = default;
};

// Spans overlapping [lo, hi] by at least half the best overlap first, then
// the others; nearest the seam's coordinate first within each; stable.
void sort_spans_by_overlap(std::vector<SeamSpan>& spans, units::Length lo, units::Length hi,
                           units::Length best, units::Length position);

struct SeamDimension {
  SeamSegment line;
  plan::draw::LabelItem text;
  geom::PlanBox box;
};

// The line's distance text placed beside its middle (when it fits along
// the line) or past its second end, inside the ring, clear of the room's
// boxes and seams; the text box and the line's box are added to `room_boxes`.
std::optional<SeamDimension> build_seam_dimension(const SeamDrawParams& params,
                                                  const SeamSegment& line,
                                                  std::vector<geom::PlanBox>& room_boxes,
                                                  std::span<const geom::PlanPoint> ring,
                                                  std::span<const SeamSegment> seams);

// Every present room's seam and butt-seam dimensions appended to the
// drawing; their text boxes to `occupied`.
void add_seam_dimensions(const plan::Plan& plan, const SeamInputs& layout,
                         const SeamDrawParams& params, std::vector<geom::PlanBox>& occupied,
                         SeamDrawing& out);

}  // namespace plyfold::report
