#include "plan/walls/wall_words.hpp"

#include <cstddef>
#include <cstdint>

#include "base/arith.hpp"
#include "job/lookup_words.hpp"
#include "plan/totals.hpp"

namespace plyfold::plan::walls {

namespace {

constexpr units::Length one_foot = 192;

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string length_label(units::Length x) {
  const units::Length m = x < 0 ? base::saturating_sub(0, x) : x;
  return m < one_foot ? units::fmt_length(m) : units::length_text(m);
}

std::string wall_name_text(std::string_view name, units::Length length) {
  if (length < 1) return std::string(name);
  const std::string shown =
      length < one_foot ? units::fmt_length(length) : units::length_text(length);
  return job::possessive(name) + " wall (" + shown + ")";
}

std::string runs_into_text(std::string_view name, units::Length length, bool offer_stop) {
  const std::string wall = wall_name_text(name, length);
  if (!offer_stop) return "That runs into " + wall + ". Rooms never overlap.";
  if (length <= 0) return "That runs into " + wall + ". Stop at its wall?";
  return "That runs into " + wall + ". Stop against it?";
}

std::string short_by_text(units::Length across, units::Length down) {
  std::string text;
  if (across != 0) text = length_label(across) + " short across";
  if (down != 0) {
    if (!text.empty()) text += ", ";
    text += length_label(down) + " short down";
  }
  return text;
}

std::string rooms_summary_text(std::span<const RoomRef> refs, const Plan& plan) {
  std::int64_t sum = 0;
  std::size_t flights = 0;
  for (const RoomRef& ref : refs) {
    if (ref.group >= plan.groups.size()) continue;
    const PlanGroup& group = plan.groups[ref.group];
    if (ref.room >= group.rooms.size()) continue;
    const PlanRoom& room = group.rooms[ref.room];
    sum = base::saturating_add(sum, room.area_hundredths);
    if (room.stairs) ++flights;
  }
  const std::size_t n = refs.size();
  std::string count;
  if (flights == 0) {
    count = counted(n, "room", "rooms");
  } else if (flights < n) {
    count = counted(n - flights, "room", "rooms") + " and " + counted(flights, "flight", "flights");
  } else {
    count = counted(flights, "flight", "flights");
  }
  return count + " \u00B7 " + hundredths_text(sum) + " SF";
}

}  // namespace plyfold::plan::walls
