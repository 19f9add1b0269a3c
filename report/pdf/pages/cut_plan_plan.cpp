/*
 * Plans a roll's cut pages: the notes and legend, the scale, and how the roll is split into parts
 * over the pages. The notes take room and so affect the split, the split sets the scale, and the
 * scale decides which pieces need their size in a note. plan_roll_cut_plan therefore splits once,
 * then lets settle_sizes_note revise the note and split again until the two agree or three passes
 * are used. The result holds the scale and parts that cut_plan_page draws from.
 */
#include "report/pdf/pages/cut_plan_plan.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/join.hpp"
#include "job/derived/number_words.hpp"
#include "report/pdf/doc/legend_words.hpp"
#include "report/pdf/pages/cut_labels.hpp"
#include "report/pdf/pages/roll_drawing.hpp"
#include "report/separators.hpp"

namespace plyfold::report::pdf {
inline namespace pages {

// No repeat, no note. The half-drop is rounded up to a whole sixteenth, so a repeat of 289 gives
// 145; the saturating add keeps the largest length from overflowing.
std::optional<std::string> pattern_note(units::Length repeat, bool half_drop) {
  if (repeat < 1) return std::nullopt;
  std::string note = "Pattern: every cut is whole " + job::inches_text(repeat) +
                     " repeats, started on the room's pattern so seamed pieces match; no gap "
                     "along the roll.";
  if (half_drop) {
    note += " Half-drop: every other strip in a room starts " +
            job::inches_text(base::saturating_add(repeat, 1) / 2) + " over on the pattern.";
  }
  return note;
}

std::vector<std::string> head_trim_notes(std::span<const CutRow> rows) {
  std::vector<std::string> notes;
  for (const CutRow& row : rows) {
    for (const CutPiece& p : row.pieces) {
      // In sixteenths, so a trim is noted from half an inch up: 7 is passed over, 8 is listed.
      if (p.head_trim > 7) {
        notes.push_back("Trim " + units::length_text_whole_inches(p.head_trim) +
                        " off the head of " + p.id);
      }
    }
  }
  return notes;
}

std::vector<LegendKey> cut_plan_legend_kinds(const CarpetRollSummary& summary,
                                             std::span<const CutRow> rows) {
  std::vector<LegendKey> kinds = {{12, 0}, {13, 0}};
  // The same test cut_plan_page makes before it paints the trim black, so change both together.
  if (summary.usable_width < summary.roll_width) kinds.push_back({14, 0});
  if (summary.gap_across_length > 0 || summary.gap_along_length > 0) kinds.push_back({15, 0});
  const bool fill = std::ranges::any_of(rows, [](const CutRow& r) {
    return std::ranges::any_of(r.pieces, [](const CutPiece& p) { return p.fill_cut; });
  });
  if (fill) kinds.push_back({16, 0});
  return kinds;
}

// Page units for a sixteenth of roll when n inches of roll go to an inch of paper, at 96 units an
// inch: n of 16 gives 0.375, or 6 units for each inch of roll. Below 1, n counts as 1, which
// avoids dividing by zero.
float cut_plan_scale(std::int64_t n) {
  return 96.0f / (16.0f * static_cast<float>(std::max<std::int64_t>(n, 1)));
}

std::string cut_plan_scale_text(const RollCutPlan& plan) {
  return scale_text(PerInch{plan.scale_number});
}

std::optional<std::string> sizes_note(const PaperContext& paper, std::span<const CutRow> rows,
                                      float scale) {
  std::vector<std::string> listed;
  for (const CutRow& row : rows) {
    for (const CutPiece& p : row.pieces) {
      const LabelRoom room = label_room(row.pieces, p);
      const float w = static_cast<float>(room.x1 - room.x0) * scale;
      const float h = static_cast<float>(room.y1 - room.y0) * scale;
      const auto plan = room_plan_label(paper, p, w, h);
      if (!plan || std::ranges::find(plan->lines, std::uint8_t{2}) == plan->lines.end()) {
        listed.push_back(p.id + " " + room_size_text(p.width, p.length));
      }
    }
  }
  if (listed.empty()) return std::nullopt;
  return "Sizes: " + base::joined(listed, middle_dot) + ".";
}

// On entry `notes` must hold exactly `fixed` entries; one beyond them is taken to be the sizes
// note and may be replaced. If the first pass adds a note and the second gets the same text, it
// stops and returns 1. The limit of three passes ends a case where note and split keep changing
// each other.
std::size_t settle_sizes_note(std::vector<std::string>& notes, std::size_t fixed,
                              const std::function<std::optional<std::string>()>& sizes,
                              const std::function<void()>& split_again) {
  std::size_t splits = 0;
  for (int pass = 0; pass < 3; ++pass) {
    const std::optional<std::string> note = sizes();
    const bool has_old = notes.size() > fixed;
    if (note ? (has_old && notes.back() == *note) : !has_old) break;
    if (has_old) notes.pop_back();
    if (note) notes.push_back(*note);
    split_again();
    ++splits;
  }
  return splits;
}

RollCutPlan plan_roll_cut_plan(const PageContext& context, const CarpetRollSummary& summary,
                               const std::optional<std::string>& carpet_name) {
  const std::vector<CutRow> rows = cut_rows_from_roll_summary(summary);
  std::vector<std::string> notes;
  if (auto p = pattern_note(summary.length_repeat, summary.layout_flag)) notes.push_back(*p);
  const std::string roll_line = units::length_text_whole_inches(summary.roll_width) + " roll";
  const std::string carpet_line = carpet_name ? *carpet_name + ": " + roll_line : roll_line;
  RollPageFrame frame;
  frame.cells = head_trim_notes(rows);
  frame.legend = legend_texts(cut_plan_legend_kinds(summary, rows), &summary);
  frame.caption = carpet_line + std::string(middle_dot) + "Scale 1\" = 7'10\"";
  frame.scale_shown = false;
  std::size_t splits = 0;
  // Copies the notes into the frame each time, since settle_sizes_note edits the list between
  // calls.
  const auto split = [&] {
    ++splits;
    frame.notes = notes;
    return tightest_roll_rows(context, frame, summary.roll_width, summary.length, summary.cuts);
  };
  RollRowsLayout made = split();
  // The count of fixed notes must follow pattern_note's own test. If it said 0 with a pattern note
  // present, that note would be taken for an old sizes note and removed.
  settle_sizes_note(
      notes, summary.length_repeat >= 1 ? 1 : 0,
      [&] { return sizes_note(context.paper, rows, cut_plan_scale(made.k)); },
      [&] { made = split(); });
  RollCutPlan plan;
  // Held to 1 just as cut_plan_scale does, so the printed scale and the drawn one agree.
  plan.scale_number = std::max<std::int64_t>(made.k, 1);
  plan.heading = made.frame;
  for (const std::vector<RollRow>& page : made.pages) {
    CutPlanPage parts;
    for (const RollRow& r : page) parts.push_back({r.number, r.start, r.end});
    plan.parts_total += static_cast<std::int64_t>(parts.size());
    plan.pages.push_back(std::move(parts));
  }
  // Built only now, because the scale is final once the notes have settled.
  plan.heading_line =
      carpet_line + std::string(middle_dot) + scale_text(PerInch{plan.scale_number});
  plan.carpet_name = carpet_name;
  plan.scale = cut_plan_scale(made.k);
  plan.label_column_width = made.label_band;
  plan.label_bottom_allowance = 0;
  // Includes the first split, so 1 means no sizes note forced another.
  plan.splits = splits;
  return plan;
}

}  // namespace pages
}  // namespace plyfold::report::pdf
