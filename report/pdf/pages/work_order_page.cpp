/*
 * Draws one planned page of the work order, top to bottom. work_order_page opens and scales the
 * page, draws either the full first-page heading or the short continued one, and from that gets
 * the y where the blocks begin. draw_order_blocks then returns how far down they reach, which on
 * the last page places the installer's notes. Positions come from the plan and sizes from
 * measuring text runs, so a run has to be measured in the style it is drawn in. The page's scale
 * is pushed once and must be popped before the page is finished.
 */
#include "report/pdf/pages/work_order_page.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "report/pdf/doc/page_shapes.hpp"
#include "report/pdf/doc/text_fit.hpp"
#include "report/pdf/doc/top_box.hpp"
#include "report/pdf/pages/block_drawing.hpp"
#include "report/pdf/pages/job_pdf.hpp"
#include "report/pdf/pages/roll_drawing.hpp"
#include "report/pdf/pages/sheet_page.hpp"
#include "report/pdf/pages/work_order_parts.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

LineMetrics measured(const PaperContext& paper, const TextRun& run) {
  return measure_text_runs(paper.fonts, std::span(&run, 1));
}

void draw_at(PaperContext& paper, PdfDocument& page, const TextRun& run, float x, float y) {
  draw_text_runs(paper.fonts, page, x, y, std::span(&run, 1));
}

// Text is placed by its left edge, so the start is the right edge less the run's measured width.
void draw_right_at(PaperContext& paper, PdfDocument& page, const TextRun& run, float right,
                   float y) {
  draw_at(paper, page, run, right - measured(paper, run).width, y);
}

TextRun title_at(const PaperTheme& t, float size, std::string_view text, bool tabular) {
  return scaled_style_run(t.paper_title, t.paper_title.weight_class, size, text, t.ink(1), tabular);
}

// What one carpet box shows, from the single box or one carpet's.
struct BoxTexts {
  // draw_carpet_boxes fills these fields by position, so moving one means changing both of its
  // initialisers.
  PageRect box;
  bool carpet = false;
  std::string_view title;
  // Borrowed, like the texts held as views: the owners must outlive the draw_box call. draw_box
  // reads it without a test, so it must be set.
  const std::vector<std::string>* lines = nullptr;
  std::string_view cut_count;
  // Points at an optional, so there are two levels: the pointer must be set whenever carpet is
  // true, while the text behind it may still be absent.
  const std::optional<std::string>* waste = nullptr;
  std::string_view label;
  std::string_view figure;
  std::string_view secondary;  // drawn only with carpet
  float widest = 0;            // of the figure, the label and the secondary text
};

void draw_box(PaperContext& paper, PdfDocument& page, const BoxTexts& b, float right) {
  const PaperTheme& t = paper.theme;
  // The shift binds before the |, so the packed colour moves up eight bits and the low byte
  // becomes 1.
  draw_rounded_rect(page, b.box, pack_rgb(t.ink(5)) << 8 | 1, pack_rgb(t.ink(1)), 0, 1.25f);
  float text_x = b.box.x + 18;
  if (b.carpet) {
    draw_dotted_box(page, PageRect{b.box.x + 18, b.box.y + 16, 72, b.box.height - 32});
    // 18 of inset, the 72 wide dotted box and a gap of 20 make 110; without carpet the text starts
    // at the inset itself.
    text_x = b.box.x + 110;
  }
  const float top = b.box.y + 16;
  const TextRun title_style = title_at(t, 20, "", true);
  // The title may run up to 24 short of the widest right-hand text. With right at 748, widest 120
  // and text_x 160, it has 444 to fit in.
  const std::string title =
      fit_text_to_width(paper, b.title, title_style, right - b.widest - 24 - text_x);
  TextRun title_run = title_style;
  title_run.text = title;
  draw_at(paper, page, title_run, text_x, top);
  // Declared outside the loop because the sentence below takes the next free line: after two lines
  // at top + 28 and top + 48, it goes at top + 68.
  std::size_t j = 0;
  for (; j < b.lines->size(); ++j) {
    draw_at(paper, page, style_run(t.paper_body, (*b.lines)[j], t.ink(2), false), text_x,
            top + 28 + 20 * static_cast<float>(j));
  }
  if (b.carpet) {
    // A count "A" with a waste text "B" reads "A. B.", and "A." when there is none. It is a named
    // string so that the run drawn from it has text that lasts.
    const std::string sentence = *b.waste ? std::string(b.cut_count) + ". " + **b.waste + "."
                                          : std::string(b.cut_count) + ".";
    draw_at(paper, page, style_run(t.paper_body, sentence, t.ink(2), true), text_x,
            top + 28 + 20 * static_cast<float>(j));
  }
  const TextRun label = style_run(t.paper_label, b.label, t.ink(2), false);
  draw_right_at(paper, page, label, right, top);
  // The label takes at least 17, so that a small label doesn't pull the figure up.
  const float l = std::max(std::ceil(measured(paper, label).height), 17.0f);
  const TextRun figure = title_at(t, 34, b.figure, true);
  draw_right_at(paper, page, figure, right, top + l);
  if (b.carpet) {
    const TextRun secondary{1, t.paper_body.size, t.paper_body.spacing, b.secondary, t.ink(1), 1};
    // Starts under the figure but at least 61 below top. With l at 17, a figure 41.5 high ends at
    // 58.5, rounded up to 59, so 61 is used.
    draw_right_at(paper, page, secondary, right,
                  top + std::max(std::ceil(measured(paper, figure).height + l), 61.0f));
  }
}

}  // namespace

