// The layout edits over the shared section and drawn rooms of the layout
// rows (layout_rows.hpp).
#include "plan/edit/facts/layout_edits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/edit/moves/job_switches.hpp"
#include "plan/edit/moves/layout_rows.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::after_of;
using layout_rows::label_for;
using layout_rows::layout_job;
using layout_rows::Row;
using layout_rows::run_rows;

// Products are chosen by index in the layout's list, but a room's entry stores the product's name.
// Index 0 is the default and is stored as no product at all.
TEST(LayoutEdits, ProductsAndFloorKindTable) {
  const std::vector<std::string> kitchen_hall = {"K", "H"};
  // Filled in by the edits under test. The rows do not look at it; the checks after the table do.
  std::string words;
  const auto product = [&](std::size_t index) {
    // index is copied because product's parameter is gone by the time run_rows calls the edit.
    // kitchen_hall and words are captured by reference and outlive the table.
    return [&, index](PlanEditor& e) {
      return set_rooms_product(e, label_for(e, "product in", kitchen_hall), kitchen_hall, index,
                               words);
    };
  };
  const auto kind = [&](bool hard) {
    // true asks for a hard surface and false for carpet; the edit itself finds or adds the
    // product.
    return [&, hard](PlanEditor& e) {
      return set_rooms_floor_kind(e, label_for(e, "product in", kitchen_hall), kitchen_hall, hard,
                                  words);
    };
  };
  // Choosing a product also clears no_product and carpet off in the room's entry. When a second
  // product is added to a job that had a bare roll, the roll moves into a carpet product. It goes
  // first when hard surface is added and last when a hard surface already holds index 0, so the
  // default product does not change. An added product gets a name, since rooms refer to it by
  // name.
  const Row rows[] = {
      {"rooms put on a named second product",
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "no_product": true}, {"room": "H", "carpet": false}]})j",
       product(1),
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Oak"}, {"room": "H", "product": "Oak"}]})j",
       "product in Kitchen and Hall"},
      {"rooms put back on the default lose their entries",
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Oak"}, {"room": "D", "product": "Oak"}]})j",
       product(0),
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "D", "product": "Oak"}]})j",
       "product in Kitchen and Hall"},
      {"an index past the list", R"j({"products": [{}]})j", product(3), std::nullopt},
      {"rooms already on the product", std::nullopt, product(0), std::nullopt},
      {"hard surface on a job without one", R"j({"roll": "12'0"})j", kind(true),
       R"j({"products": [{"roll": "12'0"},
                         {"kind": "boxed", "box_sf": "22.5", "plank_width": "7 1/2\"",
                          "plank_length": "48\"", "pieces": 9, "name": "Hard surface"}],
            "rooms": [{"room": "K", "product": "Hard surface"},
                      {"room": "H", "product": "Hard surface"}]})j",
       "product in Kitchen and Hall"},
      {"carpet on a job with no products clears the rooms' product",
       R"j({"roll": "12'0", "rooms": [{"room": "K", "no_product": true}, {"room": "H", "carpet": false}]})j",
       kind(false), R"j({"roll": "12'0"})j", "product in Kitchen and Hall"},
      {"carpet beside hard surfaces only adds a carpet",
       R"j({"roll": "12'0", "products": [{"name": "Oak", "kind": "boxed"}]})j", kind(false),
       R"j({"products": [{"name": "Oak", "kind": "boxed"}, {"roll": "12'0", "name": "Carpet"}],
            "rooms": [{"room": "K", "product": "Carpet"}, {"room": "H", "product": "Carpet"}]})j",
       "product in Kitchen and Hall"},
      {"hard surface reuses the first one",
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}, {"name": "Tile", "kind": "boxed"}]})j",
       kind(true),
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}, {"name": "Tile", "kind": "boxed"}],
            "rooms": [{"room": "K", "product": "Oak"}, {"room": "H", "product": "Oak"}]})j",
       "product in Kitchen and Hall"},
  };
  run_rows(rows);
  PlanEditor editor = editor_fixtures::open_editor(layout_job(R"j({"products": [{}, {}]})j"));
  // Neither product has a name, so the second carpet is worded by its number, "Carpet 2".
  ASSERT_TRUE(set_rooms_product(editor, "product in Kitchen and Hall", kitchen_hall, 1, words));
  EXPECT_EQ(words, "Carpet 2");
  // A refused index empties words, so the text of the call before cannot be taken for this one's.
  EXPECT_FALSE(set_rooms_product(editor, "product in Kitchen and Hall", kitchen_hall, 7, words));
  EXPECT_EQ(words, "");
}

