/*
 * Drives the update check through its two halves: start_update_check puts a channel on the app and
 * hands the fetch to a runner, and poll_update_check later takes the message, sets the notice and
 * drops the channel. The runner used here finishes the fetch before the start returns, so a single
 * poll is enough. The fetch itself is replaced by a function that returns a fixed text. The screen
 * test runs no check: it sets the notice by hand and clicks through the drawn app.
 */
#include "app/home_host/update_start.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_frame.hpp"
#include "app/shop/update_check.hpp"
#include "app_harness.hpp"

namespace plyfold::app {
namespace {

// Runs the thread's body at once, on the test's thread.
void run_now(std::string, std::function<void()> body) { body(); }

class UpdateStart : public test::AppTest {
 protected:
  int fetches = 0;
  // Call this before start_update_check. An empty optional plays a failed fetch. The counter shows
  // whether a start really fetched, and the address is checked on each fetch.
  void fetch_gives(std::optional<std::string> text) {
    app.fetch_text = [this, text](std::string_view address) {
      ++fetches;
      EXPECT_EQ(address, shop::update_document_address);
      return text;
    };
  }
};

std::string newer_document() {
  return R"({"version": "1.0.1", "windows": {"file": "f", "url": ")" +
         std::string(shop::installer_base_address) +
         R"(Plyfold-Pro-1.0.1.msi", "size": 1, "sha256": "x"}})";
}

TEST_F(UpdateStart, ANewerDocumentBecomesTheNoticeAndTheCheckEnds) {
  fetch_gives(newer_document());
  start_update_check(app, ui::RepaintHandle(), run_now);
  // The fetch is already over here, yet the channel stays until the poll takes its message.
  ASSERT_TRUE(app.update_receiver);
  poll_update_check(app);
  EXPECT_EQ(app.update_notice, "1.0.1");
  EXPECT_FALSE(app.update_receiver) << "the channel is dropped after its message";
  start_update_check(app, ui::RepaintHandle(), run_now);
  poll_update_check(app);
  EXPECT_EQ(fetches, 2) << "a new start only when none runs";
}

// Each blocker is undone before the next is set, so one condition at a time stands in the way. In
// the last case the receiver is set anyway, so only the fetch count can tell that nothing started.
TEST_F(UpdateStart, OffOrRunningOrNoPlatformStartsNothing) {
  fetch_gives(newer_document());
  app.check_for_updates = false;
  start_update_check(app, ui::RepaintHandle(), run_now);
  EXPECT_FALSE(app.update_receiver);
  app.check_for_updates = true;
  app.update_platform = 2;
  start_update_check(app, ui::RepaintHandle(), run_now);
  EXPECT_FALSE(app.update_receiver);
  app.update_platform = 0;
  app.update_receiver = std::make_shared<UpdateChannel>();  // one is running
  start_update_check(app, ui::RepaintHandle(), run_now);
  EXPECT_EQ(fetches, 0);
}

TEST_F(UpdateStart, AFailedFetchLeavesNoNotice) {
  fetch_gives(std::nullopt);
  start_update_check(app, ui::RepaintHandle(), run_now);
  poll_update_check(app);
  EXPECT_EQ(app.update_notice, std::nullopt);
  EXPECT_FALSE(app.update_receiver);
}

TEST(UpdateChannel, NothingYetThenTheMessageOrTheEnd) {
  UpdateChannel channel;
  EXPECT_EQ(channel.try_receive(), std::nullopt);
  channel.send("text");
  EXPECT_EQ(channel.try_receive(), std::optional<std::optional<std::string>>("text"));
  UpdateChannel silent;
  silent.close();
  // The outer optional says whether there is an answer, the inner one whether it has text.
  // std::in_place builds a present outer around an empty inner; a bare std::nullopt would mean
  // "nothing yet".
  EXPECT_EQ(silent.try_receive(),
            std::optional<std::optional<std::string>>(std::in_place, std::nullopt))
      << "a closed channel with no message ends the check with none";
}

TEST_F(UpdateStart, TheJobsScreenShowsTheNoticeWithItsDownloadButton) {
  app.update_notice = "1.0.1";
  std::vector<std::string> opened;
  // The returned text is the reason for a failure, and an empty optional means the page opened.
  app.open_address = [&](std::string_view address) -> std::optional<std::string> {
    opened.emplace_back(address);
    return "no browser here";
  };
  ui.frame([&](ui::FrameContext& ctx) { app_frame(app, ctx); });
  bool shown = false;
  ui::Rect download{};
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.label == "Plyfold Pro 1.0.1 is out.") shown = true;
    if (n.label == "Download") download = n.rect;
  }
  EXPECT_TRUE(shown);
  ui.click(download, [&](ui::FrameContext& ctx) { app_frame(app, ctx); });
  EXPECT_EQ(opened, (std::vector<std::string>{std::string(shop::download_page_address)}));
  EXPECT_EQ(app.update_browser_note, "The download page didn't open (no browser here). It's " +
                                         std::string(shop::download_page_address));
  // A page that opens takes the note away.
  app.open_address = [](std::string_view) { return std::optional<std::string>(); };
  // Clicks the rectangle read before the note appeared, so the button has to keep its place while
  // the note shows.
  ui.click(download, [&](ui::FrameContext& ctx) { app_frame(app, ctx); });
  EXPECT_FALSE(app.update_browser_note);
  // With the check off there is no Download, whatever was found.
  app.check_for_updates = false;
  ui.frame([&](ui::FrameContext& ctx) { app_frame(app, ctx); });
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::button, "Download"), nullptr);
}

}  // namespace
}  // namespace plyfold::app
