/*
 * Draws the split section by itself and checks its two states: a Split button while the tool is
 * off, the instructions and Cancel while it is on. show() copies a room out of the open job and
 * clears the last answer; the harness then runs draw(), which hands the room, the lock and the
 * tool flag to split_room_panel. The section only reports what was clicked, and the tests set
 * tool_on themselves, so a click on Split doesn't switch the panel over.
 */
#include "app/props/sections/split_panel.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>

#include "panel_harness.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

// The section alone in the side panel, for one room of the merged-porch
// job, with the tool on or off; its answer of the last frame.
class SplitPanel : public test::PanelHarness {
 protected:
  SplitPanel() { open(plan::editor_fixtures::job_with_merged_porch()); }
  void show(std::string_view id, bool tool) {
    const auto at = test::room_with_id(js.editor->plan, id);
    ASSERT_TRUE(at) << id;
    room = js.editor->plan.groups[at->group].rooms[at->room];
    tool_on = tool;
    answer = SplitPanelAnswer::none;
  }
  void draw(ui::FrameContext& ctx) override {
    ImGui::SetCursorScreenPos({1000, 40});
    ImGui::BeginChild("side", {320, 860}, false);
    const SplitPanelAnswer now =
        split_room_panel(ctx, ui.look, js.theme, ui.colors(), room, locked, tool_on);
    // A click is answered in one frame and the frames around it answer none. Keeping the last real
    // answer lets a test read it after the click is over; show() clears it for the next round.
    if (now != SplitPanelAnswer::none) answer = now;
    ImGui::EndChild();
  }
  // The log is in drawing order, so comparing two indexes tells which label comes first in the
  // panel.
  std::optional<std::size_t> index_of(std::string_view label) const {
    for (std::size_t i = 0; i < ui.ctx.log.size(); ++i)
      if (ui.ctx.log[i].label == label) return i;
    return std::nullopt;
  }

  plan::PlanRoom room;
  bool locked = false;
  bool tool_on = false;
  SplitPanelAnswer answer = SplitPanelAnswer::none;
};

TEST_F(SplitPanel, TheButtonStartsTheToolUnlessTheRoomIsLocked) {
  show("D1", false);
  EXPECT_EQ(hover_help(AccessRole::button, "Split"),
            "Cut the picked room in two with a straight line\u00a0(K)");
  ASSERT_TRUE(click(AccessRole::button, "Split"));
  EXPECT_EQ(answer, SplitPanelAnswer::start);
  EXPECT_NE(node(AccessRole::heading, "Split in two"), nullptr);

  show("D1", false);
  locked = true;
  frame();
  ASSERT_NE(node(AccessRole::button, "Split"), nullptr);
  EXPECT_TRUE(node(AccessRole::button, "Split")->state.disabled);
  EXPECT_EQ(hover_help(AccessRole::button, "Split"), "Locked: press L to unlock it.");
  // The press on the locked button lands, but the answer stays at none.
  ASSERT_TRUE(click(AccessRole::button, "Split"));
  EXPECT_EQ(answer, SplitPanelAnswer::none);
}

TEST_F(SplitPanel, WithTheToolOnItSaysHowAndOffersCancel) {
  for (const auto& [id, note] : {std::pair{"KS1", true}, std::pair{"D1", false}}) {
    SCOPED_TRACE(id);
    show(id, true);
    frame();
    EXPECT_EQ(node(AccessRole::button, "Split"), nullptr);
    const std::optional<std::size_t> shown = index_of("The pieces become rooms you drew.");
    const std::optional<std::size_t> how =
        index_of("Click where the line starts, then where it ends.");
    const std::optional<std::size_t> cancel = index_of("Cancel");
    // The measured note may be missing, but the instructions and Cancel are needed for both rooms
    // before their places can be compared.
    ASSERT_TRUE(how && cancel);
    EXPECT_EQ(shown.has_value(), note);
    if (shown) {
      EXPECT_LT(*shown, *how) << "the note comes first";
    }
    EXPECT_LT(*how, *cancel);
    EXPECT_EQ(hover_help(AccessRole::button, "Cancel"),
              "Stop: keep the room in one piece\u00a0(Esc)");
    ASSERT_TRUE(click(AccessRole::button, "Cancel"));
    EXPECT_EQ(answer, SplitPanelAnswer::cancel);
  }
}

}  // namespace
}  // namespace plyfold::app::props
