/*
 * Builds the solved flights, drawn rooms, layout entries and one-section jobs that the stairs
 * tests start from, with lengths in sixteenths of an inch so that expected coordinates can be
 * worked out by hand.
 */
#pragma once
// Flights and jobs the stairs tests share.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/product.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"

namespace plyfold::plan::stairs_fixtures {

// A flight 3 feet wide with `steps` steps cut at 21 inches each.
inline solve::SolvedFlight flight_facts(std::string id, std::uint32_t steps) {
  solve::SolvedFlight facts;
  facts.section = "main";
  facts.id = std::move(id);
  facts.width = 576;
  facts.step = 336;
  facts.run = 336 * static_cast<units::Length>(steps);
  facts.area = facts.width * facts.run;
  // Counts 12 inches a step, not the 21 that run and area use: three steps give 576 x 192 x 3 =
  // 331776 here against 580608 in area, so a test can tell which of the two was read.
  facts.foot_area = facts.width * 192 * static_cast<units::Length>(steps);
  facts.steps = steps;
  return facts;
}

inline job::DrawnRoom drawn_room(std::string id, std::string name) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

inline job::RoomLayout layout_entry(std::string room, std::optional<std::string> product) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  entry.product = std::move(product);
  return entry;
}

inline job::Job job_with_section() {
  job::Job job;
  job.sections.push_back(job::Section{});
  job.sections[0].id = "main";
  return job;
}

}  // namespace plyfold::plan::stairs_fixtures
