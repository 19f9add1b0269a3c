#include "plan/model/interior_sweep.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/predicates.hpp"
#include "plan/model/geometry.hpp"
#include "solve/sweep.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

using base::i128;
using geom::PlanPoint;

// Within this bound no crossing, width or comparison below leaves 64 bits
// (crossings) or 128 bits (turn signs), so the sweep's answers are exact.
constexpr std::int64_t sweep_bound = std::int64_t{1} << 40;

// A wall that is not level, as the ring gives it (from, to: the crossing
// is worked out from `from`, as the band-by-band search does) and by
// height (low, high).
struct Wall {
  PlanPoint from, to, low, high;
  std::size_t first_band = 0;  // it crosses bands first_band … last_band - 1
  std::size_t last_band = 0;
  bool upright = false;
};

// Where the wall crosses the line at height y, rounded toward its first
// corner, as the band-by-band search finds it.
std::int64_t crossing_at(const Wall& w, std::int64_t y) {
  const i128 step =
      base::div_trunc(i128{y - w.from.y} * i128{w.to.x - w.from.x}, i128{w.to.y - w.from.y});
  return static_cast<std::int64_t>(i128{w.from.x} + step);
}

// Whether wall b crosses the line at height y less than a sixteenth right
// of wall a (or left of it), exactly: each crossing is n / d with d > 0.
bool nearer_than_a_sixteenth(const Wall& a, const Wall& b, std::int64_t y) {
  const auto crossing = [y](const Wall& w) {
    i128 d = i128{w.to.y} - w.from.y;
    i128 n = i128{w.from.x} * d + (i128{y} - w.from.y) * (i128{w.to.x} - w.from.x);
    if (d < 0) {
      d = -d;
      n = -n;
    }
    return std::pair{n, d};
  };
  const auto [na, da] = crossing(a);
  const auto [nb, db] = crossing(b);
  return nb * da - na * db - da * db < 0;
}

// Whether wall a lies left of wall b where both cross a band: for walls
// that do not meet (but at a shared corner) the side of the higher of the
// two low corners against the other wall tells.
bool left_of(const Wall& a, const Wall& b) {
  if (&a == &b) return false;
  if (b.low.y >= a.low.y) {
    int side = geom::turn_sign(a.low, a.high, b.low);
    if (side == 0) side = geom::turn_sign(a.low, a.high, b.high);
    return side < 0;
  }
  int side = geom::turn_sign(b.low, b.high, a.low);
  if (side == 0) side = geom::turn_sign(b.low, b.high, a.high);
  return side > 0;
}

// The band heights (0 for a band too thin to hold a label) with the
// largest of any run of bands and the first band of a run reaching a
// height.
class BandHeights {
 public:
  explicit BandHeights(const std::vector<std::int64_t>& heights) : size_(1) {
    while (size_ < heights.size()) size_ *= 2;
    tree_.assign(2 * size_, 0);
    std::ranges::copy(heights, tree_.begin() + static_cast<std::ptrdiff_t>(size_));
    for (std::size_t i = size_ - 1; i >= 1; --i)
      tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
  }

  std::int64_t height(std::size_t band) const { return tree_[size_ + band]; }

  // Leaves the band out of every later answer.
  void clear(std::size_t band) {
    std::size_t i = size_ + band;
    tree_[i] = 0;
    for (i /= 2; i >= 1; i /= 2) tree_[i] = std::max(tree_[2 * i], tree_[2 * i + 1]);
  }

  // The largest height of bands [from, to).
  std::int64_t highest(std::size_t from, std::size_t to) const {
    std::int64_t most = 0;
    for (std::size_t l = from + size_, r = to + size_; l < r; l /= 2, r /= 2) {
      if (l & 1) most = std::max(most, tree_[l++]);
      if (r & 1) most = std::max(most, tree_[--r]);
    }
    return most;
  }

  // The first band of [from, to) at least `least` high; `to` when none.
  std::size_t first_reaching(std::size_t from, std::size_t to, std::int64_t least) const {
    return first_in(1, 0, size_, from, to, least).value_or(to);
  }

 private:
  std::optional<std::size_t> first_in(std::size_t node, std::size_t lo, std::size_t hi,
                                      std::size_t from, std::size_t to, std::int64_t least) const {
    if (hi <= from || to <= lo || tree_[node] < least) return std::nullopt;
    if (hi - lo == 1) return lo;
    const std::size_t middle = lo + (hi - lo) / 2;
    if (auto left = first_in(2 * node, lo, middle, from, to, least)) return left;
    return first_in(2 * node + 1, middle, hi, from, to, least);
  }

