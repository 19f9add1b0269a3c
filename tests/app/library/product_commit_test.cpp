// Committing what was typed into the product editor, over a job of two
// drawn rooms with a carpet and a hard surface.
#include "app/library/product_commit.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/actions/job_commands.hpp"
#include "job/products/layout_json.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app::library {
namespace {

using job::layout_json::json_of;
using job::layout_json::layout_of;

// Index 0 is the carpet and index 1 the hard surface, and the tests below use those numbers. The
// stored forms matter too: "22.5" and "8" are what a refused or unchanged field must still hold
// afterwards.
constexpr std::string_view fixture = R"j({"products": [
  {"name": "Wool", "roll": "12'0"},
  {"name": "Oak", "kind": "boxed", "box_sf": "22.5", "plank_width": "6\"", "plank_length": "36\"",
   "pieces": 9, "laid": "straight", "waste": "8"}
]})j";

screen::JobScreen job_screen() {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  // The layout has to be set before the job is moved into the editor.
  job.layout = layout_of(fixture);
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  return js;
}

// The editor's texts loaded from the shown product, as its frame does.
void show(screen::JobScreen& js, std::size_t index) {
  js.product_editor.shown_index = index;
  // A copy, not a reference, so the snapshot kept below doesn't follow later changes to the job.
  const job::Product p = js.editor->job.layout->products.at(index);
  load_product_texts(js.product_editor, p);
  // The commit weighs the job's product against this snapshot: if the two no longer agree, the
  // typing was meant for another state and is dropped.
  js.product_editor.loaded_product = p;
}

const job::Product& product(const screen::JobScreen& js, std::size_t index) {
  return js.editor->job.layout->products.at(index);
}

// Gives the recorded steps by label, so one comparison checks both how many there are and what
// they are called.
std::vector<std::string> undo_labels(const screen::JobScreen& js) {
  std::vector<std::string> out;
  for (const auto& step : js.editor->undo_steps) out.push_back(step.label);
  return out;
}

// One typed edit and what must follow from it. The type function writes into the editor's texts as
// a user would, and field reads back the one product value the row is about, as text.
struct Case {
  std::string_view name;
  std::size_t index;
  std::function<void(screen::ProductEditor&)> type;
  std::function<std::optional<std::string>(const job::Product&)> field;
  std::optional<std::string> stored;
  // The line shown for a stored change. It also stands for the undo step: a row with a strip
  // expects exactly one step, a row without expects none.
  std::optional<std::string> strip;
  // The refusal shown at the fields. Strip and message are both empty when the typed text means
  // the value already stored, as with 22.50 over 22.5.
  std::optional<std::string> message;
};

