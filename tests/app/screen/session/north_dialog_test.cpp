// The Set north dialog's body drawn headless: the dial read from the
// pointer, the typed degrees, the words, and what each button answers.
#include "app/screen/session/north_dialog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/entry_fields.hpp"

namespace plyfold::app::screen {
namespace {

using ui::AccessRole;

TEST(DialAngleAt, ThePointersDirectionClockwiseFromUp) {
  struct Case {
    float x, y;
    std::optional<std::int16_t> angle;
  };
  // The dial's centre is (100, 50) and y grows downwards, so (140, 10) is 40 right and 40 up: 45
  // degrees. Points 3 and 4 away from the centre give no angle, while 5 away does. The last point
  // is a hair left of straight down, about −179.9, and comes out as 180 rather than −180.
  const Case cases[] = {
      {100, 0, 0},   {150, 50, 90},  {50, 50, -90},     {100, 100, 180},
      {140, 10, 45}, {60, 90, -135}, {103, 50, {}},     {100, 46, {}},
      {100, 50, {}}, {105, 50, 90},  {99.9f, 150, 180},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dial_angle_at(100, 50, c.x, c.y), c.angle) << c.x << " " << c.y;
  }
  EXPECT_EQ(dial_angle_at(100, 50, std::nanf(""), 0), std::nullopt);
}

TEST(NorthDegrees, TypedDegreesComeIntoRange) {
  struct Case {
    std::string typed;
    std::optional<std::int16_t> angle;
  };
  // Whole turns are added or taken off until the angle lies between −179 and 180: 380 − 360 = 20,
  // −190 + 360 = 170 and −181 + 360 = 179. Half a turn is 180 whichever sign was typed.
  const Case cases[] = {
      {"380", 20},   {"-190", 170},    {"180", 180},   {"-180", 180}, {"540", 180},
      {"-181", 179}, {"20\u00b0", 20}, {"20 deg", 20}, {"20deg", 20}, {" 20 ", 20},
      {"20.5", {}},  {"+", {}},        {"-", {}},      {"north", {}},
  };
  for (const Case& c : cases) {
    const auto read = ui::parse_degrees_text(c.typed);
    if (c.angle) {
      ASSERT_TRUE(read) << c.typed;
      EXPECT_EQ(read->value, *c.angle) << c.typed;
    } else {
      ASSERT_FALSE(read) << c.typed;
      EXPECT_EQ(read.error(), "Type whole degrees, like 20 or -15.") << c.typed;
    }
  }
}

// Holds the dialog's state between frames as its caller would: the angle carries over from frame
// to frame, while the answer belongs to a single draw.
struct Dialog {
  ui::test::UiHarness h;
  std::int16_t angle = 0;
  NorthAnswer answer;

  void draw(ui::FrameContext& ctx) {
    // Cleared before each draw, so an answer from an earlier click can't be taken for one from
    // this frame.
    answer = {};
    ImGui::SetCursorScreenPos({100, 40});
    ImGui::BeginChild("north", {340, 560}, false, ImGuiWindowFlags_NoScrollbar);
    set_north_dialog(ctx, h.look, h.theme(), h.colors(), angle, answer);
    ImGui::EndChild();
  }
  void frame() {
    h.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) {
    return h.ctx.find_node(role, label);
  }
  NorthAnswer click(float x, float y) {
    return h.click(x, y, [&](ui::FrameContext& ctx) {
      draw(ctx);
      return answer;
    });
  }
  NorthAnswer click(std::string_view button) {
    // A frame has to be drawn first, because the button is found by its access node and clicked at
    // the centre of that node's rect.
    frame();
    const ui::AccessNode* n = node(AccessRole::button, button);
    // ASSERT_NE can't be used in a function that returns a value, so a missing button is reported
    // here and the next line keeps the null pointer from being read.
    EXPECT_NE(n, nullptr) << button;
    if (!n) return {};
    return click((n->rect.left + n->rect.right) / 2, (n->rect.top + n->rect.bottom) / 2);
  }
  ui::Rect dial() {
    frame();
    const ui::AccessNode* n = node(AccessRole::canvas, "North dial");
    EXPECT_NE(n, nullptr);
    return n ? n->rect : ui::Rect{};
  }
};

TEST(NorthDialog, OpensWithNorthUpAndItsRows) {
  Dialog d;
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "Which way is north?"), nullptr);
  EXPECT_NE(d.node(AccessRole::label, "North is up"), nullptr);
  EXPECT_NE(d.node(AccessRole::button, "No compass"), nullptr);
  EXPECT_NE(d.node(AccessRole::button, "Cancel"), nullptr);
  EXPECT_NE(d.node(AccessRole::button, "Set north"), nullptr);
  const ui::Rect dial = d.dial();
  EXPECT_EQ(dial.width(), north_dialog_width);
  EXPECT_EQ(dial.height(), north_dial_height);
}

