/*
 * Builds the phrases of an order from a hard-surface order line, the job and the plan. The fullest
 * path is hard_surface_lines: it words the floor area, takes the middle of the sentence from
 * waste_wording, and appends cartons and pieces when they are known. waste_wording in turn goes
 * either to the herringbone text, which can show a different waste for each group, or to
 * shared_waste, which demands one value for the whole line. Quantities stay integers in hundredths
 * or tenths until the moment they are printed, and products of counts are held at the integer
 * limit instead of wrapping.
 */
#include "report/order_words.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/join.hpp"
#include "base/text.hpp"
#include "job/derived/hard_totals.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"

namespace plyfold::report {
namespace {

// The line's totals in the form the carton arithmetic keeps them.
job::HardOrderTotals totals_of(const HardOrderLine& line) {
  // Designated initializers must follow the member order of HardOrderTotals, so a reordering there
  // has to be repeated here. The area goes over in plan units, not in the hundredths of a square
  // foot that total_area_text prints.
  return job::HardOrderTotals{.area = line.floor_area,
                              .waste_sum = line.waste_sum,
                              .box_sf = line.carton_sf,
                              .cartons = line.cartons,
                              .pieces = line.pieces};
}

// The first group with floor, or the first group when none has floor.
const WasteGroup* leading_group(std::span<const WasteGroup> groups) {
  // The pointer returned points into the caller's groups, so it lasts no longer than they do; null
  // means there were no groups.
  if (groups.empty()) return nullptr;
  for (const WasteGroup& g : groups) {
    if (g.area > 0) return &g;
  }
  return &groups.front();
}

// Compares the other groups that have floor with the leading one. Groups without floor have no
// say, so wastes of 50, 70 (no floor) and 50 tenths still give 50. A group with floor but no waste
// set differs from one that has it, and the answer is then nothing. When no group has floor, the
// first group's waste stands.
std::optional<std::uint32_t> shared_waste(std::span<const WasteGroup> groups) {
  const WasteGroup* first = leading_group(groups);
  if (!first || !first->waste) return std::nullopt;
  for (const WasteGroup& g : groups) {
    if (&g == first || g.area <= 0) continue;
    if (g.waste != first->waste) return std::nullopt;
  }
  return first->waste;
}

// Tenths of a foot, halves up, as "<t / 10>.<t mod 10>".
std::string edge_feet_text(units::Length edge) {
  // A foot is 192 length units, so the tenths are e * 10 / 192; doubling both sides lets the added
  // 192 act as the half. A quarter foot is e = 48: (960 + 192) / 384 = 3, printed "0.3". The
  // 128-bit type keeps e * 20 from overflowing, and a negative edge counts as 0.
  const base::u128 e = edge > 0 ? static_cast<base::u128>(edge) : 0;
  const base::u128 t = (e * 20 + 192) / 384;
  return std::to_string(static_cast<std::uint64_t>(t / 10)) + "." +
         std::to_string(static_cast<std::uint64_t>(t % 10));
}

constexpr std::string_view plank_or_text = "7.5\" or 48\"";
constexpr std::string_view plank_and_text = "7.5\" and 48\"";

// Looks at groups with floor only. One group leaves room to show the edge length and area its
// waste belongs to; several groups become a list of wastes with their room names. An unset waste
// gives "Waste not set" for a single group, but "NOT SET" within its own item in a list.
std::string herringbone_wording(std::span<const WasteGroup> all) {
  const std::vector<WasteGroup> groups = waste_groups_with_area(all);
  if (groups.empty()) return "Waste not set";
  if (groups.size() == 1) {
    const WasteGroup& g = groups.front();
    if (!g.waste) return "Waste not set";
    return job::tenths_as_percent(*g.waste) + " waste (herringbone: " + edge_feet_text(g.edge) +
           " LF of edge, " + hundredths_text(units::area_hundredths_sf(g.area)) + ")";
  }
  return "Herringbone, waste by floor: " + base::joined(parenthesised_items(groups), ", ");
}

}  // namespace

// Works on the unsigned magnitude and writes the sign separately. Dividing -5 by 100 directly
// would give a whole part of 0 and lose the minus; here m = 5 gives "-", "0", "." and a padded
// "05".
std::string hundredths_text(std::int64_t value) {
  const std::uint64_t m = base::magnitude(value);
  const std::uint64_t cents = m % 100;
  return (value < 0 ? "-" : "") + std::to_string(m / 100) + "." + (cents < 10 ? "0" : "") +
         std::to_string(cents);
}

std::string carpet_name(const job::Job& job, std::optional<std::size_t> product_index) {
  // The index must be checked before the iterator arithmetic below, which is undefined past the
  // end of the products.
  if (!product_index || !job.layout || *product_index >= job.layout->products.size()) {
    return "Carpet";
  }
  const auto& products = job.layout->products;
  if (const auto name = job::nonblank_text(products[*product_index].name)) {
    return std::string(*name);
  }
  // Counts the carpets before this one, named ones included, and leaves out hard surfaces. With a
  // named carpet, a hard surface and then this blank carpet, before is 1 and the result is "Carpet
  // 2". Adding a name to an earlier carpet therefore doesn't renumber the later ones.
  const auto before = std::count_if(products.begin(), products.begin() + *product_index,
                                    [](const job::Product& p) { return !job::is_hard_surface(p); });
  return before == 0 ? std::string("Carpet") : "Carpet " + std::to_string(before + 1);
}

bool mentions_stair(std::string_view text) {
  // A text shorter than the word sought cannot hold it, so the lower-cased copy is not made for
  // it.
  if (text.size() < 5) return false;
  return base::to_lower(text).find("stair") != std::string::npos;
}

std::string hard_surface_lines(const HardOrderLine& line) {
  const std::string floor = total_area_text(line);
  // Without a waste there is no total to show, and the carton part is left out too, even if the
  // line carries a count.
  if (!line.waste_sum) return floor + " of floor.";
  // The waste sum is known from here on; should the total still come back empty, it prints as
  // "0.00".
  const auto with_waste = area_with_waste_hundredths(line);
  std::string out =
      floor + " + " + waste_wording(line) + " = " + hundredths_text(with_waste.value_or(0)) + ".";
  // The carton size is in hundredths, so count times size is already what hundredths_text expects:
  // 6 cartons of 2350 give 14100, printed "141.00". Each branch below adds the closing full stop
  // itself, because the pieces, when known, continue the same sentence.
  if (line.cartons && line.carton_sf) {
    const std::int64_t c = *line.cartons;
    out += " " + cartons_count_text(c) + " of " + job::hundredths_decimal_text(*line.carton_sf) +
           " SF = " + hundredths_text(base::saturating_mul(c, *line.carton_sf));
    if (line.pieces) {
      const std::int64_t n = base::saturating_mul(c, static_cast<std::int64_t>(*line.pieces));
      out += ", " + (n == 1 ? std::string("1 piece") : std::to_string(n) + " pieces") + ".";
    } else {
      out += ".";
    }
  }
  return out;
}

std::string waste_wording(const HardOrderLine& line) {
  // Herringbone has to be handled before shared_waste: its groups may have different wastes, which
  // would otherwise end as "Waste not set".
  if (line.waste_source == waste_from_herringbone) return herringbone_wording(line.waste_groups);
  const auto w = shared_waste(line.waste_groups);
  if (!w) return "Waste not set";
  const std::string percent = job::tenths_as_percent(*w);
  // The source decides the reason given after the percentage. For the narrow plank source a reason
  // appears only when plank_long is set. The wide plank source always gives one, and plank_long
  // changes its "or" to "and". A source with no case here reads "Waste not set" even though the
  // groups share a value.
  switch (line.waste_source) {
    case waste_from_narrow_plank:
      if (!line.plank_long) return percent + " waste";
      return percent + " waste (plank over " + std::string(plank_or_text) + ")";
    case waste_from_wide_plank:
      return percent + " waste (plank over " +
             std::string(line.plank_long ? plank_and_text : plank_or_text) + ")";
    case waste_from_product:
      return percent + " waste (yours)";
    case waste_from_diagonal:
      return percent + " waste (diagonal)";
    case waste_from_shop:
      return percent + " waste (the shop's)";
    default:
      return "Waste not set";
  }
}

std::string cartons_text(const HardOrderLine& line) {
  if (!line.cartons) return "NOT SET";
  return cartons_count_text(*line.cartons);
}

std::string cartons_count_text(std::int64_t n) {
  return n == 1 ? std::string("1 carton") : std::to_string(n) + " cartons";
}

std::optional<std::string> pieces_text(const HardOrderLine& line) {
  if (!line.cartons || !line.pieces) return std::nullopt;
  // The product saturates at the 64-bit limit, as in hard_surface_lines, so both texts show the
  // same number of pieces.
  const std::int64_t n =
      base::saturating_mul(*line.cartons, static_cast<std::int64_t>(*line.pieces));
  return n == 1 ? std::string("1 piece") : std::to_string(n) + " pieces";
}

std::optional<std::string> carton_size_text(const HardOrderLine& line) {
  if (!line.carton_sf) return std::nullopt;
  std::string out = job::hundredths_decimal_text(*line.carton_sf) + " SF a carton";
  if (line.pieces) out += ", " + std::to_string(*line.pieces) + " pieces";
  return out;
}

std::vector<std::string> missing_carton_inputs(const HardOrderLine& line) {
  // Both entries can appear, waste first; an empty list means that neither input is missing.
  std::vector<std::string> out;
  if (!line.waste_sum) out.emplace_back("Waste not set");
  if (!line.carton_sf) out.emplace_back("Carton size not set");
  return out;
}

std::string total_area_text(const HardOrderLine& line) {
  return hundredths_text(units::area_hundredths_sf(line.floor_area));
}

std::optional<std::int64_t> area_with_waste_hundredths(const HardOrderLine& line) {
  return job::area_with_waste_hundredths(totals_of(line));
}

std::optional<std::uint32_t> shared_waste_tenths(const HardOrderLine& line) {
  return shared_waste(line.waste_groups);
}

std::string plank_size_text(const HardOrderLine& line) {
  // Any lay other than diagonal or herringbone is worded as straight.
  const std::string_view lay = line.lay == lay_diagonal      ? "Diagonal"
                               : line.lay == lay_herringbone ? "Herringbone"
                                                             : "Straight";
  if (!line.plank) return std::string(lay);
  // After the plank's size the lay word is mid-sentence: lower case.
  return job::inches_text(line.plank->first) + " x " + job::inches_text(line.plank->second) +
         " plank, " + base::to_lower(lay);
}

std::string product_room_names(const HardOrderLine& line) {
  std::string out;
  for (std::size_t i = 0; i < line.rooms.size(); ++i) {
    if (i != 0) out += ", ";
    out += line.rooms[i].first;
  }
  return out;
}

std::optional<std::string> product_rooms_text(const HardOrderLine& line) {
  // A straight lay without a plank size says nothing worth printing, so such a line is described
  // by its rooms alone. A diagonal or herringbone lay is worth a sentence even without a size.
  const bool described = line.plank.has_value() || line.lay != lay_straight;
  if (described) {
    if (line.rooms.empty()) return plank_size_text(line) + ".";
    return plank_size_text(line) + ", in " + product_room_names(line) + ".";
  }
  if (line.rooms.empty()) return std::nullopt;
  return "In " + product_room_names(line) + ".";
}

std::optional<std::string> stairs_steps_text(const HardOrderLine& line) {
  if (line.flights.empty()) return std::nullopt;
  if (line.flights.size() == 1) {
    const auto& [name, n] = line.flights.front();
    return name + " has " + std::to_string(n) + (n == 1 ? " step" : " steps");
  }
  // Held at the 32-bit top: a wrapped sum could read "1 step" for thousands.
  std::uint32_t s = 0;
  // The step count is compared with the room left below the limit before it is added, so the sum
  // itself never wraps. Once s reaches the top it stays there, as any further positive count
  // exceeds the 0 left.
  for (const auto& flight : line.flights) {
    s = flight.second > std::numeric_limits<std::uint32_t>::max() - s
            ? std::numeric_limits<std::uint32_t>::max()
            : s + flight.second;
  }
  return std::to_string(s) + (s == 1 ? " step on " : " steps on ") +
         std::to_string(line.flights.size()) + " flights";
}

std::vector<WasteGroup> waste_groups_with_area(std::span<const WasteGroup> groups) {
  // The groups are copied, so the result doesn't depend on the caller's span.
  std::vector<WasteGroup> out;
  for (const WasteGroup& g : groups) {
    if (g.area > 0) out.push_back(g);
  }
  return out;
}

std::vector<std::string> parenthesised_items(std::span<const WasteGroup> groups) {
  std::vector<std::string> out;
  out.reserve(groups.size());
  for (const WasteGroup& g : groups) {
    // Unlike shared_waste, an unset waste doesn't spoil the whole text here: the group keeps its
    // item and its rooms remain visible.
    const std::string w = g.waste ? job::tenths_as_percent(*g.waste) : std::string("NOT SET");
    out.push_back(w + " (" + base::joined(g.rooms, ", ") + ")");
  }
  return out;
}

std::vector<std::string> rooms_without_product(const job::Job& job, const plan::Plan& plan) {
  std::vector<std::string> names;
  if (!job.layout) return names;
  // The product is looked up by id, but repeats are dropped by name: two rooms both called
  // "Closet" give one entry. A flight has a single text that serves as both id and name.
  const auto add = [&](std::string_view room_text, const std::string& name) {
    if (!job::room_left_without_product(*job.layout, room_text)) return;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) add(room.id, room.name);
  }
  for (const auto& entry : plan.flight_areas) add(entry.first, entry.first);
  return names;
}

std::string no_product_note(std::span<const std::string> names) {
  if (names.empty()) return "";
  // One name gets "the room", several get "a room", since the reader then has to choose.
  if (names.size() == 1) {
    return "No product yet: " + names.front() + ". Click the room, then its Product line.";
  }
  return "No product yet: " + base::joined(names, ", ") + ". Click a room, then its Product line.";
}

}  // namespace plyfold::report
