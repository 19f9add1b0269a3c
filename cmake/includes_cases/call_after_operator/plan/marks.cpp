/*
 * Answers true just for a drawn wall that is_open_wall accepts; an undrawn one is never looked up.
 */
#include "plan/marks.hpp"
namespace plyfold::plan {
bool flipped(int wall, bool drawn) { return drawn && is_open_wall(wall); }
}  // namespace plyfold::plan
