/*
 * Puts the effects of a merge into words: a refusal when something outside it would change, a note
 * on overlapping floor, and a note on openings. The refusal sorts pointers to the effects, takes
 * the room of the first, and joins at most two phrases about that room with advice on what to do.
 * Phrases are fragments without a capital or full stop, since the callers build the sentence round
 * them.
 */
#include "plan/merge/effect_words.hpp"

#include <algorithm>

#include "base/join.hpp"
#include "plan/rooms/sort_orders.hpp"
#include "units/length.hpp"

namespace plyfold::plan::merge {

namespace {

// The room an effect names; the last three kinds name none.
const std::string* named_room(const MergeEffect& effect) {
  // Which branch applies is settled at compile time by whether the effect's type has a room
  // member. The pointer goes into the effect itself, so it is valid only as long as that effect.
  return std::visit(
      [](const auto& e) -> const std::string* {
        if constexpr (requires { e.room; }) {
          return &e.room;
        } else {
          return nullptr;
        }
      },
      effect);
}

// Decides whether the advice speaks of "it or the door" or just "it". OutsideDoor is not among
// these kinds.
bool about_a_door(const MergeEffect& effect) {
  return std::holds_alternative<DoorJoin>(effect) || std::holds_alternative<LessDoors>(effect) ||
         std::holds_alternative<DoorOtherSide>(effect);
}

}  // namespace

void sort_merge_effects(std::vector<const MergeEffect*>& effects) {
  // The plan:: prefix picks the shared sort that takes a key; this function only supplies each
  // effect's kind.
  plan::sort_merge_effects(effects, [](const MergeEffect* e) { return merge_effect_kind(*e); });
}

// In these phrases "its" and "it" mean the outside room, which the caller has already named. Each
// kind of effect has its own overload, so a kind added to the variant needs a phrase here before
// the visit compiles.
std::string merge_effect_phrase(const MergeEffect& effect) {
  struct Phrase {
    std::string operator()(const LessDoors& e) const {
      return "its Less doors would go from " + e.before + " to " + e.after;
    }
    std::string operator()(const DoorJoin& e) const {
      if (e.joined_after)
        return "its " + e.width +
               " door would become a door to the merged room, which it isn't now";
      return "its " + e.width + " door would stop being a door to the rooms you picked";
    }
    std::string operator()(const DoorOtherSide& e) const {
      return "what is on the other side of its " + e.width + " door would change";
    }
    std::string operator()(const OutsideDoor& e) const {
      if (e.added)
        return "a door of the rooms you picked would become a door to it, which it isn't now";
      return "a door from the rooms you picked would stop being a door to it";
    }
    std::string operator()(const Contact& e) const {
      if (e.touches_after) return "the merged room would end against it, with no wall between them";
      return "a room you picked is drawn against it, and would be pulled away from it";
    }
    std::string operator()(const SharedFloor&) const {
      return "the floor it shares with the rooms you picked would change";
    }
    std::string operator()(const RoomPart& e) const {
      return std::string(room_what_words(e.what)) + " would change";
    }
    std::string operator()(const JobPart& e) const {
      return std::string(job_what_words(e.what)) + " would change";
    }
    std::string operator()(const FloorSum&) const {
      return "the merged room's floor would not add up";
    }
    std::string operator()(const MergedRoomMissing&) const {
      return "the merged room would not be on the plan";
    }
  };
  return std::visit(Phrase{}, effect);
}

std::vector<std::string> merge_effect_phrases(std::span<const MergeEffect* const> effects) {
  std::vector<std::string> out;
  for (const MergeEffect* effect : effects) out.push_back(merge_effect_phrase(*effect));
  return out;
}

std::optional<std::string> outside_room_refusal_text(
    std::span<const MergeEffect> effects, const std::function<bool(std::string_view)>& all_stairs) {
  if (effects.empty()) return std::nullopt;
  std::vector<const MergeEffect*> sorted;
  // These pointers go into the caller's span, and sorting them leaves the caller's order alone.
  for (const MergeEffect& effect : effects) sorted.push_back(&effect);
  sort_merge_effects(sorted);
  const std::string* room = named_room(*sorted.front());
  // An effect that names no room leaves nothing to move or add, so the message is built from that
  // one effect.
  if (!room) {
    return "Not merged: " + merge_effect_phrase(*sorted.front()) +
           ", so nothing was changed. Merge fewer rooms at once, or tell us: this is ours to fix.";
  }
  std::vector<const MergeEffect*> about;
  for (const MergeEffect* effect : sorted) {
    const std::string* name = named_room(*effect);
    // The first sorted effect matches its own name, so there is at least one phrase for the
    // front() below. Effects on other rooms, and a third on this one, go unmentioned.
    if (name && *name == *room && about.size() < 2) about.push_back(effect);
  }
  const std::vector<std::string> phrases = merge_effect_phrases(about);
  std::string joined = phrases.front();
  if (phrases.size() > 1) joined += ", and " + phrases[1];
  const bool door =
      std::ranges::any_of(about, [](const MergeEffect* e) { return about_a_door(*e); });
  const std::string it = door ? "it or the door" : "it";
  // For a Contact effect with touches_after set on "Hall", not stairs, the text ends "the merged
  // room would end against it, with no wall between them. Add Hall to the merge, or move it first,
  // then merge." Where all_stairs holds, adding the room is not offered.
  const std::string advice =
      all_stairs(*room) ? "Move " + it + " first, then merge."
                        : "Add " + *room + " to the merge, or move " + it + " first, then merge.";
  return "Not merged: this would change " + *room + ", which isn't in the merge: " + joined + ". " +
         advice;
}

std::optional<std::string> overlap_note(base::i128 sum, base::i128 united) {
  const std::string drawn = units::fmt_area(halved_area(sum));
  const std::string one = units::fmt_area(halved_area(united));
  // The formatted texts are compared, not the numbers, so an overlap too small to show gives no
  // note rather than one with the same area twice.
  if (drawn == one) return std::nullopt;
  return "These rooms overlapped as drawn: " + drawn + " drawn, " + one + " as one room.";
}

// Sentences follow the order of gaps, and a gap without openings adds none. With gaps 2 and 0 and
// openings at 0, 2 and 2, the first sentence covers both openings at 2 and the next is the single
// opening's own.
std::vector<std::string> opening_wall_phrases(std::span<const std::size_t> gaps,
                                              std::span<const MergeOpening> openings) {
  std::vector<std::string> out;
  for (const std::size_t gap : gaps) {
    std::vector<MergeOpening> group;
    for (const MergeOpening& opening : openings) {
      if (opening.gap == gap) group.push_back(opening);
    }
    if (group.empty()) continue;
    out.push_back(group.size() == 1 ? group.front().sentence : openings_change_text(group));
  }
  return out;
}

std::optional<std::string> merge_change_note(std::span<const MergeOpening> openings) {
  std::vector<std::size_t> gaps;
  for (const MergeOpening& opening : openings) {
    // Each gap is listed once, in the order it first appears: openings at 2, 0 and 2 give 2, 0.
    if (std::ranges::find(gaps, opening.gap) == gaps.end()) gaps.push_back(opening.gap);
  }
  if (gaps.empty()) return std::nullopt;
  return "Merged. " + base::joined(opening_wall_phrases(gaps, openings), " ");
}

}  // namespace plyfold::plan::merge
