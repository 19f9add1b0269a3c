// A numbered setting's typed field, drawn headless: a good text commits
// the setting's value and shows it the program's way; a bad one keeps the
// text with the setting's own sentence.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/setting_values.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::settings {
namespace {

using job::SettingValue;

struct SettingField {
  ui::test::UiHarness ui;
  std::uint8_t number = 15;  // a percentage
  std::string value = "6.0%";
  ui::TypedFieldOutcome<SettingValue> last;
  ui::Rect rect;
  std::string shows;

  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({100, 100});
    const ui::UiId field = ui::id("settings", std::string_view("job"), number);
    last = setting_entry_field(ctx, ui.look, ui.colors(), field, number, value, {200, 28, false});
    rect = last.response.rect;
    for (const ui::AccessNode& n : ctx.log) {
      if (n.role == ui::AccessRole::text_field && n.id == field) shows = n.state.value;
    }
    if (last.committed) value = job::setting_value_text(*last.committed);
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void type_and_enter(const std::string& text) {
    const auto body = [&](ui::FrameContext& ctx) { draw(ctx); };
    ui.click(rect, body);
    ui.key(ui::Key::a, ui::ctrl_mod, body);
    ui.type(text, body);
    ui.key(ui::Key::enter, body);
  }
};

TEST(SettingEntryField, APercentCommitsAndShowsWithItsTenth) {
  SettingField f;
  f.frame();
  f.type_and_enter("10");
  f.frame();
  EXPECT_EQ(f.shows, "10.0%");
  EXPECT_EQ(f.value, "10.0%");
}

TEST(SettingEntryField, ABadTextKeepsTheSettingsSentence) {
  SettingField f;
  f.number = 19;  // new stairs' steps
  f.value = "13";
  f.frame();
  f.type_and_enter("0");
  f.frame();
  EXPECT_EQ(f.shows, "0");
  EXPECT_EQ(f.last.message, "New stairs: steps takes 1 to 99.");
  EXPECT_EQ(f.value, "13");
}

}  // namespace
}  // namespace plyfold::app::settings
