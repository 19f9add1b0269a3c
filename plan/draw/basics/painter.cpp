/*
 * Measures label texts through whichever painter it is given, filling in that painter's fixed
 * dimension size where a dimension text has none of its own.
 */
#include "plan/draw/basics/painter.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

TextStyle text_style_of(const LabelItem& label) {
  return {label.size, label.flag, label.italic, label.style};
}

const PlanTextStyleEntry& plan_text_style(std::uint8_t style) {
  // Style 5 reads the last entry; 6 and above read entry 0 instead of running past the table.
  return plan_text_styles[style < plan_text_styles.size() ? style : 0];
}

DrawSize measure_label_text(const PlanPainter& painter, std::string_view text,
                            const TextStyle& style) {
  if (style.style == dimension_style && !style.size) {
    if (const std::optional<std::int64_t> fixed = painter.fixed_dimension_size()) {
      // The size goes into a copy, so the caller's style stays without one.
      TextStyle sized = style;
      sized.size = *fixed;
      return painter.measure_text(text, sized);
    }
  }
  return painter.measure_text(text, style);
}

DrawSize measure_label_text(const PlanPainter& painter, const LabelItem& label) {
  return measure_label_text(painter, label.text, text_style_of(label));
}

}  // namespace basics
}  // namespace plyfold::plan::draw
