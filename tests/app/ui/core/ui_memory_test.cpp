/*
 * Exercises the interface's memory between frames: ids hashed from texts and values, the typed
 * entries stored under them, and the named helpers built on top. The tests write through one
 * helper and read through another, or through the plain id, which pins down the keys that the
 * helpers share. The last two tests cover the repaint handle and the frame context, where
 * begin_frame drops the answers of one frame but leaves the memory alone.
 */
#include "app/ui/core/ui_memory.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
namespace {

TEST(UiId, TextsValuesAndAreas) {
  EXPECT_EQ(id("walls snap"), id("walls snap"));
  EXPECT_NE(id("walls snap"), id("walls snap "));
  // Both calls join to the same letters, "abc", so the boundary between the parts has to enter the
  // hash as well.
  EXPECT_NE(id("t", std::string_view("ab"), std::string_view("c")),
            id("t", std::string_view("a"), std::string_view("bc")));
  EXPECT_NE(id("t", 1), id("t", 2));
  EXPECT_NE(id("t", 1, 2), id("t", 2, 1));
  // The integer's type must not matter: an int and a 64-bit value of 7 name the same entry.
  EXPECT_EQ(id("t", 7), id("t", std::uint64_t{7}));
  const UiId left = id("left panel");
  const UiId right = id("right panel");
  // An id can serve as an area: the same text under two parents gives two ids, so two panels can
  // use one name without sharing state.
  EXPECT_NE(left.with("job summary height"), right.with("job summary height"));
  EXPECT_EQ(left.with("x"), left.with("x"));
  // FNV-1a 64 of the text's bytes.
  EXPECT_EQ(id("").value(), 0xcbf29ce484222325ull);
  // Fixed values catch a change of hash that the comparisons above would let through, since those
  // only relate ids to each other.
  EXPECT_EQ(id("a").value(), 0xaf63dc4c8601ec8cull);
}

TEST(UiMemory, EdgeCases) {
  UiMemory m;
  // A flag does not answer a number read, nor a number a flag read.
  store_flag(m, id("contents shut"), true);
  EXPECT_EQ(stored_number(m, id("contents shut")), std::nullopt);
  EXPECT_EQ(stored_flag(m, id("contents shut")), true);
  store_number(m, id("job summary"), 12.5f);
  EXPECT_EQ(stored_flag(m, id("job summary")), std::nullopt);
  EXPECT_EQ(stored_number(m, id("job summary")), 12.5f);
  // One id can hold a flag and a number side by side; storing the number leaves the flag as it
  // was.
  store_number(m, id("contents shut"), 3.0f);
  EXPECT_EQ(stored_flag(m, id("contents shut")), true);
  EXPECT_EQ(stored_number(m, id("contents shut")), 3.0f);

  // With nothing stored every panel reads as shown and nothing is open.
  const UiMemory empty;
  EXPECT_FALSE(contents_shut(empty));
  EXPECT_FALSE(properties_shut(empty));
  EXPECT_FALSE(strip_collapsed(empty, false));
  EXPECT_FALSE(strip_collapsed(empty, true));
  EXPECT_FALSE(sheet_collapsed(empty));
  // The defaults are part of the contract, as a fresh memory has no entries: a reader must treat a
  // missing flag as false here, not as an error.
  EXPECT_FALSE(picked_more_open(empty));
  EXPECT_FALSE(quote_rooms_open(empty));
  EXPECT_EQ(stored_print_pages(empty, "/jobs/a.json"), std::nullopt);
  EXPECT_EQ(room_name_draft(empty, "r1"), std::nullopt);
  EXPECT_EQ(stored_walls_snap(empty), 16u);

  // Walls snap: 16, 96 and 192 read back; anything else reads 16.
  for (const auto& [stored, read] :
       {std::pair<std::uint64_t, std::uint64_t>{96, 96}, {192, 192}, {16, 16}, {50, 16}, {0, 16}}) {
    UiMemory s;
    store_walls_snap(s, stored);
    // An unlisted value such as 50 falls back to 16 instead of going to the nearest choice. Only
    // the round trip is checked, not whether the store or the read does the replacing.
    EXPECT_EQ(stored_walls_snap(s), read) << stored;
  }

  // Two typed fields keep their own states.
  set_typing_text(m, id("field a"), TypingState{"12'", "10'", std::nullopt});
  set_typing_text(m, id("field b"), TypingState{"x", "y", "bad"});
  EXPECT_EQ(typing_text(m, id("field a")), (TypingState{"12'", "10'", std::nullopt}));
  EXPECT_EQ(typing_text(m, id("field b")), (TypingState{"x", "y", "bad"}));
  // Forgetting one field must leave the other's text and error in place.
  forget_typing_text(m, id("field a"));
  EXPECT_EQ(typing_text(m, id("field a")), std::nullopt);
  EXPECT_TRUE(typing_text(m, id("field b")));

  // An open ribbon list counts in its own frame only.
  store_ribbon_list_open(m, 41, 1, 2, 3, 4);
  // The first number is the frame, 41, so asking with 42 finds nothing. A list that is no longer
  // drawn thus stops counting without anyone clearing it.
  EXPECT_TRUE(ribbon_list_open(m, 41));
  EXPECT_EQ(ribbon_list_open(m, 42), std::nullopt);

  // The pages to print are kept per job file.
  store_print_pages(m, "/jobs/a.json", PrintPages{2});
  EXPECT_EQ(stored_print_pages(m, "/jobs/a.json"), PrintPages{2});
  EXPECT_EQ(stored_print_pages(m, "/jobs/b.json"), std::nullopt);

  store_room_name_draft(m, "r1", "Den");
  EXPECT_EQ(room_name_draft(m, "r1"), "Den");
  EXPECT_EQ(room_name_draft(m, "r2"), std::nullopt);

  store_panel_flag(m, "properties shut", true);
  EXPECT_TRUE(properties_shut(m));
  // The panel's flag lives under the plain id of its text, so the named reader and a direct read
  // see the same entry.
  EXPECT_EQ(stored_flag(m, id("properties shut")), true);

  // Area-scoped entries stay apart.
  store_number(m, job_summary_height_id(id("left")), 100);
  EXPECT_EQ(stored_number(m, job_summary_height_id(id("right"))), std::nullopt);
  EXPECT_NE(rooms_table_scrolls_id(id("a")), rooms_table_scrolls_id(id("b")));
  EXPECT_NE(customer_foot_id(id("a")), customer_foot_id(id("b")));
  // Equal arguments must still give different ids, so each helper has to mix in something of its
  // own.
  EXPECT_NE(adding_problem_id("a", "b"), adding_built_in_id("a", "b"));
  EXPECT_NE(room_noted_open_id("a"), room_noted_open_id("b"));
}

// The fold flags of the settings groups: a missing entry reads as open until
// the product decision on the settings page's first look is made.
TEST(UiMemory, SettingsGroupsNeverFoldedReadOpen) {
  UiMemory m;
  // This fold state defaults to open, so a missing entry reads as true, unlike the flags that read
  // false when absent.
  for (const std::string_view group : settings_groups)
    EXPECT_TRUE(settings_group_unfolded(m, group));
  EXPECT_TRUE(shop_group_unfolded(m));
  store_settings_group_unfolded(m, "Your shop", false);
  // The shop reader is a shortcut for the group stored as "Your shop"; renaming that group in one
  // place only would part the two.
  EXPECT_FALSE(shop_group_unfolded(m));
  EXPECT_TRUE(settings_group_unfolded(m, "Look"));
}

TEST(UiMemory, ForgetAllTakesEveryType) {
  UiMemory m;
  store_flag(m, work_order_sheet_id(), true);
  store_number(m, work_order_sheet_id(), 1);
  store_flag(m, id("other"), true);
  // One call removes both the flag and the number under the id, while entries under other ids
  // stay.
  m.forget_all(work_order_sheet_id());
  EXPECT_EQ(stored_flag(m, work_order_sheet_id()), std::nullopt);
  EXPECT_EQ(stored_number(m, work_order_sheet_id()), std::nullopt);
  EXPECT_EQ(stored_flag(m, id("other")), true);
}

TEST(UiMemory, QuoteTicksPerJob) {
  UiMemory m;
  // A job without ticks reads as an empty set rather than nullopt, so callers can't tell "never
  // ticked" from "all ticks removed".
  EXPECT_EQ(quote_ticks_of_job(m, "/jobs/Smith.json"), QuoteTicks{});
  store_quote_ticks(m, "/jobs/Smith.json", {{"carpet-sy", "53.33"}, {"steps", "13 steps"}});
  store_quote_ticks(m, "/jobs/Jones.json", {{"carpet-sy", "20.00"}});
  EXPECT_EQ(quote_ticks_of_job(m, "/jobs/Smith.json"),
            (QuoteTicks{{"carpet-sy", "53.33"}, {"steps", "13 steps"}}));
  EXPECT_EQ(quote_ticks_of_job(m, "/jobs/Jones.json"), (QuoteTicks{{"carpet-sy", "20.00"}}));
  EXPECT_EQ(quote_ticks_of_job(m, "/jobs/Brown.json"), QuoteTicks{});
  // Ticks are kept apart from the pages to print of the same job.
  EXPECT_EQ(stored_print_pages(m, "/jobs/Smith.json"), std::nullopt);
}

TEST(UiMemory, CachedPictures) {
  UiMemory m;
  for (const PictureName name : {PictureName::settings_shop_logo, PictureName::work_order_shop_logo,
                                 PictureName::work_order_measure_sheet}) {
    EXPECT_EQ(cached_picture(m, name), std::nullopt);
  }
  // Only the addresses matter: each local gives a distinct texture pointer to compare.
  int first_texture = 0, second_texture = 0;
  const auto first = std::make_shared<const std::string>("first bytes");
  const auto second = std::make_shared<const std::string>("second bytes");
  store_cached_picture(m, PictureName::work_order_shop_logo, {first, &first_texture, 40, 20});
  EXPECT_EQ(cached_picture(m, PictureName::work_order_shop_logo),
            (CachedPicture{first, &first_texture, 40, 20}));
  EXPECT_EQ(cached_picture(m, PictureName::settings_shop_logo), std::nullopt);
  // Storing again under the same name replaces the whole entry: source, texture and size change
  // together.
  store_cached_picture(m, PictureName::work_order_shop_logo, {second, &second_texture, 64, 64});
  const auto now = cached_picture(m, PictureName::work_order_shop_logo);
  ASSERT_TRUE(now);
  // This compares shared pointers, so it asks for the very same string object and not just equal
  // bytes.
  EXPECT_EQ(now->source, second);
  EXPECT_EQ(now->texture, &second_texture);
  EXPECT_EQ(now->width, 64);
  // The measure sheet's picture is the one the sheet's forgetting drops.
  store_cached_picture(m, PictureName::work_order_measure_sheet, {first, &first_texture, 1, 1});
  // The measure sheet's picture has to be kept under the work order sheet's id for this to reach
  // it. The shop logo, though also used on the work order, has its own key and survives.
  m.forget_all(work_order_sheet_id());
  EXPECT_EQ(cached_picture(m, PictureName::work_order_measure_sheet), std::nullopt);
  EXPECT_TRUE(cached_picture(m, PictureName::work_order_shop_logo));
}

TEST(RepaintHandle, DropsRequestsOnceClosed) {
  int wakes = 0;
  const RepaintHandle handle([&] { ++wakes; });
  // Copies share one state: closing the original also silences the copy, so a holder that outlives
  // the host can still call request without waking it.
  const RepaintHandle copy = handle;
  copy.request();
  EXPECT_EQ(wakes, 1);
  handle.close();
  copy.request();
  handle.request();
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(copy.closed());
  RepaintHandle().request();  // no host: nothing to wake
}

TEST(FrameContext, BeginFrameClearsTheAnswersAndKeepsTheMemory) {
  FrameContext ctx;
  FrameInput in;
  in.now = 2;
  in.keys = {KeyEvent{Key::a, 4, no_mods, false, {}}};
  begin_frame(ctx, in);
  EXPECT_EQ(ctx.frame, 1u);
  EXPECT_EQ(ctx.input.events().size(), 1u);
  store_flag(ctx.memory, id("x"), true);
  ctx.request_repaint();
  ctx.request_repaint_after(3);
  ctx.request_repaint_after(1);
  // The stored value is a moment on the frame's clock, not a delay. With now at 2, the requests
  // give 2 + 3 = 5 and then 2 + 1 = 3, and the earlier one wins.
  EXPECT_EQ(ctx.repaint.after, 3.0);
  ctx.discard("first");
  ctx.discard("second");
  // The first reason is kept, so a later discard in the same frame cannot hide what started it.
  EXPECT_EQ(ctx.discard_reason, "first");
  ctx.out.cancel_close = true;
  ctx.log_node(id("b"), AccessRole::button, "OK", {});
  ctx.focused = id("field");
  begin_frame(ctx, FrameInput{});
  EXPECT_EQ(ctx.frame, 2u);
  EXPECT_TRUE(ctx.input.events().empty());
  EXPECT_FALSE(ctx.repaint.now);
  EXPECT_EQ(ctx.repaint.after, std::nullopt);
  EXPECT_EQ(ctx.discard_reason, std::nullopt);
  EXPECT_FALSE(ctx.out.cancel_close);
  EXPECT_TRUE(ctx.log.empty());
  EXPECT_EQ(ctx.focused, std::nullopt);
  // The focus moves over to focused_before, and focused starts empty, so a field has to claim it
  // again in each frame.
  EXPECT_EQ(ctx.focused_before, id("field"));
  EXPECT_EQ(stored_flag(ctx.memory, id("x")), true);
}

}  // namespace
}  // namespace plyfold::app::ui
