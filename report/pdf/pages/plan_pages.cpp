/*
 * Builds the specs of the room plan pages, with one page as the starting point. For each page
 * three copies of the plan are arranged for three possible boxes, a scale search measures real
 * drawings of them through the cache, and the chosen drawing is centred in its box. When the
 * single page comes out too coarse, the page set tries a few cuts of the group keys and keeps a
 * pair whose coarser page still beats it. The last functions work on finished draw lists and
 * filter out the marks that a list of ids does not name.
 */
#include "report/pdf/pages/plan_pages.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/arith.hpp"
#include "plan/draw/basics/scale.hpp"
#include "report/pdf/doc/legend_words.hpp"
#include "report/pdf/pages/plan_split.hpp"
#include "report/pdf/pages/whole_points.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// The position here is the arrangement number that the layouts, boxes, variants and cache keys
// share, so the order must match what the scale search reports back.
constexpr std::array<RoomPlanArrangement, 3> arrangements = {
    {{false, false}, {true, true}, {true, false}}};

constexpr std::string_view filled_in_note =
    "Numbers filled in on screen are left off: they weren't measured.";
constexpr std::string_view split_note = "Rooms, SF and perimeters: on room plan 2 of 2.";

}  // namespace

// Looks up (key, a, b) before drawing, so variants that share a key are drawn once for each ratio.
// The box is not part of the lookup: it only decides, on the first call, whether the drawing is
// kept. The busy flag stops the program if the renderer calls back into this cache while a drawing
// is under way.
plan::draw::DrawSize PlanDrawingCache::size(std::size_t v, const plan::Plan& variant,
                                            std::uint8_t plan_labels, std::int64_t a,
                                            std::int64_t b, std::int64_t box_width,
                                            std::int64_t box_height) {
  if (v > 2 || busy_) std::abort();
  busy_ = true;
  const std::uint8_t key = keys_[v];
  for (const Entry& e : entries_) {
    if (e.key == key && e.a == a && e.b == b) {
      busy_ = false;
      return e.extent;
    }
  }
  RenderedPlan drawn = renderer_.draw(variant, plan_labels, a, b);
  const plan::draw::DrawSize extent = plan::draw::drawing_extent(drawn.items, {a, b});
  Entry entry{key, a, b, extent, std::nullopt};
  // The same test as the scale search uses, with an exact fit counted as fitting. An oversized
  // drawing is dropped, but its extent stays so the ratio isn't drawn again.
  if (extent.width <= box_width && extent.height <= box_height) entry.drawing = std::move(drawn);
  entries_.push_back(std::move(entry));
  busy_ = false;
  return extent;
}

std::optional<RenderedPlan> PlanDrawingCache::take(std::size_t v, std::int64_t a, std::int64_t b) {
  if (v > 2 || busy_) std::abort();
  for (Entry& e : entries_) {
    // The entry stays with its extent and loses its drawing, so a second take of the same ratio
    // gives none.
    if (e.key == keys_[v] && e.a == a && e.b == b) return std::exchange(e.drawing, std::nullopt);
  }
  return std::nullopt;
}

std::array<std::uint8_t, 3> variant_keys(const std::array<plan::Plan, 3>& variants) {
  const std::uint8_t second = variants[1] == variants[0] ? 0 : 1;
  // If variants 1 and 2 are equal but differ from 0, the keys are {0, 1, 1}; if only 0 and 1 are
  // equal, they are {0, 0, 2}.
  const std::uint8_t third = variants[2] == variants[0] ? 0 : variants[2] == variants[1] ? 1 : 2;
  return {0, second, third};
}

std::array<plan::Plan, 3> plan_variants(
    const job::Job& job, const plan::Plan& plan,
    const std::array<std::pair<std::int64_t, std::int64_t>, 3>& boxes) {
  std::array<plan::Plan, 3> variants = {plan, plan, plan};
  // A plan that may not be moved leaves all three copies equal, and they then share one key in the
  // cache.
  for (std::size_t k = 0; k < 3; ++k) {
    arrange_plan_in_box(job, variants[k], boxes[k].first, boxes[k].second);
  }
  return variants;
}

