#include "solve/sweep.hpp"

#include <algorithm>
#include <utility>

#include "geom/predicates.hpp"

namespace plyfold::solve {

Ranks::Ranks(std::vector<std::int64_t> values) : values_(std::move(values)) {
  std::ranges::sort(values_);
  const auto last = std::ranges::unique(values_);
  values_.erase(last.begin(), last.end());
}

std::size_t Ranks::of(std::int64_t value) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(values_, value) - values_.begin());
}

OpenRanges::OpenRanges(std::size_t positions, std::size_t names) {
  leaves_ = 1;
  while (leaves_ < positions) leaves_ *= 2;
  covering_.assign(2 * leaves_, none);
  starting_.assign(leaves_, none);
  starts_below_.assign(2 * leaves_, 0);
  low_.assign(names, none);
  first_entry_.assign(names, none);
  start_prev_.assign(names, none);
  start_next_.assign(names, none);
}

void OpenRanges::insert(std::size_t name, std::size_t low, std::size_t high) {
  const auto id = static_cast<std::uint32_t>(name);
  low_[name] = static_cast<std::uint32_t>(low);
  // The fewest nodes whose spans together make up [low, high].
  const auto file = [&](std::size_t node) {
    std::uint32_t e = free_;
    if (e != none) {
      free_ = entries_[e].next;
    } else {
      e = static_cast<std::uint32_t>(entries_.size());
      entries_.emplace_back();
    }
    const std::uint32_t head = covering_[node];
    entries_[e] = {id, static_cast<std::uint32_t>(node), none, head, first_entry_[name]};
    if (head != none) entries_[head].prev = e;
    covering_[node] = e;
    first_entry_[name] = e;
  };
  std::size_t l = leaf(low);
  std::size_t r = leaf(high) + 1;
  while (l < r) {
    if (l % 2 == 1) file(l++);
    if (r % 2 == 1) file(--r);
    l /= 2;
    r /= 2;
  }
  const std::uint32_t head = starting_[low];
  start_prev_[name] = none;
  start_next_[name] = head;
  if (head != none) start_prev_[head] = id;
  starting_[low] = id;
  for (std::size_t node = leaf(low); node >= 1; node /= 2) ++starts_below_[node];
}

void OpenRanges::erase(std::size_t name) {
  for (std::uint32_t e = first_entry_[name]; e != none;) {
    Entry& entry = entries_[e];
    if (entry.prev != none) {
      entries_[entry.prev].next = entry.next;
    } else {
      covering_[entry.node] = entry.next;
    }
    if (entry.next != none) entries_[entry.next].prev = entry.prev;
    const std::uint32_t sibling = entry.sibling;
    entry.next = free_;
    free_ = e;
    e = sibling;
  }
  first_entry_[name] = none;
  const std::size_t low = low_[name];
  const std::uint32_t prev = start_prev_[name];
  const std::uint32_t next = start_next_[name];
  if (prev != none) {
    start_next_[prev] = next;
  } else {
    starting_[low] = next;
  }
  if (next != none) start_prev_[next] = prev;
  for (std::size_t node = leaf(low); node >= 1; node /= 2) --starts_below_[node];
  low_[name] = none;
}

namespace {

using geom::PlanPoint;

// A Fenwick tree of sums over positions: add at a position, sum of the
// positions up to one.
class Sums {
 public:
  explicit Sums(std::size_t size) : tree_(size + 1, 0) {}
  void add(std::size_t position, std::int64_t value) {
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += value;
  }
  std::int64_t up_to(std::size_t position) const {
    std::int64_t sum = 0;
    for (std::size_t i = position + 1; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<std::int64_t> tree_;
};

struct Wall {
  PlanPoint h, w;
  std::int64_t x_low, x_high, y_low, y_high;
};

// What wall (h, w) adds to the winding about p, p not on it.
std::int64_t winding_step(const Wall& wall, PlanPoint p) {
  const PlanPoint h = wall.h;
  const PlanPoint w = wall.w;
  if (h.y <= p.y && p.y < w.y && geom::turn_sign(h, w, p) > 0) return 1;
  if (w.y <= p.y && p.y < h.y && geom::turn_sign(h, w, p) < 0) return -1;
  return 0;
}

}  // namespace

std::vector<Winding> windings(std::span<const PlanPoint> ring, std::span<const PlanPoint> points) {
  const std::size_t n = ring.size();
  std::vector<Winding> out(points.size());
  if (n == 0 || points.empty()) return out;
  std::vector<Wall> walls(n);
  std::vector<std::int64_t> ys;
  ys.reserve(2 * n + points.size());
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint h = ring[i];
    const PlanPoint w = ring[(i + 1) % n];
    walls[i] = {
        h, w, std::min(h.x, w.x), std::max(h.x, w.x), std::min(h.y, w.y), std::max(h.y, w.y)};
    ys.push_back(h.y);
  }
  for (const PlanPoint p : points) ys.push_back(p.y);
  const Ranks rank_y(std::move(ys));

  const std::vector<std::size_t> by_point =
      indices_by(points.size(), [&](std::size_t i) { return points[i].x; });

  // The walls wholly to the right of a point: from the rightmost point
  // leftwards, each wall starting right of it goes in, counted +1 over
  // the heights it climbs through and -1 over those it falls through,
  // [low, high) either way, as the rule counts a wall passing the point on
  // the side of growing x.
  {
    // Taken from the right end of the walls in order of their left ends.
    const std::vector<std::size_t> by_left =
        indices_by(n, [&](std::size_t i) { return walls[i].x_low; });
    Sums sums(rank_y.size());
    std::size_t next = n;
    for (auto it = by_point.rbegin(); it != by_point.rend(); ++it) {
      const PlanPoint p = points[*it];
      for (; next > 0 && walls[by_left[next - 1]].x_low > p.x; --next) {
        const Wall& wall = walls[by_left[next - 1]];
        if (wall.h.y == wall.w.y) continue;
        const std::int64_t climb = wall.h.y < wall.w.y ? 1 : -1;
        sums.add(rank_y.of(wall.y_low), climb);
        sums.add(rank_y.of(wall.y_high), -climb);
      }
      out[*it].winding = sums.up_to(rank_y.of(p.y));
    }
  }

  // The walls whose boxes hold a point, tried one by one.
  std::vector<Box> boxes(n);
  for (std::size_t i = 0; i < n; ++i) boxes[i] = box_of(walls[i].h, walls[i].w);
  each_box_holding(boxes, points, [&](std::size_t k, std::size_t i) {
    const Wall& wall = walls[i];
    const PlanPoint p = points[k];
    if (geom::turn_sign(wall.h, wall.w, p) == 0) {
      out[k].on_wall = true;
      return false;
    }
    out[k].winding += winding_step(wall, p);
    return true;
  });
  return out;
}

bool within_sweep_bound(std::span<const PlanPoint> ring) {
  constexpr std::int64_t bound = std::int64_t{1} << 60;
  return std::ranges::all_of(ring, [](PlanPoint p) {
    return -bound <= p.x && p.x <= bound && -bound <= p.y && p.y <= bound;
  });
}

}  // namespace plyfold::solve