TEST(ProductCommit, FieldTable) {
  const auto roll = [](const job::Product& p) { return p.roll; };
  // Pieces is stored as a number, so it is turned into text here to fit the same column as the
  // other fields.
  const auto pieces = [](const job::Product& p) {
    return p.pieces ? std::optional(std::to_string(*p.pieces)) : std::nullopt;
  };
  const auto box = [](const job::Product& p) { return p.box_sf; };
  const auto waste = [](const job::Product& p) { return p.waste; };
  const auto style = [](const job::Product& p) { return p.style_number; };
  const auto repeat = [](const job::Product& p) { return p.length_repeat; };
  // Shared by the refusals of 0 and of +9. The second shows that a sign is refused even though the
  // number after it is in range.
  const std::string pieces_no =
      "Pieces is how many planks are in one carton: a whole number from 1 to 999, like 9.";
  const Case cases[] = {
      {"roll 13 6", 0, [](auto& e) { e.roll_text = "13 6"; }, roll, "13'6", "Roll width 13'6",
       std::nullopt},
      {"roll 2'", 0, [](auto& e) { e.roll_text = "2'"; }, roll, "12'0", std::nullopt,
       "Roll width \"2'\" won't do: Rolls are at least 2'3 wide."},
      {"roll cleared", 0, [](auto& e) { e.roll_text = "  "; }, roll, std::nullopt,
       "Roll width back to the default", std::nullopt},
      {"repeat 18", 0, [](auto& e) { e.length_repeat_text = "18"; }, repeat, "18\"",
       "Repeat none x 18\"", std::nullopt},
      {"pieces 0", 1, [](auto& e) { e.pieces_text = "0"; }, pieces, "9", std::nullopt,
       "\"0\" won't do: " + pieces_no},
      {"pieces 999", 1, [](auto& e) { e.pieces_text = "999"; }, pieces, "999",
       "999 pieces a carton", std::nullopt},
      {"pieces +9 is refused", 1, [](auto& e) { e.pieces_text = "+9"; }, pieces, "9", std::nullopt,
       "\"+9\" won't do: " + pieces_no},
      {"SF 22.50", 1, [](auto& e) { e.box_sf_text = "22.50"; }, box, "22.5", std::nullopt,
       std::nullopt},
      {"SF 20", 1, [](auto& e) { e.box_sf_text = "20"; }, box, "20", "20 SF a carton",
       std::nullopt},
      {"SF 0", 1, [](auto& e) { e.box_sf_text = "0"; }, box, "22.5", std::nullopt,
       "\"0\" won't do: SF a carton is the coverage on the carton: over 0, up to 1000, like 22.5 "
       "or 23.64."},
      {"SF 1000.01", 1, [](auto& e) { e.box_sf_text = "1000.01"; }, box, "22.5", std::nullopt,
       "\"1000.01\" won't do: SF a carton is the coverage on the carton: over 0, up to 1000, like "
       "22.5 or 23.64."},
      {"waste cleared, straight, 6x36", 1, [](auto& e) { e.waste_text = ""; }, waste, std::nullopt,
       "Waste back to 5%", std::nullopt},
      {"waste 7.5%", 1, [](auto& e) { e.waste_text = "7.5%"; }, waste, "7.5", "Waste 7.5%, yours",
       std::nullopt},
      {"plank width", 1, [](auto& e) { e.plank_width_text = "0"; },
       [](const job::Product& p) { return p.plank_width; }, "6\"", std::nullopt,
       "Plank width \"0\" won't do: A plank side is over 0 and up to 144\"."},
      {"only the style number", 0, [](auto& e) { e.style_number_text = "S-1"; }, style, "S-1",
       "Manufacturer, style number or color name changed.", std::nullopt},
      {"two refused, roll width first", 0,
       [](auto& e) {
         // The repeat is typed first and the roll width second, yet the message names the roll
         // width first: the order comes from the fields and not from the typing.
         e.length_repeat_text = "145";
         e.roll_text = "31'";
       },
       roll, "12'0", std::nullopt,
       "Roll width \"31'\" won't do: Rolls are at most 30'0 wide. Length repeat \"145\" won't do: "
       "A repeat is over 0 and up to 144\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a new job, so no undo step or message is left from the row before.
    screen::JobScreen js = job_screen();
    show(js, c.index);
    c.type(js.product_editor);
    // Typing marks the editor as pending; here it is set by hand, and without it the commit would
    // return with nothing done.
    js.product_editor.edits_pending = true;
    commit_product_edits(js);
    // The whole layout is printed when this fails, to show where a value went instead.
    EXPECT_EQ(c.field(product(js, c.index)), c.stored) << json_of(*js.editor->job.layout);
    EXPECT_EQ(js.message_text, c.strip);
    EXPECT_EQ(js.product_editor.field_message, c.message);
    EXPECT_EQ(undo_labels(js),
              c.strip ? std::vector<std::string>{"product"} : std::vector<std::string>{});
    EXPECT_FALSE(js.product_editor.edits_pending);
    // The snapshot is dropped after a refusal as well as after a change, so the texts have to be
    // loaded anew before the next edit can be committed.
    EXPECT_FALSE(js.product_editor.loaded_product);
  }
}

TEST(ProductCommit, RefusedRollWidthIsMarkedAndFlagged) {
  screen::JobScreen js = job_screen();
  show(js, 0);
  js.product_editor.roll_text = "2'";
  js.product_editor.other_roll_width = true;
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  // The roll width has a mark of its own beside the message text, and its place in the flagged
  // list is 0. The refusal also takes the editor out of the other-width entry that was on before.
  EXPECT_TRUE(js.product_editor.message_is_roll_width);
  EXPECT_TRUE(js.product_editor.flagged[0]);
  EXPECT_FALSE(js.product_editor.other_roll_width);
}

TEST(ProductCommit, ANameAnotherProductHasIsRefusedTheRestStored) {
  screen::JobScreen js = job_screen();
  show(js, 1);
  // The blanks around the name are trimmed before it is compared, so " Wool " meets the carpet's
  // name. The refusal covers that one field: the 12 pieces typed with it are stored, in a single
  // undo step.
  js.product_editor.name_text = " Wool ";
  js.product_editor.pieces_text = "12";
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  EXPECT_EQ(product(js, 1).name, "Oak");
  EXPECT_EQ(product(js, 1).pieces, 12u);
  EXPECT_EQ(js.product_editor.refused_name, "Wool");
  EXPECT_EQ(undo_labels(js), std::vector<std::string>{"product"});
}

TEST(ProductCommit, ARenameTakesTheRoomsAlong) {
  screen::JobScreen js = job_screen();
  // Rooms point to their product by name, so a rename has to rewrite the name in the room's entry
  // as well. If it didn't, D2 would still ask for Oak, which the list no longer has.
  js.editor->job.layout = layout_of(R"j({"rooms": [{"room": "D2", "product": "Oak"}],
    "products": [{"name": "Wool"}, {"name": "Oak", "kind": "boxed"}]})j");
  show(js, 1);
  js.product_editor.name_text = "Maple";
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  EXPECT_EQ(js.message_text, "Product name changed.");
  const auto& rooms = js.editor->job.layout->rooms;
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].product, "Maple");
}

