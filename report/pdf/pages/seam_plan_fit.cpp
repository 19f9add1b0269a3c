/*
 * Runs a loop that settles the notes, the page layout, the plan variant and the scale together,
 * since each depends on the others. A pass lays out the page for the current notes, arranges three
 * plans for the drawing areas that leaves, lays carpet on them and lets the scale search measure
 * them through the drawing cache. Sizes the chosen drawing could not place are added to the notes
 * and the next pass starts. The arranged plans, the list of drawn sources and the cache live
 * across passes, while the pointers into them are chosen afresh in each.
 */
#include "report/pdf/pages/seam_plan_fit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "layout/trials/rolls.hpp"
#include "report/pdf/pages/whole_points.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// Whole numbers, because the drawing sizes compared with this box are integers.
std::pair<std::int64_t, std::int64_t> area_box(const PageLayout& page) {
  return {floored(page.drawing_width), floored(page.drawing_height)};
}

std::string sizes_note(const std::vector<std::string>& sizes) {
  std::string out = "Sizes: ";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) out += " \u00b7 ";
    out += sizes[i];
  }
  return out + ".";
}

}  // namespace

PreparedSeamPlan prepare_seam_plan(const job::Job& job, const plan::Plan& plan,
                                   const layout::JobCarpetLayout& laid,
                                   std::span<const solve::SolvedFlight> flights,
                                   const PageContext& context,
                                   const std::optional<PatternPlan>& pattern, bool name_carpets,
                                   std::span<const ListedMark> listed) {
  const std::vector<std::string> notes = seam_plan_notes(job, plan, laid.whole, name_carpets);
  const std::vector<LegendEntry> key = seam_plan_key(laid.whole, plan, context.paper.theme.legend);
  std::vector<std::string> sizes;
  // Arranged plans with their layouts, kept where they stand: the variants
  // of every pass point into it.
  std::deque<std::pair<plan::Plan, layout::CarpetLayout>> arranged;
  // What each key of the document's drawing cache draws.
  std::vector<SeamVariantSource> drawn_sources;
  // These keys are placeholders: every pass calls `rekey` before its first lookup.
  SeamDrawingCache cache({0, 1, 2});
  // Counts drawings made outside the cache, so the reported total covers both kinds.
  std::uint64_t redrawn = 0;
  // A pass that does not return adds at least one size, so the cap bounds the loop: after at most
  // 65 such passes the next one returns.
  for (std::size_t pass = 1;; ++pass) {
    // Copied from the fixed notes each time, so a pass carries one "Sizes" line with the full
    // list, not one for each earlier pass.
    std::vector<std::string> pass_notes = notes;
    if (!sizes.empty()) pass_notes.push_back(sizes_note(sizes));
    const PageLayoutsBothWays both = page_layouts_both_ways(context, pass_notes, key);
    // Box 0 is the upright area, 1 and 2 the turned one. `seam_scale_choice` uses the same
    // numbering, so the two must change together.
    const std::array<std::pair<std::int64_t, std::int64_t>, 3> boxes{
        area_box(both.upright), area_box(both.turned), area_box(both.turned)};
    const std::array<plan::Plan, 3> plans = plan_variants(job, plan, boxes);
    std::array<const plan::Plan*, 3> vplan{};
    std::array<const layout::CarpetLayout*, 3> vlayout{};
    for (std::size_t v = 0; v < 3; ++v) {
      auto found =
          std::ranges::find_if(arranged, [&](const auto& e) { return e.first == plans[v]; });
      if (found == arranged.end()) {
        // Appending to a deque leaves references to its elements valid but not its iterators. The
        // pointers and sources from earlier passes therefore survive, while `found` has to be
        // fetched again.
        arranged.emplace_back(plans[v], layout::lay_out_carpets(plans[v], flights, job.layout,
                                                                laid.whole.rules.settings)
                                            .whole);
        found = arranged.end() - 1;
      }
      const bool same_order = found->second.length == laid.whole.length &&
                              found->second.cuts.size() == laid.whole.cuts.size();
      // Plan and layout fall back as a pair, since a layout only matches the plan it was laid on.
      vplan[v] = same_order ? &found->first : &plan;
      vlayout[v] = same_order ? &found->second : &laid.whole;
    }
    // A variant drawing the same plan and layout as one drawn before, in
    // this pass or an earlier one, shares its key and so its drawings.
    std::array<std::size_t, 3> keys{};
    for (std::size_t v = 0; v < 3; ++v) {
      // The address tests come first to spare the deep comparison when a variant points at the
      // very same objects.
      const auto same = std::ranges::find_if(drawn_sources, [&](const SeamVariantSource& s) {
        return (&s.plan == vplan[v] || s.plan == *vplan[v]) &&
               (&s.layout == vlayout[v] || seam_layouts_equal(s.layout, *vlayout[v]));
      });
      // With no match this is the list's size, which is the index the source gets when it is
      // appended: with two sources known, a new one gets key 2. It must be read before the append,
      // which can invalidate `same`.
      keys[v] = static_cast<std::size_t>(same - drawn_sources.begin());
      if (same == drawn_sources.end()) drawn_sources.push_back({*vplan[v], *vlayout[v]});
    }
    cache.rekey(keys);
    const std::array<SeamPageSource, 3> sources{SeamPageSource{*vplan[0], *vlayout[0]},
                                                SeamPageSource{*vplan[1], *vlayout[1]},
                                                SeamPageSource{*vplan[2], *vlayout[2]}};
    const SeamPlanScale scale =
        choose_seam_plan_scale([&](std::size_t v, std::int64_t a, std::int64_t b) {
          const plan::draw::DrawSize e = seam_drawing_size_cached(
              cache, v, a, b, boxes[v].first, boxes[v].second, sources, context.paper, listed);
          return e.width <= boxes[v].first && e.height <= boxes[v].second;
        });
    const SeamScaleChoice choice = seam_scale_choice(scale);
    const SeamPlanDrawing* kept = cache.find(choice.variant, choice.num, choice.den);
    std::optional<SeamPlanDrawing> made;
    // The cache holds no drawing for the chosen scale, so one is made here directly.
    if (kept == nullptr) {
      made = seam_plan_page(*vplan[choice.variant], *vlayout[choice.variant], context.paper,
                            choice.num, choice.den, listed);
      ++redrawn;
    }
    const std::vector<std::string>& unplaced = kept ? kept->unplaced : made->unplaced;
    std::vector<std::string> fresh;
    for (const std::string& s : unplaced) {
      if (std::ranges::find(sizes, s) == sizes.end()) fresh.push_back(s);
    }
    // The cap is tested before sizes are added, so the list can pass it: 60 listed and 10 fresh
    // make 70, and the next pass returns.
    if (fresh.empty() || sizes.size() >= seam_sizes_cap) {
      SeamPlanDrawing drawing =
          kept ? std::move(*cache.take(choice.variant, choice.num, choice.den)) : std::move(*made);
      // Pattern lines go only into the accepted drawing, after the scale search has measured it
      // and before the offset is taken from the plan's bounds.
      if (pattern) {
        set_pattern_lines(drawing.plan.items,
                          moved_pattern_lines(*pattern, *vplan[choice.variant], 0));
      }
      PreparedSeamPlan out;
      out.notes = std::move(pass_notes);
      out.key = key;
      out.page = choice.turned ? both.turned : both.upright;
      out.scale = scale;
      out.choice = choice;
      // Copied, because the pointer may lead into `arranged`, which ends with this function.
      out.plan = *vplan[choice.variant];
      out.layout = *vlayout[choice.variant];
      out.offset = seam_plan_offset(plan::draw::drawing_bounds(drawing.plan), choice.num,
                                    choice.den, out.page);
      out.drawing = std::move(drawing);
      out.passes = pass;
      out.drawings = cache.drawings_made() + redrawn;
      return out;
    }
    sizes.insert(sizes.end(), fresh.begin(), fresh.end());
  }
}

}  // namespace pages
}  // namespace plyfold::report::pdf