  std::size_t size_;
  std::vector<std::int64_t> tree_;
};

// The best span so far: the largest lesser of band height and width, then
// the widest, then the lowest band, then the one further left.
struct Best {
  std::int64_t score = 0;
  std::int64_t width = 0;
  std::size_t band = 0;
  std::int64_t left = 0;
  std::int64_t right = 0;
};

bool better(const Best& a, const std::optional<Best>& b) {
  if (!b) return true;
  if (a.score != b->score) return a.score > b->score;
  if (a.width != b->width) return a.width > b->width;
  if (a.band != b->band) return a.band < b->band;
  return a.left < b->left;
}

class Sweep {
 public:
  Sweep(std::vector<Wall> walls, std::vector<std::int64_t> heights)
      : walls_(std::move(walls)),
        heights_(std::move(heights)),
        band_height_(band_heights(heights_)),
        bands_(band_height_),
        swapped_band_(band_height_.size(), false),
        open_(Order{&walls_}),
        at_(walls_.size()),
        right_(walls_.size(), none),
        link_start_(walls_.size(), 0),
        odd_(walls_.size(), false),
        is_open_(walls_.size(), false) {}

  // False when the sweep cannot stand in for the band-by-band search.
  bool run() {
    const std::size_t n = walls_.size();
    const std::vector<std::size_t> by_first =
        solve::indices_by(n, [&](std::size_t w) { return walls_[w].first_band; });
    const std::vector<std::size_t> by_last =
        solve::indices_by(n, [&](std::size_t w) { return walls_[w].last_band; });
    std::size_t opened = 0;
    std::size_t closed = 0;
    std::vector<std::size_t> dirty;
    std::vector<std::size_t> added;
    for (std::size_t band = 0; band < heights_.size(); ++band) {
      dirty.clear();
      added.clear();
      for (; closed < n && walls_[by_last[closed]].last_band == band; ++closed) {
        const std::size_t w = by_last[closed];
        close_link(w, band);
        const auto it = at_[w];
        if (it != open_.begin()) {
          const std::size_t left = *std::prev(it);
          close_link(left, band);
          dirty.push_back(left);
        }
        open_.erase(it);
        is_open_[w] = false;
      }
      for (; opened < n && walls_[by_first[opened]].first_band == band; ++opened) {
        const std::size_t w = by_first[opened];
        at_[w] = open_.insert(w).first;
        is_open_[w] = true;
        if (at_[w] != open_.begin()) {
          const std::size_t left = *std::prev(at_[w]);
          close_link(left, band);
          dirty.push_back(left);
        }
        added.push_back(w);
      }
      // A wall keeps the evenness of its place across a corner height
      // where the walls meet nowhere else; new walls take theirs from the
      // wall on their left.
      std::ranges::sort(added, Order{&walls_});
      for (const std::size_t w : added) {
        const auto it = at_[w];
        odd_[w] = it != open_.begin() && !odd_[*std::prev(it)];
        dirty.push_back(w);
      }
      if (open_.size() % 2 != 0) return false;
      if (!open_.empty() && odd_[*open_.begin()]) return false;
      for (const std::size_t w : dirty) {
        if (right_[w] != none || !is_open_[w]) continue;
        const auto next = std::next(at_[w]);
        if (next == open_.end()) {
          if (!odd_[w]) return false;
          continue;
        }
        if (odd_[*next] == odd_[w]) return false;
        right_[w] = *next;
        link_start_[w] = band;
        mark_swapped_bands(walls_[w], walls_[*next], band);
      }
      if (band + 1 < heights_.size() && swapped_band_[band]) weigh_whole_band(band);
    }
    return true;
  }

  const std::optional<Best>& best() const { return best_; }
  std::int64_t band_middle(std::size_t band) const {
    return midpoint_toward_zero(heights_[band], heights_[band + 1]);
  }

 private:
  static constexpr std::size_t none = SIZE_MAX;

  struct Order {
    const std::vector<Wall>* walls;
    bool operator()(std::size_t a, std::size_t b) const {
      return a != b && left_of((*walls)[a], (*walls)[b]);
    }
  };

  using OpenWalls = std::set<std::size_t, Order>;

