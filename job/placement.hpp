#pragma once
// Where things sit on the plan and how rooms are numbered: saved positions
// of measured rooms, start points and doors, merged rooms and chosen start
// corners. Positions stay length texts; they are read and checked where
// they are used, so a bad one is reported rather than lost.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {

// Names a start point: a section's id and the start point's id in it.
struct OriginId {
  std::string section;
  std::string origin;

  bool operator==(const OriginId&) const = default;
};

// A saved position of a start point.
struct PlacedOrigin {
  std::string section;
  std::string origin;
  std::string x;  // signed length text
  std::string y;  // signed length text
  // Degrees; kept as read (45 stays 45) so the check can report it.
  std::uint16_t turn = 0;

  bool operator==(const PlacedOrigin&) const = default;
};

// A saved spot of a measured room, by its room name.
struct PlacedRoom {
  std::string room;
  std::string x;           // signed length text
  std::string y;           // signed length text
  std::uint16_t turn = 0;  // degrees; an absent key reads as 0

  bool operator==(const PlacedRoom&) const = default;
};

// A saved spot of a door of a measured room.
struct PlacedDoor {
  std::string room;
  std::uint64_t opening = 0;  // position in the room's openings
  std::string from_corner;    // length text from the wall's first corner

  bool operator==(const PlacedDoor&) const = default;
};

struct Placement {
  std::optional<OriginId> frame;  // the anchor: laid out from, never moved or turned
  std::vector<PlacedOrigin> origins;
  std::vector<PlacedDoor> doors;
  std::vector<PlacedRoom> rooms;

  bool operator==(const Placement&) const = default;
};

// The merged room's start corner: a corner of one of its parts.
struct MergeStart {
  std::string part;
  std::uint64_t corner = 0;

  bool operator==(const MergeStart&) const = default;
};

// A room merged from parts, named by their room names.
struct Merge {
  std::string id;
  std::string name;
  std::vector<std::string> parts;
  std::optional<MergeStart> start;

  bool operator==(const Merge&) const = default;
};

// A corner of a room's bounding box, counted round from the lower left.
enum class BoxCorner : std::uint8_t {
  lower_left = 0,
  lower_right = 1,
  upper_right = 2,
  upper_left = 3
};

template <>
struct EnumSpec<BoxCorner> {
  static constexpr auto& words = box_corner_words;
};

// The box corner that a start on `corner` moves to when its room turns a
// quarter clockwise (lower_right becomes lower_left, and so on round).
constexpr BoxCorner box_corner_turned(BoxCorner corner) {
  return static_cast<BoxCorner>((static_cast<unsigned>(corner) + 3) % 4);
}

// The start corner chosen for a room.
struct Start {
  std::string room;
  std::uint64_t corner = 0;
  // A start outside the room: count from this corner of its box instead.
  std::optional<BoxCorner> box_corner;

  bool operator==(const Start&) const = default;
};

template <>
struct RecordSpec<OriginId> {
  static constexpr std::string_view name = "OriginId";
  static constexpr std::array fields{
      Field{"section", Written::always},
      Field{"origin", Written::always},
  };
};

template <>
struct RecordSpec<PlacedOrigin> {
  static constexpr std::string_view name = "PlacedOrigin";
  static constexpr std::array fields{
      Field{"section", Written::always}, Field{"origin", Written::always},
      Field{"x", Written::always},       Field{"y", Written::always},
      Field{"turn", Written::always},
  };
};

template <>
struct RecordSpec<PlacedRoom> {
  static constexpr std::string_view name = "PlacedRoom";
  static constexpr std::array fields{
      Field{"room", Written::always},
      Field{"x", Written::always},
      Field{"y", Written::always},
      Field{"turn", Written::not_zero},
  };
};

template <>
struct RecordSpec<PlacedDoor> {
  static constexpr std::string_view name = "PlacedDoor";
  static constexpr std::array fields{
      Field{"room", Written::always},
      Field{"opening", Written::always},
      Field{"from_corner", Written::always},
  };
};

template <>
struct RecordSpec<Placement> {
  static constexpr std::string_view name = "Placement";
  static constexpr std::array fields{
      Field{"frame", Written::present},
      Field{"origins", Written::always},
      Field{"doors", Written::always},
      Field{"rooms", Written::not_empty},
  };
};

template <>
struct RecordSpec<MergeStart> {
  static constexpr std::string_view name = "MergeStart";
  static constexpr std::array fields{
      Field{"part", Written::always},
      Field{"corner", Written::always},
  };
};

template <>
struct RecordSpec<Merge> {
  static constexpr std::string_view name = "Merge";
  static constexpr std::array fields{
      Field{"id", Written::always},
      Field{"name", Written::always},
      Field{"parts", Written::always},
      Field{"start", Written::present},
  };
};

template <>
struct RecordSpec<Start> {
  static constexpr std::string_view name = "Start";
  static constexpr std::array fields{
      Field{"room", Written::always},
      Field{"corner", Written::always},
      Field{"box_corner", Written::present},
  };
};

static_assert(keys_are<OriginId>(origin_id_keys));
static_assert(keys_are<PlacedOrigin>(placed_origin_keys));
static_assert(keys_are<PlacedRoom>(placed_room_keys));
static_assert(keys_are<PlacedDoor>(placed_door_keys));
static_assert(keys_are<Placement>(placement_keys));
static_assert(keys_are<MergeStart>(merge_start_keys));
static_assert(keys_are<Merge>(merge_keys));
static_assert(keys_are<Start>(start_keys));

}  // namespace plyfold::job
