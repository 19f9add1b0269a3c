/*
 * Prepares what a seam plan page needs before it is drawn: the page's block layout in both
 * settings of one flag, the entries of its key, and which of three variants come out the same. The
 * key is gathered from two sources, the carpet layout for seams and the plan for furniture, walls
 * and openings. The variant check rests on the equality tests above it, which compare rooms, cuts
 * and a few totals. Nothing is kept between calls.
 */
#include "report/pdf/seam_plan_prep.hpp"

#include <algorithm>
#include <optional>

#include "report/pdf/legend_words.hpp"

namespace plyfold::report::pdf {

PageLayoutsBothWays page_layouts_both_ways(const PageContext& context,
                                           const std::vector<std::string>& notes,
                                           const std::vector<LegendEntry>& key) {
  // The two calls differ in the second argument alone, so any difference between the results comes
  // from that flag.
  return PageLayoutsBothWays{
      lay_out_page_blocks(context, false, notes, {}, key, std::nullopt, true),
      lay_out_page_blocks(context, true, notes, {}, key, std::nullopt, true)};
}

bool laid_rooms_equal(std::span<const layout::LaidRoom> a, std::span<const layout::LaidRoom> b) {
  return std::ranges::equal(a, b);
}

bool roll_cuts_equal(std::span<const layout::RollCut> a, std::span<const layout::RollCut> b) {
  return std::ranges::equal(a, b);
}

// Differences in other fields, such as a rule besides the roll, leave two layouts equal here.
bool seam_layouts_equal(const layout::CarpetLayout& a, const layout::CarpetLayout& b) {
  return laid_rooms_equal(a.rooms, b.rooms) && roll_cuts_equal(a.cuts, b.cuts) &&
         a.length == b.length && a.rules.roll == b.rules.roll && a.only_stairs == b.only_stairs;
}

bool layout_has_seam(const layout::CarpetLayout& layout) {
  return std::ranges::any_of(layout.rooms, [](const layout::LaidRoom& r) {
    return !r.seams.empty() || !r.butt_seams.empty();
  });
}

bool plan_has_furniture(const plan::Plan& plan) {
  return std::ranges::any_of(plan.groups, [](const plan::PlanGroup& g) {
    return std::ranges::any_of(g.rooms,
                               [](const plan::PlanRoom& r) { return !r.furniture.empty(); });
  });
}

std::vector<LegendEntry> seam_plan_key(const layout::CarpetLayout& layout, const plan::Plan& plan,
                                       const std::vector<LegendEntry>& given) {
  const std::vector<LegendEntry> plan_entries = plan_page_legend(plan.groups, given, plan);
  std::vector<LegendKey> keys;
  const auto add = [&](LegendKind kind) { keys.push_back({static_cast<std::uint8_t>(kind), 0}); };
  if (layout_has_seam(layout)) add(LegendKind::Seam);
  // The lay direction goes in unconditionally, so the key has at least this entry.
  add(LegendKind::LayDirection);
  if (plan_has_furniture(plan)) add(LegendKind::Furniture);
  for (const LegendKind kind :
       {LegendKind::HardSurface, LegendKind::Wall, LegendKind::Window, LegendKind::Doorwall,
        LegendKind::ExteriorDoor, LegendKind::Joists}) {
    // A kind is added once with a zero second field, however many of the plan's entries share it.
    if (std::ranges::any_of(plan_entries, [&](const LegendEntry& e) {
          return e.kind == static_cast<std::uint8_t>(kind);
        })) {
      add(kind);
    }
  }
  std::vector<LegendEntry> entries = legend_texts(keys);
  legend_labels_from_plan(entries, plan_entries);
  return entries;
}

// Each slot holds the lowest index with an equal plan and layout, or its own. With 0 and 2 alike
// and 1 different the result is {0, 1, 0}; three alike give {0, 0, 0}, because the inner loop
// stops at the first match.
std::array<std::uint8_t, 3> seam_variants_same_as(std::span<const SeamVariantSource, 3> variants) {
  std::array<std::uint8_t, 3> out{0, 1, 2};
  for (std::uint8_t j = 0; j < 3; ++j) {
    for (std::uint8_t i = 0; i < j; ++i) {
      if (variants[i].plan == variants[j].plan &&
          seam_layouts_equal(variants[i].layout, variants[j].layout)) {
        out[j] = i;
        break;
      }
    }
  }
  return out;
}

}  // namespace plyfold::report::pdf
