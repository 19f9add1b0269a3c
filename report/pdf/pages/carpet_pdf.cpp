/*
 * Builds the whole PDF in two stages. job_pdf_with_carpet first plans everything: the context, the
 * seam plan, the roll entries with their cut plans, and the order pages. It then gives
 * draw_document_pages a WithCarpetPages, which answers with page counts and draws each group of
 * pages from those plans. The page source only borrows the plans through CarpetFacts, so the
 * locals behind it must last until drawing is over.
 */
#include "report/pdf/pages/carpet_pdf.hpp"

#include "base/join.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "report/order_words.hpp"
#include "report/pdf/doc/paper_theme.hpp"
#include "report/pdf/pages/cut_plan_page.hpp"
#include "report/pdf/pages/order_page.hpp"
#include "report/pdf/pages/seam_plan_fit.hpp"
#include "report/pdf/pages/seam_plan_paint.hpp"
#include "report/pdf/pages/sheet_page.hpp"
#include "report/pdf/pages/work_order_page.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// The index of the job's first carpet product, if any.
std::optional<std::size_t> first_carpet_index(const job::Job& job) {
  if (!job.layout) return std::nullopt;
  const job::Product* first = job::first_roll_product(*job.layout);
  if (!first) return std::nullopt;
  // The pointer's distance from the first product is its index, which needs a pointer into this
  // same products list.
  return static_cast<std::size_t>(first - job.layout->products.data());
}

std::optional<std::size_t> as_index(const std::optional<std::uint64_t>& product) {
  if (!product) return std::nullopt;
  return static_cast<std::size_t>(*product);
}

}  // namespace

// Each entry keeps a pointer into laid, so laid must outlive the entries.
std::vector<RollEntry> roll_entries(const layout::JobCarpetLayout& laid, bool more_than_one,
                                    const job::Job& job) {
  std::vector<RollEntry> entries;
  if (laid.rolls.size() < 2) {
    std::optional<std::string> name;
    if (more_than_one) {
      std::optional<std::size_t> index;
      // A single roll may say which product it is cut from; with no roll, or a roll that names
      // none, the job's first carpet product stands in.
      if (!laid.rolls.empty() && laid.rolls.front().product) {
        index = as_index(laid.rolls.front().product);
      } else {
        index = first_carpet_index(job);
      }
      name = carpet_name(job, index);
    }
    // Points at the whole layout even when there is exactly one roll, and the summary is made from
    // that same layout.
    entries.push_back(RollEntry{std::move(name), &laid.whole, carpet_roll_summary(laid.whole)});
    return entries;
  }
  for (const layout::RollLayout& roll : laid.rolls) {
    std::optional<std::string> name;
    if (more_than_one) {
      name = carpet_name(job, roll.product ? as_index(roll.product) : first_carpet_index(job));
    }
    entries.push_back(RollEntry{std::move(name), &roll.layout, carpet_roll_summary(roll.layout)});
  }
  return entries;
}

// Plan r belongs to entry r: carpet_pages pairs the two lists by index.
std::vector<RollCutPlan> roll_cut_plans(const std::vector<RollEntry>& entries,
                                        const PageContext& context) {
  std::vector<RollCutPlan> plans;
  plans.reserve(entries.size());
  for (const RollEntry& e : entries) {
    plans.push_back(plan_roll_cut_plan(context, e.summary, e.carpet_name));
  }
  return plans;
}

std::vector<std::string> cut_plan_scale_texts(const std::vector<RollCutPlan>& plans) {
  std::vector<std::string> texts;
  texts.reserve(plans.size());
  for (const RollCutPlan& p : plans) texts.push_back(cut_plan_scale_text(p));
  return texts;
}

void push_page_record(std::vector<PageRecord>& records, PageRecord record) {
  records.push_back(std::move(record));
}

