/*
 * Turns the plan's marks into one flat drawing list. Each mark that passes the filters becomes a
 * distance in a run keyed by group, axis and reference; each run is ranked with its farthest mark
 * first and the rest in dimension_gap_order; one last sort then mixes the ranked entries of all
 * runs. The functions that hide and count filled-in numbers read marks through the same
 * plan_mark_view, so they agree with mark_runs on which numbers those are.
 */
#include "plan/draw/figures/mark_runs.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/draw/figures/mark_drawing.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

constexpr units::Length two_feet = 384;

// Only strictly smaller distances count, so equal ones share a gap: for 100, 250, 250 and 400 the
// gaps are 100, 150, 150 and 150.
units::Length gap_in(std::span<const MarkDistance> pairs, units::Length distance) {
  units::Length below = 0;
  bool found = false;
  for (const MarkDistance& p : pairs) {
    if (p.second < distance && (!found || p.second > below)) {
      below = p.second;
      found = true;
    }
  }
  return base::saturating_sub(distance, below);
}

DimensionItem item_of(const MarkRunEntry& e) {
  return {e.order, e.distance, e.gap, e.group, e.mark};
}

struct Run {
  std::size_t group = 0;
  job::Axis axis = job::Axis::x;
  std::optional<std::uint64_t> reference;
  std::vector<MarkDistance> pairs;
  std::vector<bool> flags;
};

}  // namespace

std::vector<MarkGapRecord> mark_gap_records(std::span<const MarkDistance> pairs,
                                            std::optional<std::size_t> farthest) {
  std::vector<MarkGapRecord> records;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (farthest && i == *farthest) continue;
    records.push_back({pairs[i].first, pairs[i].second, gap_in(pairs, pairs[i].second)});
  }
  return records;
}

std::vector<MarkRunEntry> mark_runs(const Plan& plan, bool show_filled_in) {
  std::vector<Run> runs;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    for (std::size_t i = 0; i < group.marks.size(); ++i) {
      const PlanMarkView view = plan_mark_view(group, group.marks[i]);
      if (view.hidden) continue;
      if (view.source == source_filled_in && !show_filled_in) continue;
      geom::PlanPoint origin = group.start_point.at;
      // Stays empty for a counted mark without a start mark and for another mark without a room;
      // both are then measured from the group's start point and share a run on each axis.
      std::optional<std::uint64_t> reference;
      if (view.source == source_counted) {
        if (view.start_mark) {
          origin = group.start_marks[*view.start_mark].corner;
          reference = *view.start_mark;
        }
      } else if (view.room) {
        reference = *view.room;
      }
      const units::Length at = view.axis == job::Axis::y ? origin.y : origin.x;
      // The magnitude is unsigned and can be 2^63 for the lowest 64-bit value, one more than a
      // Length holds, hence the cap before the cast.
      const auto distance = static_cast<units::Length>(std::min<std::uint64_t>(
          base::magnitude(base::saturating_sub(view.coordinate, at)), INT64_MAX));
      const bool flag = view.kind == 0 ||
                        (view.source >= 1 && view.source <= 5 && view.source != source_filled_in);
      auto run = std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
        return r.group == g && r.axis == view.axis && r.reference == reference;
      });
      if (run == runs.end()) {
        runs.push_back({g, view.axis, reference, {}, {}});
        // Taken afresh because push_back may move the vector's storage and leave the old iterator
        // invalid.
        run = runs.end() - 1;
      }
      run->pairs.push_back({i, distance});
      run->flags.push_back(flag);
    }
  }
  std::vector<MarkRunEntry> entries;
  for (const Run& run : runs) {
    // A run is created only together with its first pair, so index 0 exists. The strict comparison
    // keeps the earliest of equally far marks.
    std::size_t farthest = 0;
    for (std::size_t i = 1; i < run.pairs.size(); ++i) {
      if (run.pairs[i].second > run.pairs[farthest].second) farthest = i;
    }
    // The gap records carry no flag and are about to be sorted, so the flag is found again by mark
    // index, which occurs once in a run.
    const auto flag_of = [&](std::size_t mark) {
      for (std::size_t i = 0; i < run.pairs.size(); ++i) {
        if (run.pairs[i].first == mark) return bool(run.flags[i]);
      }
      return false;
    };
    const MarkDistance far = run.pairs[farthest];
    entries.push_back({run.reference, run.group, far.first, far.second,
                       gap_in(run.pairs, far.second), 1, run.axis, flag_of(far.first), 0});
    std::vector<MarkGapRecord> rest = mark_gap_records(run.pairs, farthest);
    stable_sort_small(rest, dimension_gap_order);
    // Order 1 went to the farthest mark. With distances 300, 1000 and 600, the 1000 is entered
    // first with closeness 0; 300 and 600 both have gap 300, under 384, and get closeness 2.
    std::uint64_t order = 2;
    for (const MarkGapRecord& r : rest) {
      entries.push_back({run.reference, run.group, r.mark, r.distance, r.gap, order++, run.axis,
                         flag_of(r.mark), static_cast<std::uint8_t>(r.gap < two_feet ? 2 : 1)});
    }
  }
  stable_sort_small(entries, [](const MarkRunEntry& a, const MarkRunEntry& b) {
    return dimension_item_order(item_of(a), item_of(b));
  });
  return entries;
}

Plan plan_hiding_filled_in_numbers(const Plan& plan) {
  Plan copy = plan;
  for (PlanGroup& group : copy.groups) {
    for (PlanMark& mark : group.marks) {
      if (plan_mark_view(group, mark).source == source_filled_in) set_mark_hidden(mark, true);
    }
  }
  return copy;
}

std::size_t count_filled_in_numbers(const Plan& plan) {
  std::size_t count = 0;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanMark& mark : group.marks) {
      const PlanMarkView view = plan_mark_view(group, mark);
      if (view.source == source_filled_in && !view.hidden) ++count;
    }
  }
  return count;
}

}  // namespace figures
}  // namespace plyfold::plan::draw
