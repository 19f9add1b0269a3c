#pragma once
// A flight of stairs laid as one runner cut into parts at its splits: each
// part covers a run of steps, is cut from the roll as one piece and meets
// the next part at a seam on a step line.
//
// Running it again with the same splits gives the same pieces and seams,
// so callers run it whenever they change the splits. Plain functions; any
// thread.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "layout/nesting/records.hpp"

namespace plyfold::layout {
inline namespace drafts {

// A flight room's floor and where its label goes.
struct FlightFloor {
  Shape shape;
  PlanPoint spot;

  friend bool operator==(const FlightFloor&, const FlightFloor&) = default;
};

// Replaces the pieces and seams of a room that has stairs with one piece
// per part between its splits; a room without stairs is left alone.
void cut_flight_into_parts(LaidRoom& room, const std::optional<FlightFloor>& floor, Length width,
                           const LayoutRules& rules);

// The start when given, the middle in order, the end when given.
std::vector<std::uint32_t> chained_positions(std::optional<std::uint32_t> start,
                                             std::span<const std::uint32_t> middle,
                                             std::optional<std::uint32_t> end);

}  // namespace drafts
}  // namespace plyfold::layout
