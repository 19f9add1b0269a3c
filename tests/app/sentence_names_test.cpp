// Names and paths taken from files, put into the sentences, toasts,
// message strips and window titles the user is shown: each control
// character a label or terminal would act on is spelled out, whichever
// sentence carries the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/library/library_page.hpp"
#include "app/library/save_to_library.hpp"
#include "app/os/temp_folder.hpp"
#include "app/screen/session/heading.hpp"
#include "app/store/files/day_number.hpp"
#include "job/checks/problems.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::app {
namespace {

// ESC and LF (C0), U+009B (C1, a terminal's escape), U+2028 (a line
// separator) and U+202E (turns the text after it around).
const std::string raw_name =
    "Ber\x1b[2Jber\nX\xc2\x9b"
    "1\xe2\x80\xa8Y\xe2\x80\xae"
    "Z";
const std::string spelled_name = "Ber\\u001b[2Jber\\nX\\u009b1\\u2028Y\\u202eZ";

const std::vector<std::string> raw_controls = {"\x1b", "\n", "\xc2\x9b", "\xe2\x80\xa8",
                                               "\xe2\x80\xae"};

job::Job customer_job(const std::string& last_name) {
  job::Job job;
  job.case_text = "2026-11-13_smith";
  job.named_by_last_name = true;
  job.customer = job::Customer{};
  job.customer->last_name = last_name;
  return job;
}

// A job screen over a job whose one product has that name.
screen::JobScreen screen_with_product(const std::string& product_name) {
  screen::JobScreen js;
  job::Job job = plan::recompute_fixtures::job_of({}, plan::recompute_fixtures::two_drawn_rooms());
  job.layout = job::Layout{};
  job::Product p;
  p.name = product_name;
  job.layout->products = {p};
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  return js;
}

struct Row {
  const char* name;
  std::function<std::string(const std::string& name)> sentence;
};

TEST(SentenceNames, EveryControlCharacterOfANameIsSpelledOut) {
  os::testing::TempFolder t;
  const Row rows[] = {
      {"saved to the library",
       [&](const std::string& name) {
         screen::JobScreen js = screen_with_product(name);
         js.products_path = t.path() / "products.json";
         library::save_to_library(js);
         return js.message_text.value_or("");
       }},
      {"save to library: the shared library can't be read",
       [&](const std::string& name) {
         screen::JobScreen js = screen_with_product("Plain");
         js.store = shop::ShopStore{};
         js.store->shared_folder = t.path() / name;
         js.products_unreadable = true;
         library::save_to_library(js);
         return js.message_text.value_or("");
       }},
      {"updated in the library",
       [](const std::string& name) { return library::library_save_message(name, true, {}); }},
      {"the library page's unreadable note",
       [&](const std::string& name) {
         return library::library_unreadable_note(std::nullopt, t.path() / name / "products.json");
       }},
      {"renamed to",
       [](const std::string& name) {
         job::Job job = customer_job(name);
         job.day_number = 2;
         return store::day_moved_text(job, std::nullopt);
       }},
      {"two rooms are both called",
       [](const std::string& name) {
         return job::job_problem_text(job::problem::RoomNamedTwice{name});
       }},
      {"two flights of stairs are both called",
       [](const std::string& name) {
         return job::job_problem_text(job::problem::FlightNamedTwice{name});
       }},
      {"the window title",
       [](const std::string& name) {
         return screen::job_heading_text(customer_job(name)).window_title;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string sentence = row.sentence(raw_name);
    EXPECT_NE(sentence.find(spelled_name), std::string::npos) << sentence;
    for (const std::string& raw : raw_controls) {
      EXPECT_EQ(sentence.find(raw), std::string::npos) << sentence;
    }
  }
}

}  // namespace
}  // namespace plyfold::app
