/*
 * Turns job and room fields into display text and answers small exact geometry questions for plan
 * edits. The naming functions build on one another: the clash check compares against the name a
 * measured room shows, so a change to how that name is chosen also changes which new names are
 * refused. The wall search first tests that both span ends lie on a wall's line and only then
 * measures overlap, since the overlap test assumes four points on one line. Results depend on the
 * arguments alone, and coordinate arithmetic either widens to 128 bits or saturates.
 */
#include "plan/model/job_words.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/arith.hpp"
#include "base/letter_case.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/date.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/name_words.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

using base::i128;
using base::u128;
using geom::PlanPoint;

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Text>
std::string name_list_of(std::span<const Text> names) {
  switch (names.size()) {
    case 0:
      return "rooms";
    case 1:
      return std::string(names[0]);
    case 2:
      return std::string(names[0]) + " and " + std::string(names[1]);
    case 3:
      return std::string(names[0]) + ", " + std::string(names[1]) + " and " + std::string(names[2]);
    default:
      return std::to_string(names.size()) + " rooms";
  }
}

// The lowest 64-bit value has no positive counterpart, so it becomes the highest value instead of
// overflowing.
std::int64_t saturating_neg(std::int64_t v) { return base::saturating_sub(0, v); }

// a·d == b·c exactly, for factors that are differences of two 64-bit
// values: each magnitude is below 2^64, so each product's magnitude fits
// in 128 unsigned bits even where the signed product would not.
bool products_equal(i128 a, i128 d, i128 b, i128 c) {
  const auto sign_of = [](i128 x, i128 y) {
    if (x == 0 || y == 0) return 0;
    return (x < 0) != (y < 0) ? -1 : 1;
  };
  const int left_sign = sign_of(a, d);
  const int right_sign = sign_of(b, c);
  // Magnitudes drop the sign, so signs are settled first: without this, 2·3 and -2·3 would count
  // as equal.
  if (left_sign != right_sign) return false;
  if (left_sign == 0) return true;
  return base::magnitude128(a) * base::magnitude128(d) ==
         base::magnitude128(b) * base::magnitude128(c);
}

}  // namespace

std::string job_case_words(std::string_view text) {
  std::string spaced(text);
  std::replace_if(
      spaced.begin(), spaced.end(), [](char c) { return c == '-' || c == '_'; }, ' ');
  // Short all-letter texts are taken as abbreviations. The test runs after separators became
  // spaces, so "a_b" fails it and gives "A b"; a digit fails it too. An empty text passes and
  // comes back empty.
  if (spaced.size() <= 4 && std::all_of(spaced.begin(), spaced.end(), is_ascii_letter)) {
    std::transform(spaced.begin(), spaced.end(), spaced.begin(), ascii_upper);
    return spaced;
  }
  return base::upper_first(spaced);
}

std::string job_case_title(std::string_view case_text) {
  const std::size_t cut = case_text.find('_');
  if (cut == std::string_view::npos) return std::string(case_text);
  return display_date(case_text.substr(0, cut)) + " \u00B7 " +
         job_case_words(case_text.substr(cut + 1));
}

std::string measured_room_name(const job::Room& room) {
  if (const auto named = job::nonblank_text(room.named)) return std::string(*named);
  return capitalised_or(room.id, room.name);
}

bool room_name_in_use(const job::Job& job, std::string_view name) {
  // Measured rooms are compared by shown name, so a sheet name hidden behind a `named` text does
  // not clash.
  for (const job::Section& section : job.sections)
    for (const job::Room& room : section.rooms)
      if (measured_room_name(room) == name) return true;
  if (job.drawn)
    for (const job::DrawnRoom& drawn : *job.drawn)
      if (drawn.name == name) return true;
  if (job.merges)
    for (const job::Merge& merge : *job.merges)
      if (merge.name == name) return true;
  return false;
}

std::string name_list_text(std::span<const std::string> names) { return name_list_of(names); }
std::string name_list_text(std::span<const std::string_view> names) { return name_list_of(names); }

std::string join_with_and(std::span<const std::string> texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Of three texts, the second gets ", " before it and the third " and "; of two, the second
    // gets " and " alone.
    if (i > 0) joined += i + 1 == texts.size() ? " and " : ", ";
    joined += texts[i];
  }
  return joined;
}

std::string capitalised_or(std::optional<std::string_view> first, std::string_view second) {
  if (first) {
    std::size_t pos = 0;
    while (pos < first->size()) {
      const base::Decoded d = base::decode_utf8_at(*first, pos);
      // Bytes that don't decode are stepped over and never count as a capital.
      if (d.cp) {
        const char32_t c = *d.cp;
        if ((c >= U'A' && c <= U'Z') || (c > 0xBF && base::is_uppercase(c)))
          return std::string(*first);
      }
      pos += d.size;
    }
  }
  return std::string(second);
}

