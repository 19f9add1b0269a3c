#pragma once
// What the room panels' floor rows ask for, carried out after drawing:
// the floor action (a product for the rooms, a plank direction, a product
// from the library, the pattern start, a new product). The carpet switch
// they may ask for beside it is CarpetSwitch (carpet_commands.hpp).
// Plain records.
//
// Any thread (plain data); carried out on the interface thread.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace plyfold::app::screen {
inline namespace session {

namespace floor_action {
// The rooms put on the job product at the index.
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
// The product picker opened for the rooms on that kind's tab.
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
// A product of the kind added with its starting sizes, the rooms put on it.
struct NewProduct {
  bool hard_surface = false;
  std::vector<std::string> rooms;
  friend bool operator==(const NewProduct&, const NewProduct&) = default;
};
}  // namespace floor_action

using FloorAction = std::variant<floor_action::SetProduct, floor_action::PlankDirection,
                                 floor_action::PickFromLibrary, floor_action::PatternStart,
                                 floor_action::NewProduct>;

}  // namespace session
}  // namespace plyfold::app::screen
