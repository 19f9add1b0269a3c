#pragma once
// What the open job's review items were last worked out for, and the items
// themselves, kept on its screen so that drawing a frame does not work
// them out again. The fetch that reads and fills it lives with the job
// panel (app/jobpanel/needs_a_look_fetch.hpp). Plain data; interface thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/store/work/review_items.hpp"
#include "job/settings.hpp"

namespace plyfold::app::screen {
inline namespace session {

// The plan's change count and the settings in force it was made for, and
// the applied carpet layout's revision when one was on the screen. A shop
// setting another desk changed need not move the change count, so the
// settings are part of the key.
struct NeedsALookKey {
  std::uint64_t change_count = 0;
  job::ResolvedSettings settings;
  std::optional<std::uint64_t> layout_revision;  // none: made without a layout
  friend bool operator==(const NeedsALookKey&, const NeedsALookKey&) = default;
};

struct NeedsALookCache {
  std::optional<NeedsALookKey> key;  // none: nothing worked out yet
  std::vector<store::ReviewItem> items;
  std::uint64_t recomputed = 0;  // how many times the items were worked out
};

}  // namespace session
}  // namespace plyfold::app::screen
