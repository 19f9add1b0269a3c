/*
 * Words the labels of openings and finds room for them. The text functions build on each other:
 * door_symbol_label puts its own heading over the lines of threshold_label_lines. For placing,
 * occupied_boxes collects boxes from a draw list, and place_label_box tests a label against the
 * boxes of a LabelArea, sliding it at most once. The area is only read, so a caller placing
 * several labels must add each new box itself for the next one to avoid it.
 */
#include "plan/draw/figures/opening_labels.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/draw/basics/box_meets.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

constexpr std::string_view not_measured = "NOT MEASURED";

// Blank text counts as missing. The result is a view into the caller's string, so it must be used
// while that string lives unchanged.
std::optional<std::string_view> trimmed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  return t;
}

bool fits(const LabelArea& area, PlanPoint c, units::Length hw, units::Length hh) {
  // The edges are worked out in 128 bits, so a centre near the end of the 64-bit range can't wrap
  // round and seem to fit.
  const i128 left = static_cast<i128>(c.x) - hw;
  const i128 right = static_cast<i128>(c.x) + hw;
  const i128 top = static_cast<i128>(c.y) - hh;
  const i128 bottom = static_cast<i128>(c.y) + hh;
  if (left < area.min_x || top < area.min_y || right > area.max_x || bottom > area.max_y) {
    return false;
  }
  return std::none_of(area.boxes.begin(), area.boxes.end(), [&](const PlanBox& box) {
    return box.min_y < bottom && box.min_x < right && left < box.max_x && top < box.max_y;
  });
}

// The push along one axis that brings [low, high] back inside [lo, hi].
i128 push_into(i128 low, i128 high, i128 lo, i128 hi) {
  // The low side is tested first: for bounds 0 to 100, the span -10 to 30 gives 10 and 90 to 130
  // gives -30. A span wider than the bounds still sticks out after its push, which the caller's
  // second fits call catches.
  if (low < lo) return lo - low;
  if (high > hi) return hi - high;
  return 0;
}

// ceil(|push| × 1024 / |d|), signed by whether push and d agree.
std::optional<i128> slide_for(i128 push, std::int64_t d) {
  // None means either that this axis needs no push or that the direction can't move it;
  // place_label_box doesn't tell the two apart and lets the final fits decide.
  if (push == 0 || d == 0) return std::nullopt;
  // Rounding up makes up for the truncation in point_moved. A push of 10 along d = 1000 gives
  // 10.24, so 11, which moves the point by 10; a slide of 10 would move it by only 9.
  const i128 magnitude =
      base::div_ceil((push < 0 ? -push : push) * 1024, static_cast<i128>(base::magnitude(d)));
  return (push < 0) == (d < 0) ? magnitude : -magnitude;
}

}  // namespace

PlanPoint point_moved(PlanPoint p, PlanVector direction, units::Length k) {
  return {
      base::saturate_to_i64(static_cast<i128>(p.x) + static_cast<i128>(k) * direction.x / 1024),
      base::saturate_to_i64(static_cast<i128>(p.y) + static_cast<i128>(k) * direction.y / 1024)};
}

PlanPoint midpoint_of(PlanPoint a, PlanPoint b) {
  // The sum of two 64-bit values may need 65 bits, but its half always fits again, so the cast
  // back loses nothing.
  return {static_cast<units::Length>((static_cast<i128>(a.x) + b.x) / 2),
          static_cast<units::Length>((static_cast<i128>(a.y) + b.y) / 2)};
}

std::vector<std::string> threshold_label_lines(const job::Threshold& threshold) {
  std::vector<std::string> lines;
  // With all three missing there is one line instead of three, so the result has one or three
  // lines before the transition.
  if (!threshold.sill && !threshold.rise && !threshold.door_bottom) {
    lines.push_back("Threshold " + std::string(not_measured));
  } else {
    if (!threshold.sill) {
      lines.push_back("Sill " + std::string(not_measured));
    } else if (threshold.sill->kind() == job::SillKind::none ||
               threshold.sill->kind() == job::SillKind::aluminum_track) {
      lines.push_back(job::sill_label(*threshold.sill));
    } else {
      lines.push_back(job::sill_label(*threshold.sill) + " sill");
    }
    lines.push_back(threshold.rise ? threshold.rise->text + " rise"
                                   : "rise " + std::string(not_measured));
    lines.push_back(threshold.door_bottom
                        ? "door bottom " + threshold.door_bottom->text + " off subfloor"
                        : "door bottom " + std::string(not_measured));
  }
  if (const auto transition = trimmed(threshold.transition)) lines.emplace_back(*transition);
  return lines;
}