TEST(ProductCommit, NothingChangedRecordsNoStepButReplacesTheMessage) {
  screen::JobScreen js = job_screen();
  show(js, 0);
  // Old messages are put in place first, to show that a commit clears them even when it finds
  // nothing to store and records no step.
  js.product_editor.field_message = "old";
  js.product_editor.refused_name = "Oak";
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_EQ(js.message_text, std::nullopt);
  EXPECT_EQ(js.product_editor.field_message, std::nullopt);
  EXPECT_EQ(js.product_editor.refused_name, std::nullopt);
}

TEST(ProductCommit, NothingPendingDoesNothing) {
  screen::JobScreen js = job_screen();
  show(js, 0);
  // The text differs from the stored roll but the pending mark is not set. The commit must leave
  // the job alone and keep the snapshot too, unlike a commit that ran.
  js.product_editor.roll_text = "13 6";
  commit_product_edits(js);
  EXPECT_EQ(product(js, 0).roll, "12'0");
  EXPECT_TRUE(js.product_editor.loaded_product);
}

TEST(ProductCommit, TypingOverAProductChangedUnderneathIsDroppedSilently) {
  screen::JobScreen js = job_screen();
  show(js, 0);
  js.product_editor.roll_text = "13 6";
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  ASSERT_EQ(product(js, 0).roll, "13'6");
  // The snapshot is taken at 13'6. The undo below puts the job back to 12'0, so the snapshot no
  // longer matches when the style number is committed.
  show(js, 0);
  js.product_editor.style_number_text = "S-2";
  js.product_editor.edits_pending = true;
  screen::run_undo(js);
  // Any words the undo put there are removed, so the check below speaks for the commit alone.
  js.message_text.reset();
  commit_product_edits(js);
  EXPECT_EQ(product(js, 0).roll, "12'0");
  EXPECT_EQ(product(js, 0).style_number, std::nullopt);
  EXPECT_EQ(js.message_text, std::nullopt);
  // Dropping the typing also drops the snapshot, so the editor can load the product as it now is.
  EXPECT_FALSE(js.product_editor.loaded_product);
  EXPECT_EQ(js.product_editor.field_message, std::nullopt);
}

TEST(ProductCommit, AStoredTextInAnotherFormIsNotRewrittenByAnotherField) {
  screen::JobScreen js = job_screen();
  // The repeat is stored as 18 without an inch mark, while a typed 18 is stored with one, as the
  // table above shows. Committing a new name must not turn the one form into the other, or the
  // strip would report a repeat nobody changed.
  js.editor->job.layout = layout_of(R"j({"products": [{"name": "Wool", "length_repeat": "18"}]})j");
  show(js, 0);
  js.product_editor.name_text = "Berber";
  js.product_editor.edits_pending = true;
  commit_product_edits(js);
  EXPECT_EQ(product(js, 0).length_repeat, "18");
  EXPECT_EQ(js.message_text, "Product name changed.");
}

}  // namespace
}  // namespace plyfold::app::library
