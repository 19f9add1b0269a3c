/*
 * Turns a room's hard-surface entry into the joist and plank choices, draws them as two grids, and
 * finds the next room that still needs a joists answer. Both grids and the plank sentence read the
 * entry through the same small number for its joists, so an unset answer and a known "unknown"
 * stay apart where that matters. Drawing changes no plan data: a click comes back as the returned
 * pick. The command half does write to the screen state, moving the pick, closing other views and
 * opening Properties.
 */
#include "app/props/sections/joists_section.hpp"

#include <imgui.h>

#include <algorithm>

#include "app/commands/choice_lists.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/run_command.hpp"
#include "app/props/sections/subfloor_panel.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/section_heading.hpp"
#include "job/derived/details_words.hpp"
#include "job/derived/details_words_compass.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rooms/hard_surface.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

// 0 x, 1 y, 2 unknown, 3 not answered.
std::uint8_t joists_byte(const plan::HardSurfaceEntry& e) {
  if (!e.joists || !*e.joists) return 3;
  return static_cast<std::uint8_t>(**e.joists);
}

// 0 across the plan, 1 up and down, 2 waiting for the joists.
std::uint8_t plank_axis(const plan::HardSurfaceEntry& e) {
  const std::uint8_t j = joists_byte(e);
  if (j > 1) return 2;
  const bool joists_across = j == 0;
  return (joists_across != e.planks_along) ? 1 : 0;
}

// The index is checked against the layout's products before use, so a missing layout, an index
// past the list and a blank name all end at the general words.
std::string product_name(const job::Job& job, const plan::HardSurfaceEntry& e) {
  if (job.layout && e.product < job.layout->products.size())
    if (const auto name = job::nonblank_text(job.layout->products[e.product].name))
      return std::string(*name);
  return "Hard surface";
}

std::string direction_help(job::Joists axis) {
  return std::string(commands::joist_direction_words(axis));
}

}  // namespace

std::array<std::pair<std::string, job::Joists>, 2> joist_direction_choice(std::int16_t north) {
  // A compass line reads the same turned half a circle, so only the angle modulo 180 counts. C++
  // keeps the sign of the remainder, hence the added 180: -30 becomes 150.
  int a = north % 180;
  if (a < 0) a += 180;
  // Distance in degrees from north-south to the plan's up-down line, 0 to 90. North 150 gives 30,
  // so north-south is y; north 300 folds to 120, then 60, so north-south is x. Exactly 45 still
  // counts as up-down.
  const int d = std::min(a, 180 - a);
  const bool vertical = d < 46;
  const job::Joists ns = vertical ? job::Joists::y : job::Joists::x;
  const job::Joists ew = vertical ? job::Joists::x : job::Joists::y;
  return {{{"North-south", ns}, {"East-west", ew}}};
}

std::vector<ui::ChoiceItem<job::Joists>> joists_choices(const plan::HardSurfaceEntry& entry,
                                                        std::optional<std::int16_t> north) {
  // With 3, not answered, none of the three choices below is marked; "Don't know yet" is marked
  // only when unknown was really stored.
  const std::uint8_t now = joists_byte(entry);
  std::vector<std::pair<std::string, job::Joists>> two;
  if (north) {
    for (auto& c : joist_direction_choice(*north)) two.push_back(c);
  } else {
    // Without a north angle compass words would mean nothing, so the labels name the plan's own
    // directions, with y first.
    two = {{"Up-down on the plan", job::Joists::y}, {"Across the plan", job::Joists::x}};
  }
  std::vector<ui::ChoiceItem<job::Joists>> out;
  for (auto& [label, value] : two)
    out.push_back({label, value, now == static_cast<std::uint8_t>(value), direction_help(value)});
  out.push_back({"Don't know yet", job::Joists::unknown, now == 2,
                 "Nobody knows yet: Needs a look and the work order's Check box keep asking"});
  return out;
}

std::vector<ui::ChoiceItem<job::Planks>> planks_choices(const plan::HardSurfaceEntry& entry) {
  return {{"Across the joists", job::Planks::across, !entry.planks_along,
           "The usual way: across the joists"},
          {"Along the joists", job::Planks::along, entry.planks_along,
           "Run the planks the same way as the joists (the work order says so)"}};
}

std::string plank_line(const plan::HardSurfaceEntry& entry, std::optional<std::int16_t> north) {
  const std::uint8_t axis = plank_axis(entry);
  if (axis == 2) return "The planks' way waits for the joists.";
  const job::Axis a = axis == 0 ? job::Axis::x : job::Axis::y;
  // Compass words need the north angle; without one the plan's own words stand in. Joists y with
  // planks across them gives axis 0, so the line reads "Planks run across on the plan."
  const std::string words = north       ? std::string(job::axis_direction_words(a, north))
                            : axis == 0 ? "across"
                                        : "up and down";
  return "Planks run " + words + " on the plan.";
}

