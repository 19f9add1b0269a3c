/*
 * Turns a job summary into measured blocks and deals them out to pages. `order_page` runs a
 * `Planner` once: it fixes the column widths, sizes the boxes at the top, builds both columns,
 * then fills pages with columns, tables, notes and the count of what was left off. The widths must
 * be set before the lists are built, because text is wrapped to them, and the boxes sized before
 * paging, because they decide where the first page's columns start. `page_top_` and `used_`
 * describe the last page of the plan, and each paging step places its blocks below what they
 * record.
 */
#include "report/pdf/pages/order_page.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/join.hpp"
#include "job/derived/details_words.hpp"
#include "report/order_words.hpp"
#include "report/pdf/doc/labelled_wrap.hpp"
#include "report/pdf/doc/top_box.hpp"
#include "report/pdf/pages/summary_tables.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

namespace {

// The trailing space is part of the lead, so removing it leaves a body without a leading blank.
constexpr std::string_view no_product_lead = "No product yet: ";

float run_width(const PaperContext& paper, const TextRun& run) {
  return measure_text_runs(paper.fonts, std::span(&run, 1)).width;
}

float column_height(const std::vector<PageBlock>& blocks) {
  float h = 0;
  for (const PageBlock& b : blocks) h += block_height(b);
  return h;
}

// The optional details and the pattern words, each wrapped in the body
// style.
std::vector<std::string> box_lines(const PaperContext& paper,
                                   const std::optional<std::string>& details,
                                   const std::string& pattern, float width) {
  std::vector<std::string> lines;
  if (details) lines = wrap_text_lines(paper, *details, paper.theme.paper_body, width);
  // The details come first, and without them the pattern words are the whole result. The wrapped
  // vector is a temporary that the loop keeps alive, so its strings can be moved out.
  for (std::string& l : wrap_text_lines(paper, pattern, paper.theme.paper_body, width))
    lines.push_back(std::move(l));
  return lines;
}

// Up to two lines share the minimum of 78: 2 lines give max(66, 78) + 32 = 110, while 3 lines give
// 86 + 32 = 118.
float box_height(std::size_t lines) {
  return std::max(static_cast<float>(lines) * 20 + 26, 78.0f) + 32;
}

class Planner {
 public:
  // Keeps references to the paper context and the summary, so a planner must not outlive them. The
  // view is stored in the plan and leaves with it.
  Planner(const PageContext& context, const JobSummary& summary)
      : paper_(context.paper), summary_(summary) {
    const PaperTheme& t = paper_.theme;
    label_style_ = TextRun{2, t.paper_small.size, t.paper_small.spacing, "", t.ink(1), 0};
    body_style_ = style_run(t.paper_small, "", t.ink(1), false);
    plan_.frame = lay_out_page_blocks(context, false, {}, {}, {}, std::nullopt, false);
    plan_.view = order_view_from_summary(summary);
  }

  OrderPagePlan run() {
    const OrderSummaryView& v = plan_.view;
    const PageLayout& f = plan_.frame;
    width_ = f.drawing_width;
    top_ = f.drawing_y;
    bottom_ = f.drawing_y + f.drawing_height;
    // The columns stand 36 apart. With carpet the left one gets 7/11 of the rest: a drawing width
    // of 1136 gives a = 1100, then 700 at the left and 400 at the right. Only the left width is
    // floored and the right takes the remainder, so both widths and the 36 still add up to the
    // drawing width.
    const float a = width_ - 36;
    plan_.content_x = f.drawing_x;
    plan_.left_width = std::floor(v.has_carpet ? 7 * a / 11 : a / 2);
    plan_.right_x = plan_.content_x + plan_.left_width + 36;
    plan_.right_width = width_ - plan_.left_width - 36;
    plan_.top_box_y = v.asbestos_warning ? 194.0f : 146.0f;
    top_boxes(a);

    std::vector<PageBlock> rooms = rooms_list();
    std::vector<PageBlock> hard = hard_list();
    std::vector<PageBlock> left;
    std::vector<PageBlock> right;
    if (v.has_carpet) {
      left = cut_list();
      right = std::move(rooms);
      right.insert(right.end(), hard.begin(), hard.end());
    } else {
      left = std::move(rooms);
      right = std::move(hard);
    }
    // Runs after both columns are built, since it compares their heights, and before paging, since
    // it appends to one of them.
    needs_a_look(left, right);
    paginate(left, right, sections(), job_notes());
    // Moves the plan out, so `run` can be called only once on a planner.
    return std::move(plan_);
  }

