#pragma once
// Furniture marks: pieces drawn into rooms (a sofa, a bed). They change no
// area or cut; seams prefer to run under them and the work order names
// them. A side keeps what was typed beside the length it reads as.
#include <array>
#include <expected>
#include <string>
#include <string_view>

#include "geom/point.hpp"
#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "units/length.hpp"

namespace plyfold::job {

// Sides are at most 100 feet.
inline constexpr units::Length furniture_side_max = 19'200;

// A furniture width or depth: the typed text, trimmed, and its length
// (over 0, at most 100 feet).
struct FurnitureSide {
  std::string text;
  units::Length value = 0;

  bool operator==(const FurnitureSide&) const = default;
};

// A width or depth as typed (bare numbers are feet); on failure, the
// message to show. The job file's sides are read with it too, so a file
// holds only sizes a person could type.
std::expected<FurnitureSide, std::string> parse_furniture_side(std::string_view text);

// A furniture mark in a drawn room.
struct Furniture {
  std::string name;  // may be empty
  FurnitureSide width;
  FurnitureSide depth;
  geom::PlanPoint at;
  bool turned = false;  // a quarter turn; written as 90

  bool operator==(const Furniture&) const = default;
};

// A furniture mark of a measured room, kept in the job's list by room id:
// the room, then the five fields of Furniture in the same order.
struct PlacedFurniture {
  std::string room;
  std::string name;
  FurnitureSide width;
  FurnitureSide depth;
  geom::PlanPoint at;
  bool turned = false;

  bool operator==(const PlacedFurniture&) const = default;
};

template <>
struct RecordSpec<Furniture> {
  static constexpr std::string_view name = "Furniture";
  static constexpr std::array fields{
      Field{"name", Written::always},      Field{"width", Written::always},
      Field{"depth", Written::always},     Field{"at", Written::always},
      Field{"turned", Written::when_true},
  };
};

template <>
struct RecordSpec<PlacedFurniture> {
  static constexpr std::string_view name = "PlacedFurniture";
  static constexpr std::array fields{
      Field{"room", Written::always},  Field{"name", Written::always},
      Field{"width", Written::always}, Field{"depth", Written::always},
      Field{"at", Written::always},    Field{"turned", Written::when_true},
  };
};

// Each description spells its keys exactly as the readers' key lists do.
static_assert(keys_are<Furniture>(furniture_keys));
static_assert(keys_are<PlacedFurniture>(placed_furniture_keys));

}  // namespace plyfold::job
