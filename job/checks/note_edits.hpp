#pragma once
// One change to a room's details as the Properties panel's note rows make
// it (a stepper, a Remove link, an Add button, a typed size or name, a
// choice), and the one routine that carries it out on a RoomDetails value.
//
// apply_room_note_edit never fails: counts are clamped (0 is "not noted"
// for the listed appliances and fixtures and leaves the count of a vent
// group, an other item or a built-in as it was); an index at or past the
// end of its list changes nothing; removing an item moves the later ones
// up; an appliance, fixture, dishwasher or other-list edit first makes the
// record when it is absent. Joists and planks are never touched here.
//
// Pure; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "job/details.hpp"

namespace plyfold::job {
inline namespace checks {

namespace note_edit {

// The list flag of the other-item edits: the fixtures' list when set, the
// appliances' list when clear.
struct AddVent {
  bool operator==(const AddVent&) const = default;
};
struct SetVentCount {
  std::size_t index = 0;
  std::uint32_t count = 0;
  bool operator==(const SetVentCount&) const = default;
};
struct SetVentSize {
  VentSize size;
  std::size_t index = 0;
  bool operator==(const SetVentSize&) const = default;
};
struct RemoveVent {
  std::size_t index = 0;
  bool operator==(const RemoveVent&) const = default;
};
// Kind numbers: oven, refrigerator, washer, dryer (0 to 3).
struct SetApplianceCount {
  std::uint8_t kind = 0;
  std::uint32_t count = 0;
  bool operator==(const SetApplianceCount&) const = default;
};
struct SetDishwasher {
  bool noted = false;
  bool operator==(const SetDishwasher&) const = default;
};
// Kind numbers: toilet, pedestal sink, laundry tub, floor drain (0 to 3).
struct SetFixtureCount {
  std::uint8_t kind = 0;
  std::uint32_t count = 0;
  bool operator==(const SetFixtureCount&) const = default;
};
struct AddOther {
  bool fixtures = false;
  bool operator==(const AddOther&) const = default;
};
struct SetOtherName {
  std::string name;
  std::size_t index = 0;
  bool fixtures = false;
  bool operator==(const SetOtherName&) const = default;
};
struct SetOtherCount {
  std::size_t index = 0;
  std::uint32_t count = 0;
  bool fixtures = false;
  bool operator==(const SetOtherCount&) const = default;
};
struct RemoveOther {
  std::size_t index = 0;
  bool fixtures = false;
  bool operator==(const RemoveOther&) const = default;
};
struct SetSubfloor {
  std::optional<Subfloor> subfloor;
  bool operator==(const SetSubfloor&) const = default;
};
struct SetSubfloorWords {
  std::string words;
  bool operator==(const SetSubfloorWords&) const = default;
};
struct AddProblem {
  ProblemKind kind = ProblemKind::cracks;
  bool operator==(const AddProblem&) const = default;
};
struct SetProblemWhere {
  std::optional<std::string> where;
  std::size_t index = 0;
  bool operator==(const SetProblemWhere&) const = default;
};
struct SetProblemWords {
  std::optional<std::string> words;
  std::size_t index = 0;
  bool operator==(const SetProblemWords&) const = default;
};
struct RemoveProblem {
  std::size_t index = 0;
  bool operator==(const RemoveProblem&) const = default;
};
struct SetWallBase {
  std::optional<WallBase> wall_base;
  bool operator==(const SetWallBase&) const = default;
};
struct SetWallBaseWords {
  std::string words;
  bool operator==(const SetWallBaseWords&) const = default;
};
struct AddBuiltIn {
  BuiltInKind what;
  bool operator==(const AddBuiltIn&) const = default;
};
struct SetBuiltInCount {
  std::size_t index = 0;
  std::uint32_t count = 0;
  bool operator==(const SetBuiltInCount&) const = default;
};
struct SetBuiltInWhat {
  BuiltInKind what;
  std::size_t index = 0;
  bool operator==(const SetBuiltInWhat&) const = default;
};
struct SetBuiltInBase {
  std::size_t index = 0;
  std::optional<BuiltInBase> base;
  bool operator==(const SetBuiltInBase&) const = default;
};
struct RemoveBuiltIn {
  std::size_t index = 0;
  bool operator==(const RemoveBuiltIn&) const = default;
};

}  // namespace note_edit

using RoomNoteEdit =
    std::variant<note_edit::AddVent, note_edit::SetVentCount, note_edit::SetVentSize,
                 note_edit::RemoveVent, note_edit::SetApplianceCount, note_edit::SetDishwasher,
                 note_edit::SetFixtureCount, note_edit::AddOther, note_edit::SetOtherName,
                 note_edit::SetOtherCount, note_edit::RemoveOther, note_edit::SetSubfloor,
                 note_edit::SetSubfloorWords, note_edit::AddProblem, note_edit::SetProblemWhere,
                 note_edit::SetProblemWords, note_edit::RemoveProblem, note_edit::SetWallBase,
                 note_edit::SetWallBaseWords, note_edit::AddBuiltIn, note_edit::SetBuiltInCount,
                 note_edit::SetBuiltInWhat, note_edit::SetBuiltInBase, note_edit::RemoveBuiltIn>;

void apply_room_note_edit(const RoomNoteEdit& edit, RoomDetails& details);

}  // namespace checks
}  // namespace plyfold::job
