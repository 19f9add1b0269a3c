/*
 * Lays out the carpet as the job sets it and, for each room whose lay is set, once more with that
 * one setting cleared. A cleared run may replace the base only if it arrives at the set lay by
 * itself and is no worse by the length and seam rules; the remaining use of these runs is to note
 * on each room what lay it would get if left free. The jobs run in turn or on workers, but their
 * results are always put in job order, because the base is read from the front and the candidates
 * by position after it. On request the outcome also carries a record for the table of known
 * layouts.
 */
#include "layout/trials/search.hpp"

#include <algorithm>
#include <atomic>

#include "job/derived/room_product.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/orders.hpp"
#include "layout/trials/laid_lookup.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// Only a tally, so relaxed order is enough: no other data is published through it.
std::atomic<std::uint64_t> search_count{0};

std::uint8_t set_lay_of(const std::optional<job::Layout>& settings, std::string_view id) {
  if (!settings) return lay_unset;
  const job::RoomLayout* entry = job::find_room_layout(settings->rooms, id);
  return entry == nullptr ? lay_unset : lay_byte(entry->lay);
}

// The chosen layout is the base's first-stage pick once each of its rooms
// carries the base room's free pick and reason; the second length and
// only_stairs are left out.
bool equals_first_stage(const CarpetLayout& first, const CarpetLayout& chosen) {
  if (!(first.rules == chosen.rules) || first.length != chosen.length) return false;
  if (first.cuts.size() != chosen.cuts.size() ||
      !roll_cuts_equal(first.cuts, chosen.cuts, first.cuts.size())) {
    return false;
  }
  if (first.rooms.size() != chosen.rooms.size()) return false;
  for (std::size_t i = 0; i < first.rooms.size(); ++i) {
    // Works on a copy and overwrites the two fields, so a difference in them alone does not count.
    LaidRoom room = chosen.rooms[i];
    room.free_lay = first.rooms[i].free_lay;
    room.lay_reason = first.rooms[i].lay_reason;
    if (!laid_room_eq(room, first.rooms[i])) return false;
  }
  return true;
}

// Whether candidate c may replace the base at all.
bool candidate_allowed(const DraftResult& base, const DraftResult& c, std::string_view room,
                       const std::optional<job::Layout>& settings, bool patterned) {
  const LaidRoom* laid = first_room_with_id(c.layout.rooms, room);
  // A room absent from the candidate counts as unset, which cannot match a lay that was set.
  const std::uint8_t free_pick = laid == nullptr ? lay_unset : laid->lay;
  // Clearing the setting must lead back to the same lay; otherwise taking this layout would
  // override what was set for the room.
  if (free_pick != set_lay_of(settings, room)) return false;
  if (c.layout.length > base.first_length) return false;
  const std::uint64_t seams = seam_count(c.layout);
  // With a pattern, more seams are refused at any length. Without one they are refused only at
  // equal length: against a base of length 500 with 3 seams, 480 with 4 is allowed and 500 with 4
  // is not.
  if (patterned) {
    if (seams > base.first_seams) return false;
  } else if (c.layout.length == base.first_length && seams > base.first_seams) {
    return false;
  }
  for (const auto& [id, lay] : base.pinned_lays) {
    const LaidRoom* pinned = first_room_with_id(c.layout.rooms, id);
    if (pinned == nullptr || pinned->lay != lay) return false;
  }
  return true;
}

}  // namespace

job::Layout layout_without_room_lay(const std::optional<job::Layout>& settings,
                                    std::string_view room) {
  if (!settings) return job::Layout{};
  job::Layout out = *settings;
  // Clears each entry with this id, not just the first; the other settings of the room stay.
  for (job::RoomLayout& entry : out.rooms) {
    if (entry.room == room) entry.lay.reset();
  }
  return out;
}

std::vector<std::string> set_lay_rooms(std::span<const LaidRoom> rooms,
                                       const std::optional<job::Layout>& settings) {
  std::vector<std::string> ids;
  if (!settings) return ids;
  for (const LaidRoom& room : rooms) {
    // Flights are left out even when a lay is set for them, so no job is spent on them.
    if (room.lay_reason == reason_flight) continue;
    const job::RoomLayout* entry = job::find_room_layout(settings->rooms, room.id);
    if (entry != nullptr && entry->lay) ids.push_back(room.id);
  }
  return ids;
}