PlanPageSpec make_plan_page_spec(const PageContext& context, const job::Job& job,
                                 const plan::Plan& plan, std::uint8_t plan_labels,
                                 const std::vector<std::string>& notes,
                                 const std::optional<RoomTotals>& totals,
                                 const std::optional<PatternPlan>& pattern,
                                 const PaperPlanRenderer& renderer) {
  const std::vector<LegendEntry> legend =
      plan_page_legend(plan.groups, context.paper.theme.legend, plan);
  const std::array<RoomPlanLayout, 3> layouts =
      room_plan_layout_candidates(context, arrangements, notes, totals, legend, 0);
  std::array<std::pair<std::int64_t, std::int64_t>, 3> boxes;
  for (std::size_t k = 0; k < 3; ++k) {
    // These whole-number boxes serve twice: as the shape the groups are arranged for and as the
    // limit a drawing must fit.
    boxes[k] = {floored(layouts[k].drawing_width), floored(layouts[k].drawing_height)};
  }
  const std::array<plan::Plan, 3> variants = plan_variants(job, plan, boxes);
  PlanDrawingCache cache(renderer, variant_keys(variants));
  const ScaleChoice choice = choose_plan_scale([&](std::size_t v, std::int64_t a, std::int64_t b) {
    const plan::draw::DrawSize e =
        cache.size(v, variants[v], plan_labels, a, b, boxes[v].first, boxes[v].second);
    return e.width <= boxes[v].first && e.height <= boxes[v].second;
  });
  const std::size_t chosen = choice_arrangement(choice);
  const auto [a, b] = scale_ratio(ScaleFound{choice.scale, choice.fitted, chosen});
  PlanPageSpec spec;
  spec.plan = variants[chosen];
  std::optional<RenderedPlan> cached = cache.take(chosen, a, b);
  // The drawing can be missing from the cache although the choice fits: two variants with one key
  // may have different boxes, and the first box measured decided whether it was kept. Drawing
  // again gives the page its items either way.
  RenderedPlan drawing = cached ? std::move(*cached) : renderer.draw(spec.plan, plan_labels, a, b);
  spec.items = std::move(drawing.items);
  for (const std::uint64_t n : drawing.mark_counts) {
    spec.running_numbers_left = base::saturating_add_u(spec.running_numbers_left, n);
  }
  // The pattern lines are moved to match spec.plan, the arranged copy, because its groups may no
  // longer lie where the given plan has them.
  if (pattern) set_pattern_lines(spec.items, moved_pattern_lines(*pattern, spec.plan, 0));
  const RoomPlanLayout& layout = layouts[chosen];
  // cx and cy hold min plus max, twice the centre, hence the 0.5 beside s below. With bounds 10 to
  // 50, s 2 and a box from 0 to 200, cx is 60 and the offset 100 - 60 = 40, which puts the centre
  // 30 at 40 + 2 * 30 = 100. Without bounds both stay 0 and the plan's origin lands mid-box.
  float cx = 0;
  float cy = 0;
  if (const auto bounds = plan::draw::drawing_bounds(spec.items)) {
    cx = static_cast<float>(bounds->min_x) + static_cast<float>(bounds->max_x);
    cy = static_cast<float>(bounds->min_y) + static_cast<float>(bounds->max_y);
  }
  const float s = static_cast<float>(a) / static_cast<float>(b);
  spec.transform =
      PlanTransform{layout.drawing_x + layout.drawing_width * 0.5f - s * 0.5f * cx,
                    layout.drawing_y + layout.drawing_height * 0.5f - s * 0.5f * cy, s};
  spec.scale = choice;
  spec.layout = layout;
  spec.totals = totals;
  return spec;
}

std::optional<std::int64_t> scale_measure(const Scale& scale) {
  if (const auto* foot = std::get_if<PerFoot>(&scale)) {
    if (foot->numerator < 1) return std::nullopt;
    // A quarter inch to the foot gives 4 * 12 / 1 = 48. A larger result is a coarser scale, and
    // the division drops any fraction.
    return base::saturating_mul(foot->denominator, 12) / foot->numerator;
  }
  if (const auto* inch = std::get_if<PerInch>(&scale)) return inch->inches;
  return std::numeric_limits<std::int64_t>::max();
}

