// The product editor drawn headless over a job of two drawn rooms, D1 on
// the carpet and D2 on the hard surface.
#include "app/library/product_editor.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/run_command.hpp"
#include "app/library/product_commit.hpp"
#include "app/library/product_values.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/products/layout_json.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using job::layout_json::layout_of;
using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;

// Wool is product 0 and Oak product 1 in the tests below. D1 names no product and so falls to the
// first, Wool. The carton numbers agree: a 7 1/2" x 48" plank is 360 square inches, or 2.5 SF, and
// nine make 22.5 SF.
constexpr std::string_view two_products = R"j({"rooms": [{"room": "D2", "product": "Oak"}],
  "products": [{"name": "Wool", "roll": "12'0"},
               {"name": "Oak", "kind": "boxed", "box_sf": "22.5", "plank_width": "7 1/2\"",
                "plank_length": "48\"", "pieces": 9}]})j";

// Tests act through the helpers, then read js, which the panel changes as it runs, or log, which
// changes only in draw. log starts empty, so a test draws once before it looks for a button or
// field.
class Editor : public ::testing::Test {
 protected:
  void SetUp() override { open(two_products); }
  // A fresh JobScreen keeps texts, messages and undo steps of an earlier layout out of the next
  // one. log isn't cleared: until the next draw it still describes the old panel.
  void open(std::string_view layout) {
    job::Job job =
        plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
    job.layout = layout_of(layout);
    js = screen::JobScreen{};
    js.theme = ui.theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
  }

  void draw() {
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({20, 20});
      ImGui::BeginChild("editor", {420, 860});
      product_editor_panel(ctx, ui.look, js);
      ImGui::EndChild();
      log = ctx.log;
    });
  }
  // Gives the first node whose role and whole label match, or null. The pointer goes into log, so
  // it is stale after the next draw.
  const AccessNode* node(AccessRole role, std::string_view label) const {
    for (const AccessNode& n : log) {
      if (n.role == role && n.label == label) return &n;
    }
    return nullptr;
  }
  const AccessNode* button(std::string_view label) const { return node(AccessRole::button, label); }
  // A missing button fails the test as well as giving false; otherwise EXPECT_FALSE(marked(...))
  // would pass for a chip that isn't drawn at all.
  bool marked(std::string_view label) const {
    const AccessNode* b = button(label);
    EXPECT_NE(b, nullptr) << label;
    return b && b->state.selected;
  }
  bool has_label(std::string_view text) const { return node(AccessRole::label, text) != nullptr; }
  Rect field(ProductFieldKind kind) const {
    for (const AccessNode& n : log) {
      if (n.role == AccessRole::text_field && n.id == ui::id("product field", kind)) return n.rect;
    }
    ADD_FAILURE() << "no field " << static_cast<int>(kind);
    return {};
  }
  // Takes three frames, since ImGui sees a click by comparing the mouse button with the frame
  // before. log then holds the release frame, so a test that checks a mark changed by the click
  // draws once more.
  void click(const Rect& r) {
    // r can be a reference into log, as in the overload below, so it is read before the first draw
    // replaces the nodes.
    ui.move_to(r.left + 5, (r.top + r.bottom) / 2);
    draw();
    ui.mouse_down[0] = true;
    draw();
    ui.mouse_down[0] = false;
    draw();
  }
  void click(std::string_view label) {
    const AccessNode* b = button(label);
    // This leaves the helper, not the test that called it, so the test's later steps still run.
    ASSERT_NE(b, nullptr) << label;
    click(b->rect);
  }
  void press(Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    draw();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    draw();
  }
  // Ctrl+A selects what the field holds, so the text replaces it. The focus stays in the field and
  // the edit is left pending.
  void type_into(ProductFieldKind kind, const std::string& text) {
    click(field(kind));
    press(Key::a, ui::ctrl_mod);
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    draw();
  }
  const std::vector<job::Product>& products() const { return js.editor->job.layout->products; }
  std::vector<std::string> steps() const {
    std::vector<std::string> out;
    for (const auto& s : js.editor->undo_steps) out.push_back(s.label);
    return out;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  std::vector<AccessNode> log;
};

