#pragma once
// A text measurer for the seams drawing's tests: every character 6 units
// wide and 12 high, whatever the style, so placements can be worked by
// hand; with the paper sizes at a = b = 1.
#include <cstdint>
#include <optional>
#include <string_view>

#include "report/seams.hpp"

namespace plyfold::report::test {

class FakeMeasurer final : public plan::draw::PlanPainter {
 public:
  plan::draw::DrawSize measure_text(std::string_view text,
                                    const plan::draw::TextStyle&) const override {
    return {static_cast<std::int64_t>(text.size()) * 6, 12};
  }
  std::optional<std::int64_t> fixed_dimension_size() const override { return std::nullopt; }
};

inline const FakeMeasurer fake_measurer;
inline const SeamDrawParams fake_params{fake_measurer, 1, 1, paper_seam_sizes};

}  // namespace plyfold::report::test
