#pragma once
// The seam plan page's drawing of one plan and carpet layout at one scale:
// the plan drawn for this page with its measured marks thinned to the
// listed ones and its joists, the seams drawing over it (labels, lay
// arrows, leaders, seam distances), the furniture's words laid out again
// clear of its texts and seams, the lines cut under its texts, every
// piece shaded, the texts a wall runs through masked; and the document's
// cache of those drawings' sizes while the page's scale is searched.
//
// Pure but for the cache, which belongs to one document. Threads: the
// document's.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plan/draw/composed/plan_drawing.hpp"
#include "report/pdf/pages/plan_pages.hpp"
#include "report/pdf/pages/seam_shades.hpp"
#include "report/seams.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

struct SeamPlanDrawing {
  plan::draw::PlanDrawing plan;
  std::vector<PieceFill> piece_fills;
  std::vector<SeamSegment> seam_lines;
  plan::draw::DrawList items;
  std::vector<SeamSegment> lay_arrows;
  std::vector<SeamSegment> leaders;
  std::vector<SeamSegment> dimension_lines;
  std::vector<geom::PlanPoint> mark_points;
  std::vector<geom::PlanBox> text_masks;
  std::vector<PieceLabel> labels;
  std::vector<std::string> unplaced;
};

inline constexpr SeamLabelOptions seam_page_label_options{true, 2100, 1300};

// What one page variant is drawn from.
struct SeamPageSource {
  const plan::Plan& plan;
  const layout::CarpetLayout& layout;
};

SeamPlanDrawing seam_plan_page(const plan::Plan& plan, const layout::CarpetLayout& layout,
                               const PaperContext& paper, std::int64_t num, std::int64_t den,
                               std::span<const ListedMark> listed);

// The page's plan drawing with the seams drawing's texts at its end, for
// measuring.
plan::draw::PlanDrawing seam_page_plan_drawing(const SeamPlanDrawing& drawing);

// Sizes (and drawings that fit) of the page's variants at each scale
// asked; entries are only added. One per document: a key number names what
// a variant draws (its plan and layout), so when the variants change from
// one pass of the scale search to the next, `rekey` gives each its key and
// a source drawn in an earlier pass is not drawn again.
class SeamDrawingCache {
 public:
  explicit SeamDrawingCache(std::array<std::size_t, 3> keys) : keys_(keys) {}
  void rekey(std::array<std::size_t, 3> keys) { keys_ = keys; }
  friend plan::draw::DrawSize seam_drawing_size_cached(
      SeamDrawingCache& cache, std::size_t v, std::int64_t a, std::int64_t b,
      std::int64_t max_width, std::int64_t max_height, std::span<const SeamPageSource, 3> sources,
      const PaperContext& paper, std::span<const ListedMark> listed);
  // The kept drawing of variant v at a / b, handed over; none when it did
  // not fit or was not drawn.
  std::optional<SeamPlanDrawing> take(std::size_t v, std::int64_t a, std::int64_t b);
  // The same drawing, left in place; null when there is none.
  const SeamPlanDrawing* find(std::size_t v, std::int64_t a, std::int64_t b) const;
  std::size_t drawings_made() const { return made_; }

 private:
  struct Entry {
    std::size_t key = 0;
    std::int64_t a = 0;
    std::int64_t b = 0;
    plan::draw::DrawSize size;
    std::optional<SeamPlanDrawing> drawing;
  };
  std::array<std::size_t, 3> keys_;
  std::vector<Entry> entries_;
  std::size_t made_ = 0;
};

// The size of variant v at a / b, drawn the first time it is asked and
// kept with its drawing when it fits the largest size given; a v past 2
// stops the program.
plan::draw::DrawSize seam_drawing_size_cached(SeamDrawingCache& cache, std::size_t v,
                                              std::int64_t a, std::int64_t b,
                                              std::int64_t max_width, std::int64_t max_height,
                                              std::span<const SeamPageSource, 3> sources,
                                              const PaperContext& paper,
                                              std::span<const ListedMark> listed);

}  // namespace pages
}  // namespace plyfold::report::pdf
