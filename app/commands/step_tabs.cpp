/*
 * Builds a step tab's hover text from a fixed first line with its shortcut and a status worked out
 * from the job's progress. The step number indexes the table and then picks the status: Plan reads
 * the drawing, layout and count fields, while the other two turn an optional date into a sentence.
 * Optional lines bring their own leading line break, so leaving one out leaves no blank line.
 */
#include "app/commands/step_tabs.hpp"

#include <string_view>

#include "app/ui/widgets/hover_help.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::commands {
namespace {

struct StepTab {
  std::string_view first_line;
  ui::Key key;
};

constexpr StepTab step_tabs[] = {
    {"See the rooms and their numbers", ui::Key::num1},
    {"See the numbers to type into your quote", ui::Key::num2},
    {"See the pages as they print, then print them", ui::Key::num3},
};

std::string plan_status(const store::JobProgress& p) {
  // Rooms drawn, no counts and no layout give "Rooms: done.", "Check: done." and "Lay out: to
  // do."; with open_items at 2 the Check line is dropped.
  const bool counted = p.numbers_off > 0 || p.open_items > 0;
  std::string check;
  // With a count the badge line already says what is wrong.
  if (!counted) check = p.drawn ? "\nCheck: done." : "\nCheck: to do.";
  return std::string("Rooms: ") + (p.drawn ? "done" : "no rooms yet") + "." + check +
         "\nLay out: " + (p.drawn && p.layout_started ? "done" : "to do") + ".";
}

std::string plan_badge_line(const store::JobProgress& p) {
  // Problems come before open items, the same order tab_marks uses, so this line explains the
  // number shown on the tab.
  if (p.numbers_off > 0) return "\n" + plan_badge_hint(p.numbers_off, true);
  if (p.open_items > 0) return "\n" + plan_badge_hint(p.open_items, false);
  return {};
}

std::string mark_status(const std::optional<std::string>& mark, std::string_view marked,
                        std::string_view not_yet) {
  if (!mark) return std::string(not_yet);
  return std::string(marked) + " " + plan::display_date(*mark) + ".";
}

}  // namespace

std::string plan_badge_hint(std::uint64_t count, bool problems) {
  const std::string n = std::to_string(count);
  std::string phrase;
  if (problems) {
    phrase = count == 1 ? "1 problem stops the plan" : n + " problems stop the plan";
  } else {
    phrase = count == 1 ? "1 thing needs a look" : n + " things need a look";
  }
  // Verb, noun and pronoun all follow the count: 1 gives "1 problem stops the plan" and "lists
  // it", 3 gives "3 problems stop the plan" and "lists them".
  const std::string_view pronoun = count == 1 ? "it" : "them";
  return "The " + n + " beside Plan: " + phrase + ". Needs a look, at the plan's right, lists " +
         std::string(pronoun) + ".";
}

std::string step_tab_hint(std::uint8_t step, const store::JobProgress& progress) {
  // The table has three entries, so this must come before the index.
  if (step > 2) return {};
  const StepTab& tab = step_tabs[step];
  const std::string first =
      std::string(tab.first_line) + " (" + ui::shortcut_text(ui::ctrl_mod, tab.key) + ")";
  switch (step) {
    case 0:
      return first + plan_badge_line(progress) + "\n" + plan_status(progress);
    case 1:
      return first + "\n" + mark_status(progress.quoted, "Marked quoted", "Not marked quoted yet.");
    default:
      return first + "\n" + mark_status(progress.handed_off, "Handed off", "Not handed off yet.");
  }
}

}  // namespace plyfold::app::commands
