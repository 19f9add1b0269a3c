/*
 * Answers a layout request from the table of known layouts when it can and searches otherwise. The
 * key is built once, used for the lookup and, after a search that yields a record, moved into the
 * table. A replay drafts the rooms afresh, picks the draft or its alternative, applies the record
 * and last writes back the lay bytes.
 */
#include "layout/trials/lib.hpp"

#include <algorithm>

#include "layout/trials/candidate.hpp"
#include "layout/trials/known.hpp"
#include "layout/trials/search.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// The recorded choices applied to a fresh draft; none when the record no
// longer fits it.
std::optional<CarpetLayout> replay_known(const plan::Plan& plan,
                                         std::span<const solve::SolvedFlight> flights,
                                         const std::optional<job::Layout>& layout,
                                         const job::ResolvedSettings& settings,
                                         const KnownLayout& record) {
  // When the record names a cleared room, that room's lay is taken out of the settings first. The
  // same settings must serve both the draft and the replay.
  const std::optional<job::Layout> drafting =
      record.cleared_room
          ? std::optional<job::Layout>(layout_without_room_lay(layout, *record.cleared_room))
          : layout;
  // A replay reads the drafts' rooms and shifted variants, never the
  // shift lays that only the search weighs.
  const DraftPair pair =
      draft_with_alternative(plan, flights, drafting, settings, ShiftCosts::skipped);
  if (!record.from_draft && !pair.alternative) return std::nullopt;
  const CarpetDraft& source = record.from_draft ? pair.draft : *pair.alternative;
  std::optional<CarpetLayout> out = layout_from_known(plan, source, record, drafting);
  if (!out) return std::nullopt;
  // Rooms beyond the end of lay_bytes keep the values the replay gave them.
  const std::size_t n = std::min(out->rooms.size(), record.lay_bytes.size());
  for (std::size_t i = 0; i < n; ++i) {
    out->rooms[i].lay_reason = record.lay_bytes[i].first;
    out->rooms[i].free_lay = record.lay_bytes[i].second;
  }
  return out;
}

}  // namespace

CarpetLayout lay_out_carpet(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                            const std::optional<job::Layout>& layout,
                            const job::ResolvedSettings& settings, std::uint64_t threads) {
  KnownLayoutKey key = known_layout_key(plan, flights, layout, settings);
  if (const std::optional<KnownLayout> record = find_known_layout(key)) {
    // A failed replay falls through to the search, whose record then replaces the entry under the
    // equal key.
    if (auto replayed = replay_known(plan, flights, layout, settings, *record)) {
      return std::move(*replayed);
    }
  }
  SearchOutcome outcome = search_layout(plan, flights, layout, settings, threads, true);
  if (outcome.known) store_known_layout(std::move(key), std::move(*outcome.known));
  return std::move(outcome.layout);
}

}  // namespace trials
}  // namespace plyfold::layout