namespace {

// Refers to the input and the locals of job_pdf_with_carpet and copies nothing, so it is valid
// only while that call runs.
struct CarpetFacts {
  const WithCarpetInput& input;
  const PageHeadingFacts& heading;
  const JobSummary& summary;
  const OrderPagePlan& order;
  const std::vector<PlanPageSpec>& specs;
  const PreparedSeamPlan& seam;
  const std::vector<RollEntry>& rolls;
  const std::vector<RollCutPlan>& cut_plans;
};

// Keeps a reference to the facts, so it must not be built from a temporary.
class WithCarpetPages final : public DocumentPages {
 public:
  explicit WithCarpetPages(const CarpetFacts& f) : f_(f) {}
  std::size_t work_order_count() const override { return f_.order.pages.size(); }
  std::size_t room_plan_count() const override { return f_.specs.size(); }
  bool has_sheet() const override { return f_.input.sheet_picture != nullptr; }
  // Must agree with what carpet_pages draws: the 1 is the seam plan page, and the rolls are
  // limited in the same way. Two rolls with 2 and 3 cut plan pages give 1 + 2 + 3 = 6.
  std::size_t carpet_count() const override {
    std::size_t n = 1;
    const std::size_t rolls = std::min(f_.rolls.size(), f_.cut_plans.size());
    for (std::size_t r = 0; r < rolls; ++r) n += f_.cut_plans[r].pages.size();
    return n;
  }
  std::expected<PageRecord, std::string> work_order(PageContext& context, PdfDocument& document,
                                                    std::size_t index,
                                                    std::string_view footer) override {
    return work_order_page(context, document, f_.heading, f_.summary, f_.order, index, footer);
  }
  std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext& context,
                                                                 PdfDocument& document,
                                                                 std::uint64_t first,
                                                                 std::uint64_t total) override {
    const RoomPlanPagesFacts facts{f_.input.job, f_.input.plan,        first,
                                   total,        f_.heading.big_title, f_.input.printed_date};
    return draw_room_plan_pages(f_.specs, context, document, facts);
  }
  std::expected<std::vector<PageRecord>, std::string> carpet_pages(PageContext& context,
                                                                   PdfDocument& document,
                                                                   std::uint64_t first,
                                                                   std::uint64_t total) override {
    std::vector<PageRecord> out;
    const SeamPlanPageFacts seam{
        f_.input.job, f_.input.layout.whole, f_.heading.big_title, f_.input.printed_date, first,
        total};
    auto seam_page = draw_seam_plan_page(f_.seam, context, document, seam);
    // Returning here or from the loop below drops the records gathered so far.
    if (!seam_page) return std::unexpected(seam_page.error());
    push_page_record(out, std::move(*seam_page));
    // The seam page has number first, and the count then runs on across the rolls without starting
    // again. With first 4 and rolls of 2 and 3 pages, the seam page is 4 and the cut plans are 5
    // to 9.
    std::uint64_t n = first + 1;
    const std::size_t rolls = std::min(f_.rolls.size(), f_.cut_plans.size());
    for (std::size_t r = 0; r < rolls; ++r) {
      const RollEntry& entry = f_.rolls[r];
      // Made once a roll and shared by its pages. The layout pointer must not be null;
      // roll_entries sets it for both the single entry and the entries by roll.
      const CutPlanFacts facts{f_.input.job, f_.heading.big_title, f_.input.printed_date,
                               layout::waste_text(*entry.layout)};
      for (const CutPlanPage& slice : f_.cut_plans[r].pages) {
        auto page = cut_plan_page(document, context, facts, entry.summary, f_.cut_plans[r], slice,
                                  n++, total);
        if (!page) return std::unexpected(page.error());
        push_page_record(out, std::move(page->record));
      }
    }
    return out;
  }
  std::expected<PageRecord, std::string> sheet(PageContext& context, PdfDocument& document,
                                               std::uint64_t total,
                                               std::string_view footer) override {
    return measure_sheet_page(context, document, f_.heading, f_.input.sheet_picture, total, footer);
  }

 private:
  const CarpetFacts& f_;
};

}  // namespace

std::expected<JobPdf, std::string> job_pdf_with_carpet(const WithCarpetInput& input) {
  const job::Job& job = input.job;
  // Worked out first because both the document's preparation and the seam plan take it.
  const PatternPlan pattern = pattern_plan(input.plan, input.layout, job.layout);
  auto prepared = prepare_document(job, input.plan, input.tokens, input.printed_date, input.shop,
                                   input.plan_labels, pattern, nullptr);
  if (!prepared) return std::unexpected(prepared.error());
  // Refers into prepared, which therefore has to stay alive and unmoved until the pages are
  // finished.
  PageContext& context = prepared->context;
  const bool more = more_than_one_product(job, input.plan);
  // The seam plan names carpets only when the job has a layout as well; the roll entries go by the
  // product count alone.
  const bool name_carpets = job.layout.has_value() && more;
  const PreparedSeamPlan seam = prepare_seam_plan(job, input.plan, input.layout, input.solver_rooms,
                                                  context, pattern, name_carpets, {});
  const std::vector<RollEntry> rolls = roll_entries(input.layout, more, job);
  const std::vector<RollCutPlan> cut_plans = roll_cut_plans(rolls, context);
  JobSummary summary = report::job_summary(job, input.plan, input.layout, input.printed_date);
  const OrderPagePlan order = order_page(context, summary);
  // The scales are known from the plans, so the subject can be put together before a page is
  // drawn.
  std::string subject = "Work order, Room plan (" +
                        base::joined(page_scale_texts(prepared->specs), ", ") + "), Seam plan (" +
                        scale_text(seam_page_scale(seam.scale)) + "), Cut plan (" +
                        base::joined(cut_plan_scale_texts(cut_plans), ", ") + ")";
  if (input.sheet_picture) subject += ", Measure sheet";
  auto made = PdfDocument::create();
  // A failed create is reported with one fixed text; the other failures pass on their own message.
  if (!made) return std::unexpected(std::string(pdf_failure_text));
  const PageHeadingFacts heading{job, prepared->name, input.printed_date};
  const CarpetFacts facts{input, heading, summary, order, prepared->specs, seam, rolls, cut_plans};
  WithCarpetPages pages(facts);
  auto drawn = draw_document_pages(context, *made, pages);
  if (!drawn) return std::unexpected(drawn.error());
  auto out = finished_pdf(
      *made,
      document_description(" printout ", prepared->name, std::move(subject), input.printed_date),
      std::move(*drawn), *prepared);
  if (!out) return out;
  // Moved only now that the drawing, which reads the summary through facts, is done.
  out->summary = std::move(summary);
  if (!rolls.empty()) out->first_roll_summary = rolls.front().summary;
  if (!cut_plans.empty()) out->first_cut_plan_scale = PerInch{cut_plans.front().scale_number};
  out->seam_drawing = seam.drawing;
  out->seam_scale = seam.scale;
  out->seam_drawings = seam.drawings;
  return out;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
