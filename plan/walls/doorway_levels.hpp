#pragma once
// The finished floor on both sides of a doorway once the new floors are
// down, and the difference in words. A side that cannot be measured is
// carried as the reason why and worded "NOT MEASURED". Nothing fails;
// differences saturate. Any thread.
#include <expected>
#include <optional>
#include <string>

#include "job/derived/makeup.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::plan::walls {

// A side's floor make-up, or why it cannot be measured.
using FloorMakeUp = std::expected<job::FloorStack, std::string>;

struct DoorwayLevels {
  std::string other_name;  // what the other side is called
  FloorMakeUp this_side;
  FloorMakeUp other_side;
  std::optional<std::string> other_room;  // the plan room found and measured there

  bool operator==(const DoorwayLevels&) const = default;
};

DoorwayLevels doorway_levels(const Plan& plan, const job::Job& job, const PlanRoom& room,
                             const PlanDoor& door);

// "Level", "About level", "1/8" higher", "about 0.41 mm lower".
std::string level_words(units::Thickness difference, units::ThicknessUnit unit);
// "NOT MEASURED" when either side is not measured, else level_words.
std::string doorway_level_text(const DoorwayLevels& levels, units::ThicknessUnit unit);
bool doorway_reads_level(const DoorwayLevels& levels, units::ThicknessUnit unit);
// "Level with Hall", "6.35 mm higher than Hall", "NOT MEASURED (<reason>)".
std::string doorway_level_sentence(const DoorwayLevels& levels, units::ThicknessUnit unit);

// The thickness in the unit, "about " in front when the wording is rounded.
std::string thickness_text_about(units::Thickness thickness, units::ThicknessUnit unit);

}  // namespace plyfold::plan::walls
