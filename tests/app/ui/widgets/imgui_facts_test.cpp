// What the widgets rely on in Dear ImGui 1.86 and in our headless host,
// pinned so that an upgrade that changes any of it fails here first.
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <string>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
namespace {

// Each test gets a harness of its own, so no focus, held key or clipboard text carries over from
// one to the next.
class ImguiFacts : public ::testing::Test {
 protected:
  test::UiHarness ui;
};

TEST_F(ImguiFacts, ButtonClickComesOnTheReleaseFrame) {
  std::vector<bool> clicks;
  Rect rect;
  const auto body = [&](FrameContext& ctx) {
    const Response r = text_button(ctx, ui.look, id("go"), "Go");
    rect = r.rect;
    clicks.push_back(r.clicked);
    return r.clicked;
  };
  // The button's place is known only once it has been drawn. This frame finds it, and its entry is
  // then dropped so that clicks holds just the frames of the click.
  ui.frame(body);
  clicks.clear();
  EXPECT_TRUE(ui.click(rect, body));
  // A click takes three frames, and only the last, the release, reports it. Code that acts on the
  // press frame would see nothing.
  EXPECT_EQ(clicks, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(rect.height(), 32);
}

// A disabled button is still laid out and logged, so the click does land on it, and the log says
// it is disabled.
TEST_F(ImguiFacts, DisabledButtonTakesNoClick) {
  Rect rect;
  const auto body = [&](FrameContext& ctx) {
    const Response r = text_button(ctx, ui.look, id("go"), "Go", false);
    rect = r.rect;
    return r.clicked;
  };
  ui.frame(body);
  EXPECT_FALSE(ui.click(rect, body));
  ui.frame([&](FrameContext& ctx) {
    text_button(ctx, ui.look, id("go"), "Go", false);
    const AccessNode* n = ctx.find_node(AccessRole::button, "Go");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->state.disabled);
  });
}

TEST_F(ImguiFacts, OutsideTextIsShownAsTyped) {
  ui.frame([&](FrameContext& ctx) {
    text_button(ctx, ui.look, id("a", 1), "50% off");
    // ImGui itself hides what follows "##" in a label and uses it for the id. Here the id is
    // passed apart from the label, so two buttons can share a label and outside text can hold any
    // characters.
    text_button(ctx, ui.look, id("a", 2), "A##2");
    text_button(ctx, ui.look, id("a", 3), "A##2");  // the same label, its own id
    EXPECT_NE(ctx.find_node(AccessRole::button, "50% off"), nullptr);
    EXPECT_NE(ctx.find_node(AccessRole::button, "A##2"), nullptr);
    int same = 0;
    for (const AccessNode& n : ctx.log) same += n.label == "A##2";
    EXPECT_EQ(same, 2);
  });
  // "##" does not shorten the measured label, so it is drawn in full.
  EXPECT_GT(button_width(ui.look, "A##2"), button_width(ui.look, "A") + 5);
}

// A field whose text changes with typing, as ImGui holds it.
struct Field {
  // ImGui edits this buffer in place. Its size counts the closing zero, so it holds 63 bytes of
  // text at most.
  std::array<char, 64> text{};
  Rect rect;
  bool active = false;
  bool deactivated_after_edit = false;
  bool deactivated = false;
  // The queries after InputText speak of the last item drawn, so nothing else may be drawn between
  // them and it.
  void draw(const char* label) {
    ImGui::InputText(label, text.data(), text.size());
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    rect = {a.x, a.y, b.x, b.y};
    active = ImGui::IsItemActive();
    deactivated = ImGui::IsItemDeactivated();
    deactivated_after_edit = ImGui::IsItemDeactivatedAfterEdit();
  }
};

// Escape puts back the text from when the field got the focus, 12'63 to 12'6, yet ImGui still
// reports an edit. A widget that commits on that report must expect it after Escape too, with the
// old text.
TEST_F(ImguiFacts, EscapeRevertsAnInputTextAndReportsItEdited) {
  Field f;
  std::snprintf(f.text.data(), f.text.size(), "12'6");
  const auto body = [&](FrameContext&) { f.draw("##length"); };
  ui.frame(body);
  ui.click(f.rect, body);
  EXPECT_TRUE(f.active);
  ui.type("3", body);
  EXPECT_EQ(std::string(f.text.data()), "12'63");
  ui.held.insert(Key::escape);
  ui.frame(body);
  EXPECT_EQ(std::string(f.text.data()), "12'6");
  EXPECT_TRUE(f.deactivated);
  EXPECT_TRUE(f.deactivated_after_edit);
  EXPECT_FALSE(f.active);
}

TEST_F(ImguiFacts, TabMovesFocusOneFrameAfterThePress) {
  Field a;
  Field b;
  const auto body = [&](FrameContext&) {
    a.draw("##a");
    b.draw("##b");
  };
  ui.frame(body);
  ui.click(a.rect, body);
  ASSERT_TRUE(a.active);
  ui.held.insert(Key::tab);
  ui.frame(body);  // the press frame
  // Copied now, as the next frame overwrites both fields' flags.
  const bool a_on_press = a.active;
  const bool b_on_press = b.active;
  ui.held.erase(Key::tab);
  ui.frame(body);
  EXPECT_TRUE(b.active);
  EXPECT_FALSE(a.active);
  // On the press frame the first field still has the focus.
  EXPECT_TRUE(a_on_press);
  EXPECT_FALSE(b_on_press);
}

TEST_F(ImguiFacts, LargeMeshesRenderWithVertexOffsets) {
  ui.frame([](FrameContext&) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Each rectangle has 4 vertices, so 30003 of them make 120012, more than the 65536 a 16-bit
    // index can tell apart. Drawing them in one list works only if the commands carry vertex
    // offsets.
    for (int i = 0; i < 30003; ++i) {
      const float x = static_cast<float>(i % 1000);
      const float y = static_cast<float>(i / 1000);
      dl->AddRectFilled({x, y}, {x + 0.5f, y + 0.5f}, IM_COL32(10, 20, 30, 255));
    }
  });
  const ImDrawData* data = test::UiHarness::draw_data();
  ASSERT_NE(data, nullptr);
  int most = 0;
  bool offset_used = false;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImDrawList* list = data->CmdLists[i];
    // The largest single list is measured, not the sum, since offsets matter only when one list
    // outgrows its indices.
    most = std::max(most, list->VtxBuffer.Size);
    for (const ImDrawCmd& cmd : list->CmdBuffer) offset_used = offset_used || cmd.VtxOffset > 0;
  }
  EXPECT_GE(most, 120012);
  EXPECT_TRUE(offset_used);
}

// The text reaches the harness in a single write, where tests can read it back.
TEST_F(ImguiFacts, ClipboardIsCaptured) {
  ui.frame([](FrameContext&) { ImGui::SetClipboardText("12'6"); });
  EXPECT_EQ(ui.clipboard, "12'6");
  EXPECT_EQ(ui.clipboard_writes, 1);
}

}  // namespace
}  // namespace plyfold::app::ui