 private:
  void top_boxes(float a) {
    const OrderSummaryView& v = plan_.view;
    const PaperTheme& t = paper_.theme;
    const TopBoxHeading heading = top_box_heading(paper_, summary_);
    if (v.has_carpet) {
      const float text_width = a - 92 - heading.width - 24;
      plan_.top_lines = box_lines(paper_, v.product_details, v.roll_pattern_text, text_width);
    } else {
      const std::string_view sentence =
          !v.hard_lines.empty() ? "No carpet on this job. What to order is under Hard surface."
          : !v.no_product_rooms.empty()
              ? "Nothing to order until each room has a product."
              : "Rooms, floor and perimeter only: there's no carpet on this job.";
      plan_.top_lines = wrap_text_lines(paper_, sentence, t.paper_body, a - heading.width - 24);
    }
    // With carpet the box is sized for one line more than was wrapped: 2 wrapped lines count as 3
    // and give 118 instead of 110.
    plan_.top_box_height = box_height(plan_.top_lines.size() + (v.has_carpet ? 1 : 0));

    float start = 0;
    // Boxes stack downwards, each 82 (18 + 48 + 16) below the end of the one before. Two boxes 110
    // high from y = 146 lie at 146 and 338, and after the last the columns start at 338 + 110 + 82
    // = 530. A single box with roll strip rows gets the same distance: 22 + 66 - 6 = 82.
    if (!v.carpets.empty()) {
      float y = plan_.top_box_y;
      for (const OrderCarpetView& c : v.carpets) {
        // The widest of these three texts is taken off the wrap width, so each carpet's lines can
        // break at a different place.
        const float k =
            std::max({run_width(paper_, scaled_style_run(t.paper_title, t.paper_title.weight_class,
                                                         34, c.figure, t.ink(1), false)),
                      run_width(paper_, style_run(t.paper_label, "Roll to cut", t.ink(1), false)),
                      run_width(paper_, style_run(t.paper_body, c.secondary, t.ink(1), false))});
        std::vector<std::string> lines =
            box_lines(paper_, c.product_details, c.roll_pattern_text, a - 92 - k - 24);
        const float h = box_height(lines.size() + 1);
        plan_.carpet_boxes.push_back(CarpetBox{y, h, std::move(lines)});
        y += h + 18 + 48 + 16;
      }
      start = y - 16 + 22;
    } else {
      start = plan_.top_box_y + plan_.top_box_height + 22;
      if (v.roll_strip_rows) start += 66;
    }
    plan_.columns_top = start - 6;
  }

  PageBlock paragraph(std::string label, std::string_view body, float width, bool flagged,
                      bool sub_item) const {
    PageBlock b;
    b.kind = BlockKind::Paragraph;
    // Must come before `label` is moved into the block, or the text would be wrapped beside a
    // moved-from label.
    b.lines = wrap_labelled_paragraph(paper_, label, body, label_style_, body_style_, width);
    b.label = std::move(label);
    b.flagged = flagged;
    b.sub_item = sub_item;
    return b;
  }

  std::vector<PageBlock> rooms_list() const {
    const OrderSummaryView& v = plan_.view;
    std::vector<PageBlock> blocks = room_table_blocks(v.room_rows.size());
    // The two area lines appear together or not at all; the presence of the carpet text decides
    // for both.
    if (v.carpet_area_text) {
      for (const auto& [label, value] : {std::pair{"Carpet", *v.carpet_area_text},
                                         std::pair{"No carpet", v.no_carpet_area_text}}) {
        PageBlock b;
        b.kind = BlockKind::LabelledValue;
        b.label = label;
        b.value = value;
        blocks.push_back(std::move(b));
      }
    }
    return blocks;
  }

