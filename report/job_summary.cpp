/*
 * Fills one JobSummary from the job, its plan and its layout, then rewrites the carpet parts when
 * the job has several rolls. The three public builders all pass through summary_lines and differ
 * in how they settle has_carpet and the first product, which choose the carpet wording there.
 * Inside it the order matters: the hard lines and the rooms without a product come before the
 * product texts and room rows that read them. job_summary then lays the joined texts of the
 * separate rolls over the single-carpet ones.
 */
#include "report/job_summary.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/join.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/product_words.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/model/titles.hpp"
#include "plan/walls/room_notes.hpp"
#include "report/carpet_words.hpp"
#include "report/hard_lines.hpp"
#include "report/layout_product.hpp"
#include "report/note_lines.hpp"
#include "report/order_words.hpp"
#include "report/separators.hpp"

namespace plyfold::report {
namespace {

// Both prefixes are matched against text built elsewhere, so they must agree with that wording
// byte for byte. On a mismatch the measurer or the estimates note drops out of the summary without
// an error.
constexpr std::string_view measured_by_prefix = "Measured by ";
constexpr std::string_view estimates_prefix = "Estimates (ISH); check on site:";

std::string cuts_text(std::size_t n) {
  return n == 1 ? std::string("1 cut") : std::to_string(n) + " cuts";
}

// ("10'1", "11 LF"): the length to the whole inch, the feet rounded up.
TextPair wall_texts(units::Length sum) {
  // Only the feet are worked from the clamped value; the length text gets the sum as it came. A
  // foot is 192 sixteenths of an inch, so 10'1" is 1936: 1936 / 192 is 10 with 16 left over, which
  // gives "11 LF". An exact 1920 stays "10 LF".
  const units::Length s = std::max<units::Length>(sum, 0);
  const std::int64_t feet = s / 192 + (s % 192 != 0 ? 1 : 0);
  return {units::length_text_whole_inches(sum), std::to_string(feet) + " LF"};
}

// A layout may list a room that has no pieces, so the presence of rooms alone does not count as
// carpet laid.
bool some_room_laid(const layout::CarpetLayout& whole) {
  return std::any_of(whole.rooms.begin(), whole.rooms.end(),
                     [](const layout::LaidRoom& r) { return !r.pieces.empty(); });
}

// Some product has a thickness or an underlayment, or some opening of the
// plan has its heights noted: then the doorway levels are worth a table.
bool compares_floor_heights(const job::Job& job, const plan::Plan& plan) {
  if (job.layout) {
    for (const job::Product& p : job.layout->products) {
      if (p.thickness || p.underlayment) return true;
    }
  }
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      for (const plan::PlanDoor& d : r.doors) {
        if (d.heights) return true;
      }
    }
  }
  return false;
}

// A template because the note lists come with different element types; each needs only a `text`
// member. Appending keeps the notes already gathered in front.
template <typename Note>
void append_texts(std::vector<std::string>& out, const std::vector<Note>& notes) {
  for (const Note& note : notes) out.push_back(note.text);
}

// Declared here because the builders below call it before its definition, which stands in the
// second unnamed namespace block of this same source.
JobSummary summary_lines(const job::Job& job, const plan::Plan& plan,
                         const layout::CarpetLayout& whole, std::string_view printed,
                         const job::Product* first, bool has_carpet);

}  // namespace

