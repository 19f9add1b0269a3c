/*
 * Applies one edit to a room's details in place. The edit's type selects the branch, and indexes
 * refer to the lists as they stand when the edit is applied. An index or kind past the end changes
 * no entry, so a late edit for a removed row does no more than that. Counts go through
 * clamp_count, whose empty answer either leaves a row as it was or clears a slot, depending on the
 * branch.
 */
#include "job/checks/note_edits.hpp"

#include <array>
#include <type_traits>
#include <utility>

namespace plyfold::job {
inline namespace checks {
namespace {

// The pointer is good only until the list next grows or shrinks, so use it at once.
template <typename T>
T* item_at(std::vector<T>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

// Later items move down one: taking index 1 from a, b, c leaves c at index 1, and any index held
// from before must be adjusted.
template <typename T>
void remove_at(std::vector<T>& list, std::size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Counts of rows that are taken off with Remove: 0 leaves the count.
void set_kept_count(DetailCount& count, std::uint32_t n) {
  if (const auto c = clamp_count(n)) count = *c;
}

// `kind` is a position in this array, 0 for the oven to 3 for the dryer, and 4 or more gives null.
// Reordering the array would change which appliance an edit reaches.
std::optional<DetailCount>* appliance_slot(Appliances& a, std::uint8_t kind) {
  const std::array slots{&a.oven, &a.refrigerator, &a.washer, &a.dryer};
  return kind < slots.size() ? slots[kind] : nullptr;
}

// Numbered the same way, from 0 for the toilet to 3 for the floor drain.
std::optional<DetailCount>* fixture_slot(Fixtures& f, std::uint8_t kind) {
  const std::array slots{&f.toilet, &f.pedestal_sink, &f.laundry_tub, &f.floor_drain};
  return kind < slots.size() ? slots[kind] : nullptr;
}

// Makes the group on first use and keeps one that is already there. The reference points into `d`.
Appliances& appliances_of(RoomDetails& d) {
  if (!d.appliances) d.appliances.emplace();
  return *d.appliances;
}

Fixtures& fixtures_of(RoomDetails& d) {
  if (!d.fixtures) d.fixtures.emplace();
  return *d.fixtures;
}

// Asking for the list creates its group if unset, even when the edit's index then finds no row.
std::vector<Named>& other_list(RoomDetails& d, bool fixtures) {
  return fixtures ? fixtures_of(d).other : appliances_of(d).other;
}

// An other-kind value already there keeps its words when the other kind is
// picked again.
template <typename Choice>
void set_choice(std::optional<Choice>& current, const std::optional<Choice>& next) {
  if (current && next && current->is_other() && next->is_other()) return;
  // Any other pick, including an unset one, replaces the value together with its words.
  current = next;
}

}  // namespace

void apply_room_note_edit(const RoomNoteEdit& edit, RoomDetails& d) {
  using namespace note_edit;
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        // The tests must be `if constexpr`: each edit type has only its own fields, and a plain
        // `if` would compile every branch for every type. There is no final else, so an edit type
        // without a branch compiles and changes nothing.
        if constexpr (std::is_same_v<E, AddVent>) {
          d.vents.push_back(new_vent());
        } else if constexpr (std::is_same_v<E, SetVentCount>) {
          if (Vent* v = item_at(d.vents, e.index)) set_kept_count(v->count, e.count);
        } else if constexpr (std::is_same_v<E, SetVentSize>) {
          if (Vent* v = item_at(d.vents, e.index)) v->size = e.size;
        } else if constexpr (std::is_same_v<E, RemoveVent>) {
          remove_at(d.vents, e.index);
        } else if constexpr (std::is_same_v<E, SetApplianceCount>) {
          // Here an empty answer from clamp_count is stored, so a count of 0 clears the appliance,
          // unlike the rows, which keep their count.
          if (auto* slot = appliance_slot(appliances_of(d), e.kind)) *slot = clamp_count(e.count);
        } else if constexpr (std::is_same_v<E, SetDishwasher>) {
          appliances_of(d).dishwasher = e.noted;
        } else if constexpr (std::is_same_v<E, SetFixtureCount>) {
          if (auto* slot = fixture_slot(fixtures_of(d), e.kind)) *slot = clamp_count(e.count);
        } else if constexpr (std::is_same_v<E, AddOther>) {
          other_list(d, e.fixtures).push_back(Named{});
        } else if constexpr (std::is_same_v<E, SetOtherName>) {
          if (Named* n = item_at(other_list(d, e.fixtures), e.index)) n->name = e.name;
        } else if constexpr (std::is_same_v<E, SetOtherCount>) {
          if (Named* n = item_at(other_list(d, e.fixtures), e.index))
            set_kept_count(n->count, e.count);
        } else if constexpr (std::is_same_v<E, RemoveOther>) {
          remove_at(other_list(d, e.fixtures), e.index);
        } else if constexpr (std::is_same_v<E, SetSubfloor>) {
          set_choice(d.subfloor, e.subfloor);
        } else if constexpr (std::is_same_v<E, SetSubfloorWords>) {
          // Assigned directly, because set_choice would keep the old words when both values are of
          // the other kind.
          d.subfloor = Subfloor::other(e.words);
        } else if constexpr (std::is_same_v<E, AddProblem>) {
          // Starts with place and words unset; later edits fill them in by index.
          d.subfloor_problems.push_back(SubfloorProblem{e.kind, std::nullopt, std::nullopt});
        } else if constexpr (std::is_same_v<E, SetProblemWhere>) {
          if (SubfloorProblem* p = item_at(d.subfloor_problems, e.index)) p->where = e.where;
        } else if constexpr (std::is_same_v<E, SetProblemWords>) {
          if (SubfloorProblem* p = item_at(d.subfloor_problems, e.index)) p->words = e.words;
        } else if constexpr (std::is_same_v<E, RemoveProblem>) {
          remove_at(d.subfloor_problems, e.index);
        } else if constexpr (std::is_same_v<E, SetWallBase>) {
          set_choice(d.wall_base, e.wall_base);
        } else if constexpr (std::is_same_v<E, SetWallBaseWords>) {
          d.wall_base = WallBase::other(e.words);
        } else if constexpr (std::is_same_v<E, AddBuiltIn>) {
          // A new built-in starts at a count of 1 with no base chosen.
          d.built_ins.push_back(BuiltIn{e.what, 1, std::nullopt});
        } else if constexpr (std::is_same_v<E, SetBuiltInCount>) {
          if (BuiltIn* b = item_at(d.built_ins, e.index)) set_kept_count(b->count, e.count);
        } else if constexpr (std::is_same_v<E, SetBuiltInWhat>) {
          if (BuiltIn* b = item_at(d.built_ins, e.index)) b->what = e.what;
        } else if constexpr (std::is_same_v<E, SetBuiltInBase>) {
          if (BuiltIn* b = item_at(d.built_ins, e.index)) b->base = e.base;
        } else if constexpr (std::is_same_v<E, RemoveBuiltIn>) {
          remove_at(d.built_ins, e.index);
        }
      },
      edit);
}

}  // namespace checks
}  // namespace plyfold::job