TEST(NorthDialog, AClickOnTheDialTurnsTheNeedleButNotNearItsCentre) {
  Dialog d;
  const ui::Rect dial = d.dial();
  const float cx = (dial.left + dial.right) / 2;
  const float cy = (dial.top + dial.bottom) / 2;
  // Turning the needle changes the angle but answers nothing; the answer waits for a button.
  EXPECT_EQ(d.click(cx + 60, cy).kind, NorthAnswer::Kind::none);
  EXPECT_EQ(d.angle, 90);
  // Drawn once more so that the label looked up is written from the angle the click has set.
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "North 90 deg right of up"), nullptr);
  d.click(cx - 60, cy);
  EXPECT_EQ(d.angle, -90);
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "North 90 deg left of up"), nullptr);
  d.click(cx, cy + 60);
  EXPECT_EQ(d.angle, 180);
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "North is down"), nullptr);
  // Only 3 from the centre, too near to give a direction. Further out the same direction would
  // have turned the needle from 180 to 90.
  d.click(cx + 3, cy);
  EXPECT_EQ(d.angle, 180);
}

TEST(NorthDialog, TheButtonsAnswer) {
  Dialog d;
  d.angle = 35;
  // Only Set north carries the angle in its answer; the other two give 0 and leave the dialog's
  // own angle at 35.
  EXPECT_EQ(d.click("Set north"), (NorthAnswer{NorthAnswer::Kind::set_north, 35, false}));
  EXPECT_EQ(d.click("No compass"), (NorthAnswer{NorthAnswer::Kind::remove_compass, 0, false}));
  // Cancel has the same kind as no answer at all, so the last field is what tells the two apart.
  EXPECT_EQ(d.click("Cancel"), (NorthAnswer{NorthAnswer::Kind::none, 0, true}));
  EXPECT_EQ(d.angle, 35);
}

TEST(NorthDialog, TypedDegreesTurnTheNeedleAndARefusedTextKeepsIt) {
  Dialog d;
  d.frame();
  const ui::AccessNode* field = d.node(AccessRole::text_field, "Degrees, clockwise from up");
  ASSERT_NE(field, nullptr);
  // The rect is copied because the frames below draw the dialog and its nodes again.
  const ui::Rect box = field->rect;
  const auto body = [&](ui::FrameContext& ctx) { d.draw(ctx); };
  d.h.click(box, body);
  d.h.type("380", body);
  d.h.key(ui::Key::enter, body);
  // The typed 380 takes effect as 380 − 360 = 20 once Enter is pressed.
  EXPECT_EQ(d.angle, 20);
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "North 20 deg right of up"), nullptr);

  d.h.click(box, body);
  d.h.type("north", body);
  d.h.key(ui::Key::enter, body);
  // The refused text leaves the angle from the first entry in place, and the dialog shows the
  // reason as a label.
  EXPECT_EQ(d.angle, 20);
  d.frame();
  EXPECT_NE(d.node(AccessRole::label, "Type whole degrees, like 20 or -15."), nullptr);
}

}  // namespace
}  // namespace plyfold::app::screen
