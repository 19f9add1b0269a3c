/*
 * Checks the toast's rules as plain functions of values, with no window open. A table of built
 * toasts gives how long each stays up and which buttons it carries; the other tests pin the fade,
 * the strip's width and the words. Buttons are compared as packed codes, the same codes an action
 * is read back from.
 */
#include "app/screen/session/toast.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::app::screen {
namespace {

struct LifetimeCase {
  // This becomes part of the test's name in gtest, so it must be unique and hold just letters,
  // digits and underscores.
  const char* name;
  Toast toast;
  // Empty for a toast that stays until it is dismissed.
  std::optional<double> lifetime;
  std::vector<std::uint16_t> buttons;
};

Toast toast_of(std::string text, bool file = false, bool mark = false, bool stays = false,
               UndoOffer undo = UndoOffer::none) {
  Toast t;
  t.text = std::move(text);
  if (file) t.file = "/jobs/2026-10-02_lee.pdf";
  if (mark) t.step_mark = StepMarkOffer{1, 1};
  t.stays = stays;
  t.undo_offer = undo;
  return t;
}

class ToastRules : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(ToastRules, LifetimeAndButtons) {
  const LifetimeCase& c = GetParam();
  const std::optional<double> lifetime = toast_lifetime(c.toast);
  // An assertion that stops the test, since the line below reads both values and an empty one must
  // not be dereferenced.
  ASSERT_EQ(lifetime.has_value(), c.lifetime.has_value());
  if (lifetime) {
    EXPECT_DOUBLE_EQ(*lifetime, *c.lifetime);
  }
  std::vector<std::uint16_t> codes;
  for (const ToastAction& a : toast_button_list(c.toast)) codes.push_back(a.code());
  EXPECT_EQ(codes, c.buttons);
}

// The plain lifetimes fit 4 + 0.05 for each character, held to 12: "Saved." gives 4 + 6 × 0.05 =
// 4.3, and 200 characters would give 14. The e acute is two bytes in UTF-8, so counting bytes
// would give 4.35. A file or a step mark takes the full 12 however short the text. In a code the
// second number sits above the low eight bits: redo is 5 + 256 = 261.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToastRules,
    ::testing::Values(
        LifetimeCase{"six_characters", toast_of("Saved."), 4.3, {}},
        LifetimeCase{"two_hundred_characters", toast_of(std::string(200, 'x')), 12.0, {}},
        LifetimeCase{"e_acute_counts_once", toast_of("Caf\u00e9 1"), 4.3, {}},
        LifetimeCase{"a_file", toast_of("Saved the PDF.", true), 12.0, {2, 3}},
        LifetimeCase{
            "the_handed_off_offer", toast_of("Printed.", false, true), 12.0, {1 | (1 << 8)}},
        LifetimeCase{
            "shown_to_stay", toast_of("Not merged.", false, false, true), std::nullopt, {6}},
        LifetimeCase{
            "with_undo", toast_of("Turned.", false, false, false, UndoOffer::undo), 4.35, {5}},
        LifetimeCase{"with_redo",
                     toast_of("Undid: turn", false, false, false, UndoOffer::redo),
                     4.55,
                     {5 | (1 << 8)}}),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

TEST(Toast, FadesInOverATenthAndRisesEightPoints) {
  EXPECT_FLOAT_EQ(toast_fade(10.0, 10.0), 0);
  EXPECT_FLOAT_EQ(toast_drop(10.0, 10.0), 8);
  // At each of these times the drop is 8 × (1 - fade), so half faded in means 4 points still to
  // rise.
  EXPECT_FLOAT_EQ(toast_fade(10.06, 10.0), 0.5f);
  EXPECT_FLOAT_EQ(toast_drop(10.06, 10.0), 4);
  EXPECT_FLOAT_EQ(toast_fade(10.2, 10.0), 1);
  EXPECT_FLOAT_EQ(toast_drop(10.2, 10.0), 0);
}

TEST(Toast, StripWidthsHoldBetween120AndTheirCaps) {
  // 150 - 24 - 30 leaves 96, which is raised to 120. 2000 leaves 1946, which is cut to 560, or to
  // 680 with the last flag set.
  EXPECT_FLOAT_EQ(message_strip_width(150, 12, 1, false), 120);
  EXPECT_FLOAT_EQ(message_strip_width(150, 12, 1, true), 120);
  EXPECT_FLOAT_EQ(message_strip_width(500, 12, 1, false), 500 - 24 - 30);
  EXPECT_FLOAT_EQ(message_strip_width(2000, 12, 1, false), 560);
  EXPECT_FLOAT_EQ(message_strip_width(2000, 12, 1, true), 680);
}

TEST(Toast, CaptionsAndHovers) {
  EXPECT_EQ(toast_action_caption_words({3, 0}), "Show in folder");
  EXPECT_EQ(toast_action_hover({3, 0}), "Open the folder it's in, with the file picked");
  EXPECT_EQ(toast_action_caption_words({1, 1}), "Mark handed off");
  EXPECT_EQ(toast_action_caption_words({5, 0}), "Undo");
  EXPECT_EQ(toast_action_caption_words({5, 1}), "Redo");
  EXPECT_EQ(toast_action_hover({5, 0}), "Undo that (Ctrl+Z)");
  EXPECT_EQ(toast_action_hover({5, 1}), "Do it again (Shift+Ctrl+Z)");
  EXPECT_EQ(toast_action_caption_words({6, 0}), "Dismiss");
  EXPECT_EQ(toast_action_hover({6, 0}), "Close this message");
  EXPECT_EQ(ToastAction::from_code(ToastAction{1, 1}.code()), (ToastAction{1, 1}));
}

TEST(Toast, TheLockedRoomMessageIsSwappedInTheSeamsView) {
  EXPECT_EQ(seams_view_message("A room in it is locked: pick it and press L to unlock it first."),
            "A room in it is locked: pick it and unlock it first (Edit > Lock or unlock).");
  EXPECT_EQ(seams_view_message("Saved."), "Saved.");
}

}  // namespace
}  // namespace plyfold::app::screen
