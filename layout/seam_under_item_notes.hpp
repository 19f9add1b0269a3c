#pragma once
// Notes for the seams that would run under a piece of furniture, so the
// installer can check the piece stays where it was drawn. Any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "layout/records.hpp"
#include "plan/plan.hpp"

namespace plyfold::layout {

// A note on a seam that runs under furniture.
struct SeamNote {
  std::string room;  // the laid room's id
  std::string text;
  std::uint64_t seam_number = 0;  // the n of "seam S<n>"

  friend bool operator==(const SeamNote&, const SeamNote&) = default;
};

// One note for every seam and furniture item it runs under, for the rooms
// laid from a plan room. Seams are numbered over every such room, strip
// seams before butt seams, noted or not.
std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan, const CarpetLayout& layout);

}  // namespace plyfold::layout