std::optional<JoistsAnswer> joists_and_install(ui::FrameContext& ctx, const NoteLook& nl,
                                               const plan::Plan& plan, const job::Job& job,
                                               std::string_view room_id) {
  const std::optional<plan::HardSurfaceEntry> entry = plan::room_hard_surface(plan, room_id);
  // This check comes before the cast below, so the value for no install is never turned into a
  // job::Install.
  if (!entry || entry->install == plan::hard_surface_none) return std::nullopt;
  const auto install = static_cast<job::Install>(entry->install);
  ui::panel::panel_section_heading(ctx, nl.look, nl.theme, nl.colors, "Joists");
  small_note(ctx, nl, nl.colors.muted,
             product_name(job, *entry) + " is " + std::string(job::install_label(install)) +
                 ": planks usually go across the joists.");
  const float gap = ui::take_back_step(nl.theme.length(ui::LengthName::space_1));
  ImGui::Dummy({0, gap});
  strong_label(ctx, nl, ui::id("joists question", room_id), "Which way do the joists run?");
  // Stays empty unless a choice is clicked in this frame, which is how the returns at the end tell
  // a pick from plain drawing.
  std::optional<job::Joists> joists;
  ui::choice_grid<job::Joists>(ctx, nl.look, nl.colors, ui::id("joists grid", room_id),
                               joists_choices(*entry, job.north), "Joists", joists);
  // Shown both for a stored unknown and for no answer at all, since either leaves the question
  // open.
  if (joists_byte(*entry) > 1)
    small_note(ctx, nl, nl.colors.warn_ink,
               "Not known yet: it's in Needs a look and the work order's Check box until it's "
               "answered.");
  small_note(ctx, nl, nl.colors.muted, "Don't know yet flags it in Needs a look.");
  ImGui::Dummy({0, gap});
  strong_label(ctx, nl, ui::id("planks label", room_id), "Planks");
  std::optional<job::Planks> planks;
  ui::choice_grid<job::Planks>(ctx, nl.look, nl.colors, ui::id("planks grid", room_id),
                               planks_choices(*entry), "Planks", planks);
  small_note(ctx, nl, nl.colors.muted, plank_line(*entry, job.north));
  if (planks) return PlanksPick{*planks};
  if (joists) return JoistsPick{*joists};
  return std::nullopt;
}

void ask_next_joists(screen::JobScreen& js, ui::FrameContext& ctx, commands::CommandHost& host) {
  if (const commands::Note refusal = commands::joists_command_refusal(js)) {
    js.message_text = *refusal;
    return;
  }
  // Everything below reads the editor's plan and job, so without an editor the command ends with
  // the screen as it was.
  if (!js.editor) return;
  const auto rooms = plan::draw::rooms_needing_joists(js.editor->plan, js.editor->job);
  // Gives a reference into the editor's plan, good only while that plan is left alone.
  const auto id_of = [&](const plan::draw::JoistQuestion& q) -> const std::string& {
    return js.editor->plan.groups[q.group].rooms[q.room].id;
  };
  // The search starts just after the first listed room that is picked, or at the first room when
  // none of them is picked.
  std::size_t start = 0;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const auto& ids = js.picked_rooms.ids;
    if (std::find(ids.begin(), ids.end(), id_of(rooms[i])) != ids.end()) {
      start = i + 1;
      break;
    }
  }
  std::optional<std::size_t> next;
  // Goes round the list once, trying the picked room last. With three rooms and index 1 picked,
  // start is 2 and the order is 2, 0, 1. A start equal to the size wraps to 0, and an empty list
  // never reaches the modulo.
  for (std::size_t k = 0; k < rooms.size() && !next; ++k) {
    const std::size_t i = (start + k) % rooms.size();
    if (joists_byte(rooms[i].entry) > 1) next = i;
  }
  if (!next) return;
  // Copied, not referenced: the rename committed next may change the plan that owns the string.
  const std::string id = id_of(rooms[*next]);
  host.commit_room_rename(js);
  js.seams_view = false;
  js.cuts_view = false;
  // Clearing comes before the new pick is set, so it can't take the new pick away.
  commands::clear_pick_and_typing(js);
  const std::vector<std::string> ids{id};
  plan::walls::set_picked_rooms(js.picked_rooms, ids);
  js.reveal_room = id;
  // The flag is stored only when the panel really was shut, so an open panel causes no write.
  if (js.properties_shut) {
    js.properties_shut = false;
    ui::store_panel_flag(ctx.memory, "properties shut", false);
  }
  // The name is looked up after the rename is committed, so the message uses the name as it then
  // stands.
  js.message_text =
      plan::room_name_for_id(*js.editor, id) + ": Which way do the joists run? It's in Properties.";
}

}  // namespace sections
}  // namespace plyfold::app::props
