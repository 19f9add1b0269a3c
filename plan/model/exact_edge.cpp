/*
 * Answers where an edge stands at a height without rounding before the end. Coordinates are
 * widened to 128 bits, subtracted, and multiplied as Wide. The floor and ceiling share
 * edge_x_rounded, which divides once by the edge's height, while the doubled comparison avoids
 * division and reads only the sign of a numerator.
 */
#include "plan/model/exact_edge.hpp"

#include <limits>

namespace plyfold::plan {
inline namespace model {

namespace {

using base::i128;
using base::u128;

// Widened before subtracting, because two 64-bit values can differ by almost 2^64.
i128 diff(std::int64_t a, std::int64_t b) { return static_cast<i128>(a) - b; }

// The magnitude of a non-negative value divided by d, with the remainder.
struct Division {
  Wide quotient;
  std::uint64_t remainder = 0;
};

// Long division, highest limb first. The remainder carried down is less than d, so each step's
// quotient fits in one limb. Needs d above zero and n not negative.
Division divide_magnitude(const Wide& n, std::uint64_t d) {
  Division out;
  u128 rem = 0;
  for (int i = 3; i >= 0; --i) {
    const u128 cur = (rem << 64) | n.limb[static_cast<std::size_t>(i)];
    out.quotient.limb[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(cur / d);
    rem = cur % d;
  }
  out.remainder = static_cast<std::uint64_t>(rem);
  return out;
}

std::optional<std::int64_t> to_i64(const Wide& w) {
  // Once the value is known to be in range, the low limb alone holds it in two's complement,
  // negative values included.
  if (compare(w, Wide::of(std::numeric_limits<std::int64_t>::max())) > 0 ||
      compare(w, Wide::of(std::numeric_limits<std::int64_t>::min())) < 0)
    return std::nullopt;
  return static_cast<std::int64_t>(w.limb[0]);
}

// n / d rounded down (up when `up`), for d > 0.
Wide divide_rounded(const Wide& n, std::uint64_t d, bool up) {
  if (!n.negative()) {
    Division q = divide_magnitude(n, d);
    if (up && q.remainder != 0) q.quotient = q.quotient + Wide::of(1);
    return q.quotient;
  }
  // The magnitude is divided and the sign put back, so rounding down means a larger magnitude. For
  // -7 / 2 the division gives 3 remainder 1: down yields -4, up yields -3.
  Division q = divide_magnitude(-n, d);
  if (!up && q.remainder != 0) q.quotient = q.quotient + Wide::of(1);
  return -q.quotient;
}

std::optional<units::Length> edge_x_rounded(Segment e, units::Length y, bool up) {
  if (e.a.y == e.b.y) return std::nullopt;
  i128 dy = diff(e.b.y, e.a.y);
  Wide num = Wide::of(diff(e.b.x, e.a.x)) * Wide::of(diff(y, e.a.y));
  // Both signs are turned together, which keeps the quotient and gives divide_rounded the positive
  // divisor it needs.
  if (dy < 0) {
    dy = -dy;
    num = -num;
  }
  // |dy| < 2^64, so it is a whole limb.
  const Wide x = Wide::of(e.a.x) + divide_rounded(num, static_cast<std::uint64_t>(dy), up);
  return to_i64(x);
}

}  // namespace

Wide Wide::of(i128 v) {
  Wide w;
  const u128 u = static_cast<u128>(v);
  w.limb[0] = static_cast<std::uint64_t>(u);
  w.limb[1] = static_cast<std::uint64_t>(u >> 64);
  // Copies the sign into the upper limbs; without it a negative value would read as a huge
  // positive one.
  const std::uint64_t fill = v < 0 ? ~std::uint64_t{0} : 0;
  w.limb[2] = fill;
  w.limb[3] = fill;
  return w;
}

int Wide::sign() const {
  if (negative()) return -1;
  return (limb[0] | limb[1] | limb[2] | limb[3]) != 0 ? 1 : 0;
}

Wide operator+(const Wide& a, const Wide& b) {
  Wide r;
  u128 carry = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const u128 s = static_cast<u128>(a.limb[i]) + b.limb[i] + carry;
    r.limb[i] = static_cast<std::uint64_t>(s);
    carry = s >> 64;
  }
  return r;
}

Wide operator-(const Wide& a) {
  Wide r;
  for (std::size_t i = 0; i < 4; ++i) r.limb[i] = ~a.limb[i];
  return r + Wide::of(1);
}

// Schoolbook product that drops limbs past the fourth. Two's complement makes the kept limbs right
// for negative factors too. The sum in cur peaks at exactly 2^128 - 1, so it cannot overflow.
Wide operator*(const Wide& a, const Wide& b) {
  Wide r;
  for (std::size_t i = 0; i < 4; ++i) {
    u128 carry = 0;
    for (std::size_t j = 0; i + j < 4; ++j) {
      const u128 cur = static_cast<u128>(a.limb[i]) * b.limb[j] + r.limb[i + j] + carry;
      r.limb[i + j] = static_cast<std::uint64_t>(cur);
      carry = cur >> 64;
    }
  }
  return r;
}

int compare(const Wide& a, const Wide& b) {
  if (a.negative() != b.negative()) return a.negative() ? -1 : 1;
  // With equal signs, two's complement values order as unsigned limbs from the top, for negatives
  // as well.
  for (int i = 3; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    if (a.limb[k] != b.limb[k]) return a.limb[k] < b.limb[k] ? -1 : 1;
  }
  return 0;
}

std::optional<units::Length> edge_x_floor(Segment edge, units::Length y) {
  return edge_x_rounded(edge, y, false);
}

std::optional<units::Length> edge_x_ceil(Segment edge, units::Length y) {
  return edge_x_rounded(edge, y, true);
}

int edge_x_compare_doubled(Segment e, i128 y2, i128 x2) {
  if (e.a.y == e.b.y) return 0;
  // 2·x(y) - x2 = ((2·x0 - x2)·dy + (x1 - x0)·(y2 - 2·y0)) / dy; the sign
  // of the numerator, turned when dy is negative.
  const i128 dy = diff(e.b.y, e.a.y);
  const Wide two_x0 = Wide::of(e.a.x) + Wide::of(e.a.x);
  const Wide two_y0 = Wide::of(e.a.y) + Wide::of(e.a.y);
  // For the edge (0,0) to (10,4) with y2 = 2 and x2 = 5, this is (0 - 5)·4 + 10·(2 - 0) = 0: at
  // height 1 the line stands at x 2.5.
  const Wide num = (two_x0 - Wide::of(x2)) * Wide::of(dy) +
                   Wide::of(diff(e.b.x, e.a.x)) * (Wide::of(y2) - two_y0);
  return dy > 0 ? num.sign() : -num.sign();
}

}  // namespace model
}  // namespace plyfold::plan