TEST(LayoutEdits, LayPatternAndPiecesTable) {
  // The label follows this order, Den before Hall, while the stored entries follow the layout's
  // own order.
  const std::vector<std::string> den_hall = {"D", "H"};
  // Takes the editor because names are looked up on the open job, which does not exist until
  // run_rows opens it for the row.
  const auto room_label = [](const PlanEditor& e, std::string_view words, std::string_view id) {
    return std::string(words) + " " + room_name_for_id(e, id);
  };
  // A reset or an unset choice removes just its own keys, and an entry left with none is dropped.
  // Resetting the lay takes lay, shift and fills but keeps split and product. That row also gives
  // Den two entries, and the second, holding just a lay, disappears.
  const Row rows[] = {
      {"a plank direction", std::nullopt,
       [&](PlanEditor& e) {
         return set_room_plank_direction(e, room_label(e, "plank direction in", "D"), "D",
                                         job::Axis::y);
       },
       R"j({"rooms": [{"room": "D", "lay": "y"}]})j", "plank direction in Den"},
      {"a pattern start for two rooms", R"j({"rooms": [{"room": "H", "lay": "x"}]})j",
       [&](PlanEditor& e) {
         // Hall's entry keeps its lay and gains the pattern in place. Den has no entry, so one is
         // added at the end.
         return set_rooms_pattern_start(e, label_for(e, "pattern start in", den_hall), den_hall,
                                        job::GridFrom::own);
       },
       R"j({"rooms": [{"room": "H", "lay": "x", "pattern": "own"}, {"room": "D", "pattern": "own"}]})j",
       "pattern start in Den and Hall"},
      {"an unset pattern start for rooms without entries", std::nullopt,
       [&](PlanEditor& e) {
         // Nothing to unset, so no empty entries may be made and no step recorded.
         return set_rooms_pattern_start(e, label_for(e, "pattern start in", den_hall), den_hall,
                                        std::nullopt);
       },
       std::nullopt},
      {"an unset pattern start takes the last choice away",
       R"j({"rooms": [{"room": "H", "pattern": "group"}]})j",
       [&](PlanEditor& e) {
         // Hall's entry held nothing but the pattern. Entry and layout both go, and "no layout" is
         // the text that json_of gives for an absent layout.
         return set_rooms_pattern_start(e, label_for(e, "pattern start in", den_hall), den_hall,
                                        std::nullopt);
       },
       "no layout", "pattern start in Den and Hall"},
      {"pieces on a flight", std::nullopt,
       [&](PlanEditor& e) {
         // S is the drawn flight, which takes a split in the same kind of entry as a room.
         return set_room_pieces(e, room_label(e, "pieces on", "S"), "S",
                                std::vector<std::uint32_t>{4, 8});
       },
       R"j({"rooms": [{"room": "S", "split": [4, 8]}]})j", "pieces on Stairs"},
      {"the split-only entry goes with its reset", R"j({"rooms": [{"room": "D", "split": [2]}]})j",
       [&](PlanEditor& e) {
         return reset_room_pieces(e, room_label(e, "reset pieces on", "D"), "D");
       },
       "no layout", "reset pieces on Den"},
      {"resetting pieces of a room with no entry", std::nullopt,
       [&](PlanEditor& e) {
         // There is no split to take away, so the edit returns false and the undone step must
         // still be there to redo.
         return reset_room_pieces(e, room_label(e, "reset pieces on", "D"), "D");
       },
       std::nullopt},
      {"resetting the lay keeps split and product",
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "D", "lay": "x", "shift": "0'4", "split": [3], "product": "Oak",
                       "fills": [{"piece": 1, "count": 2, "at": ["1'0"]}]},
                      {"room": "D", "lay": "y"}]})j",
       [&](PlanEditor& e) { return reset_room_lay(e, room_label(e, "reset lay on", "D"), "D"); },
       R"j({"products": [{}, {"name": "Oak", "kind": "boxed"}],
            "rooms": [{"room": "D", "split": [3], "product": "Oak"}]})j",
       "reset lay on Den"},
      {"a flip to the layout's own direction removes the lay and the entry",
       R"j({"rooms": [{"room": "D", "lay": "x"}]})j",
       [&](PlanEditor& e) {
         // The last two arguments are the direction wanted and the layout's own. They are equal
         // here, so the room needs no lay of its own.
         return store_room_lay_flip(e, room_label(e, "flip lay on", "D"), "D", job::Axis::y,
                                    job::Axis::y);
       },
       "no layout", "flip lay on Den"},
      {"a flip away from the layout's direction", std::nullopt,
       [&](PlanEditor& e) {
         // The directions differ, so the wanted x is stored in a new entry.
         return store_room_lay_flip(e, room_label(e, "flip lay on", "D"), "D", job::Axis::x,
                                    job::Axis::y);
       },
       R"j({"rooms": [{"room": "D", "lay": "x"}]})j", "flip lay on Den"},
  };
  run_rows(rows);
}

