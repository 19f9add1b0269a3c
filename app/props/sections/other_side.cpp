/*
 * Builds the chips for what lies past a door from a fixed table of floor codes, and turns a click
 * into an action that sets the door's code. Each chip's help also says where the carpet then ends,
 * taken from the solver's own test for hard floors. The row function only adds the label and
 * layout around the chips.
 */
#include "app/props/sections/other_side.hpp"

#include <imgui.h>

#include <array>

#include "base/text.hpp"
#include "job/derived/floor_codes.hpp"
#include "solve/floor_code.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

// The chips appear in this order. The spelling matters: it is what a click hands back, and
// "Carpet" is compared exactly below to get its own help text.
constexpr std::array<std::string_view, 7> codes{"CER", "H/W", "VP", "Lino", "CLR", "CDN", "Carpet"};

std::string consequence(std::string_view code) {
  return solve::hard_floor_code(code) ? "the carpet stops at the wall line"
                                      : "the carpet runs into the doorway";
}

}  // namespace

std::vector<ui::ChoiceOption<std::optional<std::string>>> other_side_choices(
    std::optional<std::string_view> code) {
  std::vector<ui::ChoiceOption<std::optional<std::string>>> out;
  for (const std::string_view c : codes) {
    ui::ChoiceOption<std::optional<std::string>> o;
    o.label = job::floor_code_words_capitalized(c);
    o.value = std::string(c);
    // A stored "cer" marks the CER chip. A code outside the table marks nothing, not even Not set,
    // which needs the code to be absent.
    o.chosen = code && base::same_ignoring_ascii_case(*code, c);
    o.help = c == "Carpet" ? "Carpet past this door, a different one: " + consequence(c)
                           : o.label + " past this door: " + consequence(c);
    out.push_back(std::move(o));
  }
  out.push_back({"Not set", std::nullopt, !code,
                 "Nothing set past this door: the carpet runs into the doorway"});
  return out;
}

void other_side_chips(ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors,
                      ui::UiId panel, std::optional<std::string_view> code,
                      std::optional<DoorSectionAction>& slot) {
  const auto options = other_side_choices(code);
  // Two levels: the outer one is empty when nothing was clicked, the inner one when Not set was.
  // Without a click the slot keeps whatever action it already held.
  std::optional<std::optional<std::string>> picked;
  ui::choice_chip_list<std::optional<std::string>>(ctx, look, colors, panel.with("other side"),
                                                   options, picked);
  if (picked) slot = SetDoorCode{std::move(*picked)};
}

void other_side_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId panel,
                    std::optional<std::string_view> code, std::optional<DoorSectionAction>& slot) {
  const ui::ChoiceRowStyle style;
  ui::choice_row_label(ctx, look, theme, colors, panel.with("other side"), "Other side");
  // The group fixes the left edge at the cursor's place, so chips on further lines start there and
  // not at the window's edge.
  ImGui::BeginGroup();
  other_side_chips(ctx, look, colors, panel, code, slot);
  ImGui::EndGroup();
}

}  // namespace sections
}  // namespace plyfold::app::props