  static std::vector<std::int64_t> band_heights(const std::vector<std::int64_t>& heights) {
    std::vector<std::int64_t> bands;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i) {
      const std::int64_t band = base::saturating_sub(heights[i + 1], heights[i]);
      bands.push_back(band <= 1 ? 0 : band);
    }
    return bands;
  }

  // Ends the span or gap between wall w and its right neighbour, which has
  // lasted from its start to the band before `band`.
  void close_link(std::size_t w, std::size_t band) {
    const std::size_t r = right_[w];
    if (r == none) return;
    right_[w] = none;
    const std::size_t from = link_start_[w];
    if (from >= band) return;
    const Wall& a = walls_[w];
    const Wall& b = walls_[r];
    const bool upright = a.upright && b.upright;
    if (odd_[w]) return;  // a gap outside the shape
    if (upright) {
      const std::int64_t width = b.from.x - a.from.x;
      if (width < 2) return;
      const std::int64_t highest = bands_.highest(from, band);
      if (highest < 2) return;
      const std::int64_t score = std::min(highest, width);
      offer(Best{score, width, bands_.first_reaching(from, band, score), a.from.x, b.from.x});
      return;
    }
    // A span between slanted walls is weighed band by band, unless even
    // its widest could not beat the best so far: its width changes evenly
    // but for the rounding of its two crossings (under 2 each way).
    const auto width_at = [&](std::size_t t) {
      const std::int64_t y = band_middle(t);
      return crossing_at(b, y) - crossing_at(a, y);
    };
    const std::int64_t widest = std::max(width_at(from), width_at(band - 1)) + 4;
    const std::int64_t highest = bands_.highest(from, band);
    if (best_ &&
        std::pair{std::min(highest, widest), widest} < std::pair{best_->score, best_->width}) {
      return;
    }
    for (std::size_t t = from; t < band; ++t) {
      const std::int64_t tall = bands_.height(t);
      if (tall < 2) continue;
      const std::int64_t y = band_middle(t);
      const std::int64_t x0 = crossing_at(a, y);
      const std::int64_t x1 = crossing_at(b, y);
      const std::int64_t width = x1 - x0;
      if (width < 2) continue;
      offer(Best{std::min(tall, width), width, t, x0, x1});
    }
    return;
  }

  // Rounding can only swap the crossings of two walls less than a
  // sixteenth apart, and their distance across changes evenly with the
  // height: only bands at either end of the two's run can hold such a pair.
  // There the rounded crossings are compared, and a band where they are
  // swapped is weighed whole, its crossings sorted as they come, and left
  // out of the spans weighed for many bands at once.
  void mark_swapped_bands(const Wall& a, const Wall& b, std::size_t from) {
    if (a.upright && b.upright) return;
    const std::size_t to = std::min(a.last_band, b.last_band);
    const auto look = [&](std::size_t t) {
      const std::int64_t y = band_middle(t);
      if (!nearer_than_a_sixteenth(a, b, y)) return false;
      if (crossing_at(b, y) < crossing_at(a, y) && !swapped_band_[t]) {
        swapped_band_[t] = true;
        bands_.clear(t);
      }
      return true;
    };
    std::size_t t = from;
    while (t < to && look(t)) ++t;
    for (std::size_t u = to; u-- > t && look(u);) {
    }
  }

  void weigh_whole_band(std::size_t band) {
    const std::int64_t tall = band_height_[band];
    if (tall < 2) return;
    const std::int64_t y = band_middle(band);
    std::vector<std::int64_t> xs;
    xs.reserve(open_.size());
    for (const std::size_t w : open_) xs.push_back(crossing_at(walls_[w], y));
    std::ranges::sort(xs);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const std::int64_t width = xs[k + 1] - xs[k];
      if (width < 2) continue;
      offer(Best{std::min(tall, width), width, band, xs[k], xs[k + 1]});
    }
  }

  void offer(const Best& candidate) {
    if (better(candidate, best_)) best_ = candidate;
  }

  std::vector<Wall> walls_;
  std::vector<std::int64_t> heights_;
  std::vector<std::int64_t> band_height_;  // 0 for a band too thin for a label
  BandHeights bands_;                      // the same, less the swapped bands
  std::vector<bool> swapped_band_;
  OpenWalls open_;
  std::vector<OpenWalls::const_iterator> at_;
  // Each open wall's neighbour on its right as of link_start_, and whether
  // it stands at an odd place from the left.
  std::vector<std::size_t> right_;
  std::vector<std::size_t> link_start_;
  std::vector<bool> odd_;
  std::vector<bool> is_open_;
  std::optional<Best> best_;
};

