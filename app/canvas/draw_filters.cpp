/*
 * Takes items out of a draw list in place with predicates that look at the item's variant type and
 * its class or subject code. The small tests at the top are shared by the passes, and the carpet
 * rule serves both the carpet view and the moving rooms' copy, so a change to it shows in both.
 */
#include "app/canvas/draw_filters.hpp"

#include <algorithm>

#include "plan/room_lookups.hpp"

namespace plyfold::app::canvas {

namespace {

using plan::draw::FillItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;

// Null for an item that is no label; callers test it before reading the subject.
const LabelItem* label_of(const PlanDrawItem& item) { return std::get_if<LabelItem>(&item); }

bool line_of_class(const PlanDrawItem& item, std::uint8_t draw_class) {
  const auto* line = std::get_if<LineItem>(&item);
  return line && line->draw_class == draw_class;
}

bool label_of_subject(const PlanDrawItem& item, std::uint8_t subject) {
  const LabelItem* label = label_of(item);
  return label && label->subject.code == subject;
}

// True for what must go over a carpet layout. Labels with other subjects stay, and so do items
// that are neither labels nor leaders.
bool carpet_view_drops(const PlanDrawItem& item, const plan::Plan& plan) {
  if (line_of_class(item, plan::draw::class_mark_leader)) return true;
  const LabelItem* label = label_of(item);
  if (!label) return false;
  switch (label->subject.code) {
    case plan::draw::subject_room_sf:
    case plan::draw::subject_wall_length:
      return true;
    case plan::draw::subject_room_name:
      // A name whose indices no longer fit the plan counts as not listed and goes too.
      return !mark_id_listed(plan, item);
    default:
      return false;
  }
}

}  // namespace

void drop_furniture_labels(plan::draw::DrawList& list) {
  std::erase_if(list, [](const PlanDrawItem& item) {
    return label_of_subject(item, plan::draw::subject_furniture);
  });
}

bool mark_id_listed(const plan::Plan& plan, const PlanDrawItem& item) {
  const LabelItem* label = label_of(item);
  if (!label || label->subject.code != plan::draw::subject_room_name) return false;
  // A room name's payload holds the group index, then the room index; both are checked before the
  // plan is read.
  const std::uint64_t g = label->subject.payload[0];
  const std::uint64_t r = label->subject.payload[1];
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return false;
  return plan::room_carpet_index(plan, plan.groups[g].rooms[r].id).has_value();
}

void drop_carpet_view_items(plan::draw::DrawList& list, const plan::Plan& plan) {
  std::erase_if(list, [&](const PlanDrawItem& item) { return carpet_view_drops(item, plan); });
}

void drop_hidden_layer_items(plan::draw::DrawList& list, Layers hidden) {
  std::erase_if(list,
                [&](const PlanDrawItem& item) { return !item_shown_by_layers(hidden, item); });
}

// Copies first and erases afterwards, so the label and outline tests must stay the same in both
// walks, or an item would vanish without being set aside. Fills are erased without a copy.
FurnitureAside set_furniture_aside(plan::draw::DrawList& list) {
  FurnitureAside aside;
  for (const PlanDrawItem& item : list) {
    if (label_of_subject(item, plan::draw::subject_furniture)) aside.labels.push_back(item);
    if (line_of_class(item, plan::draw::class_furniture_outline)) aside.lines.push_back(item);
  }
  std::erase_if(list, [](const PlanDrawItem& item) {
    if (label_of_subject(item, plan::draw::subject_furniture)) return true;
    if (line_of_class(item, plan::draw::class_furniture_outline)) return true;
    const auto* fill = std::get_if<FillItem>(&item);
    return fill && fill->draw_class == plan::draw::class_furniture;
  });
  return aside;
}

void drop_for_moving_rooms(plan::draw::DrawList& list, const plan::Plan& plan, bool carpet_layout,
                           Layers hidden) {
  std::erase_if(list, [&](const PlanDrawItem& item) {
    if (std::holds_alternative<plan::draw::GridItem>(item)) return true;
    if (std::holds_alternative<plan::draw::RingItem>(item)) return true;
    if (line_of_class(item, plan::draw::class_start_arms)) return true;
    if (line_of_class(item, plan::draw::class_mark_leader)) return true;
    if (const LabelItem* label = label_of(item)) {
      const std::uint8_t s = label->subject.code;
      // Tests a range of codes, so it leans on their numeric order: a subject numbered between
      // these two would be dropped here as well.
      if (s >= plan::draw::subject_room_name && s <= plan::draw::subject_room_text) return true;
    }
    // The layer test comes last and decides for whatever the earlier rules have let through.
    if (carpet_layout && carpet_view_drops(item, plan)) return true;
    return !item_shown_by_layers(hidden, item);
  });
}

}  // namespace plyfold::app::canvas
