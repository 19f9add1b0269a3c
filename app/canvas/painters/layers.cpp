#include "app/canvas/painters/layers.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

using plan::draw::DrawLayer;

Layers bits_of(DrawLayer layer) {
  switch (layer) {
    case DrawLayer::rooms:
      return layer_rooms;
    case DrawLayer::walls:
      return layer_walls;
    case DrawLayer::doors:
      return layer_doors;
    case DrawLayer::dimensions:
      return layer_dimensions;
    case DrawLayer::windows_and_doorwalls:
      return layer_windows;
    case DrawLayer::furniture:
      return layer_furniture;
    case DrawLayer::joists:
      return layer_joists;
    case DrawLayer::never:
      break;
  }
  return 0;
}

}  // namespace

Layers item_layer_bits(const plan::draw::PlanDrawItem& item) {
  if (const auto* label = std::get_if<plan::draw::LabelItem>(&item)) {
    // The seam and subfloor marks go with any of their three switches.
    if (label->subject.code == 15 || label->subject.code == 16) {
      return layer_seams | layer_subfloor | layer_joists;
    }
  }
  if (const auto* line = std::get_if<plan::draw::LineItem>(&item)) {
    // No step writes a class-6 line; it would be a door's.
    if (line->draw_class == 6) return layer_doors;
  }
  return bits_of(plan::draw::draw_item_layer(item));
}

bool item_shown_by_layers(Layers hidden, const plan::draw::PlanDrawItem& item) {
  return (item_layer_bits(item) & hidden) == 0;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