  // Returns the line's main paragraph and puts its room lines in `extra`, which the caller must
  // append directly after it to keep them under their product.
  PageBlock hard_paragraph(const HardOrderLine& line, std::vector<PageBlock>& extra) const {
    const std::vector<std::string> missing = missing_carton_inputs(line);
    std::vector<std::string> pieces;
    // Guards the cast to the enum: a value of 4 or more simply adds no install piece.
    if (line.install < 4) {
      pieces.push_back(std::string(job::install_label(static_cast<job::Install>(line.install))) +
                       " install.");
    }
    if (line.details) pieces.push_back(*line.details);
    if (auto rooms = product_rooms_text(line)) pieces.push_back(std::move(*rooms));
    if (!line.rooms.empty()) pieces.push_back(hard_surface_lines(line));
    // The carton size is given only when the line has no carton count.
    if (!line.cartons) {
      if (auto size = carton_size_text(line)) pieces.push_back(*size + ".");
    }
    for (const std::string& m : missing) pieces.push_back(m + ".");
    if (!line.flights.empty()) {
      if (auto steps = stairs_steps_text(line)) pieces.push_back(*steps + ", ordered by the step.");
    }
    // Empty pieces go before the join, so they can't add a stray space to the paragraph.
    std::erase_if(pieces, [](const std::string& p) { return p.empty(); });
    const float w = plan_.right_width;
    // A line with missing inputs is flagged and wrapped 33 narrower, as the other flagged
    // paragraphs of this planner are.
    PageBlock b = paragraph(line.name + ", " + cartons_text(line) + ".", base::joined(pieces, " "),
                            missing.empty() ? w : w - 33, !missing.empty(), false);
    for (const auto& [label, text] : line.room_lines) {
      // Marked as a sub-item, so `continued_heading` still repeats the heading above it on a new
      // page even if its label ends with a colon.
      extra.push_back(paragraph(label, "- " + text, w, false, true));
    }
    return b;
  }

  std::vector<PageBlock> hard_list() const {
    const OrderSummaryView& v = plan_.view;
    const float w = plan_.right_width;
    std::vector<PageBlock> blocks;
    if (!v.hard_lines.empty()) {
      blocks.push_back(gap_block());
      blocks.push_back(heading_block("Hard surface"));
      for (const HardOrderLine& line : v.hard_lines) {
        std::vector<PageBlock> extra;
        blocks.push_back(hard_paragraph(line, extra));
        blocks.insert(blocks.end(), extra.begin(), extra.end());
      }
    }
    if (!v.no_product_rooms.empty()) {
      blocks.push_back(gap_block());
      std::string_view note;
      const std::string text = no_product_note(v.no_product_rooms);
      // `note` only views `text`, so `text` has to live until the paragraph is built. The label
      // already prints the lead, so a note of "No product yet: Hall." leaves "Hall." as the body.
      note = text;
      if (note.starts_with(no_product_lead)) note.remove_prefix(no_product_lead.size());
      blocks.push_back(paragraph("No product yet:", note, w - 33, true, false));
    }
    const std::string carpet_only = v.has_carpet && v.carpet_area_text ? "carpet rooms only, " : "";
    // Added whether or not there are hard surface lines, so this list is never empty. Its label
    // ends with a colon, which keeps `continued_heading` from putting it under "Hard surface
    // (continued)".
    blocks.push_back(paragraph(
        v.has_carpet ? "Tack strip and base:" : "Perimeter:",
        carpet_only + v.perimeter_text + " of wall, " + v.after_doors_text + " after doors.", w,
        false, false));
    return blocks;
  }

  std::vector<PageBlock> cut_list() const {
    const OrderSummaryView& v = plan_.view;
    const float w = plan_.left_width - 30 - 30 - 92;
    const auto descriptions = [](const std::vector<RollLine>& cuts) {
      std::vector<std::string> out;
      for (const RollLine& c : cuts) out.push_back(c.rooms_text);
      return out;
    };
    if (v.carpets.empty()) {
      PageBlock foot;
      foot.kind = BlockKind::RollFoot;
      return cut_list_blocks(paper_, "Cuts, in roll order", descriptions(v.cuts), 0, w, foot);
    }
    std::vector<PageBlock> blocks;
    // Counts the cuts of the carpets already listed, so each list starts where the last one
    // stopped: with 5 cuts in the first carpet and 3 in the second, the second starts at 5. The
    // single list above starts at 0.
    std::size_t first = 0;
    for (std::size_t i = 0; i < v.carpets.size(); ++i) {
      const OrderCarpetView& c = v.carpets[i];
      if (i > 0) blocks.push_back(gap_block());
      PageBlock foot;
      foot.kind = BlockKind::CarpetFoot;
      foot.carpet = i;
      std::vector<PageBlock> part = cut_list_blocks(paper_, c.title + ": cuts, in roll order",
                                                    descriptions(c.cuts), first, w, foot);
      blocks.insert(blocks.end(), part.begin(), part.end());
      first += c.cuts.size();
    }
    return blocks;
  }