bool within_bound(std::span<const PlanPoint> ring) {
  return std::ranges::all_of(ring, [](PlanPoint p) {
    return -sweep_bound <= p.x && p.x <= sweep_bound && -sweep_bound <= p.y && p.y <= sweep_bound;
  });
}

}  // namespace

bool rings_apart(std::span<const std::span<const PlanPoint>> rings) {
  struct Edge {
    std::size_t ring, index;
  };
  std::vector<Edge> edges;
  std::vector<solve::Box> boxes;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const std::span<const PlanPoint> ring = rings[r];
    if (ring.size() < 3 || !solve::within_sweep_bound(ring)) return false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[(i + 1) % ring.size()];
      if (a == b) return false;
      edges.push_back({r, i});
      boxes.push_back(solve::box_of(a, b));
    }
  }
  const auto ends = [&](std::size_t e) {
    const std::span<const PlanPoint> ring = rings[edges[e].ring];
    const std::size_t i = edges[e].index;
    return std::pair{ring[i], ring[(i + 1) % ring.size()]};
  };
  // Neighbours of one ring share a corner and may only turn there.
  const auto neighbours_apart = [&](std::size_t e, std::size_t f) -> std::optional<bool> {
    if (edges[e].ring != edges[f].ring) return std::nullopt;
    const std::size_t size = rings[edges[e].ring].size();
    const std::size_t i = edges[e].index;
    const std::size_t j = edges[f].index;
    std::size_t before = 0;
    std::size_t after = 0;
    if ((i + 1) % size == j) {
      before = e;
      after = f;
    } else if ((j + 1) % size == i) {
      before = f;
      after = e;
    } else {
      return std::nullopt;
    }
    const auto [p, shared] = ends(before);
    const auto [also_shared, q] = ends(after);
    const i128 dot = (i128{p.x} - shared.x) * (i128{q.x} - shared.x) +
                     (i128{p.y} - shared.y) * (i128{q.y} - shared.y);
    return !(geom::turn_sign(shared, p, q) == 0 && dot > 0);
  };
  return !some_boxes_meet(boxes, [&](std::size_t e, std::size_t f) {
    if (const auto kept = neighbours_apart(e, f)) return !*kept;
    const auto [p1, p2] = ends(e);
    const auto [q1, q2] = ends(f);
    return geom::segments_intersect(p1, p2, q1, q2);
  });
}

SweptInterior swept_interior_point(std::span<const PlanPoint> outline,
                                   std::span<const Ring> holes) {
  std::size_t corners = outline.size();
  for (const Ring& hole : holes) corners += hole.size();
  if (!within_bound(outline)) return {};
  std::vector<std::span<const PlanPoint>> rings{outline};
  for (const Ring& hole : holes) {
    if (!within_bound(hole)) return {};
    rings.emplace_back(hole);
  }
  if (!rings_apart(rings)) return {};

  std::vector<std::int64_t> heights;
  heights.reserve(corners);
  for (const std::span<const PlanPoint> ring : rings) {
    for (const PlanPoint& p : ring) heights.push_back(p.y);
  }
  std::ranges::sort(heights);
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  const auto band_of = [&](std::int64_t y) {
    return static_cast<std::size_t>(std::ranges::lower_bound(heights, y) - heights.begin());
  };
  std::vector<Wall> walls;
  walls.reserve(corners);
  for (const std::span<const PlanPoint> ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const PlanPoint a = ring[i];
      const PlanPoint b = ring[(i + 1) % ring.size()];
      if (a.y == b.y) continue;
      const bool up = a.y < b.y;
      Wall w{a, b, up ? a : b, up ? b : a, 0, 0, a.x == b.x};
      w.first_band = band_of(w.low.y);
      w.last_band = band_of(w.high.y);
      walls.push_back(w);
    }
  }
  Sweep sweep(std::move(walls), heights);
  if (!sweep.run()) return {};
  SweptInterior out{true, std::nullopt};
  if (const auto& best = sweep.best()) {
    out.at =
        PlanPoint{midpoint_toward_zero(best->left, best->right), sweep.band_middle(best->band)};
  }
  return out;
}

}  // namespace model
}  // namespace plyfold::plan
