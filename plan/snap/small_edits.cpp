#include "plan/snap/small_edits.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/text.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::snap {

namespace {

// v to the nearest multiple of 16, halves away from zero, worked on the
// magnitude so that neither end of the range overflows.
std::int64_t round_to_sixteen(std::int64_t v) {
  constexpr std::uint64_t top =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) & ~std::uint64_t{15};
  std::uint64_t m = (base::magnitude(v) + 8) & ~std::uint64_t{15};
  if (m > top) m = top;
  const auto r = static_cast<std::int64_t>(m);
  return v < 0 ? -r : r;
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> wall_ends(std::uint64_t n, std::uint64_t i) {
  const std::uint64_t m = n == 0 ? 1 : n;
  return {i, (i % m + 1) % m};  // never wraps, even for the largest i
}

geom::PlanPoint snap_point_whole_inches(const Plan& plan, geom::PlanPoint point,
                                        std::uint32_t flags) {
  const geom::PlanPoint c = plan.centre;
  if (flags & snap_x) {
    point.x = base::saturating_add(c.x, round_to_sixteen(base::saturating_sub(point.x, c.x)));
  }
  if (flags & snap_y) {
    point.y = base::saturating_sub(c.y, round_to_sixteen(base::saturating_sub(c.y, point.y)));
  }
  return point;
}

std::expected<TypedSize, std::string> parse_size_w_x_l(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size();) {
    std::size_t cut = 0;
    if (i == text.size()) {
      cut = 1;
    } else if (text[i] == 'x' || text[i] == 'X') {
      cut = 1;
    } else if (text.substr(i).starts_with("\xC3\x97")) {
      cut = 2;
    }
    if (cut == 0) {
      ++i;
      continue;
    }
    pieces.push_back(base::trim(text.substr(from, i - from)));
    i += cut;
    from = i;
  }
  if (pieces.size() != 2) {
    return std::unexpected(std::string(text) + ": type W x L, like 12'0 x 12'0");
  }
  units::Length sizes[2] = {0, 0};
  for (std::size_t k = 0; k < 2; ++k) {
    const auto read = units::parse_length_input(pieces[k], false);
    if (!read) return std::unexpected(read.error());
    if (*read <= 0) return std::unexpected(std::string(pieces[k]) + ": must be more than 0");
    sizes[k] = *read;
  }
  return TypedSize{sizes[0], sizes[1]};
}

std::vector<geom::PlanPoint> rectangle_ring(units::Length x1, units::Length y1, units::Length x2,
                                            units::Length y2) {
  // The corners are put in one by one, not from a braced list: g++ 12's
  // link-time optimiser at -O1 over objects compiled at -O3 dropped the
  // stores of the list's stack copy here and summed stack it never wrote.
  std::vector<geom::PlanPoint> ring;
  ring.reserve(4);
  ring.push_back({x1, y1});
  ring.push_back({x2, y1});
  ring.push_back({x2, y2});
  ring.push_back({x1, y2});
  // Turned round after its start when it runs the wrong way.
  if (ring_cross_sum(ring, 0) < 0) std::reverse(ring.begin() + 1, ring.end());
  return ring;
}

std::string carpet_edge_heading(std::string_view position, std::optional<std::string_view> second) {
  std::string text = "Carpet edge at ";
  text += position;
  if (second) {
    text += ' ';
    text += *second;
  }
  text += " (measured)";
  return text;
}

bool placed_group_filter(const PlanGroup& group) { return group.kind != PlanGroupKind::unplaced; }

base::u128 exact_gap(units::Length a, units::Length b) {
  return base::magnitude128(static_cast<base::i128>(a) - b);
}

}  // namespace plyfold::plan::snap
