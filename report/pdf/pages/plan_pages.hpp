#pragma once
// What each room plan page shows, decided before anything is drawn: the
// arrangement (upright with the table below, landscape with it beside or
// below), the scale (scale_search.hpp) found on real drawings of the plan,
// where the drawing sits, the notes and totals, the pattern lines, and
// whether the plan reads better split over two pages.
//
// Every candidate scale is a real drawing by the renderer, measured once
// and kept in the page's cache, so the drawing printed is the one that was
// measured. The renderer is reached through `PaperPlanRenderer`; the plan
// renderer's own paper drawing implements it.
//
// Threads: the document's; the cache is owned by one page build.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "report/pattern_plan.hpp"
#include "report/pdf/doc/page_context.hpp"
#include "report/pdf/pages/room_plan_page.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// A paper drawing of a plan: its items and the three counts of running
// numbers it left out at its size.
struct RenderedPlan {
  plan::draw::DrawList items;
  std::array<std::uint64_t, 3> mark_counts{};
};

class PaperPlanRenderer {
 public:
  virtual ~PaperPlanRenderer() = default;
  // The plan drawn at a / b drawing units a sixteenth with the report's
  // fixed options; `plan_labels` 0 shows running numbers, 1 wall lengths.
  virtual RenderedPlan draw(const plan::Plan& plan, std::uint8_t plan_labels, std::int64_t a,
                            std::int64_t b) const = 0;
  // How many measured numbers were filled in on screen.
  virtual std::uint64_t filled_in_number_count(const plan::Plan& plan) const = 0;
};

// One page build's drawings: every (variant key, a, b) measured once; the
// drawing kept only when it fitted its box. Used by one caller at a time.
class PlanDrawingCache {
 public:
  PlanDrawingCache(const PaperPlanRenderer& renderer, std::array<std::uint8_t, 3> keys)
      : renderer_(renderer), keys_(keys) {}
  // The extent of variant `v`'s drawing at a / b; a `v` past 2 stops the program.
  plan::draw::DrawSize size(std::size_t v, const plan::Plan& variant, std::uint8_t plan_labels,
                            std::int64_t a, std::int64_t b, std::int64_t box_width,
                            std::int64_t box_height);
  // The kept drawing of (variant v, a, b), handed over; none when it was
  // not kept.
  std::optional<RenderedPlan> take(std::size_t v, std::int64_t a, std::int64_t b);

 private:
  struct Entry {
    std::uint8_t key = 0;
    std::int64_t a = 0;
    std::int64_t b = 0;
    plan::draw::DrawSize extent;
    std::optional<RenderedPlan> drawing;
  };
  const PaperPlanRenderer& renderer_;
  std::array<std::uint8_t, 3> keys_;
  std::vector<Entry> entries_;
  bool busy_ = false;
};

// The variant keys of three plan variants: equal variants share a key.
std::array<std::uint8_t, 3> variant_keys(const std::array<plan::Plan, 3>& variants);

// Three copies of the plan, each arranged for its box.
std::array<plan::Plan, 3> plan_variants(
    const job::Job& job, const plan::Plan& plan,
    const std::array<std::pair<std::int64_t, std::int64_t>, 3>& boxes);

// One page of the plan with those notes and totals.
PlanPageSpec make_plan_page_spec(const PageContext& context, const job::Job& job,
                                 const plan::Plan& plan, std::uint8_t plan_labels,
                                 const std::vector<std::string>& notes,
                                 const std::optional<RoomTotals>& totals,
                                 const std::optional<PatternPlan>& pattern,
                                 const PaperPlanRenderer& renderer);

// Inches of floor to an inch of paper: PerFoot (w, v) is 12 v / w,
// NotToScale the largest value; none for a numerator below 1, which the
// search never gives and which is never split for.
std::optional<std::int64_t> scale_measure(const Scale& scale);

// The room plan pages: one, or two when splitting the plan by its group
// keys gives a better worse page.
std::vector<PlanPageSpec> plan_page_set(const PageContext& context, const job::Job& job,
                                        const plan::Plan& plan, std::uint8_t plan_labels,
                                        const std::optional<PatternPlan>& pattern,
                                        const PaperPlanRenderer& renderer);

// A measured mark of the job: its section and its own id.
struct ListedMark {
  std::string section;
  std::string mark;
  bool operator==(const ListedMark&) const = default;
};

// Whether the item is a measured number whose mark is listed: a label of
// a mark (subject 0 or 1) naming a group and mark of the plan whose
// section and id are in the list. Zero marks, rings and start lines carry
// no mark id, so they are never listed.
bool mark_id_listed(const plan::Plan& plan, std::span<const ListedMark> listed,
                    const plan::draw::PlanDrawItem& item);

// The list without the measured marks that are not listed: items that
// stand for a measured mark (a label of subject 0, 1 or 2, a ring, a line
// of class 7) stay only when `mark_id_listed`; every other item stays, in
// order.
plan::draw::DrawList keep_listed_marks(const plan::draw::DrawList& list, const plan::Plan& plan,
                                       std::span<const ListedMark> listed);

}  // namespace pages
}  // namespace plyfold::report::pdf
