#pragma once
// Rooms and stairs drawn on the plan by hand, with their doors, open walls
// and windows, and the windows of measured rooms. Coordinates and sizes
// stay the texts that were typed; they are read where they are used.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/field_table.hpp"
#include "job/furniture.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// A point of a drawn outline: two signed length texts on the plan.
// Written as the array [x, y].
struct TextPoint {
  std::string x;
  std::string y;

  bool operator==(const TextPoint&) const = default;
};

// How the carpet goes over the steps.
enum class StairStyle : std::uint8_t { waterfall = 0, hollywood = 1 };

template <>
struct EnumSpec<StairStyle> {
  static constexpr auto& words = stair_style_words;
};

// A door or doorway in a drawn room's wall. Walls are named by their first
// corner; the last wall runs back to the first corner.
struct DrawnDoor {
  std::uint64_t wall = 0;
  std::string from_corner;          // length text along the wall from its corner
  std::string width;                // length text
  std::optional<std::string> to;    // floor code past the door
  std::optional<std::string> into;  // length text: how far the floor runs in
  std::optional<DoorKind> kind;     // absent: a plain doorway
  std::optional<Threshold> exterior;
  std::optional<Heights> heights;

  bool operator==(const DrawnDoor&) const = default;
};

// The stairs of a drawn room.
struct DrawnFlight {
  std::uint32_t steps = 0;
  std::string tread;  // length text
  std::string riser;  // length text
  StairStyle style = StairStyle::waterfall;
  std::optional<std::string> top_riser;
  std::optional<bool> add_riser;
  std::optional<units::TypedThickness> tread_thickness;

  bool operator==(const DrawnFlight&) const = default;
};

// A wall of a drawn room left open to another room.
struct OpenWall {
  std::uint64_t wall = 0;
  std::string room;

  bool operator==(const OpenWall&) const = default;
};

// A window of a drawn room; drawn only, it changes no area or cut.
struct Window {
  std::uint64_t wall = 0;
  std::string from_corner;  // length text
  std::string width;        // length text

  bool operator==(const Window&) const = default;
};

// A window of a measured room, kept in the job's own list.
struct PlacedWindow {
  std::string room;
  std::uint64_t wall = 0;
  std::string from_corner;  // length text
  std::string width;        // length text

  bool operator==(const PlacedWindow&) const = default;
};

// A room or stairs drawn on the plan, known by its `id`.
struct DrawnRoom {
  std::string id;
  std::string name;         // as shown
  std::string measured_by;  // kept as written
  std::vector<TextPoint> corners;
  std::optional<std::vector<std::vector<TextPoint>>> holes;
  std::optional<std::vector<DrawnDoor>> doors;
  std::optional<DrawnFlight> flight;  // present when the room is stairs
  std::optional<std::vector<OpenWall>> open;
  std::optional<std::vector<Window>> windows;
  std::optional<RoomDetails> details;
  std::optional<std::vector<Furniture>> furniture;

  bool operator==(const DrawnRoom&) const = default;
};

template <>
struct RecordSpec<DrawnRoom> {
  static constexpr std::string_view name = "DrawnRoom";
  static constexpr std::array fields{
      Field{"id", Written::always},          Field{"name", Written::always},
      Field{"measured_by", Written::always}, Field{"corners", Written::always},
      Field{"holes", Written::present},      Field{"doors", Written::present},
      Field{"flight", Written::present},     Field{"open", Written::present},
      Field{"windows", Written::present},    Field{"details", Written::present},
      Field{"furniture", Written::present},
  };
};

template <>
struct RecordSpec<DrawnDoor> {
  static constexpr std::string_view name = "DrawnDoor";
  static constexpr std::array fields{
      Field{"wall", Written::always},      Field{"from_corner", Written::always},
      Field{"width", Written::always},     Field{"to", Written::present},
      Field{"into", Written::present},     Field{"kind", Written::present},
      Field{"exterior", Written::present}, Field{"heights", Written::present},
  };
};

template <>
struct RecordSpec<DrawnFlight> {
  static constexpr std::string_view name = "DrawnFlight";
  static constexpr std::array fields{
      Field{"steps", Written::always},
      Field{"tread", Written::always},
      Field{"riser", Written::always},
      Field{"style", Written::always},
      Field{"top_riser", Written::present},
      Field{"add_riser", Written::present},
      Field{"tread_thickness", Written::present},
  };
};

template <>
struct RecordSpec<OpenWall> {
  static constexpr std::string_view name = "OpenWall";
  static constexpr std::array fields{
      Field{"wall", Written::always},
      Field{"room", Written::always},
  };
};

template <>
struct RecordSpec<Window> {
  static constexpr std::string_view name = "Window";
  static constexpr std::array fields{
      Field{"wall", Written::always},
      Field{"from_corner", Written::always},
      Field{"width", Written::always},
  };
};

template <>
struct RecordSpec<PlacedWindow> {
  static constexpr std::string_view name = "PlacedWindow";
  static constexpr std::array fields{
      Field{"room", Written::always},
      Field{"wall", Written::always},
      Field{"from_corner", Written::always},
      Field{"width", Written::always},
  };
};

static_assert(keys_are<DrawnRoom>(drawn_room_keys));
static_assert(keys_are<DrawnDoor>(drawn_door_keys));
static_assert(keys_are<DrawnFlight>(drawn_flight_keys));
static_assert(keys_are<OpenWall>(open_wall_keys));
static_assert(keys_are<Window>(window_keys));
static_assert(keys_are<PlacedWindow>(placed_window_keys));

}  // namespace plyfold::job