std::vector<PlanPageSpec> plan_page_set(const PageContext& context, const job::Job& job,
                                        const plan::Plan& plan, std::uint8_t plan_labels,
                                        const std::optional<PatternPlan>& pattern,
                                        const PaperPlanRenderer& renderer) {
  std::vector<std::string> notes = plan_page_notes(plan);
  // Only running-number pages get this note; pages labelled with wall lengths skip the count
  // altogether.
  if (plan_labels == 0 && renderer.filled_in_number_count(plan) != 0) {
    notes.emplace_back(filled_in_note);
  }
  const RoomTotals totals = room_totals(plan);
  PlanPageSpec one =
      make_plan_page_spec(context, job, plan, plan_labels, notes, totals, pattern, renderer);
  const auto measure = scale_measure(one.scale.scale);
  // An eighth of an inch to the foot measures 96 and stays on one page; a sixteenth measures 192
  // and goes on to the split. A page not to scale has the largest measure, so it goes on too.
  if (!measure || *measure <= 120) return {std::move(one)};
  const std::vector<GroupKey> keys = group_keys(plan);
  if (keys.size() < 2 || !job_allows_plan_split(job, plan)) return {std::move(one)};
  const std::vector<base::i128> areas = piece_area_sums(plan, keys);
  base::i128 total = 0;
  for (const base::i128 a : areas) total += a;
  // Each cut j is scored by the larger area on either side of it. Areas 10, 20 and 30 give 50 for
  // j = 1 and 30 for j = 2, so j = 2 is tried first. Equal scores put the earlier cut first.
  std::vector<std::pair<base::i128, std::size_t>> scored;
  base::i128 prefix = 0;
  for (std::size_t j = 1; j < keys.size(); ++j) {
    prefix += areas[j - 1];
    scored.push_back({std::max(prefix, total - prefix), j});
  }
  std::ranges::sort(scored);
  // Each cut costs two full page builds, so only the three most even ones are tried.
  if (scored.size() > 3) scored.resize(3);
  std::optional<std::pair<PlanPageSpec, PlanPageSpec>> kept;
  std::int64_t kept_worst = 0;
  for (const auto& [score, j] : scored) {
    const std::vector<GroupKey> first(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(j));
    const std::vector<GroupKey> rest(keys.begin() + static_cast<std::ptrdiff_t>(j), keys.end());
    // Only the first page carries the pointer to page 2, which holds the totals of the whole plan
    // rather than of its own groups.
    std::vector<std::string> first_notes = notes;
    first_notes.emplace_back(split_note);
    PlanPageSpec page1 = make_plan_page_spec(context, job, keep_groups(plan, first), plan_labels,
                                             first_notes, std::nullopt, pattern, renderer);
    PlanPageSpec page2 = make_plan_page_spec(context, job, keep_groups(plan, rest), plan_labels,
                                             notes, totals, pattern, renderer);
    const auto p1 = scale_measure(page1.scale.scale);
    const auto p2 = scale_measure(page2.scale.scale);
    if (!p1 || !p2) continue;
    const std::int64_t worst = std::max(*p1, *p2);
    // A pair counts as its coarser page: 96 and 128 count as 128, which beats a single page at
    // 192. Both comparisons are strict, so a tie keeps the single page or the more evenly cut
    // pair.
    if (worst < *measure && (!kept || worst < kept_worst)) {
      kept.emplace(std::move(page1), std::move(page2));
      kept_worst = worst;
    }
  }
  if (!kept) return {std::move(one)};
  std::vector<PlanPageSpec> pages;
  pages.push_back(std::move(kept->first));
  pages.push_back(std::move(kept->second));
  return pages;
}

bool mark_id_listed(const plan::Plan& plan, std::span<const ListedMark> listed,
                    const plan::draw::PlanDrawItem& item) {
  const auto* label = std::get_if<plan::draw::LabelItem>(&item);
  if (label == nullptr) return false;
  const plan::draw::LabelSubject& s = label->subject;
  // The payload holds positions, not ids, so the plan must be the one the list was drawn from;
  // dropping or reordering groups shifts them. Positions out of range count as not listed.
  std::uint64_t mark = 0;
  if (s.code == plan::draw::subject_mark) {
    mark = s.payload[1];
  } else if (s.code == plan::draw::subject_room_mark) {
    mark = s.payload[2];
  } else {
    return false;
  }
  if (s.payload[0] >= plan.groups.size()) return false;
  const plan::PlanGroup& group = plan.groups[s.payload[0]];
  if (mark >= group.marks.size()) return false;
  const ListedMark wanted{group.section_id, group.marks[mark].id};
  return std::ranges::find(listed, wanted) != listed.end();
}

plan::draw::DrawList keep_listed_marks(const plan::draw::DrawList& list, const plan::Plan& plan,
                                       std::span<const ListedMark> listed) {
  const auto stands_for_mark = [](const plan::draw::PlanDrawItem& item) {
    if (const auto* label = std::get_if<plan::draw::LabelItem>(&item)) {
      // Relies on the mark subjects having the lowest codes, up to and including the zero mark.
      return label->subject.code <= plan::draw::subject_zero_mark;
    }
    if (std::holds_alternative<plan::draw::RingItem>(item)) return true;
    if (const auto* line = std::get_if<plan::draw::LineItem>(&item)) {
      return line->draw_class == plan::draw::class_start_arms;
    }
    return false;
  };
  plan::draw::DrawList kept;
  for (const plan::draw::PlanDrawItem& item : list) {
    // Zero marks, rings and start arms fail the id lookup, so they go whatever the list holds.
    if (!stands_for_mark(item) || mark_id_listed(plan, listed, item)) kept.push_back(item);
  }
  return kept;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
