#pragma once
// The labels of the pieces on a roll's cut plan: where a label may go
// inside a piece (the largest stretch of its box that no fill cut covers),
// which lines of a label fit a box, the label drawn inside the piece, and
// the pieces too small for one labelled with their id beside them (with a
// leader) or turned inside them.
//
// The outside search tries 6,561 offsets nearest first from one table
// made once; each is rejected by bounding boxes before any point test, and
// the first that passes wins.
//
// Measuring is pure; drawing paints the current page and its page state.
// Threads: the document's (the offset table is made once, safely, for all).
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "report/pdf/doc/text_runs.hpp"
#include "report/pdf/pages/cut_rows.hpp"
#include "report/pdf/pages/room_plan_page.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// A stretch of the roll inside a piece's box, sixteenths.
struct LabelRoom {
  units::Length x0 = 0;
  units::Length x1 = 0;
  units::Length y0 = 0;
  units::Length y1 = 0;
  bool operator==(const LabelRoom&) const = default;
};

// A fill cut's own box; else the free rectangle of greatest area among the
// fill cuts of the row that overlap the box (the first found on a tie);
// the whole box when none overlaps or nothing is free.
LabelRoom label_room(std::span<const CutPiece> row_pieces, const CutPiece& piece);

// A label's lines as runs over texts it owns: kind 0 the id (room name at
// 18), 1 the room text (room area at 12), 3 and 4 the room text's parts
// before and after its first " · ", any other kind the size (Bold at 14).
// Every size is multiplied by `scale`. Keep it in place: the runs point
// into its texts.
struct PieceLabelLines {
  std::vector<std::string> texts;
  std::vector<TextRun> runs;
};
void piece_label_runs(const PaperTheme& theme, const CutPiece& piece,
                      std::span<const std::uint8_t> kinds, float scale, PieceLabelLines& out);

// The plan when its lines, of that upright size, fit a box of width W and
// height H with 3 to spare on every side (turned: the widest line against
// H, the summed heights against W); none otherwise.
std::optional<RoomLabelLayout> label_plan_fits(const RoomLabelLayout& plan,
                                               std::pair<float, float> size, float width,
                                               float height);

// The first of the labeller's plans that fits the box.
std::optional<RoomLabelLayout> room_plan_label(const PaperContext& paper, const CutPiece& piece,
                                               float width, float height);

// The (dx, dy) pairs from −40 to 40, nearest first (then smaller |dx|,
// then smaller |dy|, then dx and dy rising).
const std::array<std::pair<int, int>, 6561>& outside_label_offsets();

struct PageBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool operator==(const PageBox&) const = default;
};

// Where a part of the roll lands on the page.
struct CutPartFrame {
  float x0 = 0;
  float y_top = 0;
  float scale = 1;  // page units a sixteenth
  units::Length from = 0;
  units::Length to = 0;
  units::Length roll_width = 0;
};
PagePoint cut_plan_point(const CutPartFrame& frame, units::Length x, units::Length y);
PageBox cut_plan_box(const CutPartFrame& frame, units::Length x0, units::Length y0,
                     units::Length x1, units::Length y1);

using Polygon = std::vector<PagePoint>;
// The part's two lists of what labels keep clear of: pieces, fill-cut
// boxes and placed labels; gap and cut-end bands.
struct LabelObstacles {
  std::vector<Polygon> first;
  std::vector<Polygon> second;
};

struct DeferredLabel {
  const CutPiece* piece = nullptr;
  PageBox room;                      // the label room on the page
  PageBox visible;                   // the same held to the part
  std::pair<float, float> cut_span;  // the cut's stretch down the page, held to the part
};

// The label inside the piece when one fits its visible label room (a white
// box behind its lines); otherwise the piece is handed back to be labelled
// once the part's pieces are all drawn.
std::optional<DeferredLabel> label_piece_inside(PaperContext& paper, PdfDocument& page,
                                                const CutPartFrame& frame,
                                                std::span<const CutPiece> row_pieces,
                                                const CutPiece& piece,
                                                std::pair<float, float> cut_span);

// The text's box for the label outside its piece: the first offset whose
// box lies on the roll strip (and, when `keep_in_cut`, within the cut's
// stretch), has its centre off the label room, covers no obstacle and
// whose leader crosses no piece but its own. None when no offset passes.
std::optional<PageBox> outside_label_spot(const DeferredLabel& label, float text_width,
                                          float text_height, const PageBox& strip,
                                          const LabelObstacles& obstacles, bool keep_in_cut);

// Each deferred label in order: its id outside with a leader, or else in
// its own room (turned when the room is tall and narrow); a label placed
// outside joins the first obstacle list.
void place_deferred_labels(PaperContext& paper, PdfDocument& page,
                           std::span<const DeferredLabel> labels, const PageBox& strip,
                           LabelObstacles& obstacles);

bool point_in_polygon(const Polygon& polygon, PagePoint p);

}  // namespace pages
}  // namespace plyfold::report::pdf
