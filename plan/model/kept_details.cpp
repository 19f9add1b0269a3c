/*
 * Decides which details a merged room keeps from its parts and writes a sentence for parts whose
 * differing value is lost. Records are built in the order of the parts, so the lead's position
 * among the parts also finds its record. Subfloor and wall base are picked separately, the lead's
 * value first and then the first part that has one, so they may come from different rooms. Joists
 * and planks are taken together from one record when a part has joists. Two further helpers find
 * the part a merge is named after and trim a refusal's opening words.
 */
#include "plan/model/kept_details.hpp"

#include <algorithm>

#include "base/join.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/details_words.hpp"
#include "job/derived/details_words_compass.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/job_words.hpp"
#include "plan/model/room_details.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

constexpr std::string_view not_merged_prefix = "Not merged: ";

// An empty result means nothing is recorded, which the note writer treats as nothing to keep and
// nothing to lose.
std::optional<std::string> subfloor_wording(const job::RoomDetails& details) {
  if (!details.subfloor) return std::nullopt;
  return job::subfloor_label(*details.subfloor);
}

std::optional<std::string> wall_base_wording(const job::RoomDetails& details) {
  if (!details.wall_base) return std::nullopt;
  return job::wall_base_label(*details.wall_base);
}

// An absent value equals neither direction, so it counts as unknown just as a recorded value other
// than x or y does.
bool runs_known(std::optional<job::Joists> joists) {
  return joists == job::Joists::x || joists == job::Joists::y;
}

// The first record, the lead before the others, for which `holds` is true.
template <typename Holds>
const PartDetails* lead_or_first(const PartDetails* lead, std::span<const PartDetails> records,
                                 Holds holds) {
  // The result points into the caller's records, so it holds only while that list lives and isn't
  // resized.
  if (lead && holds(*lead)) return lead;
  const auto found = std::ranges::find_if(records, holds);
  return found == records.end() ? nullptr : &*found;
}

// Any value other than `along` is dropped, even when it comes from the lead.
std::optional<job::Planks> kept_planks(std::optional<job::Planks> planks) {
  return planks == job::Planks::along ? planks : std::nullopt;
}

// Whatever isn't x is worded as y, so callers check runs_known first.
std::string_view joists_words(job::Joists joists, std::optional<std::int16_t> north) {
  return job::axis_direction_words(joists == job::Joists::x ? job::Axis::x : job::Axis::y, north);
}

// The name a part of a merge shows, when the part names a room at all.
std::optional<std::string> part_name(const job::Job& job, std::string_view id) {
  // Drawn rooms are looked up first, so a drawn room wins if a measured one has the same id.
  if (const auto drawn = job::find_drawn_room(job, id)) return (*job.drawn)[*drawn].name;
  if (const auto measured = job::find_measured_room(job, id)) {
    return measured_room_name(job.sections[measured->section].rooms[measured->room]);
  }
  return std::nullopt;
}

}  // namespace

std::vector<PartDetails> part_details_list(const job::Job& job, std::span<const MergePart> parts) {
  std::vector<PartDetails> records;
  records.reserve(parts.size());
  for (const MergePart& part : parts) {
    PartDetails record{part.name, room_details_of(job, part.id)};
    // Joist and plank directions count only in a room with a nailed install. Clearing them here
    // means that values left on other rooms are neither kept nor mentioned in a note.
    if (!job.layout || !job::room_nailed_install(*job.layout, part.id)) {
      record.details.joists.reset();
      record.details.planks.reset();
    }
    records.push_back(std::move(record));
  }
  return records;
}

