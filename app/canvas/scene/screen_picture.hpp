#pragma once
// The screen's picture of the plan: the plan renderer's one drawing built
// with the canvas's options and every label measured in the Theme's type
// styles with the toolkit's fonts. The canvas keeps the picture between
// frames and paints its items each frame; building it measures every
// label, so it is built only when its inputs change.
//
// Interface thread only (the toolkit's fonts); the picture itself is a
// plain value.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/box.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// What the screen's measurer borrows: the fonts, the type styles and the
// colour set in force.
struct PlanTextContext {
  const ui::FontTable& fonts;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

// Measures plan texts as the canvas paints them: laid out in the style's
// type style in `ink`, measured with the fonts, boxed in whole points. It
// has no fixed dimension size, and keeps nothing but what it borrows.
class ScreenPlanPainter final : public plan::draw::PlanPainter {
 public:
  explicit ScreenPlanPainter(const PlanTextContext& text) : text_(text) {}
  plan::draw::DrawSize measure_text(std::string_view text,
                                    const plan::draw::TextStyle& style) const override;
  std::optional<std::int64_t> fixed_dimension_size() const override { return std::nullopt; }

 private:
  PlanTextContext text_;
};

// The box the canvas places door labels in: the whole plane, ±2^40.
inline constexpr geom::PlanBox whole_plane{-(std::int64_t{1} << 40), -(std::int64_t{1} << 40),
                                           std::int64_t{1} << 40, std::int64_t{1} << 40};

// The plan drawn at a / b with the screen's measurer; the wall lengths are
// written only with the carpet view on. With a hatch window the walls are
// hatched only where they meet it.
plan::draw::PlanDrawing build_plan_picture(
    const plan::Plan& plan, bool carpet_view, const PlanTextContext& text, std::int64_t a,
    std::int64_t b, const plan::draw::PlanDrawOptions& options = plan::draw::plan_canvas_options,
    const std::optional<geom::PlanBox>& visible = whole_plane,
    const std::optional<geom::PlanBox>& hatch_window = std::nullopt);

// Brings a kept picture's furniture labels up to date: placed again, in
// the screen's fonts at a / b, against what the list holds now (the
// measured numbers added since, say). A list without furniture labels is
// left as it is.
void refresh_furniture_labels(plan::draw::DrawList& items, const plan::Plan& plan,
                              const PlanTextContext& text,
                              const plan::draw::PlanDrawOptions& options, std::int64_t a,
                              std::int64_t b);
void refresh_furniture_labels(plan::draw::PlanDrawing& picture, const plan::Plan& plan,
                              const PlanTextContext& text);

}  // namespace scene
}  // namespace plyfold::app::canvas
