/*
 * Picks the entries of a plan page's legend, words them, and answers two smaller questions about
 * carpet and label extents. plan_page_legend is the main path: it tests the page's rooms to
 * collect keys, has legend_texts and legend_label give each its default words, then lets
 * legend_labels_from_plan put the given words over them. That order leaves a key without a given
 * entry with usable text. Rooms are looked up in the plan by id, so the groups and the plan must
 * belong together.
 */
#include "report/pdf/doc/legend_words.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/arith.hpp"
#include "plan/model/room_lookups.hpp"
#include "units/length.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

// Indexed directly by kind number, so moving or inserting a word relabels the kinds after it.
// Kinds 0 and 1 share one word, and the array's size is also the bound that legend_label checks.
constexpr std::array<std::string_view, 17> kind_words = {
    "Carpet",
    "Carpet",
    "No carpet",
    "Hard surface (planks shown)",
    "Wall",
    "Window",
    "Doorwall (a doorway)",
    "Exterior door: threshold noted",
    "Furniture",
    "Joists (nail-down or staple-down floor)",
    "Seam",
    "The way the carpet lays",
    "Carpet that goes down",
    "Waste",
    "Trim edge",
    "Gap",
    "Fill cut",
};

template <typename F>
bool any_room(const std::vector<plan::PlanGroup>& groups, F&& test) {
  for (const plan::PlanGroup& g : groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (test(r)) return true;
    }
  }
  return false;
}

bool given_has_product(const std::vector<LegendEntry>& given, std::uint64_t product) {
  return std::ranges::any_of(
      given, [&](const LegendEntry& e) { return e.kind == 1 && e.product == product; });
}

// The range test comes first, so a number past the product list gives false instead of an
// out-of-range read. A product with no kind set counts as a roll.
bool is_roll(const std::vector<job::Product>& products, std::uint64_t n) {
  return n < products.size() &&
         products[n].kind.value_or(job::ProductKind::roll) == job::ProductKind::roll;
}

}  // namespace

std::string legend_label(std::uint8_t kind, std::uint8_t, const CarpetRollSummary* summary) {
  if (kind >= kind_words.size()) return {};
  if (summary && kind == 14) {
    return "Trim edge (" +
           units::fmt_length(base::saturating_sub(summary->roll_width, summary->usable_width)) +
           ")";
  }
  if (summary && kind == 15) {
    const units::Length cut_gap = summary->gap_along_length;
    const units::Length side_gap = summary->gap_across_length;
    // With both gaps set, only the one along the length is printed, in the shorter wording; with
    // neither, control falls out to the plain "Gap".
    if (cut_gap > 0 && side_gap > 0) return units::fmt_length(cut_gap) + " cut gap";
    if (cut_gap > 0) return units::fmt_length(cut_gap) + " gap between cuts along the roll";
    if (side_gap > 0) return units::fmt_length(side_gap) + " gap between pieces side by side";
  }
  return std::string(kind_words[kind]);
}

std::vector<LegendEntry> legend_texts(const std::vector<LegendKey>& keys,
                                      const CarpetRollSummary* summary) {
  std::vector<LegendEntry> entries;
  entries.reserve(keys.size());
  for (const LegendKey& k : keys) {
    entries.push_back({k.kind, k.product, legend_label(k.kind, k.product, summary)});
  }
  return entries;
}

void legend_labels_from_plan(std::vector<LegendEntry>& entries,
                             const std::vector<LegendEntry>& given) {
  for (LegendEntry& e : entries) {
    const auto match = std::ranges::find_if(given, [&](const LegendEntry& g) {
      return same_key({g.kind, g.product}, {e.kind, e.product});
    });
    if (match != given.end()) e.label = match->label;
  }
}

