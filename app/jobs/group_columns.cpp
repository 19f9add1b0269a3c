/*
 * Splits a group's width: 1000 gives a 256 and d 342, the wide layout.
 */
#include "app/jobs/group_columns.hpp"

#include <algorithm>

namespace plyfold::app::jobs {

GroupColumns group_columns(float width) {
  GroupColumns c;
  c.a = std::clamp(0.2f * width, 140.0f, 220.0f) + 56;
  c.d = width - 402 - c.a;
  c.narrow = c.d < 120;
  return c;
}

}  // namespace plyfold::app::jobs
