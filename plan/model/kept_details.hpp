#pragma once
// What a merged room keeps of its parts' details, where it can keep only
// one: one subfloor, one wall base, one joist run and the planks noted with
// it; and a note for every part whose choice was not kept. The merge stores
// the answer over the gathered details and adds the notes to what it
// reports. Also the part of a merge that carries the merged room's name,
// and a merge refusal turned into a sentence that stands by itself.
//
// Choices are compared by their wording, byte for byte, never by value, so
// two parts whose own texts word the same give no note. Only a part laid
// with a hard surface nailed or stapled down has joists and planks that
// count. Nothing here changes the job or fails. Any thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/job.hpp"

namespace plyfold::plan {
inline namespace model {

// One part of a merge, in the merge's order: its room id and its name as
// shown.
struct MergePart {
  std::string id;
  std::string name;

  bool operator==(const MergePart&) const = default;
};

// A part's name and a copy of its details as the merge weighs them.
struct PartDetails {
  std::string name;
  job::RoomDetails details;

  bool operator==(const PartDetails&) const = default;
};

struct KeptDetails {
  std::optional<job::WallBase> wall_base = std::nullopt;
  std::optional<job::Subfloor> subfloor = std::nullopt;
  std::optional<job::Planks> planks = std::nullopt;
  std::optional<job::Joists> joists = std::nullopt;
  std::optional<std::string> notes = std::nullopt;  // joined by one blank; unset when none

  bool operator==(const KeptDetails&) const = default;
};

// Each part's details in order, its joists and planks cleared unless the
// job's layout lays the room with a hard surface nailed or stapled down
// (a job without a layout clears them everywhere).
std::vector<PartDetails> part_details_list(const job::Job& job, std::span<const MergePart> parts);

// The lead part is the first part whose id is `lead_id`; there may be none.
// The lead's choice wins, else the first part's in order that has one.
// Joists: a known run (x or y) beats an unknown one; planks come with the
// kept joists, and only `along` survives.
KeptDetails merge_detail_notes(const job::Job& job, std::span<const MergePart> parts,
                               std::string_view lead_id);

// How a single-valued detail of a part is worded; nothing when unset.
using DetailWording = std::optional<std::string> (*)(const job::RoomDetails&);

// Appends "Den's subfloor (Concrete) wasn't kept: the merged room's is
// Plywood." for each part whose wording is set and differs from the kept
// one (the lead's when it words something, else the first that does).
void detail_not_kept_notes(const PartDetails* lead, std::span<const PartDetails> records,
                           std::string_view word, DetailWording wording,
                           std::vector<std::string>& notes);

// The id of the part of the job's merge at `merge_index` whose shown name is
// the merge's name byte for byte, else the merge's first part; nothing for
// a merge without parts or an index past the list.
std::optional<std::string> merge_named_part(const job::Job& job, std::size_t merge_index);

// "Not merged: the rooms don't touch." gives "The rooms don't touch.": the
// prefix (exactly, 12 bytes) dropped and the first character upper-cased.
std::string strip_not_merged(std::string_view text);

}  // namespace model
}  // namespace plyfold::plan
