/*
 * Turns each hard-surface product of a job into an order line by matching it with the plan's
 * surface entries. The line gathers its rooms and flights, settles on one waste source, forms
 * waste groups, totals them and then words each room; the totals and the room text both read the
 * groups, so the groups must be complete first. Herringbone takes a longer path, in which rooms
 * are joined into sets and each set's outer edge and area give its waste. The count of unnamed
 * products is the only state carried from one line to the next.
 */
#include "report/hard_lines.hpp"

#include <algorithm>
#include <limits>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "job/derived/details_words_compass.hpp"
#include "job/derived/hard_totals.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"
#include "plan/model/room_lookups.hpp"
#include "report/order_words.hpp"

namespace plyfold::report {
namespace {

using base::i128;
using base::u128;

constexpr u128 u128_max = ~static_cast<u128>(0);
constexpr i128 i128_max = static_cast<i128>(u128_max >> 1);
// Written as -max - 1 because 2^127 itself does not fit the signed type.
constexpr i128 i128_min = -i128_max - 1;

bool in_ids(std::span<const std::string> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The rooms a room is joined to: where its openings lead, then its open walls.
std::vector<std::string_view> joined_room_ids(const plan::PlanRoom& room) {
  // The views point into the room's own strings, so they hold only while the plan stays unchanged.
  // A room may be listed twice; joining it again changes nothing.
  std::vector<std::string_view> out;
  for (const plan::PlanDoor& door : room.doors) {
    if (door.across_room) out.emplace_back(*door.across_room);
  }
  for (const job::OpenWall& wall : room.open_walls) out.emplace_back(wall.room);
  return out;
}

// A root is its own parent. The walk shortens the path as it goes, which is why the parents are
// not const.
std::size_t root_of(std::vector<std::size_t>& parent, std::size_t k) {
  while (parent[k] != k) {
    parent[k] = parent[parent[k]];  // path halving
    k = parent[k];
  }
  return k;
}

i128 saturating_mul128(i128 a, i128 b) {
  if (const auto r = base::checked_mul128(a, b)) return *r;
  // A product that overflows has no zero factor, so the factors' signs settle which limit it
  // passed.
  return (a < 0) == (b < 0) ? i128_max : i128_min;
}

i128 saturating_add128(i128 a, i128 b) {
  if (const auto r = base::checked_add128(a, b)) return *r;
  // A sum overflows only when both terms have the same sign, so the sign of `a` is enough.
  return a < 0 ? i128_min : i128_max;
}

// floor(a x b / m) for b < m, worked bit by bit so no product is formed;
// the quotient is below a.
std::uint64_t mul_div_below(std::uint64_t a, u128 b, u128 m) {
  // Long division from the top bit, with `rem` below `m` after each step. Comparing with `m - rem`
  // and `m - b` avoids sums that could pass 128 bits. For a = 5, b = 1, m = 2 the bits 1, 0, 1
  // bring q to 0, 1, 2, and floor(5 / 2) is 2.
  std::uint64_t q = 0;
  u128 rem = 0;
  for (int bit = 63; bit >= 0; --bit) {
    q <<= 1;
    if (rem >= m - rem) {
      rem -= m - rem;
      q |= 1;
    } else {
      rem += rem;
    }
    if ((a >> bit) & 1u) {
      if (rem >= m - b) {
        rem -= m - b;
        q += 1;
      } else {
        rem += b;
      }
    }
  }
  return q;
}

// The part of wall `w` of `room` that the other room's outline runs along,
// scaled to the wall's written length.
units::Length shared_wall_length(const plan::PlanRoom& room, std::uint64_t w,
                                 const plan::PlanRoom& other) {
  const std::size_t n = room.outline.size();
  if (w >= n) return 0;
  units::Length t = 0;
  if (w < room.walls.size()) {
    // The outline gives only the shared fraction; the length comes from the wall's label. A label
    // that can't be read, or a wall without one, leaves 0 and nothing is shared.
    if (const auto read = units::parse_length(room.walls[w].label)) t = *read;
  }
  if (t <= 0) return 0;
  const geom::PlanPoint g = room.outline[w];
  // The last wall runs back to the first point.
  const geom::PlanPoint end = room.outline[(w + 1) % n];
  const i128 hx = static_cast<i128>(end.x) - g.x;
  const i128 hy = static_cast<i128>(end.y) - g.y;
  const u128 ax = base::magnitude128(hx);
  const u128 ay = base::magnitude128(hy);
  // Each square is below 2^128; their sum is held at the top.
  const u128 sx = ax * ax;
  const u128 sy = ay * ay;
  const u128 m = sx > u128_max - sy ? u128_max : sx + sy;
  // A wall whose ends coincide has no direction to measure along.
  if (m == 0) return 0;

  // Within a sixteenth of the wall's line: cross^2 <= M. M is below 2^128,
  // so a cross of 2^64 or more is off the line and is never squared.
  const auto near_line = [&](geom::PlanPoint p) {
    const i128 dx = static_cast<i128>(p.x) - g.x;
    const i128 dy = static_cast<i128>(p.y) - g.y;
    const auto a = base::checked_mul128(hx, dy);
    const auto b = base::checked_mul128(hy, dx);
    // Products too large for 128 bits count as off the line.
    if (!a || !b) return false;
    const auto cross = base::checked_sub128(*a, *b);
    if (!cross) return false;
    const u128 c = base::magnitude128(*cross);
    if (c >> 64) return false;
    return c * c <= m;
  };
  // The point's place along the wall, in units of M, held to 0 .. M.
  const auto along = [&](geom::PlanPoint p) -> u128 {
    const i128 dx = static_cast<i128>(p.x) - g.x;
    const i128 dy = static_cast<i128>(p.y) - g.y;
    // The dot product over M is the fraction of the wall passed. On a wall from (0, 0) to (100,
    // 0), M is 10,000 and a point at x = 25 gives 2,500.
    const i128 dot = saturating_add128(saturating_mul128(hx, dx), saturating_mul128(hy, dy));
    if (dot <= 0) return 0;
    const u128 d = static_cast<u128>(dot);
    return d > m ? m : d;
  };

  u128 covered = 0;
  const std::size_t k = other.outline.size();
  for (std::size_t i = 0; i < k; ++i) {
    const geom::PlanPoint p = other.outline[i];
    const geom::PlanPoint q = other.outline[(i + 1) % k];
    // With both ends near the line the whole edge runs along it. An edge past either end of the
    // wall is held to one place at both ends and adds nothing.
    if (!near_line(p) || !near_line(q)) continue;
    const u128 a = along(p);
    const u128 b = along(q);
    const u128 lo = std::min(a, b);
    const u128 hi = std::max(a, b);
    // Compared with what is left of M, so the sum can't go past the whole wall. An edge from 2,500
    // to 7,500 of 10,000 covers half, and a wall labelled 192 sixteenths then shares 96.
    if (hi > lo) covered = hi - lo > m - covered ? m : covered + (hi - lo);
  }
  // The division below needs `covered` under `m`, so a fully covered wall must leave here.
  if (covered >= m) return t;
  return static_cast<units::Length>(mul_div_below(static_cast<std::uint64_t>(t), covered, m));
}

std::optional<std::string_view> install_word(std::uint8_t install) {
  switch (install) {
    case 0:
      return "Floating";
    case 1:
      return "Nail-down";
    case 2:
      return "Staple-down";
    case 3:
      return "Glue-down";
    default:
      // An entry with any other code gets no room line.
      return std::nullopt;
  }
}

std::uint8_t lay_of(const job::Product& p) {
  // A product with no lay set counts as straight.
  switch (p.laid.value_or(job::Laid::straight)) {
    case job::Laid::diagonal:
      return lay_diagonal;
    case job::Laid::herringbone:
      return lay_herringbone;
    default:
      return lay_straight;
  }
}

}  // namespace

std::vector<HardOrderLine> hard_order_lines(const job::Job& job, const plan::Plan& plan,
                                            std::optional<std::uint16_t> shop_waste) {
  std::vector<HardOrderLine> lines;
  if (!job.layout) return lines;
  // Shared by the whole walk, so that unnamed products are numbered across lines.
  std::uint32_t unnamed = 0;
  for (std::size_t i = 0; i < job.layout->products.size(); ++i) {
    if (!job::is_hard_surface(job.layout->products[i])) continue;
    // The index counts all products, boxed or not, because the plan's entries refer to products by
    // it.
    lines.push_back(hard_order_line(job, plan, i, shop_waste, unnamed));
  }
  return lines;
}

HardOrderLine hard_order_line(const job::Job& job, const plan::Plan& plan,
                              std::size_t product_index, std::optional<std::uint16_t> shop_waste,
                              std::uint32_t& unnamed) {
  HardOrderLine line;
  line.product_index = product_index;
  // Such a line carries only its index, and `unnamed` is not raised.
  if (!job.layout || product_index >= job.layout->products.size()) return line;
  const job::Product& product = job.layout->products[product_index];

  if (const auto name = job::nonblank_text(product.name)) {
    line.name = std::string(*name);
  } else {
    // The first unnamed product has no number and the second is "Hard surface 2".
    line.name =
        unnamed == 0 ? std::string("Hard surface") : "Hard surface " + std::to_string(unnamed + 1);
    ++unnamed;
  }

  std::vector<HardRoomRecord> records;
  // Keeps flights and rooms in plan order for the room lines, which can't be worded until the
  // waste groups exist.
  std::vector<const plan::HardSurfaceEntry*> entries;
  for (const plan::HardSurfaceEntry& entry : plan.hard_surface) {
    if (entry.product != product_index) continue;
    entries.push_back(&entry);
    if (entry.is_flight) {
      line.flights.emplace_back(entry.room_name, entry.steps);
    } else {
      line.rooms.emplace_back(entry.room_name, entry.area_hundredths);
      // Only rooms become records. Flights are listed on the line but add no area to the waste
      // groups or the totals.
      records.push_back(HardRoomRecord{entry.room_id, entry.room_name, entry.area});
    }
  }

  if (const auto plank = job::plank_size(product)) {
    line.plank = std::pair{plank->width, plank->length};
  }
  line.lay = lay_of(product);

  std::optional<std::uint32_t> waste;
  // The first source that applies wins: the product's own waste, then its lay, its plank size and
  // last the shop's setting. A straight plank product therefore never takes the shop's figure.
  if (product.waste) {
    line.waste_source = waste_from_product;
    waste = job::waste_tenths(product);
  } else if (line.lay == lay_diagonal) {
    line.waste_source = waste_from_diagonal;
    waste = job::suggested_waste_tenths(product);
  } else if (line.lay == lay_herringbone) {
    // No waste is set here, since herringbone has one figure per set of rooms, worked out below.
    line.waste_source = waste_from_herringbone;
  } else if (line.plank) {
    // A width of 120 is still narrow and 121 is wide; a length of 768 is not long and 769 is.
    line.waste_source = line.plank->first <= 120 ? waste_from_narrow_plank : waste_from_wide_plank;
    line.plank_long = line.plank->second >= 769;
    waste = job::suggested_waste_tenths(product);
  } else if (shop_waste) {
    line.waste_source = waste_from_shop;
    waste = job::waste_tenths_or(product, shop_waste);
  } else {
    line.waste_source = waste_from_nothing;
  }

  if (line.waste_source == waste_from_herringbone) {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    // Kept parallel to the records, so an index in a set fits both lists.
    for (const HardRoomRecord& r : records) ids.push_back(r.id);
    line.waste_groups = herringbone_waste_groups(connected_room_sets(plan, ids), records, plan);
  } else {
    WasteGroup group;
    group.waste = waste;
    for (const HardRoomRecord& r : records) {
      group.rooms.push_back(r.name);
      group.area = base::saturating_add(group.area, r.area);
    }
    // Added even when there are no rooms, so a product with flights only has one group of area 0.
    line.waste_groups.push_back(std::move(group));
  }

  std::vector<job::HardRoomArea> areas;
  areas.reserve(line.waste_groups.size());
  for (const WasteGroup& g : line.waste_groups) areas.push_back({g.area, g.waste});
  const job::HardOrderTotals totals =
      job::hard_order_totals(areas, job::box_sf(product), job::pieces_per_box(product));
  line.waste_sum = totals.waste_sum;
  line.carton_sf = totals.box_sf;
  line.cartons = totals.cartons;
  line.pieces = totals.pieces;
  line.floor_area = totals.area;

  for (const plan::HardSurfaceEntry* entry : entries) {
    // Entries without an install word are left out, so there may be fewer room lines than entries.
    if (auto room_line = hard_room_line(line.name, line.waste_groups, records, job, *entry)) {
      line.room_lines.push_back(std::move(*room_line));
    }
  }
  line.details = job::product_details_text(product);
  line.install = product.install ? static_cast<std::uint8_t>(*product.install) : install_not_set;
  return line;
}

std::vector<std::vector<std::size_t>> connected_room_sets(const plan::Plan& plan,
                                                          std::span<const std::string> ids) {
  const std::size_t n = ids.size();
  std::vector<std::size_t> parent(n);
  // Each room starts as a set of its own, and every link then merges two sets. A link listed by
  // one side is enough. Rooms joined only through a room that isn't in `ids` stay apart.
  for (std::size_t k = 0; k < n; ++k) parent[k] = k;
  for (std::size_t k = 0; k < n; ++k) {
    const plan::PlanRoom* room = plan::plan_room_by_id(plan, ids[k]);
    if (!room) continue;
    for (const std::string_view other : joined_room_ids(*room)) {
      for (std::size_t m = 0; m < n; ++m) {
        if (ids[m] != other) continue;
        const std::size_t rk = root_of(parent, k);
        const std::size_t rm = root_of(parent, m);
        parent[rk] = rm;
        break;
      }
    }
  }
  std::vector<std::vector<std::size_t>> sets;
  // `n` is no valid set number, so it marks a root whose set isn't made yet.
  std::vector<std::size_t> set_of_root(n, n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t r = root_of(parent, k);
    // Sets are made as their first member is met, which gives the order by smallest member. With
    // three rooms and a door from 0 to 2, the sets are {0, 2} and {1}.
    if (set_of_root[r] == n) {
      set_of_root[r] = sets.size();
      sets.emplace_back();
    }
    sets[set_of_root[r]].push_back(k);
  }
  return sets;
}

std::vector<WasteGroup> herringbone_waste_groups(std::span<const std::vector<std::size_t>> sets,
                                                 std::span<const HardRoomRecord> records,
                                                 const plan::Plan& plan) {
  std::vector<WasteGroup> groups;
  groups.reserve(sets.size());
  for (const std::vector<std::size_t>& set : sets) {
    WasteGroup group;
    std::vector<std::string> ids;
    for (const std::size_t k : set) {
      if (k >= records.size()) continue;
      group.rooms.push_back(records[k].name);
      group.area = base::saturating_add(group.area, records[k].area);
      ids.push_back(records[k].id);
    }
    group.edge = herringbone_edge_length(plan, ids);
    // Without floor there is nothing to divide by, and the waste stays absent.
    if (group.area >= 1) {
      // e x 192,000 / a, halves up: (e x 384,000 + a) / 2a.
      const u128 e = static_cast<u128>(std::max<units::Length>(group.edge, 0));
      const u128 a = static_cast<u128>(group.area);
      // A one-foot strip is 192 sixteenths wide, and 1000 turns the share into tenths of a
      // percent. A room of 10 by 10 feet has edge 7,680 and area 3,686,400, which gives 400, or
      // 40%. The 128-bit type holds the product for any 64-bit edge.
      const u128 w = (e * 384'000 + a) / (2 * a);
      if (w <= std::numeric_limits<std::uint32_t>::max())
        group.waste = static_cast<std::uint32_t>(w);
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

units::Length herringbone_edge_length(const plan::Plan& plan, std::span<const std::string> ids) {
  units::Length total = 0;
  for (const std::string& id : ids) {
    const plan::PlanRoom* room = plan::plan_room_by_id(plan, id);
    if (!room) continue;
    // Starts from full perimeters, then takes each inner opening off once for each side. Two rooms
    // of 40 feet around with a 3-foot doorway between them leave 40 + 40 - 3 - 3 = 74 feet.
    total = base::saturating_add(total, room->perimeter);
    for (const plan::PlanDoor& door : room->doors) {
      // A doorway out of the set, or back into the same room, remains part of the edge.
      if (!door.across_room || *door.across_room == id || !in_ids(ids, *door.across_room)) continue;
      // A negative width counts as 0, or taking it off would lengthen the edge.
      const units::Length width = std::max<units::Length>(door.width, 0);
      total = base::saturating_sub(total, width);
      const plan::PlanRoom* other = plan::plan_room_by_id(plan, *door.across_room);
      const bool leads_back = other && std::any_of(other->doors.begin(), other->doors.end(),
                                                   [&](const plan::PlanDoor& d) {
                                                     return d.across_room && *d.across_room == id;
                                                   });
      // When the other room lists no door back, its turn in the loop won't take its side off, so
      // both sides go now.
      if (!leads_back) total = base::saturating_sub(total, width);
    }
    for (const job::OpenWall& wall : room->open_walls) {
      if (wall.room == id || !in_ids(ids, wall.room)) continue;
      const plan::PlanRoom* other = plan::plan_room_by_id(plan, wall.room);
      // The shared length needs the other room's outline.
      if (!other) continue;
      const units::Length shared = shared_wall_length(*room, wall.wall, *other);
      total = base::saturating_sub(total, shared);
      const bool listed_back = std::any_of(other->open_walls.begin(), other->open_walls.end(),
                                           [&](const job::OpenWall& w) { return w.room == id; });
      // The same rule as for doors: one side here if the other room lists the wall too, otherwise
      // both.
      if (!listed_back) total = base::saturating_sub(total, shared);
    }
  }
  return total < 1 ? 0 : total;
}

std::optional<std::pair<std::string, std::string>> hard_room_line(
    std::string_view line_name, std::span<const WasteGroup> groups,
    std::span<const HardRoomRecord> records, const job::Job& job,
    const plan::HardSurfaceEntry& entry) {
  const auto install = install_word(entry.install);
  if (!install) return std::nullopt;
  // Stands unless a group with a known waste is found for the entry's room.
  std::string waste_part = ", waste NOT SET";
  const auto record = std::find_if(records.begin(), records.end(),
                                   [&](const HardRoomRecord& r) { return r.id == entry.room_id; });
  // Groups hold room names, not ids, so the record leads from the entry's id to the name to look
  // for.
  if (record != records.end()) {
    for (const WasteGroup& g : groups) {
      if (std::find(g.rooms.begin(), g.rooms.end(), record->name) == g.rooms.end()) continue;
      if (g.waste) waste_part = " + " + job::tenths_as_percent(*g.waste);
      break;
    }
  }
  const std::optional<job::Planks> planks =
      entry.planks_along ? std::optional(job::Planks::along) : std::nullopt;
  // The joists are an optional within an optional; a missing outer value is passed on as an empty
  // inner one, so both cases read alike.
  std::string text =
      std::string(line_name) + ", " + std::string(*install) + " - " +
      hundredths_text(entry.area_hundredths) + waste_part + " - " +
      job::joists_planks_text(entry.joists.value_or(std::nullopt), planks, job.north);
  return std::pair{entry.room_name, std::move(text)};
}

}  // namespace plyfold::report
