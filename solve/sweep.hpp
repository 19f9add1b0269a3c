#pragma once
// The tools of the solver's sweeps over the boxes of walls (ring crossings, ring
// overlap and the hole tests): a set of open ranges that lists the ones
// meeting a given range without looking at the others, and the winding of
// a ring about many points at once. Each sweep walks its boxes along one
// axis and keeps the boxes it is inside in an OpenRanges keyed on the
// other axis, so the work is n log n for n boxes plus the pairs it lists,
// however the ranges nest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geom/point.hpp"

namespace plyfold::solve {

// Coordinates ranked: the distinct values given, sorted, so that ranges
// and points along one axis can be held as positions 0 … size() - 1.
class Ranks {
 public:
  explicit Ranks(std::vector<std::int64_t> values);
  // The position of a value that was given.
  std::size_t of(std::int64_t value) const;
  std::size_t size() const { return values_.size(); }

 private:
  std::vector<std::int64_t> values_;
};

// Closed ranges of positions [low, high] (positions below `positions`),
// each named by a number below `names`, with at most one range per name.
// Adding and taking out a range cost O(log positions); listing the ranges
// that meet a range costs O(log positions) for each range listed, and
// nothing for the ranges that do not meet it.
class OpenRanges {
 public:
  OpenRanges(std::size_t positions, std::size_t names);

  void insert(std::size_t name, std::size_t low, std::size_t high);
  void erase(std::size_t name);
  bool contains(std::size_t name) const { return low_[name] != none; }

  // Calls visit(name) for every range sharing a position with [low, high],
  // in no set order, until visit answers false. Answers whether every
  // range was visited.
  template <typename Visit>
  bool each_meeting(std::size_t low, std::size_t high, Visit&& visit) const {
    // A range meets [low, high] when it holds low, or when it starts after
    // low and no later than high: each is listed once, by one of the two.
    for (std::size_t node = leaf(low); node >= 1; node /= 2) {
      for (std::uint32_t e = covering_[node]; e != none; e = entries_[e].next) {
        if (!visit(entries_[e].name)) return false;
      }
    }
    if (high > low) return each_starting(1, 0, leaves_ - 1, low + 1, high, visit);
    return true;
  }

  // The names of the ranges meeting [low, high], appended to out.
  void meeting(std::size_t low, std::size_t high, std::vector<std::size_t>& out) const {
    each_meeting(low, high, [&](std::size_t name) {
      out.push_back(name);
      return true;
    });
  }

 private:
  static constexpr std::uint32_t none = UINT32_MAX;

  // A range filed at one node: in that node's list (prev, next) and in
  // the list of its name's entries (sibling).
  struct Entry {
    std::uint32_t name;
    std::uint32_t node;
    std::uint32_t prev, next;
    std::uint32_t sibling;
  };

  std::size_t leaf(std::size_t position) const { return leaves_ + position; }

  template <typename Visit>
  bool each_starting(std::size_t node, std::size_t from, std::size_t to, std::size_t low,
                     std::size_t high, Visit& visit) const {
    if (starts_below_[node] == 0 || to < low || high < from) return true;
    if (from == to) {
      for (std::uint32_t name = starting_[from]; name != none; name = start_next_[name]) {
        if (!visit(name)) return false;
      }
      return true;
    }
    const std::size_t middle = from + (to - from) / 2;
    return each_starting(2 * node, from, middle, low, high, visit) &&
           each_starting(2 * node + 1, middle + 1, to, low, high, visit);
  }

