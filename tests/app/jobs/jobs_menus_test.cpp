// The Jobs screen's menus as tables of rows: which rows carry a reason,
// the Delete job reason's order, the ticks, and the Help rows' words.
#include "app/jobs/jobs_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::app::jobs {
namespace {

using commands::JobsMenuEntry;
using commands::MenuTick;

// Searches the menus in order and returns the first row with that label, or null when there is
// none. The pointer leads into the vector passed in, so callers keep the menus in a variable for
// as long as they use the row.
const JobsMenuEntry* row(const std::vector<commands::JobsMenu>& menus, std::string_view label) {
  for (const commands::JobsMenu& m : menus) {
    for (const JobsMenuEntry& e : m.entries) {
      if (e.label == label) return &e;
    }
  }
  return nullptr;
}

TEST(JobsMenus, TitlesHoversAndTheFileRows) {
  const std::vector<commands::JobsMenu> menus = jobs_menus({});
  // Asserted, not just expected, because the loop below indexes all four menus.
  ASSERT_EQ(menus.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> titles = {
      {"File", "New job, open a job, the product library, the jobs folder"},
      {"Edit", "Find a job; the picked job's customer; delete it"},
      {"View", "The text size, and light or dark"},
      {"Help", "The getting-started guide, About"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(menus[i].title, titles[i].first);
    EXPECT_EQ(menus[i].hint, titles[i].second);
  }
  struct Want {
    std::string label, hint;
    std::optional<std::string> shortcut;
    HomeCommand command;
  };
  // The rows in their exact order, compared by index. The separator takes a place of its own to
  // keep the later rows aligned; its command is only a filler and is never compared.
  const std::vector<Want> file = {
      {"New job", "Start a new job: you draw its rooms", "Ctrl+N", HomeCommand::new_job},
      {"Open...", "Open a job file from anywhere on this computer", std::nullopt,
       HomeCommand::open_file},
      {"Open the job", "Open the job picked in the list", "Enter", HomeCommand::open_picked},
      {"", "", std::nullopt, HomeCommand::text_normal},  // the separator
      {"Product library...", "See and change the carpets and floors you sell", std::nullopt,
       HomeCommand::product_library},
      {"Show in folder", "Open the folder your jobs are saved in", std::nullopt,
       HomeCommand::show_folder},
  };
  ASSERT_EQ(menus[0].entries.size(), file.size());
  for (std::size_t i = 0; i < file.size(); ++i) {
    SCOPED_TRACE(file[i].label);
    const JobsMenuEntry& e = menus[0].entries[i];
    if (file[i].label.empty()) {
      EXPECT_EQ(e.kind, commands::MenuRowKind::separator);
      continue;
    }
    EXPECT_EQ(e.label, file[i].label);
    EXPECT_EQ(e.hint, file[i].hint);
    EXPECT_EQ(e.shortcut, file[i].shortcut);
    // A row carries its command as a plain byte, so the enum value is cast the same way before
    // comparing.
    EXPECT_EQ(e.action, static_cast<std::uint8_t>(file[i].command));
  }
}

TEST(JobsMenus, WhichRowsCarryAReason) {
  const std::string pick = "Pick a job in the list first.";
  const std::string finish = "Finish the customer first: Done or Cancel.";
  const std::string trash = "This folder's Trash is off or missing.";
  struct Case {
    const char* name;
    JobsMenuInputs in;
    std::optional<std::string> open, customer, remove;
  };
  JobsMenuInputs nothing;
  JobsMenuInputs wont;
  wont.picked = true;
  // This text is itself the reason shown on both "Open the job" and "Customer...". Deleting stays
  // possible, so a job that can't be opened can still be removed.
  wont.cant_open = "Can't open this job";
  JobsMenuInputs form;
  form.picked = true;
  form.customer_form_open = true;
  // Two reasons against deleting hold at once here, the open form and the unusable Trash. The
  // Trash is the one to be named, because finishing the form wouldn't make deleting possible.
  JobsMenuInputs form_no_trash = form;
  form_no_trash.bin_reason = trash;
  JobsMenuInputs fine;
  fine.picked = true;
  // After the inputs come the expected reasons for "Open the job", "Customer..." and "Delete
  // job..."; nullopt means the row has no reason against it. An open customer form holds back the
  // deletion alone.
  const std::vector<Case> cases = {
      {"nothing picked", nothing, pick, pick, pick},
      {"won't open", wont, "Can't open this job", "Can't open this job", std::nullopt},
      {"customer form open", form, std::nullopt, std::nullopt, finish},
      {"no usable Trash", form_no_trash, std::nullopt, std::nullopt, trash},
      {"all fine", fine, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<commands::JobsMenu> menus = jobs_menus(c.in);
    EXPECT_EQ(row(menus, "Open the job")->note, c.open);
    EXPECT_EQ(row(menus, "Customer...")->note, c.customer);
    EXPECT_EQ(row(menus, "Delete job...")->note, c.remove);
    // The function and the menu row have to agree, so that other callers of delete_job_reason give
    // the same answer as the menu.
    EXPECT_EQ(delete_job_reason(c.in), c.remove);
    // These rows don't depend on the pick, so they stay free of a reason in each of the cases,
    // even with nothing picked.
    for (const char* always : {"New job", "Open...", "Product library...", "Show in folder"}) {
      EXPECT_EQ(row(menus, always)->note, std::nullopt) << always;
    }
  }
  const std::vector<commands::JobsMenu> menus = jobs_menus(fine);
  const JobsMenuEntry* del = row(menus, "Delete job...");
  EXPECT_EQ(del->hint, "Move the picked job and its files to the Trash");
  EXPECT_EQ(del->shortcut, "Delete");
}

TEST(JobsMenus, ViewTicksAndHelpWords) {
  // All six pairs of text size and dark mode are tried. Exactly one size is ticked at a time, and
  // dark mode has its own tick: size 1 with dark on ticks "Large" and "Dark mode" and leaves
  // "Normal" and "Larger" off. The unticked rows are expected to be MenuTick::off, which marks
  // them as rows that can be ticked.
  for (std::uint8_t size = 0; size < 3; ++size) {
    for (const bool dark : {false, true}) {
      JobsMenuInputs in;
      in.text_size = size;
      in.dark = dark;
      const std::vector<commands::JobsMenu> menus = jobs_menus(in);
      EXPECT_EQ(row(menus, "Normal")->tick, size == 0 ? MenuTick::on : MenuTick::off);
      EXPECT_EQ(row(menus, "Large")->tick, size == 1 ? MenuTick::on : MenuTick::off);
      EXPECT_EQ(row(menus, "Larger")->tick, size == 2 ? MenuTick::on : MenuTick::off);
      EXPECT_EQ(row(menus, "Dark mode")->tick, dark ? MenuTick::on : MenuTick::off);
    }
  }
  const std::vector<commands::JobsMenu> menus = jobs_menus({});
  // The View menu opens with a heading, so its first row that can be chosen comes at index 1 or
  // later.
  EXPECT_EQ(menus[2].entries[0].kind, commands::MenuRowKind::heading);
  EXPECT_EQ(menus[2].entries[0].label, "Text size");
  EXPECT_EQ(row(menus, "Large")->hint,
            "Everything 15% bigger: words, buttons, panels and the plan");
  EXPECT_EQ(row(menus, "Dark mode")->hint,
            "Use light words on dark panels, until Plyfold Pro closes");
  EXPECT_EQ(row(menus, "Show the getting-started guide")->hint,
            "Learn the basics in 9 short steps");
  const JobsMenuEntry* about = row(menus, "About Plyfold Pro");
  // Stops here if the row is missing, since the next lines read through the pointer.
  ASSERT_TRUE(about);
  EXPECT_EQ(about->hint, "See Plyfold Pro's version, its maker and its licenses");
  EXPECT_EQ(about->action, static_cast<std::uint8_t>(HomeCommand::about));
}

}  // namespace
}  // namespace plyfold::app::jobs