JobSummary job_summary(const job::Job& job, const plan::Plan& plan,
                       const layout::JobCarpetLayout& job_layout, std::string_view printed) {
  const job::Product* first = summary_first_product(job, job_layout);
  JobSummary summary = job_summary_lines(job, plan, job_layout.whole, printed, first);
  // With one roll, `first` is that roll's own product, so the test for null keeps an absent index,
  // or one past the products, out of carpet_product.
  if (job_layout.rolls.size() == 1 && first)
    summary.carpet_product = job_layout.rolls.front().product;
  // With fewer than two rolls, or no carpet, the texts of summary_lines stand as they are and
  // `rolls` stays empty.
  if (job_layout.rolls.size() < 2 || !summary.has_carpet) return summary;

  const std::size_t n = job_layout.rolls.size();
  summary.rolls.clear();
  for (const layout::RollLayout& roll : job_layout.rolls)
    summary.rolls.push_back(summary_roll(job, roll));
  std::vector<std::string> names, lengths, widths;
  for (const SummaryRoll& roll : summary.rolls) {
    names.push_back(roll.name);
    lengths.push_back(roll.length_to_order);
    widths.push_back(roll.roll_width);
  }
  // From here the single-carpet fields are overwritten. The joined texts keep the order of the
  // rolls, so the first name, length and width belong together.
  summary.product_name = base::joined(names, ", ");
  summary.product_line = base::joined(names, middle_dot);
  // The pattern and details came from one product and cannot speak for several rolls. They are
  // emptied here, as are the waste, rows and pattern words below; each SummaryRoll keeps its own.
  summary.pattern.reset();
  summary.product_details.reset();
  summary.area_sy = layout::job_area_sy_text(job_layout);
  // The lengths are joined as text and not summed, since each roll is ordered by itself: 10'1 and
  // 8'4 on two rolls read "10'1 + 8'4", and roll_size becomes "2 rolls: 10'1 + 8'4".
  summary.length_to_order = base::joined(lengths, " + ");
  summary.roll_width = base::joined(widths, ", ");
  summary.roll_size = std::to_string(n) + " rolls: " + summary.length_to_order;
  summary.roll_lines.clear();
  for (const SummaryRoll& roll : summary.rolls) {
    summary.roll_lines.insert(summary.roll_lines.end(), roll.lines.begin(), roll.lines.end());
  }
  // Counted after the lines of all rolls are gathered, so that the total covers every roll: 3
  // lines and 2 lines give "5 cuts".
  summary.cuts = cuts_text(summary.roll_lines.size());
  summary.length_and_area =
      std::to_string(n) + " rolls" + std::string(middle_dot) + summary.area_sy;
  summary.waste.reset();
  summary.roll_rows.reset();
  summary.pattern_words.clear();
  return summary;
}

// Carpet is judged from the plan alone here. Asking for laid pieces, as job_summary_lines does,
// would answer no for a layout with nothing laid and turn the product texts into the no-carpet
// wording.
JobSummary job_summary_not_laid(const job::Job& job, const plan::Plan& plan,
                                const layout::JobCarpetLayout& not_laid) {
  const job::Product* first = summary_first_product(job, not_laid);
  JobSummary summary =
      summary_lines(job, plan, not_laid.whole, "", first, plan.carpet_on && plan.carpeted_sf > 0);
  if (not_laid.rolls.size() == 1 && first) summary.carpet_product = not_laid.rolls.front().product;
  return summary;
}

JobSummary job_summary_lines(const job::Job& job, const plan::Plan& plan,
                             const layout::CarpetLayout& whole, std::string_view printed,
                             const job::Product* first) {
  return summary_lines(job, plan, whole, printed, first, plan.carpet_on && some_room_laid(whole));
}

// The result points into the job's own product list, so it holds only while that list is
// unchanged. A single roll that names no valid product gives null and does not fall back to the
// first roll product; that fallback serves no rolls, or two and more.
const job::Product* summary_first_product(const job::Job& job,
                                          const layout::JobCarpetLayout& job_layout) {
  if (job_layout.rolls.size() == 1) return product_at(job, job_layout.rolls.front().product);
  return job.layout ? job::first_roll_product(*job.layout) : nullptr;
}

