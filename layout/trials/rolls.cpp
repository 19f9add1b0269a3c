/*
 * Splits a job's carpet into groups by roll product, lays out each group as if it were a job of
 * its own, and joins the results. roll_groups decides the split and gives each group a layout
 * narrowed to its product; lay_out_carpets runs the groups in turn, raising room numbers by the
 * count of rooms already laid, and join_layouts then shifts the room indexes in the cuts to match
 * the joined list. carpet_rolls_not_laid goes through the same split, so its entries line up with
 * those of a real layout.
 */
#include "layout/trials/rolls.hpp"

#include <algorithm>
#include <string>

#include "base/arith.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/trials/lib.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

std::optional<std::uint64_t> first_roll_index(const std::optional<job::Layout>& layout) {
  if (!layout) return std::nullopt;
  const job::Product* product = job::first_roll_product(*layout);
  if (product == nullptr) return std::nullopt;
  // The index is the pointer's distance from the start of the products, which relies on
  // first_roll_product pointing into this same list.
  return static_cast<std::uint64_t>(product - layout->products.data());
}

bool in_group(const job::Layout& layout, const std::string& id, std::uint64_t product) {
  // A room without carpet belongs to no group, even if it names a product.
  if (!job::room_gets_carpet(layout, id)) return false;
  const std::optional<std::size_t> index = job::room_product_index(layout, id);
  return index && *index == product;
}

void rewrite_prefix(std::string& text, const std::string& from, const std::string& to) {
  if (text.starts_with(from)) text = to + text.substr(from.size());
}

// One carpet group: the product it is laid for and the job's layout as
// that group is laid out by.
struct RollGroup {
  // Empty when the job has no layout or no roll product.
  std::optional<std::uint64_t> product;
  std::optional<job::Layout> layout;
};

// The groups in the order they are laid out: the whole job as one when no
// roll product is taken or the first roll product alone is, else one group
// for each roll product some carpeted room takes.
std::vector<RollGroup> roll_groups(const plan::Plan& plan,
                                   std::span<const solve::SolvedFlight> flights,
                                   const std::optional<job::Layout>& layout) {
  const std::vector<std::uint64_t> groups = carpet_groups(plan, flights, layout);
  const std::optional<std::uint64_t> first_roll = first_roll_index(layout);
  // In this case the job's layout is passed on as it is, not narrowed. If the only product taken
  // is not the first roll product, say index 2 when the first is 0, the group is still narrowed
  // below.
  if (groups.empty() || (groups.size() == 1 && first_roll && groups.front() == *first_roll)) {
    return {RollGroup{first_roll, layout}};
  }
  const std::vector<std::string> ids = plan_room_ids(plan, flights);
  std::vector<RollGroup> out;
  for (const std::uint64_t product : groups) {
    // The layout is present here: without one carpet_groups returns nothing and the function has
    // already returned.
    out.push_back({product, layout_for_product(*layout, ids, product)});
  }
  return out;
}

}  // namespace

std::vector<std::string> plan_room_ids(const plan::Plan& plan,
                                       std::span<const solve::SolvedFlight> flights) {
  std::vector<std::string> ids;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) ids.push_back(room.id);
  }
  for (const solve::SolvedFlight& flight : flights) {
    // The search also covers flights added earlier in this loop, so a repeated flight id is listed
    // once, while repeats among the plan rooms stay.
    if (std::find(ids.begin(), ids.end(), flight.id) == ids.end()) ids.push_back(flight.id);
  }
  return ids;
}

std::vector<std::uint64_t> carpet_groups(const plan::Plan& plan,
                                         std::span<const solve::SolvedFlight> flights,
                                         const std::optional<job::Layout>& layout) {
  std::vector<std::uint64_t> groups;
  if (!layout) return groups;
  const std::vector<std::string> ids = plan_room_ids(plan, flights);
  for (std::size_t i = 0; i < layout->products.size(); ++i) {
    if (job::is_hard_surface(layout->products[i])) continue;
    const bool taken = std::any_of(ids.begin(), ids.end(),
                                   [&](const std::string& id) { return in_group(*layout, id, i); });
    if (taken) groups.push_back(i);
  }
  return groups;
}

