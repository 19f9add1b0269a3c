#pragma once
// The labels of one subject in a draw list, in the list's order.
#include <cstdint>
#include <variant>
#include <vector>

#include "plan/draw/basics/draw_item.hpp"

namespace plyfold::plan::draw::test {

inline std::vector<LabelItem> labels_with(const DrawList& list, std::uint8_t subject) {
  std::vector<LabelItem> out;
  for (const PlanDrawItem& item : list) {
    if (const auto* l = std::get_if<LabelItem>(&item); l && l->subject.code == subject) {
      out.push_back(*l);
    }
  }
  return out;
}

}  // namespace plyfold::plan::draw::test