void draw_carpet_boxes(PaperContext& paper, PdfDocument& page, const JobSummary& summary,
                       const OrderPagePlan& plan) {
  const PaperTheme& t = paper.theme;
  const OrderSummaryView& v = plan.view;
  const float x = plan.content_x;
  const float width = plan.frame.drawing_width;
  const float right = x + width - 18;
  if (!plan.carpet_boxes.empty()) {
    // The plan and the view are walked by the same index, so the shorter list sets the count.
    const std::size_t n = std::min(plan.carpet_boxes.size(), v.carpets.size());
    for (std::size_t i = 0; i < n; ++i) {
      const CarpetBox& box = plan.carpet_boxes[i];
      const OrderCarpetView& c = v.carpets[i];
      // Takes the widest of the figure, label and secondary text, the three that draw_box lines up
      // at the right, so the title can be kept clear of them.
      const float widest =
          std::max({measured(paper, title_at(t, 34, c.figure, false)).width,
                    measured(paper, style_run(t.paper_label, "Roll to cut", t.ink(1), false)).width,
                    measured(paper, style_run(t.paper_body, c.secondary, t.ink(1), false)).width});
      draw_box(
          paper, page,
          BoxTexts{PageRect{x, box.y, width, box.height}, true, c.title, &box.lines,
                   c.cut_count_text, &c.waste_text, "Roll to cut", c.figure, c.secondary, widest},
          right);
      draw_roll_tape(paper, page, roll_to_cut_from_rows(c.roll_strip), x, box.y + box.height + 18,
                     width);
    }
    // A plan that lists carpet boxes never gets the single top box as well, even if the view lists
    // no carpets.
    return;
  }
  // Kept in a local because the box's texts may refer to it until draw_box is done.
  const TopBoxHeading heading = top_box_heading(paper, summary);
  const PageRect box{x, plan.top_box_y, width, plan.top_box_height};
  draw_box(paper, page,
           BoxTexts{box, v.has_carpet, v.box_title, &plan.top_lines, v.cut_count_text,
                    &v.waste_text, heading.label, heading.figure, v.sy_text, heading.width},
           right);
  if (v.roll_strip_rows) {
    draw_roll_tape(paper, page, roll_to_cut_from_rows(*v.roll_strip_rows), x,
                   box.y + box.height + 18, width);
  }
}

float draw_order_blocks(PaperContext& paper, PdfDocument& page, const OrderPagePlan& plan,
                        std::size_t page_index, float y) {
  if (page_index >= plan.pages.size()) return y;
  const OrderPage& p = plan.pages[page_index];
  const OrderSummaryView& v = plan.view;
  float bottom = y;
  // Both columns start at the same y and the lower end wins. If y is 200 and the columns end at
  // 480 and 350, the sections start at 500.
  bottom = std::max(bottom,
                    draw_block_column(paper, page, v, p.left, plan.content_x, plan.left_width, y));
  bottom = std::max(bottom,
                    draw_block_column(paper, page, v, p.right, plan.right_x, plan.right_width, y));
  const float width = plan.frame.drawing_width;
  if (!p.sections.empty()) {
    bottom = draw_block_column(paper, page, v, p.sections, plan.content_x, width, bottom + 20);
  }
  // Pointers to the two optionals, so *last asks whether the block is there and **last is the
  // block. Each one drawn moves bottom down, which keeps the second under the first.
  for (const std::optional<PageBlock>* last : {&p.notes, &p.not_printed}) {
    if (*last) bottom = draw_page_block(paper, page, v, **last, plan.content_x, width, bottom + 20);
  }
  return bottom;
}

