#pragma once
// A painter whose texts have fixed metrics, so label placements can be
// checked by hand (tests and benchmarks alike).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/int128.hpp"
#include "plan/draw/basics/painter.hpp"

namespace plyfold::plan::draw::test {

// Each code point is 6 × size / 1000 units wide and the line 12 × size /
// 1000 high, both rounded up, with size the text's own or its style's from
// a small table. It records every question it is asked.
class FixedMetricPainter : public PlanPainter {
 public:
  struct Call {
    std::string text;
    TextStyle style;

    friend bool operator==(const Call&, const Call&) = default;
  };

  // Style sizes 0 … 5 in hundredths; any other style byte takes style 0's.
  static constexpr std::array<std::int64_t, 6> style_sizes{1200, 1400, 1100, 1000, 1500, 1300};

  explicit FixedMetricPainter(std::optional<std::int64_t> dimension_size = std::nullopt)
      : dimension_size_(dimension_size) {}

  DrawSize measure_text(std::string_view text, const TextStyle& style) const override {
    calls.push_back({std::string(text), style});
    const std::int64_t size =
        style.size ? *style.size : style_sizes[style.style < style_sizes.size() ? style.style : 0];
    std::int64_t points = 0;
    for (const char c : text) {
      if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++points;
    }
    return {up(static_cast<base::i128>(points) * 6 * size), up(static_cast<base::i128>(12) * size)};
  }

  std::optional<std::int64_t> fixed_dimension_size() const override { return dimension_size_; }

  mutable std::vector<Call> calls;

 private:
  // ceil(v / 1000) for v ≥ 0, held at 2^63 - 1; a negative size measures 0.
  static std::int64_t up(base::i128 v) {
    if (v <= 0) return 0;
    const base::i128 q = (v + 999) / 1000;
    constexpr base::i128 top = INT64_MAX;
    return q > top ? INT64_MAX : static_cast<std::int64_t>(q);
  }

  std::optional<std::int64_t> dimension_size_;
};

}  // namespace plyfold::plan::draw::test
