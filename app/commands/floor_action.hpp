#pragma once
// What the room panels' floor rows ask for, carried out by the host after
// drawing: the carpet switched on or off (for the whole job, or for one
// room or flight), and the floor action (a product for the rooms, a plank
// direction, a product from the library, the pattern start, a new
// product). Plain records.
//
// Any thread (plain data); carried out on the interface thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plyfold::app::commands {

struct CarpetSwitch {
  std::optional<std::string> room_id;  // none: the job's own switch
  bool on = true;
  friend bool operator==(const CarpetSwitch&, const CarpetSwitch&) = default;
};

namespace floor_action {
struct SetProduct {
  std::uint64_t product = 0;
  std::vector<std::string> rooms;
  friend bool operator==(const SetProduct&, const SetProduct&) = default;
};
struct PlankDirection {
  std::uint8_t direction = 2;  // 0 across, 1 up and down, 2 not set
  std::string room;
  friend bool operator==(const PlankDirection&, const PlankDirection&) = default;
};
struct PickFromLibrary {
  bool hard_surface = false;
  std::vector<std::string> rooms;
  friend bool operator==(const PickFromLibrary&, const PickFromLibrary&) = default;
};
struct PatternStart {
  std::uint8_t choice = 0;  // 0 lined up with its group, 1 on its own
  std::vector<std::string> rooms;
  friend bool operator==(const PatternStart&, const PatternStart&) = default;
};
struct NewProduct {
  bool hard_surface = false;
  std::vector<std::string> rooms;
  friend bool operator==(const NewProduct&, const NewProduct&) = default;
};
}  // namespace floor_action

using FloorAction = std::variant<floor_action::SetProduct, floor_action::PlankDirection,
                                 floor_action::PickFromLibrary, floor_action::PatternStart,
                                 floor_action::NewProduct>;

}  // namespace plyfold::app::commands
