/*
 * Changes the switches and settings of the job or of one room through undo steps, and supplies the
 * plan that output draws. The simple switches pass a label and a small change to the step helpers,
 * which report whether anything was recorded. A numbered setting is worked out on a copy of the
 * job and solved there first, so a refusal leaves the editor as it was. The output plan is
 * borrowed, cloned or recomputed, depending on whether a merged room is opened by its parts.
 */
#include "plan/edit/moves/job_switches.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "job/product.hpp"
#include "job/products/job_products.hpp"
#include "plan/edit/moves/turning.hpp"
#include "plan/model/copies.hpp"
#include "plan/model/job_words.hpp"
#include "plan/rebuild/job_steps.hpp"
#include "plan/rebuild/layout_commit.hpp"
#include "plan/rebuild/placement_edits.hpp"
#include "plan/rebuild/recompute.hpp"
#include "plan/rebuild/undo.hpp"
#include "plan/walls/note_frame.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

namespace {

// Indexed by the setting's number in set_job_setting, so the order must follow the numbering of
// the keys. A label too many does not compile, but one too few does, and leaves the last setting
// with an empty undo label.
constexpr std::array<std::string_view, job::setting_key_count> setting_labels{
    "Wall thickness",
    "Door width, none typed",
    "Double door width, none typed",
    "Carpet into a doorway",
    "Carpet stops at other floors",
    "Bifold closet opening, each end",
    "Roll width",
    "Edge trim off the roll",
    "Cuts round up to",
    "Cut gap on the roll",
    "Cut gap size",
    "Gap between cuts along the roll",
    "Gap between pieces across the roll",
    "Narrowest piece cut",
    "Shortest piece, end to end",
    "Extra seams must save",
    "Least cut per step",
    "Split stairs to save carpet",
    "Stairs share the roll",
    "New stairs: steps",
    "New stairs: width",
    "New stairs: tread",
    "New stairs: riser",
    "Thickness shown in",
};

}  // namespace

bool set_job_carpet(PlanEditor& editor, bool on) {
  return job_carpet_step(editor, on ? "carpet on" : "carpet off", on);
}

bool set_job_roll_width(PlanEditor& editor, const job::Product& carpet) {
  return with_undo_label(editor, "roll width", [&] {
    return commit_layout_edit(editor, std::nullopt, [&](job::Layout& layout) {
      job::products::store_main_carpet(layout, carpet);
    });
  });
}

bool set_job_gap_switch(PlanEditor& editor, std::optional<bool> gap) {
  return with_undo_label(editor, "cut gap on the roll", [&] {
    return commit_layout_edit(editor, std::nullopt, [&](job::Layout& layout) { layout.gap = gap; });
  });
}

bool set_room_carpet(PlanEditor& editor, std::string_view room, bool on) {
  const std::string label =
      std::string(on ? "carpet on in " : "carpet off in ") + room_name_for_id(editor, room);
  return room_layout_step(editor, label, room, [on](job::RoomLayout& entry) {
    // On is stored as nothing set, not as true, so that an entry holding no other choice can be
    // taken out; off has to be stored as false.
    if (on) {
      entry.carpet.reset();
    } else {
      entry.carpet = false;
    }
  });
}

bool toggle_plan_numbers(PlanEditor& editor, bool walls) {
  return plan_numbers_step(editor, walls ? "show wall lengths" : "show running numbers", walls);
}

RefusalCode turn_room_edit(PlanEditor& editor, std::size_t group) {
  std::vector<std::string> names;
  // A group out of range gives an empty name list here and is left for the turn itself to refuse.
  if (group < editor.plan.groups.size())
    for (const PlanRoom& room : editor.plan.groups[group].rooms) names.push_back(room.name);
  const std::string label = "turn " + name_list_text(names);
  return walls::note_frame(editor, "Turned.",
                           [&] { return turn_with_label(editor, label, group); });
}

bool measure_sheet_is_empty(const PlanEditor& editor) {
  const bool measured = std::ranges::any_of(editor.job.sections, [](const job::Section& s) {
    return !s.origins.empty() || !s.marks.empty() || !s.rooms.empty();
  });
  const bool proposed = editor.job.reader && !editor.job.reader->proposals.empty();
  return !measured && !proposed;
}

RefusalCode turn_sheet_photo(PlanEditor& editor) {
  if (!measure_sheet_is_empty(editor)) return RefusalCode::measured_room;
  edit_job_with_undo(editor, std::nullopt, [](job::Job& job) {
    // Wraps round after the fourth quarter: 3 becomes (3 + 1) % 4 = 0, the photo as it first lay.
    job.turn = static_cast<job::QuarterTurn>((static_cast<unsigned>(job.turn) + 1) % 4);
  });
  return RefusalCode::done;
}

std::expected<bool, std::string> set_job_setting(PlanEditor& editor, std::uint8_t n,
                                                 const std::optional<job::SettingValue>& value) {
  const auto key = job::setting_key_from_number(n);
  if (!key) return false;
  job::Job copy = editor.job;
  job::Settings settings = copy.settings.value_or(job::Settings{});
  job::set_numbered_setting(settings, *key, value);
  // Typing the shop's own value takes the override off, so the job follows the shop again if that
  // value changes later.
  if (value && *value == shop_setting_value(editor.shop_settings, n))
    job::set_numbered_setting(settings, *key, std::nullopt);
  // With the last override gone the settings are left out altogether, so a job put back to the
  // shop's values equals one that never had any.
  if (job::settings_overrides_empty(settings)) {
    copy.settings.reset();
  } else {
    copy.settings = settings;
  }
  // The check has to come before the edit: it solves the copy, and on a problem the editor's job
  // and undo list are still untouched.
  if (auto problem = settings_solve_problem(editor, copy))
    return std::unexpected(std::move(*problem));
  return edit_job_with_undo(editor, setting_labels[n],
                            [&](job::Job& job) { job.settings = std::move(copy.settings); });
}

// Resolves the shop's settings with no job settings over them. A number that names no setting
// gives the wall value instead of failing.
job::SettingValue shop_setting_value(const job::Settings& shop, std::uint8_t n) {
  const auto key = job::setting_key_from_number(n);
  return job::resolved_setting_value(job::resolve_settings(std::nullopt, shop),
                                     key.value_or(job::SettingKey::wall));
}

std::optional<std::string> settings_solve_problem(const PlanEditor& editor, const job::Job& job) {
  return solve_check_text(editor.shop_settings, job);
}

Plan plan_for_output(const PlanEditor& editor) {
  if (!editor.focus_merge_id) return clone_plan(editor.plan);
  // Recomputed without the focused merge, which is what shows the merged room whole; the editor's
  // own plan stays opened by its parts.
  return recompute_plan(editor.job, editor.solved, std::nullopt, editor_settings_in_force(editor));
}

const Plan& plan_for_output(const PlanEditor& editor, std::optional<Plan>& made) {
  if (!editor.focus_merge_id) return editor.plan;
  return made.emplace(plan_for_output(editor));
}

std::string room_list_words(const PlanEditor& editor, std::span<const std::string> ids) {
  std::vector<std::string> names;
  for (const std::string& id : ids) names.push_back(room_name_for_id(editor, id));
  return name_list_text(names);
}

}  // namespace moves
}  // namespace plyfold::plan::edit
