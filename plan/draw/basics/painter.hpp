#pragma once
// What the plan drawing asks of a painter. The drawing code never paints:
// it builds the draw list and, while it places labels, asks the painter how
// large a text will be. The screen painter (the plan canvas, with the
// theme's fonts) and the PDF painters (the embedded fonts) implement
// PlanPainter with their callers; nothing here knows a font or a toolkit.
//
// Thread rule: a painter is used on one thread at a time, and shows the
// drawing code no state: both questions are const and give equal answers
// to equal questions.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

// The four leading fields of a label, also used alone to measure a text.
struct TextStyle {
  std::optional<std::int64_t> size;  // hundredths of a drawing unit; none: the style's own
  std::uint8_t flag = 0;
  std::uint8_t italic = 0;
  std::uint8_t style = 0;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

TextStyle text_style_of(const LabelItem& label);

class PlanPainter {
 public:
  virtual ~PlanPainter() = default;

  // The size of the text set on one line in the style, in whole drawing
  // units, each rounded up.
  virtual DrawSize measure_text(std::string_view text, const TextStyle& style) const = 0;
  // The size every dimension text without its own size is set at, in
  // hundredths; only the fixed-size paper painter has one.
  virtual std::optional<std::int64_t> fixed_dimension_size() const = 0;
};

// The plan's text style that dimensions (wall lengths, widths, measured
// numbers) are set in.
inline constexpr std::uint8_t dimension_style = 4;
// The small style: furniture words, joist texts, door notes.
inline constexpr std::uint8_t small_style = 3;

// One of the plan's six text styles and what each painter sets it in: the
// theme type style's slot and name on screen, the paper type style's name
// on paper.
struct PlanTextStyleEntry {
  std::uint8_t screen_slot = 0;
  std::string_view screen_style;
  std::string_view paper_style;
};

inline constexpr std::array<PlanTextStyleEntry, 6> plan_text_styles{{
    {8, "mark", "mark"},             // 0, the default style
    {9, "room-name", "room-name"},   // 1, room names and room tags
    {10, "room-sf", "room-sf"},      // 2, a room's square-feet line
    {1, "small", "paper-small"},     // 3, furniture words, joist texts, door notes
    {11, "dimension", "dimension"},  // 4, wall lengths, widths, measured numbers
    {12, "start", "start"},          // 5, the names at start points
}};

// The table entry for a style byte: any value outside 0 … 5 is the
// default style.
const PlanTextStyleEntry& plan_text_style(std::uint8_t style);

// Measures a text for a label. The one place the dimension-size rule is
// applied: a style-4 text without a size of its own, measured through a
// painter that has a dimension size, is measured at that size with its flag
// and italic kept. The label written keeps its own, absent size.
DrawSize measure_label_text(const PlanPainter& painter, std::string_view text,
                            const TextStyle& style);
DrawSize measure_label_text(const PlanPainter& painter, const LabelItem& label);

// Any painter together with one dimension size: the fixed-size paper
// painter of the room-plan pages. It measures through the painter it wraps,
// which must outlive it.
class FixedSizePainter final : public PlanPainter {
 public:
  FixedSizePainter(const PlanPainter& painter, std::int64_t dimension_size)
      : painter_(painter), dimension_size_(dimension_size) {}

  DrawSize measure_text(std::string_view text, const TextStyle& style) const override {
    return painter_.measure_text(text, style);
  }
  std::optional<std::int64_t> fixed_dimension_size() const override { return dimension_size_; }

 private:
  const PlanPainter& painter_;
  std::int64_t dimension_size_;
};

}  // namespace basics
}  // namespace plyfold::plan::draw
