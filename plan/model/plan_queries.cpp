/*
 * Works out answers from the job, a plan room or plain lengths, each function on its arguments
 * alone with no state kept between calls. The door search tests a short list of candidate starts
 * instead of scanning the wall, the length label rounds before it picks a wording, and the ids
 * come from a recursive walk. A door with no usable spot and a customer with nothing to show both
 * give nothing.
 */
#include "plan/model/plan_queries.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/placement_read.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/copies.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

using geom::PlanPoint;
using units::Length;

// Spans are half-open here: a door may start exactly where a taken span ends, or end where one
// starts.
bool overlaps_taken(Length start, Length end, std::span<const AlongSpan> taken) {
  for (const AlongSpan& span : taken) {
    if (span.from < end && start < span.to) return true;
  }
  return false;
}

// Halves away from zero; a value whose rounding would pass the end of the
// range stays on the last whole inch before it.
Length round_to_whole_inch(Length n) {
  // Lengths are sixteenths, so clearing the low four bits leaves whole inches. Adding 8 first
  // rounds: 23 gives 31, then 16; 24 gives 32.
  constexpr Length top = std::numeric_limits<Length>::max() & ~Length{15};
  if (n >= 0) {
    const auto up = base::checked_add(n, 8);
    return up ? (*up & ~Length{15}) : top;
  }
  // Works on the magnitude so that halves go away from zero: -24 gives 32, then -32.
  const auto up = base::checked_sub(8, n);
  return up ? -(*up & ~Length{15}) : -top;
}

void collect_ref_ids(const job::Ref& ref, std::vector<std::string>& ids) {
  if (const std::string* name = ref.as_name()) {
    ids.push_back(*name);
  } else if (const auto* list = ref.as_list()) {
    for (const job::Ref& member : *list) collect_ref_ids(member, ids);
  } else if (const job::Through* through = ref.as_through()) {
    collect_ref_ids(*through->through, ids);
  }
}

}  // namespace

job::Placement placement_or_default(const job::Job& job) {
  if (job.placement) return clone_placement(*job.placement);
  job::Placement fresh;
  if (const auto anchor = job::anchor_origin(job)) {
    fresh.frame = job::OriginId{std::string(anchor->section), std::string(anchor->origin)};
  }
  return fresh;
}

std::optional<Length> wall_run_spot_for_door(Length asked, Length width, Length run,
                                             std::span<const AlongSpan> taken) {
  const auto free = base::checked_sub(run, width);
  if (!free || *free < 0) return std::nullopt;
  // Halving the free length keeps `margin` from passing `last`: a run of 480 and a width of 400
  // leave 80 free, so both are 40 and one start remains.
  const Length margin = std::min<Length>(64, base::div_trunc(*free, Length{2}));
  const Length last = *free - margin;

  const auto usable = [&](Length s) {
    return s >= margin && s <= last && !overlaps_taken(s, base::saturating_add(s, width), taken);
  };
  const auto distance = [&](Length s) {
    // The difference of two lengths may not fit in a Length, so it is taken in 128 bits.
    const base::i128 d = base::i128{asked} - base::i128{s};
    return d < 0 ? -d : d;
  };

  std::optional<Length> best;
  const auto consider = [&](Length s) {
    if (!usable(s)) return;
    if (!best || distance(s) < distance(*best) || (distance(s) == distance(*best) && s < *best)) {
      best = s;
    }
  };
  consider(asked);
  consider(margin);
  consider(last);
  // The nearest clear spot touches an end margin or a taken span, so these candidates suffice.
  // With run 1600, width 480, asked 100 and 300 to 700 taken, the starts 100, 64 and -180 fail,
  // and 700 beats 1056.
  for (const AlongSpan& span : taken) {
    consider(base::saturating_sub(span.from, width));
    consider(span.to);
  }
  return best;
}

std::string length_label_whole_inches(Length n) {
  const Length rounded = round_to_whole_inch(n);
  // Tests the rounded value, so 191 sixteenths becomes 192 and reads as a foot, not as 12 inches.
  if (rounded != 0 && rounded > -units::sixteenths_per_foot &&
      rounded < units::sixteenths_per_foot) {
    return units::fmt_length(rounded);
  }
  return units::length_text(rounded);
}

std::vector<std::string> ref_ids(const job::Ref& ref) {
  std::vector<std::string> ids;
  collect_ref_ids(ref, ids);
  return ids;
}

bool is_hole_wall(const PlanRoom& room, PlanPoint from, PlanPoint to) {
  for (const Ring& hole : room.holes) {
    for (std::size_t i = 0; i < hole.size(); ++i) {
      const PlanPoint a = hole[i];
      // The last corner pairs with the first, so the closing edge counts too.
      const PlanPoint b = hole[(i + 1) % hole.size()];
      if ((a == from && b == to) || (a == to && b == from)) return true;
    }
  }
  return false;
}

std::optional<std::string> customer_line(const job::Job& job) {
  if (!job.customer) return std::nullopt;
  const job::Customer& customer = *job.customer;
  std::string line;
  const auto add = [&line](std::string_view part) {
    if (!line.empty()) line += " \u00b7 ";
    line += part;
  };
  if (const auto name = job::customer_name_text(customer)) add(*name);
  if (const auto address = job::nonblank_text(customer.address)) add(*address);
  if (const auto city = job::nonblank_text(customer.city)) add(*city);
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace model
}  // namespace plyfold::plan
