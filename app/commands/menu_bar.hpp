#pragma once
// The open job's seven menus, File, Edit, View, Draw, Layout, Print and
// Help, built afresh every frame from the job screen as plain data: every
// row with its command, shortcut text, hint, tick, and the note that says
// why it can't run now. It runs nothing and changes nothing; the title bar
// draws the menus and hands the clicked command to run_command.
//
// Interface thread only, inside one frame.
#include <string>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::commands {

struct Menu {
  std::vector<MenuEntry> entries;
  std::string title;
  std::string hint;
  friend bool operator==(const Menu&, const Menu&) = default;
};

// A menu of the Jobs screen's title bar: its rows raise the screen's own
// command bytes.
struct JobsMenu {
  std::vector<JobsMenuEntry> entries;
  std::string title;
  std::string hint;
  friend bool operator==(const JobsMenu&, const JobsMenu&) = default;
};

// The view on screen: Quote or Work order when shown, Cuts when Seams shows
// the cuts table, else Plan or Seams.
JobView current_job_view(const JobScreen& screen);

std::vector<Menu> menu_bar(const JobScreen& screen, const ui::FrameContext& ctx, CommandHost& host);

}  // namespace plyfold::app::commands
