/*
 * Hands back plain values with a few fields set and the rest left at their defaults; rooms made by
 * room_of or stairs_of can go straight into plan_of.
 */
#pragma once
// Small plans and layouts for the doorway and room-note tests: one room per
// group, and hard floors of a given thickness with nothing under them.
#include <string>
#include <utility>
#include <vector>

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::plan::notes_fixtures {

// Sets either product or no_product, not both: an absent product gives no_product = true, a
// present one, even an empty string, leaves no_product unset.
inline job::RoomLayout room_entry(std::string room, std::optional<std::string> product) {
  job::RoomLayout entry;
  entry.room = std::move(room);
  entry.product = std::move(product);
  entry.no_product = entry.product ? std::nullopt : std::optional<bool>(true);
  return entry;
}

inline PlanRoom room_of(std::string id, std::string name) {
  PlanRoom room;
  room.id = std::move(id);
  room.name = std::move(name);
  return room;
}

inline PlanRoom stairs_of(std::string id, std::string name) {
  PlanRoom room = room_of(std::move(id), std::move(name));
  // An engaged but default PlanStairs is enough to tell this room from one made by room_of.
  room.stairs = PlanStairs{};
  return room;
}

inline Plan plan_of(std::vector<PlanRoom> rooms) {
  Plan plan;
  // Bound by non-const reference so that each room is moved into its group, in the order given.
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

inline job::Product hard_floor(std::string name, units::Thickness thickness,
                               std::optional<job::Install> install = std::nullopt) {
  job::Product p;
  p.kind = job::ProductKind::boxed;
  p.name = std::move(name);
  // The text "t" is a filler; the measure comes from the argument.
  p.thickness = units::TypedThickness{"t", thickness};
  p.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  p.install = install;
  return p;
}

}  // namespace plyfold::plan::notes_fixtures
