// The question before a used product switches between carpet and hard
// surface, headless over a job of three rooms on the carpet Berber: its
// words and buttons, the keys it takes, its answers and its width.
#include "app/library/kind_question.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/derived/palette.hpp"
#include "job/products/job_products.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using plan::recompute_fixtures::drawn_box;
using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;

// Keeps one headless UI and one job screen whose editor holds Berber as its only product. A test
// raises a request with ask, runs frames with draw, and reads the result from the request, the
// product, the undo steps or the copied access log.
class KindQuestion : public ::testing::Test {
 protected:
  KindQuestion() {
    ui.own_window = false;
    job::Job job =
        plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
    // The third room, which the question's words count. The layout below lists no rooms, so all
    // three count as on Berber without having chosen it.
    job.drawn->push_back(drawn_box("D3", "Hall", "40'0", "-40'0", "46'0", "-44'0"));
    // The kind is left unset, which reads as carpet. Tests that expect it still unset thus prove
    // that nothing was written, not even carpet.
    job::Product berber;
    berber.name = "Berber";
    berber.roll = "13'6";
    berber.width_repeat = "18";
    berber.length_repeat = "24";
    job.layout = job::Layout{};
    job.layout->products = {berber};
    js.theme = ui.theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
  }
  // The frame as the job screen runs it: the question's keys first, a
  // field behind it, then the question.
  void draw() {
    ui.frame([&](FrameContext& ctx) {
      take_kind_question_keys(js, ctx);
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({300, 200});
      ImGui::Begin("behind", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::InputText("field", behind, sizeof behind);
      if (ImGui::IsItemDeactivatedAfterEdit()) ++behind_commits;
      ImGui::End();
      // Looked at after the question's keys were taken, so it is true only when an Enter was left
      // for later readers.
      later_saw_enter = ctx.input.look(ui::KeyChord{Key::enter, {}});
      product_kind_dialog(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light);
      log = ctx.log;
    });
  }
  void ask(bool to_hard_surface, std::size_t index = 0) {
    // Stamped with the number of the frame about to be drawn, as if the request had been raised
    // during it.
    js.product_kind_request = screen::ProductKindRequest{index, ui.ctx.frame + 1, to_hard_surface};
  }
  // Searches the log of the last frame run through draw. The pointer goes stale at the next draw,
  // which replaces the log.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  // Takes three frames: the pointer arrives, the button goes down, the button comes up. The UI
  // compares one frame with the next, so a press and release within one frame would not show as a
  // click.
  void click(float x, float y) {
    ui.move_to(x, y);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    draw();
  }
  void click(std::string_view button) {
    const AccessNode* b = node(AccessRole::button, button);
    ASSERT_NE(b, nullptr) << button;
    // The centre is worked out before the other overload draws, because b points into the log that
    // drawing replaces.
    click((b->rect.left + b->rect.right) / 2, (b->rect.top + b->rect.bottom) / 2);
  }
  // Draws twice, the second time with the key up, so that a following press of the same key starts
  // fresh.
  void press(Key k) {
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), ui::no_mods, false, {}});
    draw();
    ui.held.erase(k);
    draw();
  }
  const job::Product& berber() const { return js.editor->job.layout->products[0]; }
  std::vector<std::string> steps() const {
    std::vector<std::string> out;
    for (const auto& s : js.editor->undo_steps) out.push_back(s.label);
    return out;
  }
  // An empty rectangle when the question isn't showing.
  Rect window() const {
    const AccessNode* w = node(AccessRole::group, "product kind");
    return w ? w->rect : Rect{};
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  std::vector<AccessNode> log;
  char behind[32] = "Wool";
  int behind_commits = 0;
  bool later_saw_enter = false;
};

TEST_F(KindQuestion, ToAHardSurfaceItsWordsAndButtonsKeepFirst) {
  ask(true);
  draw();
  draw();
  EXPECT_NE(node(AccessRole::label, "Make Berber a hard surface?"), nullptr);
  EXPECT_NE(node(AccessRole::label,
                 "3 rooms are on it. Their layout, seams and cuts go. It will "
                 "be ordered by the carton."),
            nullptr);
  const AccessNode* keep = node(AccessRole::button, "Keep it carpet");
  const AccessNode* make = node(AccessRole::button, "Make it a hard surface");
  ASSERT_NE(keep, nullptr);
  ASSERT_NE(make, nullptr);
  EXPECT_LT(keep->rect.right, make->rect.left);
  EXPECT_GE(keep->rect.height(), 32);
}

TEST_F(KindQuestion, ToCarpetKeepsAHardSurfaceFirst) {
  // Set on the product directly, not through a command, so the question can run the other way
  // without an undo step.
  js.editor->job.layout->products[0].kind = job::ProductKind::boxed;
  ask(false);
  draw();
  draw();
  EXPECT_NE(node(AccessRole::label, "Make Berber carpet?"), nullptr);
  const AccessNode* keep = node(AccessRole::button, "Keep it a hard surface");
  const AccessNode* make = node(AccessRole::button, "Make it carpet");
  ASSERT_NE(keep, nullptr);
  ASSERT_NE(make, nullptr);
  EXPECT_LT(keep->rect.right, make->rect.left);
  press(Key::escape);
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_EQ(berber().kind, job::ProductKind::boxed);
}

TEST_F(KindQuestion, EscOrAClickBesideKeepsTheKind) {
  ask(true);
  draw();
  press(Key::escape);
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_FALSE(berber().kind);
  ask(true);
  draw();
  draw();
  const Rect w = window();
  // 30 to the right of the window's edge, so the click lands beside the question. The position
  // comes from the drawn window, which is why frames run first.
  click(w.right + 30, w.top + 10);
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_FALSE(berber().kind);
  EXPECT_TRUE(steps().empty());
}

