/*
 * Drives the settings' value control, the update-check row and the jobs foot through the UI
 * harness, and checks what each reports and logs. The Control and JobsFoot fixtures draw their
 * piece at a fixed place each frame and keep a copy of the log for node() to search. Clicks and
 * keys are spread over several frames, because a press and its release have to be seen apart.
 * Control gathers each change reported in any frame, but never writes it back, so a test that
 * wants the new value shown sets it itself.
 */
#include "app/settings/setting_controls.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/setting_values.hpp"
#include "app/settings/settings_search.hpp"
#include "app/shop/update_check.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "logged_node.hpp"

namespace plyfold::app::settings {
namespace {

using job::SettingValue;
using ui::Key;

// One value control at a fixed place, with a field after it for Tab.
class Control : public ::testing::Test {
 protected:
  ControlReport frame() {
    return ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 100});
      ControlReport r = setting_value_control(ctx, ui.look, ui.theme(), ui.colors(), number, field,
                                              value, setting_help(number));
      // Kept for the next click, which needs to know where the control was drawn.
      rect = r.response.rect;
      ImGui::SetCursorScreenPos({100, 200});
      ImGui::InputText("##next", next.data(), next.size());
      // A copy that the next frame replaces, so a pointer from node() holds only until then.
      log = ctx.log;
      if (r.change) changes.push_back(*r.change);
      return r;
    });
  }
  ControlReport click(ui::Rect r) {
    // The pointer gets a frame of its own before the press, so the control is already hovered when
    // the button goes down. The report returned is that of the release.
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    return frame();
  }
  ControlReport key(Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    ControlReport pressed = frame();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    ControlReport after = frame();
    // A change or a focus move may come in the frame of the press or in the one after it. The
    // later report wins if it has either; otherwise the frame of the press is returned, with any
    // refusal it carries.
    if (after.change || after.focus_move != FocusMove::none) return after;
    return pressed;
  }
  void type(const std::string& text) {
    // Ctrl+A selects what the field holds, so the new text replaces it and isn't added to it.
    key(Key::a, ui::ctrl_mod);
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    last_typed = frame();
  }
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    for (const ui::AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }

  ui::test::UiHarness ui;
  std::uint8_t number = 6;
  // Stays made from 6 even in the tests that set number to another setting.
  ui::UiId field = ui::id("settings-field", std::int64_t{6});
  // A length counts 192 to the foot and 16 to the inch, so this is 12'0.
  SettingValue value = units::Length{12 * 192};
  ui::Rect rect;
  ui::AccessLog log;
  std::vector<SettingValue> changes;
  ControlReport last_typed;
  std::array<char, 16> next{};
};

TEST_F(Control, ASwitchFlipsOnAClickAndSaysOnOrOff) {
  number = 9;
  value = true;
  frame();
  ASSERT_TRUE(node(ui::AccessRole::check_box, "On"));
  const ControlReport r = click(rect);
  // Exactly one change, though click() draws three frames: the control mustn't report it again.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], SettingValue{false});
  EXPECT_FALSE(r.typed_text);
  EXPECT_FALSE(r.refusal);
  EXPECT_EQ(r.focus_move, FocusMove::none);
  value = false;
  frame();
  EXPECT_TRUE(node(ui::AccessRole::check_box, "Off"));
}

TEST_F(Control, TenthsShowWithTheirDecimal) {
  number = 15;
  // The value is held in tenths of a percent: 60 shows as 6.0%.
  value = std::uint16_t{60};
  frame();
  const ui::AccessNode* shown = nullptr;
  for (const ui::AccessNode& n : log) {
    if (n.role == ui::AccessRole::text_field) shown = &n;
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->state.value, "6.0%");
}

TEST_F(Control, ALengthTypedIsReportedWithItsFocusMove) {
  frame();
  click(rect);
  type("13 6");
  EXPECT_EQ(last_typed.typed_text, "13 6");
  const ControlReport entered = key(Key::enter);
  ASSERT_EQ(changes.size(), 1u);
  // "13 6" is read as feet and inches: 13 * 192 + 6 * 16 = 2592.
  EXPECT_EQ(changes[0], SettingValue{units::Length{13 * 192 + 6 * 16}});
  EXPECT_EQ(entered.focus_move, FocusMove::none);

  // Clicks back into the field before each new text. Enter reports no focus move, Tab asks for the
  // next control and Shift+Tab for the previous one.
  click(rect);
  type("14");
  EXPECT_EQ(key(Key::tab).focus_move, FocusMove::next);
  click(rect);
  type("15");
  EXPECT_EQ(key(Key::tab, ui::shift_mod).focus_move, FocusMove::previous);
}

TEST_F(Control, AFieldTextThatDoesntReadIsRefusedAndKept) {
  frame();
  click(rect);
  // One foot over the 30'0 that this setting takes at most.
  type("31'");
  EXPECT_EQ(last_typed.typed_text, "31'");
  const ControlReport r = key(Key::enter);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(r.refusal, "Roll width takes 2'3 to 30'0.");
  // The refused text stays in the field with its message.
  const ControlReport after = frame();
  EXPECT_EQ(after.refusal, "Roll width takes 2'3 to 30'0.");
  EXPECT_EQ(after.typed_text, "31'");
  EXPECT_FALSE(after.change);
}