std::vector<SearchJob> search_jobs(std::span<const std::string> ids) {
  std::vector<SearchJob> jobs;
  jobs.reserve(ids.size() + 1);
  // The job without a room is the base and must come first. Job i + 1 clears ids[i], so two ids
  // give three jobs, and the second id belongs to result 2.
  jobs.push_back({});
  for (const std::string& id : ids) jobs.push_back({id});
  return jobs;
}

DraftResult search_step(const SearchJob& job, const SearchEnv& env) {
  // The base uses the drafts already made by search_layout; a cleared job needs its own, since the
  // lay setting goes into the draft.
  if (!job.room) {
    return finish_draft(env.plan, env.base_draft, env.base_alternative, env.settings, env.threads,
                        true);
  }
  const std::optional<job::Layout> cleared = layout_without_room_lay(env.settings, *job.room);
  const DraftPair pair = draft_with_alternative(env.plan, env.flights, cleared, env.resolved);
  return finish_draft(env.plan, pair.draft, pair.alternative, cleared, env.threads, false);
}

Numbered<DraftResult> search_worker(const WorkerShare<SearchJob, SearchEnv>& share) {
  auto step = search_step;
  return layout_draft_worker(share, step);
}

Numbered<DraftResult> fan_out_search_jobs(std::uint64_t workers, std::span<const SearchJob> jobs,
                                          const SearchEnv& env) {
  // The results carry their job index and may not be in job order; the caller sorts them.
  return run_in_parallel(FanOut::search, jobs, workers, env, search_step);
}

std::vector<DraftResult> search_jobs_in_turn(std::span<const SearchJob> jobs,
                                             const SearchEnv& env) {
  std::vector<DraftResult> out;
  out.reserve(jobs.size());
  for (const SearchJob& job : jobs) out.push_back(search_step(job, env));
  return out;
}

std::optional<std::size_t> best_candidate(const DraftResult& base,
                                          std::span<const DraftResult> results,
                                          std::span<const std::string> candidates,
                                          const std::optional<job::Layout>& settings,
                                          bool patterned) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < results.size() && i < candidates.size(); ++i) {
    const DraftResult& c = results[i];
    if (!candidate_allowed(base, c, candidates[i], settings, patterned)) continue;
    if (!best) {
      best = i;
      continue;
    }
    const CarpetLayout& b = results[*best].layout;
    // Shorter wins, then fewer seams. A full tie keeps the earlier candidate, so the pick does not
    // depend on how the jobs were spread.
    if (c.layout.length < b.length ||
        (c.layout.length == b.length && seam_count(c.layout) < seam_count(b))) {
      best = i;
    }
  }
  return best;
}

void write_free_picks(CarpetLayout& layout, std::span<const DraftResult> results,
                      std::span<const std::string> candidates) {
  for (std::size_t i = 0; i < results.size() && i < candidates.size(); ++i) {
    const LaidRoom* p = first_room_with_id(results[i].layout.rooms, candidates[i]);
    LaidRoom* s = first_room_with_id(layout.rooms, candidates[i]);
    if (p == nullptr || s == nullptr) continue;
    // Same lay: the room's own free pick and reason are taken over. Otherwise the setting is what
    // holds the room: if the free run gives lay 1 and the layout has 0, the room gets free pick 1
    // and reason_user.
    if (p->lay == s->lay) {
      s->free_lay = p->free_lay;
      s->lay_reason = p->lay_reason;
    } else {
      s->free_lay = p->lay;
      s->lay_reason = reason_user;
    }
  }
}

std::uint64_t searches_run() { return search_count.load(std::memory_order_relaxed); }

