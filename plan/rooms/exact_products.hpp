#pragma once
// Exact cross and dot products of plan vectors in 128 bits, nothing when
// a product or sum would not fit, and the two tests built on them that the
// outline edits share. Thread rule: pure functions.
#include <optional>

#include "base/int128.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"

namespace plyfold::plan {
inline namespace rooms {

std::optional<base::i128> exact_cross(base::i128 ax, base::i128 ay, base::i128 bx, base::i128 by);
std::optional<base::i128> exact_dot(base::i128 ax, base::i128 ay, base::i128 bx, base::i128 by);

// The unit direction from `from` to `to` turned a quarter into the floor:
// (-uy, ux) for a ring that turns positively, else (uy, -ux).
PlanVector inward_normal(geom::PlanPoint from, geom::PlanPoint to, bool positive);

}  // namespace rooms
}  // namespace plyfold::plan
