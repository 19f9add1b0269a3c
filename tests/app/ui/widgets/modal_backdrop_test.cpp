// The backdrop under every modal window marks its frame as one that showed
// a modal, so a modal drawn on it can't forget to.
#include "app/ui/widgets/modal_backdrop.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// Enter held as the backdrop goes: its repeat in the next frame reaches
// nothing under it, and once let go and pressed afresh it is Enter again.
TEST(ModalBackdrop, AKeyHeldAsItGoesActsOnNothingUnderIt) {
  test::UiHarness ui;
  const KeyEvent repeat{Key::enter, scancode_of(Key::enter), {}, true, {}};
  const auto sees_enter = [](FrameContext& ctx) {
    return ctx.input.look([](const KeyEvent& e) { return e.key == Key::enter; });
  };
  ui.held.insert(Key::enter);
  ui.frame([&](FrameContext& ctx) {
    (void)modal_backdrop(ctx, ui.colors().ink, "question backdrop", id("question"));
  });
  EXPECT_TRUE(ui.ctx.held_keys.modal_shown);
  ui.presses.push_back(repeat);
  EXPECT_FALSE(ui.frame(sees_enter)) << "the held key's repeat";
  EXPECT_FALSE(ui.ctx.held_keys.modal_shown) << "a frame without a backdrop showed no modal";
  ui.presses.push_back(KeyEvent{Key::enter, scancode_of(Key::enter), {}, false, {}});
  EXPECT_TRUE(ui.frame(sees_enter)) << "pressed afresh";
}

}  // namespace
}  // namespace plyfold::app::ui
