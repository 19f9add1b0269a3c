/*
 * Turns a laid-out carpet's cuts into rows and lines that say which rooms each cut serves, and
 * supplies the marks and label steps of a ruler along the roll. The cut functions share one path:
 * a cut's records name pieces, each piece name is looked up among the laid rooms, and the rooms
 * found are reduced to distinct ones. They differ in how they do that last step and in whether
 * leftovers are kept apart. Nothing is stored between calls.
 */
#include "report/roll_rows.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "base/join.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::report {
namespace {

// The first laid room with a piece of that name.
std::optional<std::size_t> room_of_piece(const layout::CarpetLayout& layout,
                                         std::string_view name) {
  // Searches rooms in layout order, so if a piece name occurs twice, the earlier room wins.
  for (std::size_t r = 0; r < layout.rooms.size(); ++r) {
    for (const layout::LaidPiece& piece : layout.rooms[r].pieces) {
      if (piece.name == name) return r;
    }
  }
  return std::nullopt;
}

// The laid room of each of the cut's pieces that names one, in piece order,
// with whether that piece was taken from a leftover.
struct PieceRoom {
  std::size_t room = 0;
  bool leftover = false;
};
// A record whose piece isn't in any laid room is skipped. A room with several pieces in the cut
// appears several times, so each caller removes the repeats itself.
std::vector<PieceRoom> piece_rooms(const layout::CarpetLayout& layout, const SummaryCut& cut) {
  std::vector<PieceRoom> out;
  for (const CutRecord& record : order_cut_records(cut)) {
    if (const auto r = room_of_piece(layout, record.piece_name)) {
      out.push_back({*r, record.leftover != 0});
    }
  }
  return out;
}

// Keeps the order of first appearance; the linear search suits short lists of names.
void add_once(std::vector<std::string>& names, std::string name) {
  if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
}

}  // namespace

std::string laid_room_label(const layout::LaidRoom& room) {
  if (!room.stairs) return room.name;
  // A name that already starts with "Stairs" isn't given the word twice, while "Front" becomes
  // "Stairs Front".
  if (room.name.size() >= 6 && room.name.starts_with("Stairs")) return room.name;
  return "Stairs " + room.name;
}

RollRows roll_summary_rows(const layout::CarpetLayout& layout) {
  const CarpetRollSummary summary = carpet_roll_summary(layout);
  RollRows out;
  out.roll_width = summary.roll_width;
  out.length = summary.length;
  for (const SummaryCut& cut : summary.cuts) {
    RollRow row;
    row.length_text = layout::layout_inches_text(cut.cut_length);
    row.number = cut.number;
    row.position = cut.position;
    row.cut_length = cut.cut_length;
    for (const PieceRoom& p : piece_rooms(layout, cut)) {
      // Repeats are found by room index, not by label, so two rooms with the same name both stay,
      // and the three lists keep matching entries at each position.
      if (std::ranges::find(row.room_indexes, p.room) != row.room_indexes.end()) continue;
      row.room_indexes.push_back(p.room);
      row.room_names.push_back(layout.rooms[p.room].name);
      row.room_labels.push_back(laid_room_label(layout.rooms[p.room]));
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}

// Numbers the cuts on through all the rolls. If the first roll has 3 rows, the second starts at 4
// and its cut 1 becomes 4. Sums are held at the limit instead of wrapping.
std::vector<NumberedRollRows> numbered_roll_summary_rows(const layout::JobCarpetLayout& layout) {
  std::vector<NumberedRollRows> out;
  std::uint64_t before = 0;
  for (const layout::RollLayout& roll : layout.rolls) {
    NumberedRollRows carpet{roll_summary_rows(roll.layout), base::saturating_add_u(before, 1)};
    for (RollRow& row : carpet.rows.rows) row.number = base::saturating_add_u(row.number, before);
    before = base::saturating_add_u(before, carpet.rows.rows.size());
    out.push_back(std::move(carpet));
  }
  return out;
}

std::vector<RollLine> roll_summary_lines(const layout::CarpetLayout& layout) {
  const CarpetRollSummary summary = carpet_roll_summary(layout);
  std::vector<RollLine> lines;
  for (const SummaryCut& cut : summary.cuts) {
    std::vector<std::string> labels;
    for (const PieceRoom& p : piece_rooms(layout, cut)) {
      // Repeats are found by label here, so two rooms that read the same are listed once.
      add_once(labels, laid_room_label(layout.rooms[p.room]));
    }
    RollLine line;
    line.length_text = layout::layout_inches_text(cut.cut_length);
    line.number = cut.number;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (i != 0) line.rooms_text += ", ";
      line.rooms_text += labels[i];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<CutsTableRow> cuts_table_rows(const CarpetRollSummary& summary,
                                          const layout::CarpetLayout& layout) {
  std::vector<CutsTableRow> rows;
  for (const SummaryCut& cut : summary.cuts) {
    CutsTableRow row;
    row.length = layout::layout_inches_text(cut.cut_length);
    row.number = cut.number;
    for (const PieceRoom& p : piece_rooms(layout, cut)) {
      // The two lists are kept distinct separately, so a room with both a fresh piece and a
      // leftover one appears in both.
      add_once(p.leftover ? row.leftover_rooms : row.rooms, laid_room_label(layout.rooms[p.room]));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string cut_covers_text(const RollRow& row) {
  std::string text = "Cut " + std::to_string(row.number) + ", " + row.length_text;
  const std::vector<std::string>& labels = row.room_labels;
  if (labels.empty()) return text;
  return text + " covers " + base::joined_with_and(labels);
}

// Marks every foot from first to last, both included, with weight 2 on tens, 1 on other fives and
// 0 elsewhere; a reversed range gives none.
std::vector<FootMark> foot_marks(std::int64_t first, std::int64_t last) {
  std::vector<FootMark> marks;
  if (first > last) return marks;
  for (std::int64_t foot = first;; ++foot) {
    const std::uint8_t weight = foot % 10 == 0 ? 2 : foot % 5 == 0 ? 1 : 0;
    marks.push_back({foot, weight});
    // Leaving before the increment keeps foot from overflowing when last is the largest value.
    if (foot == last) break;
  }
  return marks;
}

std::vector<FootMark> roll_foot_marks(units::Length length) {
  // The division drops a part foot: 500 / 192 gives marks 0, 1 and 2. A negative length counts as
  // zero and gives the mark 0 alone.
  return foot_marks(0, std::max<units::Length>(length, 0) / 192);
}

std::string roll_ruler_label(std::int64_t n) { return std::to_string(n) + "'"; }

// Picks the first step of 10, 20, 50 and 100 whose tenth times a reaches one and a half times b,
// else 500. With a 4 and b 16 the target is 24: 4, 8 and 20 fall short, 40 reaches it, so the step
// is 100.
std::int64_t ruler_step(std::int64_t a, std::int64_t b) {
  const std::int64_t t = base::saturating_add(b, b / 2);
  if (a >= t) return 10;
  if (base::saturating_mul(2, a) >= t) return 20;
  if (base::saturating_mul(5, a) >= t) return 50;
  if (base::saturating_mul(10, a) >= t) return 100;
  return 500;
}

}  // namespace plyfold::report