TEST(LayoutEdits, FillsAndSeamsTable) {
  const auto fill_label = [](const PlanEditor& e) {
    return "fill pieces in " + room_name_for_id(e, "D");
  };
  // 192 and 384 are 1'0 and 2'0, the form in which the rows expect them: two cuts for a count of
  // three pieces.
  const std::vector<units::Length> cuts = {192, 384};
  const Row rows[] = {
      {"a fill sets an unset lay", std::nullopt,
       [&](PlanEditor& e) {
         // The last argument is the direction in use when the fill is made. It is stored because
         // Den has no lay yet, which ties the fill to that direction.
         return store_room_fill_edit(e, fill_label(e), "D", 2, 3, cuts, job::Axis::y);
       },
       R"j({"rooms": [{"room": "D", "lay": "y",
                       "fills": [{"piece": 2, "count": 3, "at": ["1'0", "2'0"]}]}]})j",
       "fill pieces in Den"},
      {"a second fill of a piece replaces it, in piece order",
       R"j({"rooms": [{"room": "D", "lay": "x",
                       "fills": [{"piece": 3, "count": 2, "at": []}, {"piece": 2, "count": 2, "at": []},
                                 {"piece": 2, "count": 4, "at": []}]}]})j",
       [&](PlanEditor& e) {
         // Den already has lay x, so the y passed here is ignored. Both old fills of piece 2, with
         // counts 2 and 4, give way to the new one, which sorts ahead of piece 3.
         return store_room_fill_edit(e, fill_label(e), "D", 2, 3, cuts, job::Axis::y);
       },
       R"j({"rooms": [{"room": "D", "lay": "x",
                       "fills": [{"piece": 2, "count": 3, "at": ["1'0", "2'0"]},
                                 {"piece": 3, "count": 2, "at": []}]}]})j",
       "fill pieces in Den"},
      {"a seam shift of 0 unsets the shift",
       R"j({"rooms": [{"room": "D", "lay": "x", "shift": "0'3"}]})j",
       [&](PlanEditor& e) {
         // With the last argument false, zero means no shift and the key is dropped. The entry
         // survives because it still has its lay.
         return store_room_seam_shift(e, "move seams in Den", "D", 0, job::Axis::y, false);
       },
       R"j({"rooms": [{"room": "D", "lay": "x"}]})j", "move seams in Den"},
      {"an explicit zero keeps 0'0", R"j({"rooms": [{"room": "D", "lay": "x", "shift": "0'3"}]})j",
       [&](PlanEditor& e) {
         // The same zero with the last argument true is a choice in its own right and is written
         // as 0'0.
         return store_room_seam_shift(e, "move seams in Den", "D", 0, job::Axis::y, true);
       },
       R"j({"rooms": [{"room": "D", "lay": "x", "shift": "0'0"}]})j", "move seams in Den"},
      {"a shift on a room with no lay fixes the lay too", std::nullopt,
       [&](PlanEditor& e) {
         // 40 units at 16 to the inch are 2 1/2 inches.
         return store_room_seam_shift(e, "shift seams in Den", "D", 40, job::Axis::x, false);
       },
       R"j({"rooms": [{"room": "D", "lay": "x", "shift": "0'2 1/2"}]})j", "shift seams in Den"},
  };
  run_rows(rows);
  // The fills are put in order of piece whatever order they come in.
  PlanEditor editor = editor_fixtures::open_editor(layout_job(std::nullopt));
  // Added as 3, 1, 2 so that neither appending nor prepending would give the order expected below.
  for (const std::uint64_t piece : {3u, 1u, 2u}) {
    ASSERT_TRUE(
        store_room_fill_edit(editor, "fill pieces in Den", "D", piece, 2, {}, job::Axis::x));
  }
  ASSERT_TRUE(editor.job.layout);
  std::vector<std::uint64_t> pieces;
  // The job opened with no layout, so entry 0 can only be Den's.
  for (const job::FillEdit& fill : editor.job.layout->rooms.at(0).fills)
    pieces.push_back(fill.piece);
  EXPECT_EQ(pieces, (std::vector<std::uint64_t>{1, 2, 3}));
}

// An edit run inside with_undo_label still makes its own step, but the outer label replaces the
// one the edit passes, and the edit's result is handed back to the caller.
TEST(LayoutEdits, AnOuterLabelNamesTheStep) {
  PlanEditor editor = editor_fixtures::open_editor(layout_job(std::nullopt));
  const bool recorded = with_undo_label(editor, "turn the carpet", [&] {
    // No direction is given for the layout, so x cannot match it and is stored. That makes sure
    // there is a step to name.
    return store_room_lay_flip(editor, "flip lay on Den", "D", job::Axis::x, std::nullopt);
  });
  EXPECT_TRUE(recorded);
  EXPECT_EQ(after_of(editor).last_label, "turn the carpet");
  // The outer label must be cleared once the step is made, or it would still be waiting when the
  // next edit runs.
  EXPECT_FALSE(editor.pending_label.has_value());
}

}  // namespace
}  // namespace plyfold::plan::edit
