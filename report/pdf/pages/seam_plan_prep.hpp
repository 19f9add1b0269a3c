#pragma once
// What the seam plan's fitting passes compare and measure before they draw:
// its notes and key, the page laid out both ways for its notes and key, and which of the three
// arranged variants draw the same thing (so the drawing cache draws each
// once).
//
// Pure. Threads: any.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "job/job.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/pdf/doc/page_layout.hpp"
#include "report/pdf/doc/scale_search.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

struct PageLayoutsBothWays {
  PageLayout upright;
  PageLayout turned;
};

// No cells, the key as the legend, no caption, a scale shown.
PageLayoutsBothWays page_layouts_both_ways(const PageContext& context,
                                           const std::vector<std::string>& notes,
                                           const std::vector<LegendEntry>& key);

bool laid_rooms_equal(std::span<const layout::LaidRoom> a, std::span<const layout::LaidRoom> b);
bool roll_cuts_equal(std::span<const layout::RollCut> a, std::span<const layout::RollCut> b);

// Equal rooms, cuts across the roll, length to order, roll width and
// stairs-only flag.
bool seam_layouts_equal(const layout::CarpetLayout& a, const layout::CarpetLayout& b);

// Whether a laid room has a seam or a butt seam (a flight's parts meet
// without one); whether a plan room has furniture.
bool layout_has_seam(const layout::CarpetLayout& layout);
bool plan_has_furniture(const plan::Plan& plan);

// The seam plan's legend kinds in their fixed order: Seam when
// `has_seams`, LayDirection always, Furniture when `has_furniture`, then
// hard surface, wall, window, doorwall, exterior door and joists when the
// page's plan entries hold one of that kind.
std::vector<LegendKey> seam_plan_legend_kinds(const std::vector<LegendEntry>& page_entries,
                                              bool has_seams, bool has_furniture);

// The seam plan's key: Seam when the layout has a seam, LayDirection,
// Furniture when the plan has some, then the plan's own hard surface, wall,
// window, doorwall, exterior door and joists entries when it has them;
// worded by the plan's entries where they word the same key. `given` is
// the theme's product legend.
std::vector<LegendEntry> seam_plan_key(const layout::CarpetLayout& layout, const plan::Plan& plan,
                                       const std::vector<LegendEntry>& given);

// The seam plan's notes over the whole job's layout: the drawn rooms and
// the rooms cut but not drawn, each grouped by carpet when `name_carpets`;
// the layout's checks; how pieces and seam distances read; the furniture
// warning; the plan's own note.
std::vector<std::string> seam_plan_notes(const job::Job& job, const plan::Plan& plan,
                                         const layout::CarpetLayout& whole, bool name_carpets);

// The variant and turn the chosen scale's flags pick, and the scale as
// page units per plan sixteenth.
struct SeamScaleChoice {
  std::size_t variant = 0;
  bool turned = false;
  std::int64_t num = 1;
  std::int64_t den = 1;
  bool operator==(const SeamScaleChoice&) const = default;
};
SeamScaleChoice seam_scale_choice(const SeamPlanScale& scale);

// Where plan point (0, 0) is drawn so the drawing's box sits centred in the
// drawing area; the area's centre when there is no box.
struct PageOffset {
  float x = 0;
  float y = 0;
  bool operator==(const PageOffset&) const = default;
};
PageOffset seam_plan_offset(const std::optional<geom::PlanBox>& bounds, std::int64_t num,
                            std::int64_t den, const PageLayout& page);

// "1 piece", "<n> pieces": every piece of every cut across the roll.
std::string pieces_count_text(const layout::CarpetLayout& whole);

struct SeamVariantSource {
  const plan::Plan& plan;
  const layout::CarpetLayout& layout;
};

// For each variant the first variant at or before it drawing the same plan
// and layout.
std::array<std::uint8_t, 3> seam_variants_same_as(std::span<const SeamVariantSource, 3> variants);

}  // namespace pages
}  // namespace plyfold::report::pdf