TEST_F(Editor, OneProductShowsNoChipsAndNoRemove) {
  open(R"j({"products": [{"name": "Wool"}]})j");
  draw();
  EXPECT_EQ(button("Wool"), nullptr);
  EXPECT_EQ(button("Remove this product"), nullptr);
  bool library = false;
  // No room names Wool, yet both are counted, since they fall to the one product there is.
  for (const AccessNode& n : log)
    library = library || n.label.starts_with("Change for all 2 rooms");
  EXPECT_TRUE(library);
  open(two_products);
  draw();
  EXPECT_TRUE(marked("Wool"));
  EXPECT_NE(button("Remove this product"), nullptr);
}

// 12'6 is none of the four chip widths, so Other has the mark. A chip stores its width at once as
// a "roll width" step, where a typed width becomes a "product" step.
TEST_F(Editor, AnOddRollWidthShowsOtherAndAChipStoresItsWidth) {
  open(R"j({"products": [{"name": "Wool", "roll": "12'6"}]})j");
  draw();
  EXPECT_TRUE(marked("Other"));
  for (const char* w : {"12'0", "13'2", "13'6", "15'0"}) EXPECT_FALSE(marked(w)) << w;
  click("12'0");
  EXPECT_EQ(products()[0].roll, "12'0");
  EXPECT_EQ(js.message_text, "Roll width 12'0");
  EXPECT_EQ(steps(), std::vector<std::string>{"roll width"});
  draw();
  EXPECT_TRUE(marked("12'0"));
  EXPECT_FALSE(marked("Other"));
}

// A repeat with no match stored counts as Straight, and no repeat as None. By the notes checked
// here, a 100" cut becomes 108" with the 18" repeat and 102" on plain carpet.
TEST_F(Editor, MatchMarkAndPatternNotes) {
  open(R"j({"products": [{"name": "Wool", "length_repeat": "18\""}]})j");
  draw();
  EXPECT_TRUE(marked("Straight"));
  EXPECT_TRUE(has_label("Cuts round up to whole 18\" repeats."));
  open(R"j({"products": [{"name": "Wool"}]})j");
  draw();
  EXPECT_TRUE(marked("None"));
  EXPECT_TRUE(has_label("Plain carpet: cuts round up to 3\"."));
  open(R"j({"products": [{"name": "Wool", "length_repeat": "18", "match": "half-drop"}]})j");
  draw();
  bool half = false;
  for (const AccessNode& n : log) {
    half = half || (n.role == AccessRole::button &&
                    n.label.ends_with(" Every other strip in a room starts half a repeat over."));
  }
  EXPECT_TRUE(half);
}

TEST_F(Editor, WasteHintsAndLaidStraight) {
  open(R"j({"products": [{"name": "Oak", "kind": "boxed", "laid": "herringbone"}]})j");
  draw();
  EXPECT_NE(node(AccessRole::text_field, "by floor"), nullptr);
  open(R"j({"products": [{"name": "Oak", "kind": "boxed", "laid": "straight",
    "plank_width": "8", "plank_length": "60"}]})j");
  draw();
  EXPECT_NE(node(AccessRole::text_field, "10"), nullptr);
  open(R"j({"products": [{"name": "Oak", "kind": "boxed", "laid": "diagonal"}]})j");
  draw();
  click("Straight");
  // Straight is stored as an unset value, so picking it clears "diagonal" and writes nothing in
  // its place.
  EXPECT_EQ(products()[0].laid, std::nullopt);
  EXPECT_EQ(js.message_text, "Laid straight");
}