  void needs_a_look(std::vector<PageBlock>& left, std::vector<PageBlock>& right) const {
    const OrderSummaryView& v = plan_.view;
    if (v.look_texts.empty()) return;
    // Measured before anything is added; on a tie the items go to the left column.
    const bool to_left = column_height(left) <= column_height(right);
    std::vector<PageBlock>& column = to_left ? left : right;
    const float w = (to_left ? plan_.left_width : plan_.right_width) - 28;
    column.push_back(gap_block());
    column.push_back(heading_block("Needs a look"));
    for (const std::string& text : v.look_texts) {
      LookItem item = look_item(text);
      PageBlock b;
      b.kind = BlockKind::CheckItem;
      b.lines =
          wrap_labelled_paragraph(paper_, item.label, item.body, label_style_, body_style_, w);
      b.label = std::move(item.label);
      column.push_back(std::move(b));
    }
  }

  std::vector<PageBlock> sections() const {
    const OrderSummaryView& v = plan_.view;
    // Under a continued heading and the table's own header a block still
    // ends above the footer.
    const float limit = bottom_ - (top_ + 4) - 20 - 28 - 26;
    std::vector<PageBlock> blocks;
    table_blocks(blocks, limit, "Thresholds", thresholds_table_spec(),
                 threshold_table_rows(paper_, v.thresholds, width_));
    table_blocks(blocks, limit, "Transitions", transitions_table_spec(),
                 transition_table_rows(paper_, v.transitions, width_));
    table_blocks(blocks, limit, "Room details", room_details_table_spec(),
                 room_detail_table_rows(paper_, v.room_details, width_));
    table_blocks(blocks, limit, "Stairs", stairs_table_spec(),
                 stairs_table_rows(paper_, v.stairs, width_));
    return blocks;
  }

  std::vector<std::string> job_notes() const { return sentence_lines(plan_.view.note_lines); }

  // Doesn't look at `not_printed`, which is still unset whenever this is asked.
  static bool holds_blocks(const OrderPage& page) {
    return !page.left.empty() || !page.right.empty() || !page.sections.empty() || page.notes;
  }

  void new_page() {
    plan_.pages.emplace_back();
    // Later pages start just below the top of the drawing area, while the first starts at
    // `columns_top`, under the boxes. Adding a page may move the others in memory, so a reference
    // to an earlier `pages.back()` must not be used after this call.
    page_top_ = top_ + 4;
    used_ = 0;
  }

  void paginate(const std::vector<PageBlock>& left, const std::vector<PageBlock>& right,
                const std::vector<PageBlock>& sections, const std::vector<std::string>& notes) {
    plan_.pages.emplace_back();
    page_top_ = plan_.columns_top;
    std::size_t li = 0;
    std::size_t ri = 0;
    const auto skip_gap = [](const std::vector<PageBlock>& column, std::size_t& i) {
      if (i < column.size() && column[i].kind == BlockKind::Gap) ++i;
    };
    while (true) {
      // A gap separates groups, so one that would open a later page is skipped. The first page
      // keeps its gaps.
      const bool later = plan_.pages.size() > 1;
      if (later) {
        skip_gap(left, li);
        skip_gap(right, ri);
      }
      OrderPage& page = plan_.pages.back();
      const float room = bottom_ - page_top_;
      // Each column advances through its own index, so one may run out pages before the other. The
      // continued heading is worked out from the index before this page's blocks are taken.
      page.left = take_page_blocks(left, li, room, continued_heading(left, li), later);
      page.right = take_page_blocks(right, ri, room, continued_heading(right, ri), later);
      // The sections span both columns, so they have to start below the taller one.
      used_ = std::max(column_height(page.left), column_height(page.right));
      // At the cap the loop stops with the indexes where they are; whatever lies past them goes to
      // `left_out`.
      if ((li >= left.size() && ri >= right.size()) || plan_.pages.size() >= order_page_cap) break;
      new_page();
    }
    std::vector<PageBlock> left_out(left.begin() + static_cast<std::ptrdiff_t>(li), left.end());
    left_out.insert(left_out.end(), right.begin() + static_cast<std::ptrdiff_t>(ri), right.end());

    std::size_t si = 0;
    while (true) {
      skip_gap(sections, si);
      if (si >= sections.size()) break;
      OrderPage& page = plan_.pages.back();
      // True when no column block shares the page. A table block that finds no room under the
      // columns can leave this page without sections and is tried again on the next, which is
      // empty.
      const bool forced = page.left.empty() && page.right.empty();
      page.sections = take_page_blocks(sections, si, bottom_ - page_top_ - used_ - 20,
                                       continued_heading(sections, si), forced);
      // The 20 above the sections is counted only when something was placed, so a page without
      // sections loses no room.
      if (!page.sections.empty()) used_ += column_height(page.sections) + 20;
      if (si >= sections.size() || plan_.pages.size() >= order_page_cap) break;
      new_page();
    }
    left_out.insert(left_out.end(), sections.begin() + static_cast<std::ptrdiff_t>(si),
                    sections.end());

    // The notes come first, so the count of what was left off stands below them. Neither step
    // tests `order_page_cap`, so the plan can grow past 21 pages here.
    place_notes(notes);
    place_not_printed(left_out);

    // A last page with less than 40 left below its content is followed by a page without blocks;
    // exactly 40 adds none.
    if (bottom_ - page_top_ - used_ - 20 < 40) new_page();
  }