SearchOutcome search_layout(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                            const std::optional<job::Layout>& settings,
                            const job::ResolvedSettings& resolved, std::uint64_t threads,
                            bool want_known) {
  search_count.fetch_add(1, std::memory_order_relaxed);
  const DraftPair base_pair = draft_with_alternative(plan, flights, settings, resolved);
  const CarpetDraft& base_draft = base_pair.draft;
  const std::optional<CarpetDraft>& base_alternative = base_pair.alternative;
  const std::vector<std::string> candidates = set_lay_rooms(base_draft.rooms, settings);

  std::vector<DraftResult> results;
  // Nothing is set, so there is nothing to clear and the drafts at hand are finished directly,
  // without workers.
  if (candidates.empty()) {
    results.push_back(finish_draft(plan, base_draft, base_alternative, settings, threads, false));
  } else {
    const std::vector<SearchJob> jobs = search_jobs(candidates);
    // One thread means no workers, so the processor count is not asked for.
    const std::uint64_t processors = threads == 1 ? 1 : available_processors();
    const std::uint64_t workers = search_worker_count(threads, processors, jobs.size());
    const SearchEnv env{plan,
                        flights,
                        settings,
                        resolved,
                        base_draft,
                        base_alternative,
                        search_item_budget(threads, processors, workers)};
    results = workers < 2 ? search_jobs_in_turn(jobs, env)
                          : sort_by_job_index(fan_out_search_jobs(workers, jobs, env));
  }
  // Refers into results, as does the span after it, so results must not be changed from here on.
  const DraftResult& base = results.front();
  const std::span<const DraftResult> others = std::span(results).subspan(1);

  const bool patterned = base_draft.rules.length_repeat > 0;
  const std::optional<std::size_t> best =
      best_candidate(base, others, candidates, settings, patterned);

  CarpetLayout chosen;
  std::optional<std::string> cleared_room;
  bool source_from_draft = true;
  if (best) {
    chosen = others[*best].layout;
    cleared_room = candidates[*best];
    source_from_draft = others[*best].from_draft;
    // The candidate came out the same as the base's first stage, so its second length is settled
    // again from the job as set, using whichever base draft that first stage came from.
    if (base.first_layout && equals_first_stage(*base.first_layout, chosen)) {
      const CarpetDraft& own =
          base_alternative && !base.first_from_draft ? *base_alternative : base_draft;
      chosen.second_length =
          settle_second_length(plan, own, settings, *base.first_layout, true).second_length;
      clear_layout_memo();
      clear_nest_memo();
    }
  } else {
    chosen = base.layout;
    source_from_draft = base.from_draft;
  }

  SearchOutcome outcome;
  // Copied before the free picks are written: the record below is made from the chosen layout
  // without them.
  outcome.layout = chosen;
  write_free_picks(outcome.layout, others, candidates);

  if (want_known) {
    std::optional<KnownLayout> record;
    if (!cleared_room) {
      // Must be the draft the layout came from. If that was the alternative and there is none, no
      // record is made.
      const CarpetDraft* draft = source_from_draft  ? &base_draft
                                 : base_alternative ? &*base_alternative
                                                    : nullptr;
      if (draft != nullptr) {
        record = known_layout_for(plan, *draft, chosen, settings, source_from_draft);
      }
    } else {
      // The winning run had its own drafts, which are not at hand here, so they are made again
      // from the same cleared settings.
      const std::optional<job::Layout> cleared = layout_without_room_lay(settings, *cleared_room);
      const DraftPair pair = draft_with_alternative(plan, flights, cleared, resolved);
      const CarpetDraft* draft = source_from_draft  ? &pair.draft
                                 : pair.alternative ? &*pair.alternative
                                                    : nullptr;
      if (draft != nullptr) {
        record = known_layout_for(plan, *draft, chosen, cleared, source_from_draft);
      }
    }
    if (record) {
      record->lay_bytes.reserve(outcome.layout.rooms.size());
      // Read from the outcome, not from the chosen layout, so the bytes hold the free picks just
      // written: one pair per room in room order, reason first.
      for (const LaidRoom& room : outcome.layout.rooms) {
        record->lay_bytes.emplace_back(room.lay_reason, room.free_lay);
      }
      record->cleared_room = cleared_room;
      outcome.known = std::move(record);
    }
  }
  return outcome;
}

}  // namespace trials
}  // namespace plyfold::layout