void detail_not_kept_notes(const PartDetails* lead, std::span<const PartDetails> records,
                           std::string_view word, DetailWording wording,
                           std::vector<std::string>& notes) {
  const auto words_something = [&](const PartDetails& r) { return wording(r.details).has_value(); };
  // This must pick the same record as merge_detail_notes does for the field, or the sentence would
  // name a value the merged room doesn't have. It does because a wording is present exactly when
  // its field is.
  const PartDetails* kept = lead_or_first(lead, records, words_something);
  if (!kept) return;
  const std::string kept_words = *wording(kept->details);
  for (const PartDetails& record : records) {
    const std::optional<std::string> words = wording(record.details);
    // Compared by wording, which also passes over the kept record itself and parts that agree with
    // it.
    if (!words || *words == kept_words) continue;
    notes.push_back(job::possessive(record.name) + " " + std::string(word) + " (" + *words +
                    ") wasn't kept: the merged room's is " + kept_words + ".");
  }
}

KeptDetails merge_detail_notes(const job::Job& job, std::span<const MergePart> parts,
                               std::string_view lead_id) {
  const std::vector<PartDetails> records = part_details_list(job, parts);
  // A lead id that isn't among the parts gives no lead, and the parts are then tried in order.
  const auto lead_at = std::ranges::find(parts, lead_id, &MergePart::id);
  const PartDetails* lead = lead_at == parts.end()
                                ? nullptr
                                : &records[static_cast<std::size_t>(lead_at - parts.begin())];

  KeptDetails kept;
  if (const PartDetails* r = lead_or_first(
          lead, records, [](const PartDetails& p) { return p.details.subfloor.has_value(); })) {
    kept.subfloor = r->details.subfloor;
  }
  if (const PartDetails* r = lead_or_first(
          lead, records, [](const PartDetails& p) { return p.details.wall_base.has_value(); })) {
    kept.wall_base = r->details.wall_base;
  }

  std::vector<std::string> notes;
  detail_not_kept_notes(lead, records, "subfloor", subfloor_wording, notes);
  detail_not_kept_notes(lead, records, "wall base", wall_base_wording, notes);

  // A known direction anywhere beats a recorded but unknown one: if the lead's joists are neither
  // x nor y and a later part's run x, the later part is chosen. Only when no part has a known
  // direction does the second search accept any recorded joists.
  const PartDetails* chosen = lead_or_first(
      lead, records, [](const PartDetails& p) { return runs_known(p.details.joists); });
  if (!chosen) {
    chosen = lead_or_first(lead, records,
                           [](const PartDetails& p) { return p.details.joists.has_value(); });
  }
  if (chosen) {
    kept.joists = chosen->details.joists;
    // Planks come from the record that gave the joists, even if it has none and another part does.
    kept.planks = kept_planks(chosen->details.planks);
    if (runs_known(kept.joists)) {
      for (const PartDetails& record : records) {
        if (!runs_known(record.details.joists) || record.details.joists == kept.joists) continue;
        notes.push_back(job::possessive(record.name) + " joists (" +
                        std::string(joists_words(*record.details.joists, job.north)) +
                        ") weren't kept: the merged room's run " +
                        std::string(joists_words(*kept.joists, job.north)) + ".");
      }
    }
  } else if (const PartDetails* r = lead_or_first(lead, records, [](const PartDetails& p) {
               return p.details.planks.has_value();
             })) {
    // Reached only when no part has joists, so planks are chosen on their own.
    kept.planks = kept_planks(r->details.planks);
  }

  if (!notes.empty()) kept.notes = base::joined(notes, " ");
  return kept;
}

std::optional<std::string> merge_named_part(const job::Job& job, std::size_t merge_index) {
  if (!job.merges || merge_index >= job.merges->size()) return std::nullopt;
  const job::Merge& merge = (*job.merges)[merge_index];
  for (const std::string& id : merge.parts) {
    // A part without a name never matches, and the first match in part order wins.
    if (part_name(job, id) == merge.name) return id;
  }
  if (merge.parts.empty()) return std::nullopt;
  // No part bears the merge's name, so the first part stands in.
  return merge.parts.front();
}

std::string strip_not_merged(std::string_view text) {
  // The match is exact and removes the prefix once: "Not merged: rooms overlap" gives "Rooms
  // overlap".
  if (text.starts_with(not_merged_prefix)) text.remove_prefix(not_merged_prefix.size());
  return base::upper_first(text);
}

}  // namespace model
}  // namespace plyfold::plan