  // Lines of notes that fill a page holding nothing else.
  std::size_t notes_lines_per_page() const {
    // Uses the same 14 and 19.5 a line as `place_notes`. A room of 989 gives 975 / 19.5 = 50
    // lines, and the cap is then 50 * 50 = 2500 lines. At least 1, so the cap is never zero.
    const float room = bottom_ - (top_ + 4) - 20;
    return static_cast<std::size_t>(std::max(std::floor((room - 14) / 19.5f), 1.0f));
  }

  void place_notes(const std::vector<std::string>& sentences) {
    if (sentences.empty()) return;
    const std::vector<std::string> words = wrap_words(base::joined(sentences, " "));
    // A view into `words`, which must stay unchanged while the loop runs.
    std::span<const std::string> rest = words;
    std::string label = "Job notes:";
    // Each page wraps only the words it takes, and what is left is wrapped
    // afresh beside the next page's label; past the cap one line says the
    // rest is in the job file.
    const std::size_t cap = notes_page_cap * notes_lines_per_page();
    std::size_t placed = 0;
    bool more_line = false;
    while (true) {
      const float room = bottom_ - page_top_ - used_ - 20;
      // Raised to 0 first, because casting a negative float to an unsigned type is undefined.
      std::size_t fit = static_cast<std::size_t>(std::max(std::floor((room - 14) / 19.5f), 0.0f));
      if (fit == 0) {
        if (holds_blocks(plan_.pages.back())) {
          new_page();
          continue;
        }
        // An empty page takes one line even if none fits; opening yet another page would give the
        // same room and the loop would never end.
        fit = 1;
      }
      PageBlock b;
      b.kind = BlockKind::Paragraph;
      b.label = label;
      if (!more_line) {
        // Asks for no more lines than fit here or remain under the cap. With 2460 of 2500 placed
        // and room for 50, it asks for 40.
        WrappedLines part = wrap_labelled_words(paper_, label, rest, label_style_, body_style_,
                                                width_, std::min(fit, cap - placed));
        rest = rest.subspan(part.words);
        placed += part.lines.size();
        b.lines = std::move(part.lines);
        more_line = !rest.empty() && placed >= cap;
      }
      // The closing line needs a free line of its own. If the last wrapped lines fill the page,
      // `more_line` stays set and the next page holds only this line under the continued label.
      // Clearing `rest` ends the loop.
      if (more_line && b.lines.size() < fit) {
        b.lines.emplace_back(notes_more_line);
        more_line = false;
        rest = {};
      }
      used_ += block_height(b) + 20;
      plan_.pages.back().notes = std::move(b);
      if (rest.empty() && !more_line) return;
      label = "Job notes, continued:";
      new_page();
    }
  }

  // The count of what the cap left off, as the last thing of the plan.
  void place_not_printed(const std::vector<PageBlock>& left_out) {
    // None when only headings and gaps were left over, or nothing at all, and then the plan gets
    // no such paragraph.
    const std::optional<std::string> counted = not_printed_text(left_out);
    if (!counted) return;
    PageBlock b =
        paragraph("Not printed:",
                  *counted + " The work order stops at " + std::to_string(order_page_cap) +
                      " pages: see the job in Plyfold Pro.",
                  width_ - 33, true, false);
    // Moves to a new page only if this one already holds something; on an empty page the paragraph
    // is placed even if it's too tall.
    if (bottom_ - page_top_ - used_ - 20 < block_height(b) && holds_blocks(plan_.pages.back())) {
      new_page();
    }
    used_ += block_height(b) + 20;
    plan_.pages.back().not_printed = std::move(b);
  }