// Typing changes name_text and leaves the product alone. Escape must clear edits_pending as well
// as reload the texts, or a later action could commit an edit already given up.
TEST_F(Editor, EscapeAfterTypingPutsEveryTextBackAndRecordsNoStep) {
  draw();
  type_into(ProductFieldKind::name, "Berber");
  EXPECT_EQ(js.product_editor.name_text, "Berber");
  press(Key::escape);
  draw();
  EXPECT_EQ(js.product_editor.name_text, "Wool");
  EXPECT_EQ(products()[0].name, "Wool");
  EXPECT_TRUE(steps().empty());
  EXPECT_FALSE(js.product_editor.edits_pending);
}

TEST_F(Editor, TabCommitsTheTypedRollWidth) {
  open(R"j({"products": [{"name": "Wool", "roll": "12'6"}]})j");
  draw();
  type_into(ProductFieldKind::roll_width, "13 6");
  EXPECT_TRUE(screen::job_screen_has_unsaved(js));
  // Leaving the field is what commits. press draws two frames and two more follow, so the lost
  // focus can be seen and acted on.
  press(Key::tab);
  draw();
  draw();
  EXPECT_EQ(products()[0].roll, "13'6");
  EXPECT_EQ(js.message_text, "Roll width 13'6");
  EXPECT_EQ(steps(), std::vector<std::string>{"product"});
}

TEST_F(Editor, AnotherProductsChipCommitsThePendingEditsFirst) {
  draw();
  // Typed and not committed yet (the field has let the focus go).
  js.product_editor.name_text = "Berber";
  // The flags are set by hand in place of typing. The commit must come while shown_index is still
  // 0; after the switch the name would be lost or written to Oak.
  js.product_editor.edits_pending = js.product_editor.texts_changed = true;
  click("Oak");
  EXPECT_EQ(products()[0].name, "Berber");
  EXPECT_EQ(js.product_editor.shown_index, 1u);
  draw();
  EXPECT_EQ(js.product_editor.name_text, "Oak");
}

// D1 uses Wool, so the click raises a request and leaves the kind and the undo steps alone.
TEST_F(Editor, CartonOnAUsedProductAsksOnAnUnusedOneSwitches) {
  draw();
  click("Carton");
  EXPECT_TRUE(js.product_kind_request.has_value());
  EXPECT_FALSE(products()[0].kind.has_value());
  EXPECT_TRUE(steps().empty());
  // Both rooms now name Oak, which leaves Wool without a room, so the same click switches it at
  // once.
  open(R"j({"rooms": [{"room": "D1", "product": "Oak"}, {"room": "D2", "product": "Oak"}],
    "products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j");
  draw();
  click("Carton");
  EXPECT_FALSE(js.product_kind_request.has_value());
  EXPECT_EQ(products()[0].kind, job::ProductKind::boxed);
  EXPECT_EQ(js.message_text, "Sold by the carton: hard surface, no layout or seams.");
}

// Oak is shown at index 1 and the list shrinks to one entry, so shown_index must return to 0 or it
// would point past the end.
TEST_F(Editor, RemovingTheShownProductShowsTheFirstAndUndoPutsItBack) {
  draw();
  click("Oak");
  draw();
  click("Remove this product");
  ASSERT_EQ(products().size(), 1u);
  EXPECT_EQ(js.product_editor.shown_index, 0u);
  EXPECT_EQ(steps(), std::vector<std::string>{"take off Oak"});
  screen::run_undo(js);
  EXPECT_EQ(products().size(), 2u);
}

TEST_F(Editor, InstallChipIsItsOwnStep) {
  draw();
  click("Oak");
  draw();
  click("Nail-down");
  EXPECT_EQ(products()[1].install, job::Install::nail_down);
  EXPECT_EQ(js.message_text, "Install: Nail-down. Its rooms ask which way the joists run.");
  EXPECT_EQ(steps(), std::vector<std::string>{"install"});
}

TEST_F(Editor, APadChoiceIsOneThicknessStepThatUndoReverses) {
  draw();
  ASSERT_NE(node(AccessRole::heading, "Thickness and pad"), nullptr);
  click("Attached");
  EXPECT_EQ(products()[0].underlayment, job::Underlayment::of(job::UnderlaymentKind::attached));
  EXPECT_EQ(steps(), std::vector<std::string>{"product thickness"});
  screen::run_undo(js);
  EXPECT_EQ(products()[0].underlayment, std::nullopt);
}

// " 3/8 " differs from the stored text only by its spaces. A step for it would give the user an
// undo that changes nothing.
TEST_F(Editor, AThicknessTypedAsStoredRecordsNothing) {
  open(R"j({"products": [{"name": "Wool", "thickness": "3/8"}]})j");
  draw();
  // This field's id is built from "job product 0", not from a ProductFieldKind, so type_into can't
  // reach it and the typing is spelled out. The rect is looked up again for each click.
  const auto floor = [&] {
    for (const AccessNode& n : log) {
      if (n.role == AccessRole::text_field && n.id == floor_field_id("job product 0", "floor")) {
        return n.rect;
      }
    }
    ADD_FAILURE() << "no Thickness field";
    return Rect{};
  };
  click(floor());
  press(Key::a, ui::ctrl_mod);
  ui.typed = " 3/8 ";
  ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, " 3/8 "});
  draw();
  press(Key::enter);
  draw();
  EXPECT_TRUE(steps().empty());
  // A new one is the step.
  click(floor());
  press(Key::a, ui::ctrl_mod);
  ui.typed = "1/2";
  ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, "1/2"});
  draw();
  press(Key::enter);
  draw();
  ASSERT_TRUE(products()[0].thickness);
  EXPECT_EQ(products()[0].thickness->text, "1/2");
  EXPECT_EQ(steps(), std::vector<std::string>{"product thickness"});
}

