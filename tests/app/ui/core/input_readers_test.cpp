/*
 * Checks the functions that turn a frame's key events, focus and pointer state into commands. Most
 * key readers remove the events they act on from ctx.input, so the order of calls decides who gets
 * a key, and many tests therefore count the events left as well as the result. A reader that is
 * told not to act, or that finds other modifiers, must leave the event for the next one. The first
 * tests use a bare FrameContext from with_keys; those on ReadersOverImgui run whole frames through
 * the harness.
 */
#include "app/ui/core/input_readers.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

using test::press;
using test::with_keys;

TEST(InputReaders, TextSize) {
  // A want of nullopt means the key is no shortcut at all, which differs from a shortcut that
  // leaves the size as it is.
  struct Case {
    std::string_view name;
    TextSize current;
    KeyEvent key;
    std::optional<TextSize> want;
  };
  const Case cases[] = {
      {"Ctrl+Plus at Larger stays Larger", TextSize::larger, press(Key::plus, ctrl_mod),
       TextSize::larger},
      {"Ctrl+Minus at Normal stays Normal", TextSize::normal, press(Key::minus, ctrl_mod),
       TextSize::normal},
      {"Ctrl+= at Normal", TextSize::normal, press(Key::equals, ctrl_mod), TextSize::large},
      {"Ctrl+Shift+= is Ctrl+Plus", TextSize::large, press(Key::equals, ctrl_shift),
       TextSize::larger},
      {"keypad Plus", TextSize::normal, press(Key::keypad_plus, ctrl_mod), TextSize::large},
      {"Ctrl+Minus at Larger", TextSize::larger, press(Key::minus, ctrl_mod), TextSize::large},
      {"Ctrl+Minus at Large", TextSize::large, press(Key::minus, ctrl_mod), TextSize::normal},
      {"Super+= is no shortcut", TextSize::normal,
       press(Key::equals, Mods{false, false, false, true}), std::nullopt},
      {"= alone is no shortcut", TextSize::normal, press(Key::equals), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameContext ctx = with_keys({c.key});
    EXPECT_EQ(text_size_shortcut(ctx, c.current), c.want);
    // At the largest or smallest size the shortcut changes nothing but is still taken, so no later
    // reader acts on it. A key that is no shortcut stays in the queue.
    EXPECT_EQ(ctx.input.events().size(), c.want ? 0u : 1u);
  }
}

TEST(InputReaders, SeamNudge) {
  {
    FrameContext ctx = with_keys({press(Key::right, alt_shift)});
    const SeamNudge n = seam_nudge_keys(ctx);
    // The first number is the axis, 0 for Left and Right and 1 for Up and Down. The second is the
    // signed step: 16 with Alt, 192 with Alt+Shift, negative for Left and Up.
    EXPECT_EQ(n.moves, (std::vector<SeamMove>{{0, 192}}));
    EXPECT_FALSE(n.l);
  }
  {
    FrameContext ctx = with_keys({press(Key::up, alt_mod)});
    EXPECT_EQ(seam_nudge_keys(ctx).moves, (std::vector<SeamMove>{{1, -16}}));
  }
  {
    // Left, Right, Up, Down in turn, Alt+Shift before Alt for each.
    FrameContext ctx = with_keys({press(Key::down, alt_mod), press(Key::left, alt_mod),
                                  press(Key::left, alt_shift), press(Key::l), press(Key::right)});
    const SeamNudge n = seam_nudge_keys(ctx);
    EXPECT_TRUE(n.l);
    // The moves come in the reader's order, not the queue's: Alt+Shift+Left was queued third and
    // Alt+Down first, yet they come out first and last.
    EXPECT_EQ(n.moves, (std::vector<SeamMove>{{0, -192}, {0, -16}, {1, 16}}));
    ASSERT_EQ(ctx.input.events().size(), 1u);  // plain Right is not a nudge
    EXPECT_EQ(ctx.input.events()[0].key, Key::right);
  }
}

TEST(InputReaders, ConsumedPressesAreGoneForLaterReaders) {
  {
    FrameContext ctx = with_keys({press(Key::z, ctrl_shift)});
    // Shift turns undo into redo, and the event is removed, so the second reader, which knows the
    // same shortcut, doesn't redo twice.
    const UndoRedo first = undo_redo_shortcuts(ctx);
    EXPECT_TRUE(first.redo);
    EXPECT_FALSE(first.undo);
    const SaveUndoPrint later = save_undo_print_shortcuts(ctx, {});
    EXPECT_FALSE(later.undo);
    EXPECT_FALSE(later.redo);
  }
  {
    // Super belongs to the desktop.
    FrameContext ctx = with_keys({press(Key::z, Mods{false, false, false, true})});
    EXPECT_FALSE(undo_redo_shortcuts(ctx).undo);
    EXPECT_FALSE(save_undo_print_shortcuts(ctx, {}).undo);
    EXPECT_FALSE(flip_lock_keys(ctx, false).h);
    // Three readers have looked at the event and none has taken it.
    EXPECT_EQ(ctx.input.events().size(), 1u);
  }
  {
    FrameContext ctx = with_keys({press(Key::z, ctrl_mod), press(Key::s, ctrl_mod)});
    // Starts from the defaults and withdraws only saving, so undo is still taken in the same call.
    SaveUndoPrintAllowed no_save;
    no_save.save = false;
    const SaveUndoPrint s = save_undo_print_shortcuts(ctx, no_save);
    EXPECT_TRUE(s.undo);
    EXPECT_FALSE(s.save);
    EXPECT_EQ(ctx.input.events().size(), 1u);  // Ctrl+S left for someone allowed
  }
  {
    // The last argument marks a keyboard repeat. It reports no deletion but is still removed, so
    // holding Delete acts once and the repeats reach no one else.
    FrameContext ctx = with_keys({press(Key::delete_, no_mods, true)});
    EXPECT_FALSE(delete_keys(ctx));
    EXPECT_TRUE(ctx.input.events().empty());
  }
  {
    FrameContext ctx = with_keys({press(Key::backspace)});
    EXPECT_TRUE(delete_keys(ctx));
  }
}

TEST(InputReaders, DialogsKeepTheirKeys) {
  FrameContext ctx = with_keys({press(Key::o, ctrl_mod), press(Key::n, ctrl_mod)});
  // With the flag set the reader returns nothing and also leaves both events, which the next call
  // with the flag off can then take.
  const OpenNew open = open_new_shortcuts(ctx, true);
  EXPECT_FALSE(open.open || open.new_job);
  EXPECT_EQ(ctx.input.events().size(), 2u);
  const OpenNew free = open_new_shortcuts(ctx, false);
  EXPECT_TRUE(free.open && free.new_job);
  EXPECT_TRUE(ctx.input.events().empty());

  FrameContext edit = with_keys({press(Key::a, ctrl_mod), press(Key::delete_)});
  // This call has to leave its events too, or the one after it would find nothing to select or
  // remove.
  EXPECT_FALSE(edit_shortcuts(edit, true).select_all);
  const EditShortcuts e = edit_shortcuts(edit, false);
  EXPECT_TRUE(e.select_all && e.remove && !e.duplicate && !e.merge);

  FrameContext find = with_keys({press(Key::num0, ctrl_mod), press(Key::f, ctrl_mod)});
  // Ctrl+F is taken, but with these flags Ctrl+0 is neither reported nor removed. It's left for
  // preview_zoom_shortcuts, which reads the same key as its own fit.
  const SettingsFindFit keep = settings_find_fit_shortcuts(find, false, true);
  EXPECT_TRUE(keep.find);
  EXPECT_FALSE(keep.fit);
  EXPECT_EQ(find.input.events().size(), 1u);
  EXPECT_TRUE(preview_zoom_shortcuts(find).fit);
}

TEST(InputReaders, DigitsAreReadByScancode) {
  // A layout whose "1" key gives another key code still gives Ctrl+1.
  KeyEvent ampersand{Key::none, scancode_of(Key::num1), ctrl_mod, false, {}};
  FrameContext ctx = with_keys({ampersand, press(Key::num3)});
  // Digits are reported counting from 0, so the "1" key gives 0 and the "3" key gives 2. The plain
  // 3 stays in the queue, as this reader wants Ctrl.
  EXPECT_EQ(ctrl_digit_shortcut(ctx), 0);
  EXPECT_EQ(digit_key(ctx), 2);
  // The 3 was removed by the call before, so nothing is left to report.
  EXPECT_EQ(digit_key(ctx), std::nullopt);
}

TEST(InputReaders, OtherKeys) {
  FrameContext ctx =
      with_keys({press(Key::slash, shift_mod), press(Key::tab, shift_mod), press(Key::escape),
                 press(Key::right), press(Key::h), press(Key::l)});
  // Shift with slash counts as a question mark. From here on the readers share one queue, and each
  // has to take its own keys and leave the rest.
  EXPECT_TRUE(help_key(ctx));
  const TabKeys tab = tab_keys(ctx);
  EXPECT_TRUE(tab.backward && !tab.forward);
  // With this flag set H is taken while L is neither reported nor removed; the end of the block
  // finds L as the only event left.
  const FlipLock f = flip_lock_keys(ctx, true);
  EXPECT_TRUE(f.h && !f.l);
  const GuideKeys g = guide_keys(ctx);
  EXPECT_TRUE(g.close && g.next && !g.back);
  ASSERT_EQ(ctx.input.events().size(), 1u);
  EXPECT_EQ(ctx.input.events()[0].key, Key::l);

  // Some layouts report the question mark as a key of its own, and that has to work as well.
  FrameContext q = with_keys({press(Key::questionmark, shift_mod)});
  EXPECT_TRUE(help_key(q));
}

TEST(InputReaders, AnyArrowKeyTakesAllFour) {
  for (const Key k : {Key::down, Key::up, Key::left, Key::right}) {
    FrameContext ctx = with_keys({press(k), press(Key::a)});
    EXPECT_TRUE(any_arrow_key(ctx));
    // A later reader of the frame sees no arrow, only the other key.
    EXPECT_FALSE(any_arrow_key(ctx));
    ASSERT_EQ(ctx.input.events().size(), 1u);
    EXPECT_EQ(ctx.input.events()[0].key, Key::a);
  }
  FrameContext all = with_keys({press(Key::down), press(Key::up), press(Key::left)});
  EXPECT_TRUE(any_arrow_key(all));
  // A single call removes every plain arrow in the queue, not just the first one it meets.
  EXPECT_TRUE(all.input.events().empty());
  // Alt+arrows move seams: they stay for that reader.
  FrameContext alt = with_keys({press(Key::left, alt_mod)});
  EXPECT_FALSE(any_arrow_key(alt));
  // Shows that the event was still whole after any_arrow_key had refused it.
  EXPECT_EQ(seam_nudge_keys(alt).moves, (std::vector<SeamMove>{{0, -16}}));
  FrameContext none = with_keys({press(Key::enter)});
  EXPECT_FALSE(any_arrow_key(none));
}

// One harness lives through a test, so focus set in one frame is still there in the next.
class ReadersOverImgui : public ::testing::Test {
 protected:
  test::UiHarness ui;
};

TEST_F(ReadersOverImgui, TypingKeysOnlyLook) {
  ui.mods = shift_mod;
  ui.presses = {press(Key::tab, shift_mod), press(Key::enter)};
  ui.frame([](FrameContext& ctx) {
    const TypingKeys k = typing_key_state(ctx);
    EXPECT_TRUE(k.tab && k.enter && k.shift && !k.escape);
    // typing_key_state only reports. Both presses stay for the widget or reader that acts on them.
    EXPECT_EQ(ctx.input.events().size(), 2u);
  });
}

TEST_F(ReadersOverImgui, FocusAccessors) {
  ui.frame([](FrameContext& ctx) {
    // With nothing focused the home search may take typed text, and it still may when it has the
    // focus itself. Another field's focus ends that, as the second frame shows.
    EXPECT_FALSE(anything_focused(ctx));
    EXPECT_TRUE(home_search_may_type(ctx));
    ctx.focused = id("home-search");
    EXPECT_TRUE(home_search_may_type(ctx));
  });
  ui.frame([](FrameContext& ctx) {
    // Last frame's focus counts until a widget tells this frame's.
    EXPECT_TRUE(anything_focused(ctx));
    ctx.focused = id("library field", std::uint8_t{3});
    // The field's number is part of its id, so focus on field 3 doesn't count for field 4.
    EXPECT_TRUE(library_field_focused(ctx, 3));
    EXPECT_FALSE(library_field_focused(ctx, 4));
    EXPECT_FALSE(home_search_may_type(ctx));
    // The area can only be named if its widget is already in this frame's log. "needs" is logged
    // here and "customer" is not, so the first call below succeeds and the second returns false.
    ctx.log_node(id("needs"), AccessRole::label, "x", {});
    EXPECT_TRUE(label_needs_a_look_area(ctx, id("needs"), {1, 2, 3, 4}));
    EXPECT_FALSE(label_customer_area(ctx, id("customer"), {1, 2, 3, 4}));
    const AccessNode* n = ctx.find_node(AccessRole::group, "Needs a look");
    // An ASSERT in a lambda leaves only the lambda, which is enough to keep the null node from
    // being read.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->rect, (Rect{1, 2, 3, 4}));
  });
}

TEST_F(ReadersOverImgui, PointerAndWheel) {
  ui.move_to(100, 50);
  ui.held.insert(Key::space);
  ui.wheel = 2;
  ui.frame([](FrameContext& ctx) {
    const PointerInput p = plan_pointer_input(ctx, true, true, true);
    EXPECT_EQ(p.x, 100);
    EXPECT_TRUE(p.space_held && p.pan);
    // Space is still held, but switching off the middle flag alone is enough to stop the pan.
    EXPECT_FALSE(plan_pointer_input(ctx, true, false, true).pan);
    const PanZoomInput z = pan_zoom_input(ctx);
    // Two wheel steps give 100, so 50 a step. No modifier is set, so the wheel scrolls and zoom
    // stays at 1, meaning no change.
    EXPECT_EQ(z.scroll, 100);
    EXPECT_EQ(z.zoom, 1);
    EXPECT_TRUE(z.scrolled);
  });
}

}  // namespace
}  // namespace plyfold::app::ui
