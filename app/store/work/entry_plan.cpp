/*
 * Builds the summary of one job: area, room and flight counts, outlines, carpet account and number
 * of open review items. Everything is drawn from one plan editor made from the job, its solve and
 * the shop's settings, so the figures agree with each other. The carpet comes before the review
 * items, because its laid rooms feed their list and its line decides whether a missing product is
 * flagged.
 */
#include "app/store/work/entry_plan.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "app/store/work/job_progress.hpp"
#include "app/store/work/review_items.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/trials/rolls.hpp"
#include "plan/draw/composed/outline_list.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/totals.hpp"
#include "report/roll_rows.hpp"
#include "units/length.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

std::string cuts_text(std::uint64_t cuts) {
  return std::to_string(cuts) + (cuts == 1 ? " cut" : " cuts");
}

// The carpet's account; nothing when the layout lays no room.
void add_carpet_line(EntryPlan& out, const layout::JobCarpetLayout& laid) {
  // With several rolls no single length or width describes the job, so the line gives the number
  // of rolls and their cuts added up: rolls of 3 and 4 cuts read "2 rolls, 7 cuts".
  if (laid.rolls.size() >= 2) {
    std::uint64_t cuts = 0;
    for (const layout::RollLayout& roll : laid.rolls) {
      cuts += report::roll_summary_lines(roll.layout).size();
    }
    out.carpet_area = layout::job_area_sy_text(laid);
    out.carpet_line = std::to_string(laid.rolls.size()) + " rolls, " + cuts_text(cuts);
    return;
  }
  const layout::CarpetLayout& whole = laid.whole;
  // Leaves the area and the line unset, which the caller reads as no carpet laid.
  if (whole.rooms.empty()) return;
  out.carpet_area = layout::area_sy_text(whole);
  out.carpet_line = units::length_text_whole_inches(whole.length) + " off a " +
                    units::length_text_whole_inches(whole.rules.roll) + " roll, " +
                    cuts_text(report::roll_summary_lines(whole).size());
}

}  // namespace

EntryPlan entry_plan(const job::Job& job, const solve::SolveSuccess& solved,
                     const job::Settings& shop) {
  const plan::PlanEditor editor = plan::new_editor(job, solved, shop);
  const plan::Plan& plan = editor.plan;
  EntryPlan out;
  out.area_text = plan.total_sf_text + " SF";
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      // A measured flight placed on the plan is counted once, among the
      // solve's flights below.
      if (!room.stairs) {
        ++out.rooms;
      } else if (plan::room_count_in_totals(room)) {
        ++out.flights;
      }
    }
  }
  plan::draw::PlanOutlines outlines = plan::draw::plan_outlines(plan);
  out.outlines = std::move(outlines.outlines);
  out.outline_holes = std::move(outlines.holes);
  out.outline_fills = std::move(outlines.fills);
  out.flights += editor.solved.flights.size();
  // A job with measured flights but no room groups still counts as drawn.
  out.drawn = !plan.groups.empty() || !editor.solved.flights.empty();

  // The carpet is laid out only while it is on, and its rooms are handed
  // to the review list only when it lays at least one.
  std::optional<layout::JobCarpetLayout> laid;
  if (plan.carpet_on) {
    laid = layout::lay_out_carpets(plan, editor.solved.flights, editor.job.layout,
                                   plan::editor_settings_in_force(editor), 1);
    add_carpet_line(out, *laid);
    // The note goes with the carpet line, so a layout without rooms gets neither.
    if (out.carpet_line) out.numbers_line = reader_leftover_note(editor);
  }
  std::optional<std::span<const layout::LaidRoom>> laid_rooms;
  // This is a view of the rooms inside `laid`, not a copy, so `laid` has to stay alive and
  // unchanged until the review items are built.
  if (laid && !laid->whole.rooms.empty()) laid_rooms = laid->whole.rooms;
  const std::vector<ReviewItem> open =
      keep_open_review_items(review_items_from_plan(editor, laid_rooms));
  out.open_items = open.size();
  // Set only while there is no carpet line; once carpet is laid, an open item that needs a product
  // is still counted above but not flagged here.
  out.no_product_item = !out.carpet_line && std::ranges::any_of(open, &ReviewItem::needs_product);
  return out;
}

}  // namespace work
}  // namespace plyfold::app::store
