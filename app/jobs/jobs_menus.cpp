/*
 * Turns one JobsMenuInputs into the rows of four menus, as data that the caller draws and answers.
 * Small makers shape the three kinds of row: a command, a separator and a heading. jobs_menus
 * first works out why the picked job can't be opened or deleted, then lays those reasons over the
 * rows that act on it. Nothing is kept between calls, so a change in the inputs shows in the next
 * set built.
 */
#include "app/jobs/jobs_menus.hpp"

#include <string_view>
#include <utility>

#include "app/os/platform_words.hpp"
#include "app/store/files/title_text.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::jobs {
namespace {

using commands::JobsMenuEntry;
using commands::MenuRowKind;
using commands::MenuTick;

// Shared by picked_reason and delete_job_reason, so Open the job, Customer... and Delete job give
// the same sentence when nothing is picked.
constexpr std::string_view pick_first = "Pick a job in the list first.";

// Copies both texts into strings the row owns, so a caller may pass a temporary such as "About " +
// product. The command travels as its byte: show_folder goes out as 7. Byte 0 is text_normal, a
// real command, so a zero action can't be read as "no action".
JobsMenuEntry entry(std::string_view label, std::string_view hint, HomeCommand command,
                    std::optional<std::string> shortcut = std::nullopt,
                    MenuTick tick = MenuTick::none) {
  JobsMenuEntry e;
  e.label = std::string(label);
  e.hint = std::string(hint);
  e.shortcut = std::move(shortcut);
  e.action = static_cast<std::uint8_t>(command);
  e.tick = tick;
  return e;
}

// Sets the kind alone; label, hint and action stay at their defaults.
JobsMenuEntry separator() {
  JobsMenuEntry e;
  e.kind = MenuRowKind::separator;
  return e;
}

JobsMenuEntry heading(std::string_view text) {
  JobsMenuEntry e;
  e.kind = MenuRowKind::heading;
  e.label = std::string(text);
  return e;
}

// A choice that isn't in force gets off rather than none, which entry() keeps for rows that are no
// choice at all. With text size 1 the three size rows come out off, on, off.
MenuTick tick(bool on) { return on ? MenuTick::on : MenuTick::off; }

// Why the picked job's entries can't be used: nothing picked, else the
// reason it can't be opened.
std::optional<std::string> picked_reason(const JobsMenuInputs& in) {
  // Tested before cant_open, so a reason left there while nothing is picked doesn't show.
  if (!in.picked) return std::string(pick_first);
  return in.cant_open;
}

// The view points into `text`, so that string must outlive it. Empty stays empty, which leaves the
// row without a note.
std::optional<std::string_view> view_of(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return std::string_view(*text);
}

}  // namespace

// cant_open has no say here: a job that can't be opened can still be deleted, while Open the job
// and Customer... show its reason. With the bin unusable and the customer form open as well, the
// bin's reason is the one given.
std::optional<std::string> delete_job_reason(const JobsMenuInputs& in) {
  if (!in.picked) return std::string(pick_first);
  if (in.bin_reason) return in.bin_reason;
  if (in.customer_form_open) return "Finish the customer first: Done or Cancel.";
  return std::nullopt;
}

std::vector<commands::JobsMenu> jobs_menus(const JobsMenuInputs& in) {
  // Both reasons are named locals because view_of hands out views into them while the rows below
  // are built.
  const std::optional<std::string> picked_note = picked_reason(in);
  const std::optional<std::string> delete_note = delete_job_reason(in);
  const std::string product = store::product_title_text();

  commands::JobsMenu file;
  file.title = "File";
  file.hint = "New job, open a job, the product library, the jobs folder";
  file.entries = {
      entry("New job", "Start a new job: you draw its rooms", HomeCommand::new_job,
            ui::shortcut_text(ui::ctrl_mod, ui::Key::n)),
      entry("Open...", "Open a job file from anywhere on this computer", HomeCommand::open_file),
      commands::jobs_menu_entry_with_note(entry("Open the job", "Open the job picked in the list",
                                                HomeCommand::open_picked, "Enter"),
                                          view_of(picked_note)),
      separator(),
      entry(store::with_dots("Product library"), "See and change the carpets and floors you sell",
            HomeCommand::product_library),
      entry(os::platform_words.show_in_folder, "Open the folder your jobs are saved in",
            HomeCommand::show_folder),
  };

  commands::JobsMenu edit;
  edit.title = "Edit";
  edit.hint = "Find a job; the picked job's customer; delete it";
  edit.entries = {
      entry("Find a job", "Find a job: type a last name, area or date", HomeCommand::find_job,
            ui::shortcut_text(ui::ctrl_mod, ui::Key::f)),
      commands::jobs_menu_entry_with_note(
          entry("Customer...", "Change the picked job's customer: name, address, entry code",
                HomeCommand::customer),
          view_of(picked_note)),
      commands::jobs_menu_entry_with_note(
          entry(store::with_dots("Delete job"),
                std::string("Move the picked job and its files to ") +
                    std::string(os::platform_words.bin),
                HomeCommand::delete_job, "Delete"),
          view_of(delete_note)),
  };

  commands::JobsMenu view;
  view.title = "View";
  view.hint = "The text size, and light or dark";
  // At most one size is ticked, and a text_size above 2 ticks none. Dark mode stands apart as a
  // plain on or off.
  view.entries = {
      heading("Text size"),
      entry("Normal", "Everything at its usual size", HomeCommand::text_normal, std::nullopt,
            tick(in.text_size == 0)),
      entry("Large", "Everything 15% bigger: words, buttons, panels and the plan",
            HomeCommand::text_large, std::nullopt, tick(in.text_size == 1)),
      entry("Larger", "Everything 30% bigger: words, buttons, panels and the plan",
            HomeCommand::text_larger, std::nullopt, tick(in.text_size == 2)),
      separator(),
      entry("Dark mode", "Use light words on dark panels, until " + product + " closes",
            HomeCommand::dark_mode, std::nullopt, tick(in.dark)),
  };

  commands::JobsMenu help;
  help.title = "Help";
  help.hint = "The getting-started guide, About";
  help.entries = {
      entry("Show the getting-started guide", "Learn the basics in 9 short steps",
            HomeCommand::guide),
      entry("About " + product, "See " + product + "'s version, its maker and its licenses",
            HomeCommand::about),
  };
  return {std::move(file), std::move(edit), std::move(view), std::move(help)};
}

}  // namespace plyfold::app::jobs