TEST_F(KindQuestion, TheRaisingEnterDoesntAnswerALaterOneKeepsAndNoneGetsBehind) {
  // The field behind has the keyboard.
  draw();
  // Lands in the field behind, which starts at the top left of its window; the assertion after it
  // makes sure the field really took the keyboard.
  click(40, 12);
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  // Asked in this very frame, from a chip activated with Enter.
  js.product_kind_request = screen::ProductKindRequest{0, ui.ctx.frame + 1, true};
  ui.presses.push_back(
      ui::KeyEvent{Key::enter, ui::scancode_of(Key::enter), ui::no_mods, false, {}});
  js.kind_question_enter = true;
  // Only the question itself is drawn, without the step that takes its keys, as in a frame where
  // that step ran before the request existed.
  ui.frame([&](FrameContext& ctx) {
    product_kind_dialog(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light);
  });
  EXPECT_TRUE(js.product_kind_request) << "the press that asked doesn't answer";

  ui.typed = " ";
  // Space is sent as typed text, as a text event and as a key press, so a leak by any of these
  // ways would change the word in the field.
  ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, " "});
  press(Key::space);
  EXPECT_TRUE(js.product_kind_request);
  EXPECT_STREQ(behind, "Wool") << "Space never reaches the field behind";
  // Enter is sent by hand because press draws a second frame, which would overwrite
  // later_saw_enter before it is checked.
  ui.held.insert(Key::enter);
  ui.presses.push_back(
      ui::KeyEvent{Key::enter, ui::scancode_of(Key::enter), ui::no_mods, false, {}});
  draw();
  ui.held.erase(Key::enter);
  EXPECT_FALSE(later_saw_enter) << "taken before the later readers";
  EXPECT_FALSE(js.product_kind_request) << "a later Enter keeps";
  // One more frame gives a late commit of the field behind the chance to show up in
  // behind_commits.
  draw();
  EXPECT_FALSE(berber().kind);
  EXPECT_STREQ(behind, "Wool");
  EXPECT_EQ(behind_commits, 0) << "Enter never reached the field behind";
}

// The roll and repeats mean nothing to a product sold by the carton, yet they must stay on it, and
// the whole change must be a single undo step.
TEST_F(KindQuestion, MakeIsOneStepThatKeepsTheRollAndRepeats) {
  ask(true);
  draw();
  draw();
  click("Make it a hard surface");
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_TRUE(job::is_hard_surface(berber()));
  EXPECT_EQ(berber().roll, "13'6");
  EXPECT_EQ(berber().width_repeat, "18");
  EXPECT_EQ(berber().length_repeat, "24");
  EXPECT_EQ(steps(), std::vector<std::string>{"sold by the carton"});
  EXPECT_EQ(js.message_text, "Sold by the carton: hard surface, no layout or seams.");
  screen::run_undo(js);
  EXPECT_FALSE(job::is_hard_surface(berber()));
  EXPECT_EQ(berber().roll, "13'6");
}

// The width doesn't grow in proportion to the screen: going from 480 to 600 adds only 12, from 408
// to 420. The loop then checks that the drawn window has the width the function gives.
TEST_F(KindQuestion, TheWindowsWidthFollowsTheScreen) {
  EXPECT_FLOAT_EQ(kind_question_width(360), 300);
  EXPECT_FLOAT_EQ(kind_question_width(480), 408);
  EXPECT_FLOAT_EQ(kind_question_width(600), 420);
  for (const auto& [screen, want] : {std::pair{360.0f, 300.0f}, std::pair{600.0f, 420.0f}}) {
    SCOPED_TRACE(screen);
    ui.screen = {0, 0, screen, 800};
    ask(true);
    draw();
    draw();
    EXPECT_FLOAT_EQ(window().width(), want);
    // Closes the question so that the next screen width starts with a new request.
    press(Key::escape);
  }
}

// The list has one product, so index 5 is past its end. The question then speaks of a fresh carpet
// product, and answering it closes the question without adding to the list or touching Berber.
TEST_F(KindQuestion, AnIndexPastTheListAsksAboutTheProductANewOneStartsFrom) {
  ask(true, 5);
  draw();
  draw();
  const job::Product fresh = job::products::new_carpet_product(js.editor->job.layout);
  // The expected name is worked out from a list holding just the fresh product, so the test
  // follows whatever name such a product gets.
  const std::string title = kind_question_title(job::products::job_product_name({fresh}, 0), true);
  EXPECT_NE(node(AccessRole::label, title), nullptr) << title;
  click("Make it a hard surface");
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_EQ(js.editor->job.layout->products.size(), 1u);
  EXPECT_FALSE(berber().kind) << "nothing in the list changes";
}

TEST_F(KindQuestion, NoEditorOrTheKindAlreadyHeldDropsTheRequest) {
  js.editor->job.layout->products[0].kind = job::ProductKind::boxed;
  ask(true);
  draw();
  EXPECT_FALSE(js.product_kind_request);
  EXPECT_EQ(node(AccessRole::group, "product kind"), nullptr);
  // Removed only after the first half, which needs the editor to set the kind. From here on
  // berber() can't be called, as it reads through the editor.
  js.editor.reset();
  ask(true);
  draw();
  EXPECT_FALSE(js.product_kind_request);
}

}  // namespace
}  // namespace plyfold::app::library
