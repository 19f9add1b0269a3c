#pragma once
// The help windows' tests find what a frame drew by its logged node.
#include <gtest/gtest.h>

#include <string_view>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::settings::test {

// The frame's first node of that role and label; a failure (and an empty
// node) when there is none.
inline const ui::AccessNode& logged_node(const ui::FrameContext& ctx, ui::AccessRole role,
                                         std::string_view label) {
  static const ui::AccessNode none;
  const ui::AccessNode* n = ctx.find_node(role, label);
  if (n == nullptr) ADD_FAILURE() << "no node " << label;
  return n != nullptr ? *n : none;
}

}  // namespace plyfold::app::settings::test