  const PaperContext& paper_;
  const JobSummary& summary_;
  OrderPagePlan plan_;
  TextRun label_style_;
  TextRun body_style_;
  float width_ = 0;
  float top_ = 0;
  float bottom_ = 0;
  // The y where the blocks of the last page start.
  float page_top_ = 0;
  // The height taken below `page_top_`, including the 20 above each part placed under the columns.
  // The room left is `bottom_ - page_top_ - used_`.
  float used_ = 0;
};

}  // namespace

std::optional<std::string> continued_heading(const std::vector<PageBlock>& column,
                                             std::size_t index) {
  // The first block has nothing above it, and an index at the end means the column is used up.
  if (index == 0 || index >= column.size()) return std::nullopt;
  const PageBlock& next = column[index];
  if (next.kind == BlockKind::Heading || next.kind == BlockKind::Gap) return std::nullopt;
  if (next.kind == BlockKind::Paragraph && !next.sub_item && next.label.ends_with(':'))
    return std::nullopt;
  // Walks back from `index - 1` to 0; testing before the decrement keeps the unsigned counter from
  // wrapping inside the loop. In a column of the heading "Hard surface" and two order lines, index
  // 2 passes the line at 1 and finds the heading at 0.
  for (std::size_t i = index; i-- > 0;) {
    if (column[i].kind == BlockKind::Heading) return column[i].text + " (continued)";
  }
  return std::nullopt;
}

std::optional<std::string> not_printed_text(std::span<const PageBlock> left_out) {
  struct Kind {
    std::string_view one;
    std::string_view many;
    std::size_t count = 0;
  };
  // Positions in `kinds`, so both lists must keep the same order. `table` is the first of four
  // table entries, which follow the order of `tables`.
  enum Index : std::size_t { cut, roll_total, room_row, area, order, check, table };
  Kind kinds[] = {
      {"cut", "cuts"},
      {"roll total", "roll totals"},
      {"rooms table row", "rooms table rows"},
      {"area line", "area lines"},
      {"order line", "order lines"},
      {"item to check", "items to check"},
      {"threshold row", "threshold rows"},
      {"transition row", "transition rows"},
      {"room detail row", "room detail rows"},
      {"stairs row", "stairs rows"},
  };
  const TableSpec* const tables[] = {&thresholds_table_spec(), &transitions_table_spec(),
                                     &room_details_table_spec(), &stairs_table_spec()};
  for (const PageBlock& b : left_out) {
    switch (b.kind) {
      case BlockKind::CutEntry:
        ++kinds[cut].count;
        break;
      case BlockKind::RollFoot:
      case BlockKind::CarpetFoot:
        ++kinds[roll_total].count;
        break;
      case BlockKind::RoomRow:
      // The total line counts as a row of the rooms table.
      case BlockKind::RoomsTotal:
        ++kinds[room_row].count;
        break;
      case BlockKind::LabelledValue:
        ++kinds[area].count;
        break;
      case BlockKind::Paragraph:
        ++kinds[order].count;
        break;
      case BlockKind::CheckItem:
        ++kinds[check].count;
        break;
      case BlockKind::Table:
        for (std::size_t t = 0; t < std::size(tables); ++t) {
          // Counts rows, not blocks: a transitions block with 12 rows matches at t = 1 and adds 12
          // to `kinds[7]`. A block whose spec matches none of the four adds nothing.
          if (b.spec == *tables[t]) kinds[table + t].count += b.rows.size();
        }
        break;
      case BlockKind::Heading:
      case BlockKind::Gap:
        break;
    }
  }
  std::vector<std::string> parts;
  for (const Kind& k : kinds) {
    if (k.count == 0) continue;
    parts.push_back(std::to_string(k.count) + " " + std::string(k.count == 1 ? k.one : k.many));
  }
  if (parts.empty()) return std::nullopt;
  return base::joined_with_and(parts) + ".";
}

// The planner is a temporary that lives until `run` returns, so holding references to the
// arguments is enough.
OrderPagePlan order_page(const PageContext& context, const JobSummary& summary) {
  return Planner(context, summary).run();
}

}  // namespace pages
}  // namespace plyfold::report::pdf