TEST_F(Editor, SaveToLibraryCommitsTheTypingFirst) {
  js.products_path.reset();  // this run only
  draw();
  ASSERT_NE(button("Save to library"), nullptr);
  // The name is still pending at the click. Saved before the commit, the library would get "Wool"
  // and the job "Wool plush".
  type_into(ProductFieldKind::name, "Wool plush");
  click("Save to library");
  EXPECT_EQ(products()[0].name, "Wool plush");
  ASSERT_EQ(js.products.size(), 1u);
  EXPECT_EQ(js.products[0].name, "Wool plush");
  EXPECT_EQ(js.message_text, "Wool plush saved to the library.");
  EXPECT_TRUE(js.requests.library_changed);
}

TEST(AddJobProduct, CarpetAndHardSurfaceEachOneStepThenShown) {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  job.layout = layout_of(R"j({"products": [{"name": "Wool"}]})j");
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  // The flag is false for carpet and true for hard surface. Each new product goes to the end of
  // the list, so shown_index becomes 1, then 2.
  add_job_product(js, false);
  EXPECT_EQ(js.message_text,
            "Carpet added: name it, then pick it in a room's Product. It gets its own roll.");
  EXPECT_EQ(js.product_editor.shown_index, 1u);
  add_job_product(js, true);
  EXPECT_EQ(js.message_text,
            "Hard surface added: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton. Name it, "
            "then pick it in a room's Product.");
  EXPECT_EQ(js.product_editor.shown_index, 2u);
  ASSERT_EQ(js.editor->undo_steps.size(), 2u);
  EXPECT_EQ(js.editor->undo_steps[0].label, "add carpet");
  EXPECT_EQ(js.editor->undo_steps[1].label, "add hard surface");
}

TEST(LibraryPickerEntries, OpenOnTheProductsKindAndClose) {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  job.layout = layout_of(two_products);
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  js.library_search = "oak";
  // Product 1 is Oak, which is boxed, so the picker opens on hard surface. An old search left in
  // place would filter the new list.
  open_product_window(js, 1);
  EXPECT_EQ(js.library_picker, screen::LibraryPicker::hard_surface);
  EXPECT_TRUE(js.library_search.empty());
  EXPECT_TRUE(js.focus_library_search);
  EXPECT_EQ(js.product_window, 1u);
  close_product_window(js);
  EXPECT_EQ(js.library_picker, screen::LibraryPicker::carpet);
  EXPECT_EQ(js.product_window, std::nullopt);
}