std::vector<std::string> door_symbol_label(const PlanDoor& door, const job::Threshold& threshold) {
  std::vector<std::string> lines;
  std::string first = "EXT";
  const std::optional<std::string_view> leads_to = trimmed(threshold.leads_to);
  if (leads_to) first += " - to " + std::string(*leads_to);
  if (door.kind != job::DoorKind::doorwall) first += " - " + units::length_text(door.width);
  lines.push_back(std::move(first));
  if (!leads_to) lines.push_back("leads to " + std::string(not_measured));
  std::vector<std::string> own = threshold_label_lines(threshold);
  // The all-missing form has at most two lines, even with a transition, and so is never joined.
  // Otherwise sill and rise share a line, as in "Sill NOT MEASURED, rise NOT MEASURED". The text
  // is appended before the erase, which destroys own[1].
  if (own.size() > 2 && !own[0].starts_with("Threshold")) {
    own[0] += ", " + own[1];
    own.erase(own.begin() + 1);
  }
  for (std::string& line : own) lines.push_back(std::move(line));
  return lines;
}

std::string doorway_width_label(const PlanDoor& door) {
  std::string text = "DW " + units::length_text(door.width);
  std::optional<std::string_view> to;
  if (door.exterior) to = trimmed(door.exterior->leads_to);
  // Reached also when the exterior's name is blank, since trimmed gives none for it.
  if (!to && door.leads_to) to = std::string_view(*door.leads_to);
  if (to) text += " - to " + std::string(*to);
  return text;
}

std::string window_width_label(const PlacedSpan& window) {
  return "W " + units::length_text(window.width);
}

TextStyle scaled_label_size(const SizeRule& rule, std::int64_t num, std::int64_t den) {
  return TextStyle{size_at_scale(rule, num, den), 1, 0, dimension_style};
}

std::optional<PlanPoint> place_label_box(const LabelArea& area, PlanPoint centre,
                                         units::Length half_width, units::Length half_height,
                                         PlanVector direction) {
  if (fits(area, centre, half_width, half_height)) return centre;
  const i128 px = push_into(static_cast<i128>(centre.x) - half_width,
                            static_cast<i128>(centre.x) + half_width, area.min_x, area.max_x);
  const i128 py = push_into(static_cast<i128>(centre.y) - half_height,
                            static_cast<i128>(centre.y) + half_height, area.min_y, area.max_y);
  const std::optional<i128> kx = slide_for(px, direction.x);
  const std::optional<i128> ky = slide_for(py, direction.y);
  i128 k = 0;
  if (kx && ky) {
    // One slide has to serve both axes, so the longer one is taken; on equal lengths the y one
    // wins. It may carry the box too far on the other axis, or the wrong way when the signs
    // differ, so the result is tested again.
    k = (*kx < 0 ? -*kx : *kx) > (*ky < 0 ? -*ky : *ky) ? *kx : *ky;
  } else if (kx) {
    k = *kx;
  } else if (ky) {
    k = *ky;
  }
  // A slide too long for 64 bits becomes no slide at all. The box then stays where it already
  // failed, and the second test gives nothing, as it also does for a box inside the bounds that
  // overlaps a taken one.
  if (k > INT64_MAX || k < INT64_MIN) k = 0;
  const PlanPoint moved = point_moved(centre, direction, static_cast<units::Length>(k));
  if (fits(area, moved, half_width, half_height)) return moved;
  return std::nullopt;
}

std::vector<PlanBox> occupied_boxes(const DrawList& list) {
  std::vector<PlanBox> boxes;
  for (const PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      const std::uint8_t code = label->subject.code;
      // Relies on the numbering of the subject codes: a new code placed between these two would
      // count as occupied as well.
      if (code >= subject_window_width && code <= subject_furniture) {
        boxes.push_back(box_around(label->centre, label->half_width, label->half_height));
      }
    } else if (const auto* fill = std::get_if<FillItem>(&item)) {
      if (fill->draw_class == class_door_box) boxes.push_back(points_bounds(fill->points));
    }
  }
  return boxes;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