namespace {

JobSummary summary_lines(const job::Job& job, const plan::Plan& plan,
                         const layout::CarpetLayout& whole, std::string_view printed,
                         const job::Product* first, bool has_carpet) {
  JobSummary s;
  s.has_carpet = has_carpet;

  s.title = plan::job_title(job).title;
  const std::string case_title = plan::job_case_title(job.case_text);
  // The title is split at its first middle dot only, so later dots stay in case_words. The
  // separator is skipped by its size in bytes, not as one character. Without a dot the whole title
  // goes to case_words and case_date stays empty.
  const std::size_t dot = case_title.find(middle_dot);
  if (dot == std::string::npos) {
    s.case_words = case_title;
  } else {
    s.case_date = case_title.substr(0, dot);
    s.case_words = case_title.substr(dot + middle_dot.size());
  }
  s.printed = std::string(printed);

  const units::Length w = whole.rules.roll;
  const units::Length l = whole.length;
  // Worked out before the carpet test because roll_text is filled even when there is no carpet.
  const std::optional<std::string> first_pattern = first ? job::pattern_text(*first) : std::nullopt;
  s.roll_text = first_pattern ? roll_feet_text(w) + std::string(middle_dot) + *first_pattern
                              : broadloom_text(w);

  const job::ResolvedSettings& settings = whole.rules.settings;
  const std::vector<HardOrderLine> all_lines =
      hard_order_lines(job, plan, settings.hard_waste_tenths);
  // Lines with neither rooms nor stairs are dropped, so a product nobody has placed cannot make
  // hard_lines look filled. The no-carpet wording and the room rows depend on that.
  for (const HardOrderLine& line : all_lines) {
    if (!line.rooms.empty() || !line.flights.empty()) s.hard_lines.push_back(line);
  }
  s.rooms_without_product = rooms_without_product(job, plan);

  if (s.has_carpet) {
    s.product_line = summary_product_line(first, w);
    const std::optional<std::string_view> name =
        first ? job::nonblank_text(first->name) : std::nullopt;
    // A missing or blank product name falls back to the broadloom text for the roll width, so the
    // name is still worded.
    s.product_name = name ? std::string(*name) : broadloom_text(w);
    s.pattern_words = pattern_match_text(first, w);
    s.pattern = first_pattern;
    s.product_details = first ? job::product_details_text(*first) : std::nullopt;
  } else {
    // "No product yet" needs both no hard lines and some room without a product. With one hard
    // line in use, the same unassigned room reads "No carpet", because the job has a floor to
    // order.
    const std::string none = !s.hard_lines.empty()              ? "No carpet"
                             : !s.rooms_without_product.empty() ? "No product yet"
                                                                : "No carpet";
    s.product_line = none;
    s.product_name = none;
  }

  // These figures are filled whatever has_carpet says, so a reader must look at has_carpet before
  // showing them as an order.
  const std::string length_text = units::length_text_whole_inches(l);
  const std::string width_text = units::length_text_whole_inches(w);
  s.area_sy = layout::area_sy_text(whole);
  s.roll_size = length_text + " long x " + width_text + " wide";
  s.length_to_order = length_text;
  s.roll_width = width_text;
  s.roll_lines = roll_summary_lines(whole);
  s.cuts = cuts_text(s.roll_lines.size());
  s.length_and_area = length_text + std::string(middle_dot) + s.area_sy;
  s.waste = layout::waste_text(whole);
  if (s.has_carpet && !s.roll_lines.empty()) s.roll_rows = roll_summary_rows(whole);

  s.room_rows = summary_room_rows(job, plan, whole, s.hard_lines, s.has_carpet);
  s.stairs_steps = stairs_step_counts(plan, whole);
  s.thresholds = threshold_rows(plan);
  if (compares_floor_heights(job, plan)) {
    s.level_rows = doorway_level_rows(job, plan, settings.thickness_unit, "NOT MEASURED");
  }
  s.room_details = room_details_rows(job, plan);
  s.stairs = summary_stairs_rows(job, plan);

  // The notes keep the order in which they are appended: room notes, estimates, doorway heights,
  // tread thickness, room details, then seams when there is carpet.
  s.notes = labelled_lines(whole);
  // Of the plan's page notes only those that open with the estimates prefix are taken; the others
  // are passed over.
  for (const std::string& note : plan_page_notes(plan)) {
    if (note.starts_with(estimates_prefix)) s.notes.push_back(note);
  }
  append_texts(s.notes, plan::walls::doorway_height_notes(plan, job, settings.thickness_unit));
  append_texts(s.notes, plan::walls::tread_thickness_notes(plan, job));
  append_texts(s.notes, plan::walls::room_detail_notes(plan, job));
  if (s.has_carpet) append_texts(s.notes, layout::seam_under_item_notes(plan, whole));

  s.total_area = plan.total_sf_text;
  units::Length wall = 0;
  units::Length after_doors = 0;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      // With carpet, rooms that have it switched off are left out of both wall sums; without
      // carpet every room counts. Both sums must use the same rooms, or the two lengths could not
      // be compared.
      if (s.has_carpet && !plan::room_carpet_not_off(plan, r.id)) continue;
      wall = base::saturating_add(wall, r.perimeter);
      after_doors = base::saturating_add(after_doors, r.wall_base);
    }
  }
  s.wall = wall_texts(wall);
  s.wall_after_doors = wall_texts(after_doors);
  // The split is given only when carpet is off somewhere and some carpeted area remains, so
  // neither a job carpeted throughout nor one with none left shows it.
  if (s.has_carpet && !plan.carpet_off.empty() && plan.carpeted_sf > 0) {
    s.carpet_off_areas =
        TextPair{hundredths_text(plan.carpeted_sf), hundredths_text(plan.carpet_off_sf)};
  }

  if (job.notes) s.job_notes = printable_note_lines(*job.notes);
  if (job.customer) {
    s.customer_sort_name = job::customer_sort_name(*job.customer).value_or("");
    s.customer_address = job::customer_address_text(*job.customer);
    if (const auto code = job::customer_entry_code(*job.customer))
      s.entry_code = std::string(*code);
    s.customer_name = job::customer_name_text(*job.customer);
  }
  // The label is cut off and only what follows is kept: "Measured by the shop" gives "the shop".
  // Text with another opening leaves measured_by empty.
  if (const auto by = measured_by_text(job); by && by->starts_with(measured_by_prefix)) {
    s.measured_by = by->substr(measured_by_prefix.size());
  }
  if (const auto places = job::asbestos_tile_mentions(job)) {
    s.asbestos_warning = job::asbestos_tile_warning(*places);
  }
  return s;
}

}  // namespace

