// A frame laid out again after a discard keeps what its first pass asked
// of the window: the title sent, a close stopped, a repaint.
#include <gtest/gtest.h>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
namespace {

TEST(DiscardedAnswers, TheFirstPassAsksAreKeptAndTheDrawnPassWins) {
  FrameContext ctx;
  begin_frame(ctx, {});
  ctx.out.title = "Smith, 10-02-2026 — Plyfold Pro";
  ctx.out.cancel_close = true;
  ctx.request_repaint_after(5);
  ctx.discard("the job summary's height changed");
  const WindowOut first = ctx.out;
  const RepaintRequests first_repaint = ctx.repaint;

  begin_frame(ctx, {});  // the pass laid out again, without the events
  EXPECT_FALSE(ctx.out.title.has_value());
  ctx.request_repaint_after(9);
  keep_discarded_answers(ctx, first, first_repaint);
  EXPECT_EQ(ctx.out.title, "Smith, 10-02-2026 — Plyfold Pro");
  EXPECT_TRUE(ctx.out.cancel_close) << "a close stopped over unsaved work stays stopped";
  ASSERT_TRUE(ctx.repaint.after.has_value());
  EXPECT_LE(*ctx.repaint.after, ctx.now + 5);

  ctx.out.title = "a newer title";
  keep_discarded_answers(ctx, first, first_repaint);
  EXPECT_EQ(ctx.out.title, "a newer title");
}

}  // namespace
}  // namespace plyfold::app::ui
