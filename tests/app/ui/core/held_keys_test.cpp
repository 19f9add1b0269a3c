// Keys held across a modal window's opening or close: muted until let go.
#include "app/ui/core/held_keys.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

const std::uint16_t enter = scancode_of(Key::enter);
const std::uint16_t space = scancode_of(Key::space);
const std::uint16_t a = scancode_of(Key::a);

KeyEvent press(Key k, bool repeat) { return KeyEvent{k, scancode_of(k), no_mods, repeat, {}}; }
KeyEvent text(std::string t) { return KeyEvent{Key::none, 0, no_mods, false, std::move(t)}; }

// One frame's start: the events and the held keys, as the host hands them
// over; what is left of the events.
struct Frame {
  HeldKeys keys;
  InputQueue input;
  std::vector<KeyEvent> start(std::vector<KeyEvent> events, std::vector<std::uint16_t> held,
                              bool modal_before) {
    ImGuiIO& io = ImGui::GetIO();
    for (bool& k : io.KeysDown) k = false;
    for (const std::uint16_t code : held) io.KeysDown[code] = true;
    input.clear();
    for (KeyEvent& e : events) input.push(std::move(e));
    keys.modal_shown = modal_before;
    settle_held_keys(keys, held, input, &io);
    return input.events();
  }
};

// Enter pressed on a question, which closes, and held on with the
// keyboard's repeat: nothing after the close sees it, the toolkit neither,
// until it is let go; pressed afresh it is a press again.
TEST(HeldKeys, AKeyHeldThroughAModalsCloseIsMutedUntilLetGo) {
  test::UiHarness harness;
  Frame f;
  ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(f.start({press(Key::enter, false)}, {enter}, true).size(), 1u)
      << "the press that answers the question reaches it";
  EXPECT_TRUE(f.start({press(Key::enter, true)}, {enter}, true).empty())
      << "the frame after the answer: its repeat goes";
  EXPECT_TRUE(io.KeysDown[enter]) << "while a modal may still show, its fields keep the key";
  EXPECT_TRUE(f.start({press(Key::enter, true), press(Key::down, false)}, {enter}, false) ==
              std::vector{press(Key::down, false)})
      << "no modal now: the repeat goes, the other key stays";
  EXPECT_FALSE(io.KeysDown[enter]) << "the toolkit no longer sees it held";
  EXPECT_TRUE(f.start({}, {}, false).empty());
  EXPECT_TRUE(f.keys.muted.empty()) << "let go";
  EXPECT_EQ(f.start({press(Key::enter, true)}, {enter}, false).size(), 1u)
      << "held afresh without a modal: its own";
  EXPECT_TRUE(io.KeysDown[enter]);
}

TEST(HeldKeys, APressAfreshIsAlwaysAPress) {
  test::UiHarness harness;
  Frame f;
  f.start({}, {enter}, true);
  ASSERT_EQ(f.keys.muted, std::vector{enter});
  EXPECT_EQ(f.start({press(Key::enter, false)}, {enter}, false).size(), 1u)
      << "let go and pressed again between two frames";
  EXPECT_TRUE(f.keys.muted.empty());
  EXPECT_EQ(f.start({press(Key::enter, false)}, {enter}, true).size(), 1u)
      << "a fresh press under a modal is the modal's";
  EXPECT_TRUE(f.keys.muted.empty()) << "pressed in this very frame: not held through anything";
}

// A held letter or Space types with each repeat: the text goes with it,
// from our queue and from the toolkit's characters.
TEST(HeldKeys, TheTextOfAMutedRepeatGoesWithIt) {
  test::UiHarness harness;
  Frame f;
  ImGuiIO& io = ImGui::GetIO();
  f.start({}, {space, a}, true);
  io.InputQueueCharacters.resize(0);
  io.AddInputCharactersUTF8(" x");
  const std::vector<KeyEvent> left = f.start(
      {press(Key::space, true), text(" "), press(Key::x, false), text("x")}, {space, a}, false);
  EXPECT_TRUE(left == (std::vector{press(Key::x, false), text("x")}));
  ASSERT_EQ(io.InputQueueCharacters.Size, 1);
  EXPECT_EQ(io.InputQueueCharacters[0], 'x');
}

// A letter pressed in a dialog's field and held: the frames after it leave
// its repeats out of our queue (nothing under the dialog acts on them) but
// the toolkit keeps them and their text; the dialog closing with the key
// still down mutes it from then on.
TEST(HeldKeys, AKeyPressedUnderAModalThatStaysUpKeepsItsRepeatsInTheToolkit) {
  test::UiHarness harness;
  Frame f;
  ImGuiIO& io = ImGui::GetIO();
  f.start({}, {}, true);  // the dialog opened
  EXPECT_EQ(f.start({press(Key::a, false), text("a")}, {a}, true).size(), 2u);
  for (int i = 0; i < 3; ++i) {
    io.InputQueueCharacters.resize(0);
    io.AddInputCharactersUTF8("a");
    EXPECT_TRUE(f.start({press(Key::a, true), text("a")}, {a}, true).empty());
    EXPECT_TRUE(f.keys.muted.empty()) << "the dialog is still up";
    ASSERT_EQ(io.InputQueueCharacters.Size, 1) << "the field's repeat";
    EXPECT_TRUE(io.KeysDown[a]);
  }
  f.start({}, {a}, true);  // the frame the dialog closed in
  io.InputQueueCharacters.resize(0);
  io.AddInputCharactersUTF8("a");
  EXPECT_TRUE(f.start({press(Key::a, true), text("a")}, {a}, false).empty());
  EXPECT_EQ(f.keys.muted, std::vector{a}) << "held across the close";
  EXPECT_EQ(io.InputQueueCharacters.Size, 0);
  EXPECT_FALSE(io.KeysDown[a]);
}

TEST(HeldKeys, WithoutAModalNothingIsMuted) {
  test::UiHarness harness;
  Frame f;
  EXPECT_EQ(f.start({press(Key::enter, false)}, {enter}, false).size(), 1u);
  EXPECT_EQ(f.start({press(Key::enter, true)}, {enter}, false).size(), 1u);
  EXPECT_TRUE(f.keys.muted.empty());
  EXPECT_TRUE(ImGui::GetIO().KeysDown[enter]);
}

}  // namespace
}  // namespace plyfold::app::ui