// All figures come from this roll's own layout, not the whole job's. `lines` must be filled before
// `cuts`, and the length and area before the text that joins them.
SummaryRoll summary_roll(const job::Job& job, const layout::RollLayout& roll) {
  const layout::CarpetLayout& layout = roll.layout;
  const job::Product* product = product_at(job, roll.product);
  const units::Length w = layout.rules.roll;
  SummaryRoll out;
  // The index is kept even when product_at finds no product for it; the details and pattern are
  // then absent.
  out.group = roll.product;
  out.name =
      carpet_name(job, roll.product ? std::optional<std::size_t>(*roll.product) : std::nullopt);
  out.pattern_words = pattern_match_text(product, w);
  out.area_sy = layout::area_sy_text(layout);
  out.length_to_order = units::length_text_whole_inches(layout.length);
  out.roll_width = units::length_text_whole_inches(w);
  out.lines = roll_summary_lines(layout);
  out.cuts = cuts_text(out.lines.size());
  out.length_and_area = out.length_to_order + std::string(middle_dot) + out.area_sy;
  out.rows = roll_summary_rows(layout);
  out.details = product ? job::product_details_text(*product) : std::nullopt;
  out.pattern = product ? job::pattern_text(*product) : std::nullopt;
  out.waste = layout::waste_text(layout);
  return out;
}

}  // namespace plyfold::report
