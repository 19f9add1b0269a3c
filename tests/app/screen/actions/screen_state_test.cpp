/*
 * Builds job screen states through new_job_screen_state for a job without a plan and checks what
 * they start with. The frame context's memory is the state shared between builds: the tests store
 * a wall snap or fold choices in it, then look for them in the new screen. What is stored has to
 * be there before the screen is built.
 */
#include "app/screen/actions/screen_state.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/ui/core/ui_fixtures.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::screen {
namespace {

JobScreen no_plan_state(ui::FrameContext& ctx) {
  EditorResult none;
  none.no_plan = {"It doesn't read."};
  HeadingTexts heading{"Lee", "Lee — Plyfold Pro", std::nullopt};
  return new_job_screen_state(ctx, ui::test::built_in_theme(), heading, "/jobs/lee.json",
                              std::move(none), std::nullopt);
}

TEST(NewJobScreenState, OnlyTheThreeSnapsAreTaken) {
  // 16, 96 and 192 come through as stored, while 48, 0 and 193 fall back to 16. The last value,
  // 2^63, is too large for the signed result, so it must fall back rather than turn negative.
  for (const auto& [stored, snap] : {std::pair<std::uint64_t, std::int64_t>{48, 16},
                                     {96, 96},
                                     {192, 192},
                                     {16, 16},
                                     {0, 16},
                                     {193, 16},
                                     {std::uint64_t{1} << 63, 16}}) {
    // A fresh context for each case, so no snap is left over from the case before.
    ui::FrameContext ctx;
    ui::store_walls_snap(ctx.memory, stored);
    EXPECT_EQ(no_plan_state(ctx).wall_snap, snap) << stored;
  }
}

TEST(NewJobScreenState, AJobWithoutAPlanGetsAFullState) {
  ui::FrameContext ctx;
  const JobScreen js = no_plan_state(ctx);
  EXPECT_FALSE(js.editor);
  EXPECT_EQ(js.no_plan, std::vector<std::string>{"It doesn't read."});
  EXPECT_EQ(js.heading_texts.heading, "Lee");
  EXPECT_EQ(js.file_path, "/jobs/lee.json");
  EXPECT_EQ(js.theme.light, ui::test::built_in_theme().light);
  EXPECT_EQ(js.wall_snap, 16);
  EXPECT_FALSE(js.strip_collapsed);
  EXPECT_FALSE(js.contents_shut);
  EXPECT_FALSE(js.properties_shut);
  EXPECT_EQ(js.hidden_layers, 128);
  EXPECT_TRUE(js.job_summary_open_unpicked);
  EXPECT_FALSE(js.job_summary_open_picked);
  EXPECT_FALSE(js.message_text);
  EXPECT_FALSE(js.message_stays);
  EXPECT_FALSE(js.leave_now);
  EXPECT_FALSE(js.closing_confirmed);
  EXPECT_EQ(js.text_size, ui::TextSize::normal);
  EXPECT_EQ(js.plan_tool, 0);
  // The message area starts inside out, left at plus infinity and right at minus infinity, so no x
  // lies within it.
  EXPECT_TRUE(std::isinf(js.message_area.left) && js.message_area.left > 0);
  EXPECT_TRUE(std::isinf(js.message_area.right) && js.message_area.right < 0);
}

TEST(NewJobScreenState, ASecondJobKeepsTheFirstOnesChoices) {
  ui::FrameContext ctx;
  ui::store_walls_snap(ctx.memory, 192);
  ctx.memory.store<bool>(strip_collapsed_id(), true);
  ctx.memory.store<bool>(contents_shut_id(), true);
  ctx.memory.store<bool>(properties_shut_id(), true);
  (void)no_plan_state(ctx);
  // Built from the same context as the discarded first state, so the choices must outlast a build
  // that read them.
  const JobScreen second = no_plan_state(ctx);
  EXPECT_EQ(second.wall_snap, 192);
  EXPECT_TRUE(second.strip_collapsed);
  EXPECT_TRUE(second.contents_shut);
  EXPECT_TRUE(second.properties_shut);
}

}  // namespace
}  // namespace plyfold::app::screen