// The commit point: the host commits the editor's typing, then runs the
// command.
class UndoHost : public commands::CommandHost {
 public:
  void commit_panel_edits(screen::JobScreen& js) override { commit_product_edits(js); }
  void run_undo(screen::JobScreen& js) override { screen::run_undo(js); }
  void run_redo(screen::JobScreen& js) override { screen::run_redo(js); }
};

// Committing turns 12'0 into 13'6 as a "product" step, Undo brings back 12'0 and moves that step
// to redo_steps, and Redo gives 13'6 again. Without the commit there would be no step to undo.
TEST(CommitPoint, UndoWithATypedRollWidthPendingCommitsItThenUndoesIt) {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  job.layout = layout_of(R"j({"products": [{"name": "Wool", "roll": "12'0"}]})j");
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  // A copy, because the commit changes the product in the job. No frame loads the texts here, so
  // that is done by hand.
  const job::Product stored = js.editor->job.layout->products[0];
  load_product_texts(js.product_editor, stored);
  js.product_editor.loaded_product = stored;
  js.product_editor.roll_text = "13 6";
  js.product_editor.edits_pending = js.product_editor.texts_changed = true;
  UndoHost host;
  ui::FrameContext ctx;
  commands::run_command(js, ctx, host, {commands::CommandCode::Undo, 0, 0});
  EXPECT_EQ(js.editor->job.layout->products[0].roll, "12'0");
  ASSERT_EQ(js.editor->redo_steps.size(), 1u);
  EXPECT_EQ(js.editor->redo_steps[0].label, "product");
  commands::run_command(js, ctx, host, {commands::CommandCode::Redo, 0, 0});
  EXPECT_EQ(js.editor->job.layout->products[0].roll, "13'6");
}

}  // namespace
}  // namespace plyfold::app::library

namespace plyfold::app::library {
namespace {

class RenameHost : public commands::CommandHost {
 public:
  int renames = 0;
  void commit_room_rename(screen::JobScreen&) override { ++renames; }
};

TEST(GoToJobProduct, AppliesTheRenameDropsThePickAndAnEmptyDrawByWall) {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  job.layout = layout_of(two_products);
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  // What the jump must reset is first set the other way: the tool, a draw by wall, an old message
  // and the shut properties panel.
  js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::by_wall);
  js.by_wall.emplace();
  js.product_editor.field_message = "old words";
  js.properties_shut = true;
  RenameHost host;
  go_to_job_product(js, host, 1);
  EXPECT_EQ(host.renames, 1);
  EXPECT_EQ(js.plan_tool, static_cast<std::uint8_t>(commands::PlanTool::select));
  EXPECT_FALSE(js.by_wall.has_value());
  EXPECT_EQ(js.product_editor.shown_index, 1u);
  EXPECT_EQ(js.product_editor.field_message, std::nullopt);
  EXPECT_FALSE(js.properties_shut);
  EXPECT_TRUE(js.product_form_open);
}

TEST(RollWidthSetting, ForgetsOnlyTheRollWidthsWords) {
  screen::ProductEditor editor;
  editor.field_message = "Roll width \"2'\" won't do: Rolls are at least 2'3 wide.";
  // The flag decides, not the wording: the first message is cleared along with it, and the second,
  // set while it is false, stays.
  editor.message_is_roll_width = true;
  screen::forget_roll_width_message(editor);
  EXPECT_EQ(editor.field_message, std::nullopt);
  EXPECT_FALSE(editor.message_is_roll_width);
  editor.field_message = "Length repeat \"0\" won't do: A repeat is over 0 and up to 144\".";
  screen::forget_roll_width_message(editor);
  EXPECT_TRUE(editor.field_message.has_value());
}

}  // namespace
}  // namespace plyfold::app::library