TEST_F(Control, TheUnitAlreadyPickedIsNoChange) {
  number = 23;
  value = units::ThicknessUnit::inches;
  frame();
  const ui::AccessNode* inches = node(ui::AccessRole::segment, "Inches");
  const ui::AccessNode* mm = node(ui::AccessRole::segment, "Millimetres");
  ASSERT_TRUE(inches && mm);
  // Both places are copied before the first click, because its frames replace the log that the two
  // pointers lead into.
  const ui::Rect inches_rect = inches->rect;
  const ui::Rect mm_rect = mm->rect;
  click(inches_rect);
  EXPECT_TRUE(changes.empty());
  const ControlReport r = click(mm_rect);
  // One change after both clicks, so the first click on the picked unit added none.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], SettingValue{units::ThicknessUnit::mm});
  EXPECT_FALSE(r.typed_text);
  EXPECT_EQ(r.focus_move, FocusMove::none);
  EXPECT_EQ(thickness_unit_choices(),
            (std::array<std::string, 2>{"Show thicknesses in inches",
                                        "Show thicknesses in millimetres"}));
}

TEST(UpdateCheckRow, AClickOffReportsTheNewFlag) {
  ui::test::UiHarness ui;
  bool flag = true;
  ui::Rect box;
  UpdateCheckReport report;
  const auto body = [&](ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({50, 50});
    report = update_check_row(ctx, ui.look, ui.theme(), ui.colors(), 312, flag);
    box = report.response.rect;
  };
  ui.frame(body);
  ui.click(box, body);
  // The row writes the new value into the caller's flag and reports it as well, whereas the value
  // control above only reports.
  EXPECT_FALSE(flag);
  EXPECT_FALSE(report.value);
  EXPECT_TRUE(report.response.changed);

  // The label's hover, once the pointer rests on it.
  ui::Rect label;
  std::string tip;
  const auto look_at = [&](ui::FrameContext& ctx) {
    body(ctx);
    label = test::logged_node(ctx, ui::AccessRole::label, "Check for updates").rect;
    for (const ui::AccessNode& n : ctx.log) {
      if (n.role == ui::AccessRole::tooltip) tip = n.label;
    }
  };
  ui.frame(look_at);
  ui.move_to(label.left + 4, (label.top + label.bottom) / 2);
  // Gives the help up to 40 frames to appear and stops at the first tooltip.
  for (int i = 0; i < 40 && tip.empty(); ++i) ui.frame(look_at);
  EXPECT_EQ(tip, std::string(update_check_help));
}

class JobsFoot : public ::testing::Test {
 protected:
  // The outer optional is filled once Download has been clicked. The inner one then holds the note
  // to show, or nothing when the page opened.
  std::optional<std::optional<std::string>> frame() {
    return ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      auto out = jobs_foot_status(ctx, ui.look, ui.colors(), state, opener);
      log = ctx.log;
      return out;
    });
  }
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) const {
    for (const ui::AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  std::optional<std::optional<std::string>> click_download() {
    frame();
    const ui::AccessNode* d = node(ui::AccessRole::button, "Download");
    if (!d) {
      ADD_FAILURE() << "no Download";
      // Gives back the empty outer optional, so the caller's ASSERT_TRUE stops the test there.
      return std::nullopt;
    }
    // Copied out, because the frames below replace the log that d points into.
    const ui::Rect r = d->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    return frame();
  }
  ui::test::UiHarness ui;
  JobsFootState state{ui::TextSize::large, std::string("2.0.0"), true};
  // Fails by default: a text returned is the reason the address didn't open, and nothing returned
  // means it did.
  OpenAddress opener = [](std::string_view) { return std::optional<std::string>("no browser"); };
  ui::AccessLog log;
};

TEST_F(JobsFoot, DownloadOnlyWithTheCheckOn) {
  // The newer version stays in the state, so it's the check being off that hides both the note and
  // the button. The text size shows all the same.
  state.check_for_updates = false;
  frame();
  EXPECT_TRUE(node(ui::AccessRole::label, "Large"));
  EXPECT_FALSE(node(ui::AccessRole::button, "Download"));
  EXPECT_FALSE(node(ui::AccessRole::label, "Plyfold Pro 2.0.0 is out."));
  state.check_for_updates = true;
  frame();
  EXPECT_TRUE(node(ui::AccessRole::button, "Download"));
  EXPECT_TRUE(node(ui::AccessRole::label, "Plyfold Pro 2.0.0 is out."));
}

TEST_F(JobsFoot, TheOpenersOutcomeReplacesTheNote) {
  const auto failed = click_download();
  ASSERT_TRUE(failed);
  // The opener's reason goes into the note in brackets, followed by the address for the user to
  // open by hand.
  EXPECT_EQ(*failed, "The download page didn't open (no browser). It's " +
                         std::string(shop::download_page_address));
  opener = [](std::string_view) { return std::optional<std::string>(); };
  const auto opened = click_download();
  ASSERT_TRUE(opened);
  // Empty inside but filled outside: the click was handled and there is no failure left to show.
  EXPECT_FALSE(*opened);
}

}  // namespace
}  // namespace plyfold::app::settings