// The product in the key is not read, so kind 1 cannot be settled here; plan_page_legend checks
// each given product against the rooms itself.
bool plan_page_shows(const std::vector<plan::PlanGroup>& groups,
                     const std::vector<LegendEntry>& given, const plan::Plan& plan,
                     const LegendKey& key) {
  const auto carpet = [&](const plan::PlanRoom& r) { return plan::room_carpet_index(plan, r.id); };
  const auto hard = [&](const plan::PlanRoom& r) {
    return plan::room_hard_surface(plan, r.id).has_value();
  };
  switch (key.kind) {
    case 0:
      // A room without hard surface lands in kind 0 or kind 2 by the carpet-not-off test, except
      // that a carpet number of its own keeps it out of kind 0.
      return any_room(groups, [&](const plan::PlanRoom& r) {
        return !carpet(r) && !hard(r) && plan::room_carpet_not_off(plan, r.id);
      });
    case 1:
      return true;
    case 2:
      return any_room(groups, [&](const plan::PlanRoom& r) {
        return !hard(r) && !plan::room_carpet_not_off(plan, r.id);
      });
    case 3:
      // Carpet whose product has no given kind-1 entry counts here too: with products 0 and 2
      // given, a room carrying 1 makes this true and one carrying 2 does not.
      return any_room(groups, [&](const plan::PlanRoom& r) {
        if (hard(r)) return true;
        const auto n = carpet(r);
        return n && !given_has_product(given, *n);
      });
    case 4:
      return any_room(groups, [](const plan::PlanRoom&) { return true; });
    case 5:
      return any_room(groups, [](const plan::PlanRoom& r) { return !r.windows.empty(); });
    case 6:
      return any_room(groups, [](const plan::PlanRoom& r) {
        return std::ranges::any_of(
            r.doors, [](const plan::PlanDoor& d) { return d.kind == job::DoorKind::doorwall; });
      });
    case 7:
      return any_room(groups, [](const plan::PlanRoom& r) {
        return std::ranges::any_of(r.doors,
                                   [](const plan::PlanDoor& d) { return d.exterior.has_value(); });
      });
    case 8:
      return any_room(groups, [](const plan::PlanRoom& r) { return !r.furniture.empty(); });
    case 9:
      // Joists are looked for in the whole plan, not in the page's groups, so one entry anywhere
      // turns this kind on whichever rooms are passed.
      return std::ranges::any_of(
          plan.hard_surface, [](const plan::HardSurfaceEntry& e) { return e.joists.has_value(); });
    default:
      return false;
  }
}

std::vector<LegendEntry> plan_page_legend(const std::vector<plan::PlanGroup>& groups,
                                          const std::vector<LegendEntry>& given,
                                          const plan::Plan& plan) {
  std::vector<LegendKey> keys;
  if (plan_page_shows(groups, given, plan, {0, 0})) keys.push_back({0, 0});
  for (const LegendEntry& e : given) {
    if (e.kind != 1) continue;
    // The given order decides, not the rooms': given 3 then 1, with rooms carrying 1 and 3, the
    // keys come out as 3, 1. A product given twice is listed twice.
    const bool carried = any_room(groups, [&](const plan::PlanRoom& r) {
      const auto n = plan::room_carpet_index(plan, r.id);
      return n && *n == e.product;
    });
    if (carried) keys.push_back({1, e.product});
  }
  for (std::uint8_t kind = 2; kind <= 9; ++kind) {
    if (plan_page_shows(groups, given, plan, {kind, 0})) keys.push_back({kind, 0});
  }
  std::vector<LegendEntry> entries = legend_texts(keys);
  legend_labels_from_plan(entries, given);
  return entries;
}

std::optional<std::size_t> first_carpet_product(const std::vector<plan::PlanGroup>& groups,
                                                const plan::Plan& plan,
                                                const std::vector<job::Product>& products,
                                                std::optional<std::size_t> default_carpet) {
  for (const plan::PlanGroup& g : groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (const auto n = plan::room_carpet_index(plan, r.id)) {
        if (is_roll(products, *n)) return static_cast<std::size_t>(*n);
        // A room with its own carpet number does not fall back to the default. With two roll
        // products and default 1, a room numbered 5 is passed over, and a plain carpet room after
        // it gives 1.
        continue;
      }
      if (plan::room_hard_surface(plan, r.id)) continue;
      if (plan::room_carpet_not_off(plan, r.id) && default_carpet &&
          is_roll(products, *default_carpet)) {
        return default_carpet;
      }
    }
  }
  return std::nullopt;
}

std::optional<LabelExtent> label_item_extent(const plan::draw::PlanDrawItem& item,
                                             std::span<const geom::PlanBox> covered,
                                             std::int64_t margin, std::int64_t tag) {
  const auto* label = std::get_if<plan::draw::LabelItem>(&item);
  if (!label || label->subject.code != plan::draw::subject_wall_length || label->text.empty() ||
      covered.empty()) {
    return std::nullopt;
  }
  using base::saturating_add;
  using base::saturating_sub;
  LabelExtent e{saturating_sub(label->centre.x, label->half_width),
                saturating_sub(label->centre.y, label->half_height), tag,
                saturating_add(label->centre.x, label->half_width),
                saturating_add(label->centre.y, label->half_height)};
  for (const geom::PlanBox& b : covered) {
    // The margin grows the covered boxes, not the label. A label spanning 80 to 120 by 40 to 60,
    // with a box 90 to 130 by 30 to 45 and margin 5, gives left 80, top 25, right 135, bottom 60.
    e.left = std::min(e.left, saturating_sub(b.min_x, margin));
    e.top = std::min(e.top, saturating_sub(b.min_y, margin));
    e.right = std::max(e.right, saturating_add(b.max_x, margin));
    e.bottom = std::max(e.bottom, saturating_add(b.max_y, margin));
  }
  return e;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
