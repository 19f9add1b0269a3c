#pragma once
// The fixed-metric painter, and the checks every real painter must pass.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/draw/basics/painter.hpp"
#include "tests/plan/draw/basics/fixed_metric_painter.hpp"

namespace plyfold::plan::draw::test {

// What the drawing code relies on of every painter: equal answers for
// equal questions, whole non-negative units, and an explicit size honoured
// (a larger size gives a larger box, and the dimension-size rule never
// overrides a size the text carries).
inline void expect_painter_contract(const PlanPainter& painter) {
  const std::array<std::string_view, 4> texts{"", "10'4", "Living room", "12.34 SF"};
  for (std::uint8_t style = 0; style <= 6; ++style) {
    for (const std::string_view text : texts) {
      for (const std::uint8_t italic : {0, 1}) {
        SCOPED_TRACE(std::string(text) + " style " + std::to_string(style));
        const TextStyle s{std::nullopt, 0, italic, style};
        const DrawSize first = painter.measure_text(text, s);
        EXPECT_EQ(painter.measure_text(text, s), first);
        EXPECT_GE(first.width, 0);
        EXPECT_GE(first.height, 0);
      }
    }
  }
  const TextStyle small{1000, 1, 0, dimension_style};
  const TextStyle large{2000, 1, 0, dimension_style};
  const DrawSize at_small = painter.measure_text("10'4", small);
  const DrawSize at_large = painter.measure_text("10'4", large);
  EXPECT_GT(at_large.width, at_small.width);
  EXPECT_GT(at_large.height, at_small.height);
  EXPECT_EQ(measure_label_text(painter, "10'4", small), at_small);
  const FixedSizePainter fixed(painter, 2000);
  EXPECT_EQ(measure_label_text(fixed, "10'4", small), at_small);
}

}  // namespace plyfold::plan::draw::test