job::Layout layout_for_product(const job::Layout& layout, std::span<const std::string> room_ids,
                               std::uint64_t product) {
  job::Layout out;
  out.roll = layout.roll;
  out.gap = layout.gap;
  out.carpet = layout.carpet;
  out.no_default = false;
  if (product < layout.products.size()) {
    out.products.push_back(layout.products[static_cast<std::size_t>(product)]);
  }
  out.rooms = layout.rooms;
  for (const std::string& id : room_ids) {
    // Asks the original layout, not the narrowed one, whose product list is already cut down and
    // would no longer match the index.
    if (in_group(layout, id, product)) continue;
    const auto entry = std::find_if(out.rooms.begin(), out.rooms.end(),
                                    [&](const job::RoomLayout& r) { return r.room == id; });
    if (entry != out.rooms.end()) {
      entry->carpet = false;
    } else {
      // A room with no entry has nowhere to record that its carpet is off, so it gets an entry for
      // that alone.
      job::RoomLayout added = job::new_room_layout(id);
      added.carpet = false;
      out.rooms.push_back(std::move(added));
    }
  }
  // Comes last so that the added entries are covered too. With one product left, the entries name
  // none.
  for (job::RoomLayout& entry : out.rooms) entry.product.reset();
  return out;
}

CarpetLayout renumber_rooms(CarpetLayout layout, std::uint64_t offset) {
  if (offset == 0) return layout;
  for (LaidRoom& room : layout.rooms) {
    // Taken before the number is raised. The dot keeps longer numbers apart: with room 2 raised by
    // 3, "2.1" becomes "5.1", while "21.1" does not begin with "2." and stays.
    const std::string old_prefix = std::to_string(room.number) + ".";
    room.number += offset;
    const std::string new_prefix = std::to_string(room.number) + ".";
    for (LaidPiece& piece : room.pieces) rewrite_prefix(piece.name, old_prefix, new_prefix);
    for (RoomNote& note : room.notes) rewrite_prefix(note.text, old_prefix, new_prefix);
  }
  return layout;
}

CarpetLayout join_layouts(std::span<const RollLayout> rolls) {
  if (rolls.empty()) return {};
  if (rolls.size() == 1) return rolls.front().layout;
  CarpetLayout out;
  out.rules = rolls.front().layout.rules;
  // Starts true because it is combined by "and" below; one roll with other rooms turns it off for
  // good.
  out.only_stairs = true;
  for (const RollLayout& roll : rolls) {
    const CarpetLayout& layout = roll.layout;
    // Counted before this roll's rooms are added. After a first roll of 3 rooms, a piece in room
    // index 0 of the second points to index 3.
    const std::uint64_t before = out.rooms.size();
    out.rooms.insert(out.rooms.end(), layout.rooms.begin(), layout.rooms.end());
    for (RollCut cut : layout.cuts) {
      for (auto& piece : cut.pieces) piece.first += before;
      out.cuts.push_back(std::move(cut));
    }
    // The sum stops at the largest value instead of wrapping round to a short length.
    out.length = base::saturating_add(out.length, layout.length);
    out.second_length = base::saturating_add(out.second_length, layout.second_length);
    out.only_stairs = out.only_stairs && layout.only_stairs;
  }
  return out;
}

JobCarpetLayout lay_out_carpets(const plan::Plan& plan,
                                std::span<const solve::SolvedFlight> flights,
                                const std::optional<job::Layout>& layout,
                                const job::ResolvedSettings& settings, std::uint64_t threads) {
  JobCarpetLayout out;
  std::uint64_t laid = 0;
  for (const RollGroup& group : roll_groups(plan, flights, layout)) {
    // The offset is the number of rooms in the earlier groups: after a group of 4, a room numbered
    // 1 becomes 5.
    CarpetLayout carpet =
        renumber_rooms(lay_out_carpet(plan, flights, group.layout, settings, threads), laid);
    laid += carpet.rooms.size();
    out.rolls.push_back({group.product, std::move(carpet)});
  }
  out.whole = join_layouts(out.rolls);
  return out;
}

std::vector<RollLayout> carpet_rolls_not_laid(const plan::Plan& plan,
                                              std::span<const solve::SolvedFlight> flights,
                                              const std::optional<job::Layout>& layout,
                                              const job::ResolvedSettings& settings) {
  std::vector<RollLayout> rolls;
  for (const RollGroup& group : roll_groups(plan, flights, layout)) {
    RollLayout roll{group.product, {}};
    // Set before the rules, which are worked out from it.
    roll.layout.only_stairs = carpet_only_stairs(plan, flights, group.layout);
    roll.layout.rules = layout_rules(group.layout, roll.layout.only_stairs, settings);
    rolls.push_back(std::move(roll));
  }
  return rolls;
}

}  // namespace trials
}  // namespace plyfold::layout
