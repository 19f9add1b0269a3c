/*
 * Builds a whole PDF in memory by preparing the look and room plan pages first, then opening the
 * document, drawing its pages and closing it with its description. The work order goes through
 * draw_document_pages, which asks a DocumentPages object for its counts and then for its pages;
 * the room plan document draws its pages directly. Both start from prepare_document and end in
 * finished_pdf, which takes the drawings out of the prepared specs, so nothing may need those
 * afterwards. A failing step returns its message at once through std::expected.
 */
#include "report/pdf/pages/job_pdf.hpp"

#include "base/join.hpp"
#include "job/derived/room_product.hpp"
#include "report/notices.hpp"
#include "report/pdf/doc/page_frame.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"
#include "report/pdf/pages/order_page.hpp"
#include "report/pdf/pages/paper_renderer.hpp"
#include "report/pdf/pages/room_plan_page.hpp"
#include "report/pdf/pages/sheet_page.hpp"
#include "report/pdf/pages/work_order_page.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// The words between carry their own spaces, since nothing is added when joining: " printout " and
// the job "Hall" give "Plyfold Pro printout Hall".
DocumentDescription document_description(std::string_view between, std::string_view job_name,
                                         std::string subject, std::string_view printed_date) {
  return DocumentDescription{
      std::string(edition_name) + std::string(between) + std::string(job_name), std::move(subject),
      copyright_line(printed_date), std::string(pdf_producer)};
}

std::string page_count_message(std::size_t drawn, std::size_t counted) {
  return "The PDF came out wrong (" + std::to_string(drawn) + " pages drawn, " +
         std::to_string(counted) + " counted). Try Room plan only.";
}

std::vector<std::string> page_scale_texts(const std::vector<PlanPageSpec>& pages) {
  std::vector<std::string> texts;
  texts.reserve(pages.size());
  for (const PlanPageSpec& p : pages) texts.push_back(scale_text(p.scale.scale));
  return texts;
}

// The producer in the description is not passed on here. Whatever error the writer gives is
// replaced by the one fixed sentence, so callers never see its detail.
std::expected<std::vector<std::byte>, std::string> finish_document(
    PdfDocument& document, const DocumentDescription& description) {
  // The texts go in before finish, which yields the file's bytes; after that there is nothing left
  // to set them on.
  document.set_title(description.title);
  document.set_subject(description.subject);
  document.set_creator(description.creator);
  auto file = document.finish();
  if (!file) return std::unexpected(std::string(pdf_failure_text));
  return std::move(*file);
}

std::expected<std::vector<PageRecord>, std::string> draw_document_pages(PageContext& context,
                                                                        PdfDocument& document,
                                                                        DocumentPages& pages) {
  // The counts are taken before anything is drawn because the first footer already prints the
  // total. With 2 work-order pages, 3 room plans, 2 carpet pages and a sheet, the total is 8: the
  // room plans start at page 3, the carpet at 6, and the sheet is page 8.
  const std::size_t orders = pages.work_order_count();
  const std::size_t plans = pages.room_plan_count();
  const std::size_t carpet = pages.carpet_count();
  const std::size_t total = orders + plans + carpet + (pages.has_sheet() ? 1 : 0);
  const auto footer = [&](std::size_t n) {
    return "Page " + std::to_string(n) + " of " + std::to_string(total);
  };
  std::vector<PageRecord> out;
  for (std::size_t k = 0; k < orders; ++k) {
    // The index counts from 0 and the printed number from 1, hence k + 1 in the footer only.
    auto page = pages.work_order(context, document, k, footer(k + 1));
    if (!page) return std::unexpected(page.error());
    out.push_back(std::move(*page));
  }
  auto plan_pages = pages.room_plans(context, document, orders + 1, total);
  if (!plan_pages) return std::unexpected(plan_pages.error());
  for (PageRecord& p : *plan_pages) out.push_back(std::move(p));
  if (carpet > 0) {
    // The first carpet page number follows the pages really drawn so far, while the room plans
    // above start from the announced work-order count. The two agree as long as the room plans
    // keep to their count.
    auto carpet_pages = pages.carpet_pages(context, document, out.size() + 1, total);
    if (!carpet_pages) return std::unexpected(carpet_pages.error());
    for (PageRecord& p : *carpet_pages) out.push_back(std::move(p));
  }
  if (pages.has_sheet()) {
    // The sheet is the last page, so its own number is the total.
    auto sheet = pages.sheet(context, document, total, footer(total));
    if (!sheet) return std::unexpected(sheet.error());
    out.push_back(std::move(*sheet));
  }
  // The footers are already drawn with the announced total, so a different number of pages would
  // leave them wrong. The document is then refused rather than handed out.
  if (out.size() != total) return std::unexpected(page_count_message(out.size(), total));
  return out;
}

