/*
 * Builds the room plan document from start to finish and holds the steps for describing and
 * closing a document. Theme and fonts are loaded first, since laying out the pages needs them; the
 * page set is then complete before the document is opened, so the total is known when the first
 * page is drawn. Each step that can fail returns its message at once, and the bytes are made last,
 * after all pages are drawn.
 */
#include "report/pdf/job_pdf.hpp"

#include "base/join.hpp"
#include "report/notices.hpp"
#include "report/pdf/page_frame.hpp"
#include "report/pdf/pdf_fonts.hpp"
#include "report/pdf/room_plan_page.hpp"
#include "report/pdf/sheet_page.hpp"
#include "report/plan_notes.hpp"

namespace plyfold::report::pdf {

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
  // One text per page, with repeats kept, so two pages at the same scale name it twice in the
  // document's subject.
  for (const PlanPageSpec& p : pages) texts.push_back(scale_text(p.scale.scale));
  return texts;
}

std::expected<std::vector<std::byte>, std::string> finish_document(
    PdfDocument& document, const DocumentDescription& description) {
  // The description has to be set before `finish`, which produces the bytes. The producer in
  // `description` is not passed on here.
  document.set_title(description.title);
  document.set_subject(description.subject);
  document.set_creator(description.creator);
  auto file = document.finish();
  // The caller gets the fixed sentence, whatever the writer's own error was.
  if (!file) return std::unexpected(std::string(pdf_failure_text));
  return std::move(*file);
}

std::expected<JobPdf, std::string> room_plan_pdf(const RoomPlanPdfInput& input,
                                                 const PaperPlanRenderer& renderer) {
  auto theme = read_paper_tokens(input.job, input.plan);
  if (!theme) return std::unexpected(theme.error());
  auto fonts = load_pdf_fonts();
  if (!fonts) return std::unexpected(fonts.error());
  // Theme and fonts are moved into the context, so from here on they must be reached through it.
  PageContext context{PaperContext{std::move(*theme), std::move(*fonts)}, input.printed_date,
                      input.shop};
  const std::string name = document_job_name(input.job);
  std::vector<PlanPageSpec> specs =
      plan_page_set(context, input.job, input.plan, input.plan_labels, input.pattern, renderer);
  // Counts the measure sheet too: three plan pages and a sheet make 4, and the sheet, drawn last,
  // is "Page 4 of 4".
  const std::size_t total = specs.size() + (input.sheet_picture ? 1 : 0);
  std::string subject = base::joined(page_scale_texts(specs), ", ");
  if (input.sheet_picture) subject += ", Measure sheet";
  auto made = PdfDocument::create();
  if (!made) return std::unexpected(std::string(pdf_failure_text));
  PdfDocument& document = *made;
  JobPdf out;
  // The 1 is the number of the first plan page; `total` is handed over so the pages can be
  // numbered against the whole document.
  const RoomPlanPagesFacts facts{input.job, input.plan, 1, total, name, input.printed_date};
  auto pages = draw_room_plan_pages(specs, context, document, facts);
  if (!pages) return std::unexpected(pages.error());
  out.pages = std::move(*pages);
  if (input.sheet_picture) {
    const PageHeadingFacts heading{input.job, name, input.printed_date};
    const std::string footer = "Page " + std::to_string(total) + " of " + std::to_string(total);
    auto sheet = measure_sheet_page(context, document, heading, input.sheet_picture, total, footer);
    if (!sheet) return std::unexpected(sheet.error());
    out.pages.push_back(std::move(*sheet));
  }
  auto bytes = finish_document(
      document, document_description(" room plan ", name, std::move(subject), input.printed_date));
  if (!bytes) return std::unexpected(bytes.error());
  out.bytes = std::move(*bytes);
  // Without plan pages the scale keeps its default value.
  if (!specs.empty()) out.first_scale = specs.front().scale;
  // The drawings are moved out, not copied, so this must follow every other use of `specs`.
  for (PlanPageSpec& s : specs) out.room_plan_previews.push_back(std::move(s.items));
  return out;
}

}  // namespace plyfold::report::pdf
