#pragma once
// The open job's quote rows as last built, kept on its screen so that
// drawing the Quote step does not build them again every frame: the rows,
// shared so that a frame can hold them while the cache moves on, with the
// editor's change count and the settings in force they were made for.
// Plain data; interface thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "job/settings.hpp"
#include "report/quote_rows.hpp"

namespace plyfold::app::screen {
inline namespace session {

using SharedQuoteRows = std::shared_ptr<const std::vector<report::QuoteRow>>;

struct QuoteRowsCache {
  SharedQuoteRows rows;  // none before the first build
  std::uint64_t change_count = 0;
  std::optional<job::ResolvedSettings> settings;  // none: the rows fit no key yet
  // No carpet layout fits the plan yet: the rows (if any) are the last
  // ones, and they are built again once the background run arrives.
  bool updating = false;
  // The carpet couldn't be laid out: the rows were made from the plan as
  // it is (for change_count and settings), with the carpet's rows of the
  // last layout, if one was laid, kept.
  bool without_layout = false;
  std::uint64_t builds = 0;  // how many times rows were built
};

}  // namespace session
}  // namespace plyfold::app::screen