namespace {

// The renderer given, counting the drawings it is asked for.
class CountingRenderer final : public PaperPlanRenderer {
 public:
  // Keeps only a reference, so the wrapped renderer must outlive this object.
  explicit CountingRenderer(const PaperPlanRenderer& real) : real_(real) {}
  RenderedPlan draw(const plan::Plan& plan, std::uint8_t plan_labels, std::int64_t a,
                    std::int64_t b) const override {
    // Counted before the call is passed on, so each request counts, repeats included. Asking for
    // the filled-in numbers is not a drawing and leaves the count alone.
    ++drawings;
    return real_.draw(plan, plan_labels, a, b);
  }
  std::uint64_t filled_in_number_count(const plan::Plan& plan) const override {
    return real_.filled_in_number_count(plan);
  }
  // Mutable because draw is const in the interface. It is a plain integer without locking, so one
  // counter must not be drawn through from several threads at once.
  mutable std::uint64_t drawings = 0;

 private:
  const PaperPlanRenderer& real_;
};

}  // namespace

std::expected<PreparedDocument, std::string> prepare_document(
    const job::Job& job, const plan::Plan& plan, const std::optional<std::string>& tokens,
    const std::string& printed_date, const std::optional<ShopHeader>& shop,
    std::uint8_t plan_labels, const std::optional<PatternPlan>& pattern,
    const PaperPlanRenderer* renderer) {
  // Given tokens replace the built-in ones; either way the theme is read for this job and plan.
  // The theme comes before the fonts, so when both would fail the theme's message is the one
  // returned.
  auto theme = tokens ? read_paper_tokens_from(*tokens, job, plan) : read_paper_tokens(job, plan);
  if (!theme) return std::unexpected(theme.error());
  auto fonts = load_pdf_fonts();
  if (!fonts) return std::unexpected(fonts.error());
  // The specs start empty because making them needs the finished context, which takes over the
  // theme and the fonts here.
  PreparedDocument out{
      PageContext{PaperContext{std::move(*theme), std::move(*fonts)}, printed_date, shop},
      document_job_name(job),
      {}};
  // The default renderer is built from the paper inside the result, so it can only come after the
  // context. It is made even when the caller brings a renderer, and then goes unused.
  const PlanPageRenderer own(out.context.paper);
  const CountingRenderer counting(renderer ? *renderer : own);
  out.specs = plan_page_set(out.context, job, plan, plan_labels, pattern, counting);
  // Read only after the page set is complete; the counter goes away with this function, so its
  // value has to be copied out.
  out.plan_drawings = counting.drawings;
  return out;
}

// Takes the pages by value and empties the prepared specs' items, so it can be called once for a
// prepared document. The bytes are made first: when finishing fails, the specs are still
// untouched.
std::expected<JobPdf, std::string> finished_pdf(PdfDocument& document,
                                                const DocumentDescription& description,
                                                std::vector<PageRecord> pages,
                                                PreparedDocument& prepared) {
  std::vector<PlanPageSpec>& specs = prepared.specs;
  auto bytes = finish_document(document, description);
  if (!bytes) return std::unexpected(bytes.error());
  JobPdf out;
  out.bytes = std::move(*bytes);
  out.pages = std::move(pages);
  // Without room plan pages the first scale keeps its default value.
  if (!specs.empty()) out.first_scale = specs.front().scale;
  // Moved, not copied, so the previews are the very lists held by the specs, in page order.
  for (PlanPageSpec& s : specs) out.room_plan_previews.push_back(std::move(s.items));
  out.plan_drawings = prepared.plan_drawings;
  return out;
}

namespace {

// The pages of the work order of a job without laid carpet.
class WithoutCarpetPages final : public DocumentPages {
 public:
  // Holds references only, so the input, facts, summary, order plan and specs must all stay alive
  // and unmoved until the last page is drawn. The carpet count is not overridden and stays 0,
  // which makes draw_document_pages skip the carpet step.
  WithoutCarpetPages(const WithoutCarpetInput& input, const PageHeadingFacts& facts,
                     const JobSummary& summary, const OrderPagePlan& order,
                     const std::vector<PlanPageSpec>& specs)
      : input_(input), facts_(facts), summary_(summary), order_(order), specs_(specs) {}
  std::size_t work_order_count() const override { return order_.pages.size(); }
  std::size_t room_plan_count() const override { return specs_.size(); }
  bool has_sheet() const override { return input_.sheet_picture != nullptr; }
  std::expected<PageRecord, std::string> work_order(PageContext& context, PdfDocument& document,
                                                    std::size_t index,
                                                    std::string_view footer) override {
    return work_order_page(context, document, facts_, summary_, order_, index, footer);
  }
  std::expected<std::vector<PageRecord>, std::string> room_plans(PageContext& context,
                                                                 PdfDocument& document,
                                                                 std::uint64_t first,
                                                                 std::uint64_t total) override {
    // The first page number and the total come from the shared page loop, so these pages are
    // numbered on from the work-order pages.
    const RoomPlanPagesFacts facts{input_.job, input_.plan,      first,
                                   total,      facts_.big_title, input_.printed_date};
    return draw_room_plan_pages(specs_, context, document, facts);
  }
  std::expected<PageRecord, std::string> sheet(PageContext& context, PdfDocument& document,
                                               std::uint64_t total,
                                               std::string_view footer) override {
    return measure_sheet_page(context, document, facts_, input_.sheet_picture, total, footer);
  }

