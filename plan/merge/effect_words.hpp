#pragma once
// The words of a merge's outcome: each change a merge would make outside
// itself as a phrase, the one refusal sentence a list of them gives, the
// note when the picked rooms overlapped as drawn, and the note of the
// openings the merge made. Pure functions; any thread.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/merge/preview.hpp"

namespace plyfold::plan::merge {

// References to the effects, stable by the rank of their kind: the first
// is the one a refusal is worded from.
void sort_merge_effects(std::vector<const MergeEffect*>& effects);

std::string merge_effect_phrase(const MergeEffect& effect);
std::vector<std::string> merge_effect_phrases(std::span<const MergeEffect* const> effects);

// Nothing for no effects; else the refusal naming the room the first
// effect (in rank order) names, with up to two of its changes.
// `all_stairs` says whether some room of the plan bears the name and
// every room that does is stairs.
std::optional<std::string> outside_room_refusal_text(
    std::span<const MergeEffect> effects, const std::function<bool(std::string_view)>& all_stairs);

// "These rooms overlapped as drawn: <sum> drawn, <union> as one room.",
// from doubled areas; nothing when both print alike.
std::optional<std::string> overlap_note(base::i128 sum, base::i128 united);

// For each gap index given, the sentence of its openings: one opening's
// own, or the sentence of all of them; a gap with none gives none.
std::vector<std::string> opening_wall_phrases(std::span<const std::size_t> gaps,
                                              std::span<const MergeOpening> openings);

// "Merged. " and one sentence per gap the openings cross, in first-seen
// order; nothing without openings.
std::optional<std::string> merge_change_note(std::span<const MergeOpening> openings);

}  // namespace plyfold::plan::merge