std::optional<std::string> words_not_in(std::string_view known, std::string_view text,
                                        std::string_view joiner) {
  const std::vector<std::string> known_words = name_words(known);
  const std::vector<std::string_view> taken = words_not_among(text, known_words);
  if (taken.empty()) return std::nullopt;
  // When no word was dropped the text keeps its own separators: "guest bath" stays so and does not
  // become "guest-bath".
  if (taken.size() == name_words(text).size()) return std::string(text);
  std::string joined;
  for (const std::string_view word : taken) {
    if (!joined.empty()) joined += joiner;
    joined += word;
  }
  return joined;
}

units::Length reach_in_plan_units(std::int64_t a, std::int64_t b) {
  // Zero and negative values count as 1, which also keeps the division from dividing by zero.
  const i128 a1 = a < 2 ? 1 : a;
  const i128 b1 = b < 2 ? 1 : b;
  // Rounded up: a = 3 and b = 20 give 160/3, so 54. With a = 1 and b = 4 the result is 32 and the
  // floor of 48 wins. The product is formed in 128 bits because 8·b can pass the 64-bit range.
  const i128 reach = base::div_ceil(8 * b1, a1);
  return std::max<units::Length>(48, base::saturate_to_i64(reach));
}

PlanPoint turn_then_move_point(std::uint32_t turn_code, PlanPoint offset, PlanPoint point) {
  PlanPoint turned = point;
  // The turn is about the origin and must come before the move, or the offset would be turned as
  // well. Code 1 takes (2, 5) to (-5, 2), and an offset of (10, 10) then gives (5, 12). Code 5
  // turns like 1.
  switch (turn_code & 3U) {
    case 1:
      turned = {saturating_neg(point.y), point.x};
      break;
    case 2:
      turned = {saturating_neg(point.x), saturating_neg(point.y)};
      break;
    case 3:
      turned = {point.y, saturating_neg(point.x)};
      break;
    default:
      break;
  }
  return {base::saturating_add(turned.x, offset.x), base::saturating_add(turned.y, offset.y)};
}

WallRemovalRefusal wall_would_cross_refusal() {
  return {3, "Wall not removed: without it the room's outline would touch or cross itself."};
}

bool lies_on_line(PlanPoint a, PlanPoint b, PlanPoint p) {
  // Widened before subtracting, as the difference of two 64-bit values may not fit in 64 bits. For
  // a (0, 0), b (4, 2) and p (6, 3) the products are 4·3 and 2·6, equal, so p is on the line. When
  // a equals b both products are zero and any p passes, so callers must rule that out.
  const i128 wx = static_cast<i128>(b.x) - a.x;
  const i128 wy = static_cast<i128>(b.y) - a.y;
  const i128 px = static_cast<i128>(p.x) - a.x;
  const i128 py = static_cast<i128>(p.y) - a.y;
  return products_equal(wx, py, wy, px);
}

bool span_overlaps_on_line(PlanPoint e0, PlanPoint e1, PlanPoint s, PlanPoint e) {
  // On one line the projections onto the span's direction are ordered as
  // the coordinates along any axis the span moves on, so the overlap of
  // the two stretches is read on that axis without any product.
  const bool along_x = e0.x != e1.x;
  const auto coord = [along_x](PlanPoint p) { return along_x ? p.x : p.y; };
  const units::Length lo = std::max(std::min(coord(e0), coord(e1)), std::min(coord(s), coord(e)));
  const units::Length hi = std::min(std::max(coord(e0), coord(e1)), std::max(coord(s), coord(e)));
  // Strict, so stretches that only touch don't count: 0 to 4 and 4 to 9 give lo = hi = 4.
  return lo < hi;
}

std::optional<PointPair> room_wall_under_span(std::span<const ListedWall> walls, std::size_t group,
                                              std::size_t room, PlanPoint e0, PlanPoint e1) {
  if (e0 == e1) return std::nullopt;
  for (const ListedWall& wall : walls) {
    // Both indices must match, since a room index is only a place within its group.
    if (wall.group == group && wall.room == room) continue;
    // A wall of zero length has to go before the line test, which would accept any point for it.
    if (wall.stairs || wall.start == wall.end) continue;
    if (!lies_on_line(wall.start, wall.end, e0) || !lies_on_line(wall.start, wall.end, e1))
      continue;
    if (span_overlaps_on_line(e0, e1, wall.start, wall.end)) return PointPair{wall.start, wall.end};
  }
  return std::nullopt;
}

}  // namespace model
}  // namespace plyfold::plan