 private:
  const WithoutCarpetInput& input_;
  const PageHeadingFacts& facts_;
  const JobSummary& summary_;
  const OrderPagePlan& order_;
  const std::vector<PlanPageSpec>& specs_;
};

// The order of steps matters: the order pages are planned from the summary, and both they and the
// specs must be complete before drawing, since the page total is their sizes added up. A null
// renderer means the default one.
std::expected<JobPdf, std::string> without_carpet(const WithoutCarpetInput& input,
                                                  const PaperPlanRenderer* renderer) {
  auto prepared = prepare_document(input.job, input.plan, input.tokens, input.printed_date,
                                   input.shop, input.plan_labels, std::nullopt, renderer);
  if (!prepared) return std::unexpected(prepared.error());
  PageContext& context = prepared->context;
  // Null when the job has no layout; the summary is then made without a first roll product.
  const job::Product* first =
      input.job.layout ? job::first_roll_product(*input.job.layout) : nullptr;
  JobSummary summary =
      job_summary_lines(input.job, input.plan, input.layout, input.printed_date, first);
  const OrderPagePlan order = order_page(context, summary);
  // Two room plan pages with scale captions A and B give "Work order, Room plan (A, B), no
  // carpet". A scale shared by several pages is repeated, once for each page.
  std::string subject = "Work order, Room plan (" +
                        base::joined(page_scale_texts(prepared->specs), ", ") + "), no carpet";
  if (input.sheet_picture) subject += ", Measure sheet";
  auto made = PdfDocument::create();
  if (!made) return std::unexpected(std::string(pdf_failure_text));
  const PageHeadingFacts facts{input.job, prepared->name, input.printed_date};
  WithoutCarpetPages pages(input, facts, summary, order, prepared->specs);
  auto drawn = draw_document_pages(context, *made, pages);
  if (!drawn) return std::unexpected(drawn.error());
  auto out = finished_pdf(
      *made,
      document_description(" printout ", prepared->name, std::move(subject), input.printed_date),
      std::move(*drawn), *prepared);
  // Moved only now because the page object refers to the summary while drawing. On failure there
  // is no JobPdf to put it in.
  if (out) out->summary = std::move(summary);
  return out;
}

// Numbers its own pages instead of using draw_document_pages. Three room plans and a picture give
// a total of 4: the plans are told to start at 1 of 4, and the sheet's footer reads "Page 4 of 4".
std::expected<JobPdf, std::string> room_plan_only(const RoomPlanPdfInput& input,
                                                  const PaperPlanRenderer* renderer) {
  auto prepared = prepare_document(input.job, input.plan, input.tokens, input.printed_date,
                                   input.shop, input.plan_labels, input.pattern, renderer);
  if (!prepared) return std::unexpected(prepared.error());
  PageContext& context = prepared->context;
  const std::size_t total = prepared->specs.size() + (input.sheet_picture ? 1 : 0);
  // The subject here is just the scale captions, one for each page, with no leading words.
  std::string subject = base::joined(page_scale_texts(prepared->specs), ", ");
  if (input.sheet_picture) subject += ", Measure sheet";
  auto made = PdfDocument::create();
  if (!made) return std::unexpected(std::string(pdf_failure_text));
  const RoomPlanPagesFacts facts{input.job, input.plan,     1,
                                 total,     prepared->name, input.printed_date};
  auto pages = draw_room_plan_pages(prepared->specs, context, *made, facts);
  if (!pages) return std::unexpected(pages.error());
  // The sheet is drawn after the room plans and appended to their records, so the records stay in
  // page order.
  if (input.sheet_picture) {
    const PageHeadingFacts heading{input.job, prepared->name, input.printed_date};
    const std::string footer = "Page " + std::to_string(total) + " of " + std::to_string(total);
    auto sheet = measure_sheet_page(context, *made, heading, input.sheet_picture, total, footer);
    if (!sheet) return std::unexpected(sheet.error());
    pages->push_back(std::move(*sheet));
  }
  return finished_pdf(
      *made,
      document_description(" room plan ", prepared->name, std::move(subject), input.printed_date),
      std::move(*pages), *prepared);
}

}  // namespace

// The null renderer makes prepare_document use its own.
std::expected<JobPdf, std::string> job_pdf_without_carpet(const WithoutCarpetInput& input) {
  return without_carpet(input, nullptr);
}

std::expected<JobPdf, std::string> job_pdf_without_carpet(const WithoutCarpetInput& input,
                                                          const PaperPlanRenderer& renderer) {
  return without_carpet(input, &renderer);
}

std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input) {
  return room_plan_only(input, nullptr);
}

// The renderer is borrowed for the length of the call; only its drawings and their count end up in
// the result.
std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input,
                                                 const PaperPlanRenderer& renderer) {
  return room_plan_only(input, &renderer);
}

}  // namespace pages
}  // namespace plyfold::report::pdf