std::expected<PageRecord, std::string> work_order_page(PageContext& context, PdfDocument& document,
                                                       const PageHeadingFacts& facts,
                                                       const JobSummary& summary,
                                                       const OrderPagePlan& plan,
                                                       std::size_t page_index,
                                                       std::string_view footer) {
  PaperContext& paper = context.paper;
  const PaperTheme& t = paper.theme;
  const PageLayout& frame = plan.frame;
  const float page_width = frame.page_width;
  if (auto started = new_pdf_page(document, page_width, frame.page_height); !started) {
    return std::unexpected(started.error());
  }
  document.push_scale(0.75f);
  float y = 0;
  // page_index counts from 0 and the printed number from 1, so index 1 is titled page 2.
  if (page_index >= 1) {
    const TopBoxHeading heading = top_box_heading(paper, summary);
    const std::string title = "Work order, page " + std::to_string(page_index + 1);
    draw_dated_page_header(
        context, document, page_width, title, facts,
        HeaderFigure{heading.label, heading.figure, plan.view.has_carpet ? plan.view.sy_text : ""});
    y = frame.drawing_y + 4;
  } else {
    // The customer column is measured first because its width limits the shop's block, and the
    // header band needs the extents of both. The column itself is drawn only after the band.
    const CustomerColumn customer = customer_column_lines(paper, summary);
    constexpr std::string_view caption = "Work order, page 1";
    const std::string dates = measured_printed_text(facts.job, facts.printed_date, false);
    const ShopBlock shop = shop_block_layout(paper, context.shop, page_width, customer.width,
                                             caption, facts.big_title, dates);
    draw_header_band(context, document, page_width, caption, facts.big_title, dates, customer.width,
                     customer.width, shop.extent);
    if (shop.logo && context.shop && context.shop->logo) {
      // The picture's own message is dropped for the general one. The scale is popped here, but
      // the page stays unfinished.
      if (!draw_page_picture(document, context.shop->logo, *shop.logo)) {
        document.pop();
        return std::unexpected(std::string(pdf_failure_text));
      }
    }
    for (const ShopText& s : shop.texts) {
      TextRun run = s.style;
      run.text = s.text;
      draw_text_runs(paper.fonts, document, s.x, s.y, std::span(&run, 1));
    }
    const TextRun reminder = style_run(t.paper_small, check_reminder_text, t.ink(2), false);
    draw_text_runs(paper.fonts, document, 50, 123, std::span(&reminder, 1));
    draw_customer_column(paper, document, customer, page_width - 50);
    if (summary.asbestos_warning) {
      draw_asbestos_band(paper, document, *summary.asbestos_warning, plan.content_x,
                         frame.drawing_width);
    }
    draw_carpet_boxes(paper, document, summary, plan);
    // The plan has already settled where the columns begin under the boxes, so nothing drawn above
    // is measured again.
    y = plan.columns_top;
  }
  const float blocks_bottom = draw_order_blocks(paper, document, plan, page_index, y);
  // Holds for the last planned page only, so a one-page plan gets the notes on its first page, and
  // a plan with no pages gets none.
  if (page_index + 1 == plan.pages.size()) {
    draw_installer_notes(paper, document, plan.content_x, frame.drawing_width,
                         frame.drawing_y + frame.drawing_height, blocks_bottom);
  }
  draw_page_heading(context, document, frame, std::nullopt, std::nullopt, footer);
  document.pop();
  if (!document.finish_page()) return std::unexpected(std::string(pdf_failure_text));
  return finish_page_record(paper.fonts, "Work order", page_width, frame.page_height);
}

}  // namespace pages
}  // namespace plyfold::report::pdf