  std::size_t leaves_;
  // Segment-tree nodes 1 … 2 * leaves_ - 1: the first entry of the ranges
  // each node's span lies within, filed at the fewest nodes that cover
  // them. Entries taken out are kept for reuse (free_).
  std::vector<std::uint32_t> covering_;
  std::vector<Entry> entries_;
  std::uint32_t free_ = none;
  // Per name: where its range starts (none when it holds no range), its
  // first entry, and its neighbours in the list of ranges starting there.
  std::vector<std::uint32_t> low_, first_entry_, start_prev_, start_next_;
  // The first name starting at each position, and how many ranges start
  // within each node's span.
  std::vector<std::uint32_t> starting_;
  std::vector<std::uint32_t> starts_below_;
};

// The numbers 0 … n - 1 in the order of key(i), a 64-bit integer, ties by
// number. The keys are sorted side by side with their numbers: sorting the
// numbers through the key reads it at random for every comparison, which
// on thousands of walls takes several times as long.
template <typename Key>
std::vector<std::size_t> indices_by(std::size_t n, Key&& key) {
  std::vector<std::pair<std::int64_t, std::size_t>> keyed(n);
  for (std::size_t i = 0; i < n; ++i) keyed[i] = {static_cast<std::int64_t>(key(i)), i};
  std::ranges::sort(keyed);
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = keyed[i].second;
  return order;
}

// A closed box: x_low <= x <= x_high and y_low <= y <= y_high.
struct Box {
  std::int64_t x_low, x_high, y_low, y_high;
};

inline Box box_of(geom::PlanPoint a, geom::PlanPoint b) {
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// Calls visit(point, box), by index, for every box holding a point (bounds
// included). The points are taken from left to right, and for each the
// boxes open at its x are asked for those whose y ranges hold its y; visit
// answers false to pass over the rest of that point's boxes.
template <typename Visit>
void each_box_holding(std::span<const Box> boxes, std::span<const geom::PlanPoint> points,
                      Visit&& visit) {
  const std::size_t n = boxes.size();
  if (n == 0 || points.empty()) return;
  std::vector<std::int64_t> ys;
  ys.reserve(2 * n + points.size());
  for (const Box& b : boxes) {
    ys.push_back(b.y_low);
    ys.push_back(b.y_high);
  }
  for (const geom::PlanPoint p : points) ys.push_back(p.y);
  const Ranks rank_y(std::move(ys));
  const std::vector<std::size_t> by_point =
      indices_by(points.size(), [&](std::size_t i) { return points[i].x; });
  const std::vector<std::size_t> by_left =
      indices_by(n, [&](std::size_t i) { return boxes[i].x_low; });
  const std::vector<std::size_t> by_right =
      indices_by(n, [&](std::size_t i) { return boxes[i].x_high; });
  OpenRanges open(rank_y.size(), n);
  std::size_t opened = 0;
  std::size_t closed = 0;
  for (const std::size_t k : by_point) {
    const geom::PlanPoint p = points[k];
    for (; opened < n && boxes[by_left[opened]].x_low <= p.x; ++opened) {
      const Box& b = boxes[by_left[opened]];
      open.insert(by_left[opened], rank_y.of(b.y_low), rank_y.of(b.y_high));
    }
    for (; closed < n && boxes[by_right[closed]].x_high < p.x; ++closed) {
      if (open.contains(by_right[closed])) open.erase(by_right[closed]);
    }
    const std::size_t at = rank_y.of(p.y);
    open.each_meeting(at, at, [&](std::size_t box) { return visit(k, box); });
  }
}

// What the walls of a ring make of one point: whether it lies exactly on a
// wall, and the ring's winding number about it by the crossing rule
// (a wall (h, w) adds 1 when h.y <= y < w.y and the point lies to its
// left, and takes 1 away when w.y <= y < h.y and the point lies to its
// right). The winding number's parity is the crossing-number rule of
// point_strictly_inside.
struct Winding {
  bool on_wall = false;
  std::int64_t winding = 0;
};

// Winding for each of the points about the ring, exact for every 64-bit
// coordinate: a wall wholly to the right of a point is counted by its
// direction alone, and only the walls whose boxes hold the point are
// tested. O((n + p) log(n + p)) for n walls and p points, plus the pairs
// of a point and a wall box holding it.
std::vector<Winding> windings(std::span<const geom::PlanPoint> ring,
                              std::span<const geom::PlanPoint> points);

// Whether every coordinate lies within ±2^60, where no product or sum of
// the solver's ring tests can leave 128 bits, even of doubled points: there
// a checked test never answers "too big", so the order in which pairs of
// walls are tried cannot change an answer and a sweep may try them in any
// order. (2^60 sixteenths is over a million million miles.)
bool within_sweep_bound(std::span<const geom::PlanPoint> ring);

}  // namespace plyfold::solve
