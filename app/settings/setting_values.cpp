/*
 * Keeps the label, help, group and range of each numbered setting in one table and carries a
 * change from typed text to the job or the shop's defaults. Typed text is parsed and
 * range-checked, compared with the value in force, and applied only when it differs. A job change
 * edits the plan through js.editor; a shop change is saved first, then taken into the open job.
 * Both lay the carpet out again before the new state is read back for the message strip, so the
 * confirmation has to come last. The state shared between the steps lives in the JobScreen.
 */
#include "app/settings/setting_values.hpp"

#include <charconv>
#include <limits>
#include <utility>
#include <variant>

#include "app/os/product_name.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/shop/shop_saves.hpp"
#include "base/text.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/undo.hpp"
#include "units/length.hpp"

namespace plyfold::app::settings {

namespace {

using job::SettingKey;
using job::SettingKind;
using job::SettingValue;
using units::Length;

// A Length counts sixteenths of an inch, so a foot is 192 and the roll width's least, 2 * foot + 3
// * inch, is 432, or 27 inches.
constexpr Length inch = 16;
constexpr Length foot = 12 * inch;

// One setting's constants. The setting's kind isn't kept here: it comes from job::setting_kind,
// which decides how least and most are read.
struct SettingRow {
  std::string_view label;
  std::string_view help;
  std::uint8_t group;  // into setting_groups
  // Bare numbers are feet (else inches); lengths only.
  bool feet_first = false;
  // Both ends are in the unit of the setting's kind: sixteenths of an inch, tenths of a percent
  // (500 is 50%) or a plain count of steps. Switches and the thickness unit leave them at 0, and
  // setting_range doesn't read them there.
  std::int64_t least = 0;
  std::int64_t most = 0;
};

// A row's position is its setting's number, so the order is fixed: Roll width has to stay at 6 and
// Cut gap on the roll at 9 to match roll_width_setting and cut_gap_setting. A row moved or put in
// between would give every later number the wrong label, help and range.
constexpr std::array<SettingRow, numbered_setting_count> rows{{
    {"Wall thickness", "How thick the walls are drawn. Moves the rooms past them.", 0, false, 0,
     2 * foot},
    {"Door width, none typed",
     "How wide a new doorway is when you don't type its width (never wider than its wall).", 0,
     true, foot, 16 * foot},
    {"Double door width, none typed",
     "How wide a french or double door is when you don't type its width.", 0, true, foot,
     16 * foot},
    {"Carpet into a doorway",
     "How far the carpet goes into a doorway past the wall, unless typed for that door. Changes "
     "the cut, not the room's square feet.",
     0, false, 0, 2 * foot},
    {"Carpet stops at other floors",
     "On: next to hardwood, ceramic, vinyl plank or a bare floor, the carpet stops at the wall. "
     "Off: it goes into the doorway too.",
     0},
    {"Bifold closet opening, each end",
     "A bifold closet's opening into its room is this much narrower than the closet at each end. "
     "Changes the room's square feet.",
     0, false, 0, 2 * foot},
    {"Roll width",
     "The roll width for a product that has none typed in. Each product's own width is set with "
     "the product.",
     1, true, 2 * foot + 3 * inch, 30 * foot},
    {"Edge trim off the roll",
     "How much of the roll's width goes to its edges for seaming. The plan uses this much less; "
     "you still buy the full width.",
     1, false, 0, 6 * inch},
    {"Cuts round up to", "Each cut, and the roll's length, round up to this.", 1, false, inch,
     2 * foot},
    {"Cut gap on the roll",
     "Leave a gap around each cut on the roll. Turns off by itself on a job of only stairs.", 1},
    {"Cut gap size", "How big the gap around each cut is.", 1, false, 0, foot},
    {"Gap between cuts along the roll",
     "A gap between cuts down the roll's length (never on a patterned carpet).", 1},
    {"Gap between pieces across the roll", "A gap between pieces side by side across the roll.", 1},
    {"Narrowest piece cut",
     "A strip narrower than this isn't cut from the roll: the installer fills it in from scraps.",
     1, false, 0, 6 * foot},
    {"Shortest piece, end to end",
     "When a strip is cut in pieces joined end to end, each piece is at least this long.", 1, false,
     inch, 6 * foot},
    {"Extra seams must save",
     "Use a plan with more seams only when it saves at least this share of carpet. 0%: always the "
     "least carpet.",
     1, false, 0, 500},
    {"Least cut per step",
     "Each step's carpet is cut at least this long, or longer when its tread and riser need it. "
     "Changes every set of stairs.",
     2, false, 0, 4 * foot},
    {"Split stairs to save carpet", "Cut stairs into pieces between steps when that saves carpet.",
     2},
    {"Stairs share the roll",
     "Let a stairs piece share the roll's width with other pieces, or use a leftover, when that "
     "saves carpet.",
     2},
    {"New stairs: steps", "How many steps new stairs get.", 2, false, 1, 99},
    {"New stairs: width", "How wide new stairs are.", 2, true, foot, 16 * foot},
    {"New stairs: tread", "How deep each step of new stairs is.", 2, false, inch, 4 * foot},
    {"New stairs: riser", "How tall each step of new stairs is.", 2, false, 0, 2 * foot},
    {"Thickness shown in",
     "Floor, pad and threshold thicknesses, and the height difference at a doorway, are shown in "
     "this. Typing either always works.",
     0},
}};

// A bare cast with no range check: callers test the number against numbered_setting_count first,
// and the key's values have to follow the order of rows.
SettingKey key_of(std::uint8_t number) { return static_cast<SettingKey>(number); }

std::string label_text(std::uint8_t number) { return std::string(setting_label(number)); }

// The variants compare by the kind held first, then by value, so a length of 6 never equals a
// count of 6.
bool same_value(const SettingValue& a, const SettingValue& b) { return a == b; }

// Stair steps: an unsigned 32-bit number with at most one leading "+".
std::optional<std::uint32_t> read_whole_number(std::string_view text) {
  std::string_view t = base::trim(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  // Digits only from here on, so "-3", "1.5", "1 2" and "++3" are refused, while "+12" reads as 12
  // and "007" as 7.
  for (const char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint32_t n = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
  // A number too large for 32 bits, such as 4294967296, fails here and gets the "type a whole
  // number" sentence; 100 reads well and is refused later by the range check.
  if (error != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return n;
}

// The sentence quotes the ends held in rows, but the check that leads to it is
// job::setting_value_in_range. The two ranges have to agree, or the sentence names limits that
// aren't the ones applied. Empty for a setting that has no range.
std::string out_of_range_text(std::uint8_t number) {
  const std::optional<SettingRange> range = setting_range(number);
  if (!range) return {};
  if (number == static_cast<std::uint8_t>(SettingKey::seam_pay_tenths)) {
    return label_text(number) + " takes 0% to " + job::setting_value_text(range->most) +
           ", in tenths of a percent (6.5).";
  }
  return label_text(number) + " takes " + job::setting_value_text(range->least) + " to " +
         job::setting_value_text(range->most) + ".";
}

// The layout last applied, while it still fits the plan and the settings.
const layout::CarpetLayout* current_layout(const screen::JobScreen& js) {
  if (!screen::carpet_layout_current(js) || !js.applied_layout.layout) return nullptr;
  return &*js.applied_layout.layout;
}

void lay_out_again(screen::JobScreen& js, const SettingHooks& hooks) {
  if (hooks.update_carpet_layout) hooks.update_carpet_layout(js);
}

// True while a message that doesn't pass by itself is showing, such as a refusal; confirm_change
// then leaves the strip alone.
bool toast_waiting(const screen::JobScreen& js) {
  return js.message_text.has_value() && js.message_stays;
}

// Call it after the change is made: the value in the sentence is read back through setting_value,
// not passed in. With a_value false the setting was taken away, and the value read back is the
// fallback now in force.
void confirm_change(screen::JobScreen& js, SettingsScope scope, std::uint8_t number, bool a_value) {
  if (toast_waiting(js)) return;
  const std::optional<SettingState> state = setting_value(js, scope, number);
  if (!state) return;
  const std::string label = label_text(number);
  const std::string word = job::setting_value_text(state->value);
  std::string text;
  if (scope == SettingsScope::ThisJob) {
    text = a_value ? label + " " + word + " for this job" : label + " back to the shop's " + word;
  } else {
    text = a_value ? "Shop default: " + label + " " + word
                   : "Shop default: " + label + " back to " + word;
  }
  // A plain status: it passes by itself.
  js.message_text = std::move(text);
  // Has to be cleared along with the new text: left true, toast_waiting would take this
  // confirmation for a toast and hold back the ones after it.
  js.message_stays = false;
}

// Applies a value to the open job, or takes the job's own away when value is none. Roll width and
// the cut gap are kept with the job's layout, not in its numbered settings, so each has its own
// edit; the rest go through set_job_setting. The caller has checked that js.editor is there.
void set_job_value(screen::JobScreen& js, std::uint8_t number,
                   const std::optional<SettingValue>& value, const SettingHooks& hooks) {
  plan::PlanEditor& editor = *js.editor;
  if (number == roll_width_setting) {
    job::Product carpet = job::products::new_carpet_product(editor.job.layout);
    const Length* length = value ? std::get_if<Length>(&*value) : nullptr;
    // The roll is stored as text, which setting_value later parses back with bare numbers as feet.
    // No value, or one that isn't a length, leaves the product with no roll width of its own.
    carpet.roll = length ? std::optional<std::string>(units::length_text(*length)) : std::nullopt;
    screen::forget_roll_width_message(js.product_editor);
    plan::edit::set_job_roll_width(editor, carpet);
  } else if (number == cut_gap_setting) {
    // The gap that holds without a choice of the job's own.
    bool held = plan::editor_settings_in_force(editor).gap;
    if (const layout::CarpetLayout* laid = current_layout(js); laid && !laid->rules.gap_in_force) {
      held = false;
    }
    const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
    // A choice equal to held is stored as none, so the job records only a difference: with held
    // true, asking for true stores none and asking for false stores false.
    const std::optional<bool> choice = on && *on != held ? std::optional<bool>(*on) : std::nullopt;
    plan::edit::set_job_gap_switch(editor, choice);
  } else {
    // The step is named after the setting, in lower case.
    const std::string step_label = base::to_lower(setting_label(number));
    const std::expected<bool, std::string> done = plan::with_undo_label(
        editor, step_label, [&] { return plan::edit::set_job_setting(editor, number, value); });
    // A refusal goes under the field as a note instead of into the strip, and returns before the
    // confirmation, which would otherwise announce a change that wasn't made.
    if (!done) {
      js.setting_text_note =
          SettingTextNote{SettingsScope::ThisJob, number,
                          "Not changed: the rooms don't solve with it. " + done.error()};
      lay_out_again(js, hooks);
      return;
    }
  }
  lay_out_again(js, hooks);
  confirm_change(js, SettingsScope::ThisJob, number, value.has_value());
}

}  // namespace

// Fills only the layout hook. The two savers stay empty on purpose: save_shop_setting calls the
// real ones when a hook is empty.
SettingHooks live_setting_hooks() {
  SettingHooks hooks;
  hooks.update_carpet_layout = [](screen::JobScreen& js) { screen::update_carpet_layout(js); };
  return hooks;
}

std::string_view setting_label(std::uint8_t number) {
  return number < numbered_setting_count ? rows[number].label : std::string_view{};
}

std::string_view setting_help(std::uint8_t number) {
  return number < numbered_setting_count ? rows[number].help : std::string_view{};
}

std::string_view setting_group(std::uint8_t number) {
  // The row's group is used as an index without a check, so it has to stay below the size of
  // setting_groups.
  return number < numbered_setting_count ? setting_groups[rows[number].group] : std::string_view{};
}

std::optional<SettingRange> setting_range(std::uint8_t number) {
  if (number >= numbered_setting_count) return std::nullopt;
  const SettingRow& row = rows[number];
  // Each case casts the row's 64-bit ends to the type the variant holds for that kind, so they can
  // be compared with, and printed like, a parsed value of the same setting.
  switch (job::setting_kind(key_of(number))) {
    case SettingKind::Length:
      return SettingRange{Length{row.least}, Length{row.most}};
    case SettingKind::WholeNumber:
      return SettingRange{static_cast<std::uint32_t>(row.least),
                          static_cast<std::uint32_t>(row.most)};
    case SettingKind::Tenths:
      return SettingRange{static_cast<std::uint16_t>(row.least),
                          static_cast<std::uint16_t>(row.most)};
    case SettingKind::Switch:
    case SettingKind::ThicknessUnit:
      break;
  }
  return std::nullopt;
}

// Doesn't check the number, unlike the functions around it: callers pass one below
// numbered_setting_count.
SettingValue built_in_setting_value(std::uint8_t number) {
  return job::resolved_setting_value(job::default_settings, key_of(number));
}

// Reads by the setting's kind first, then checks the range once for all kinds. The value has to
// hold the kind's own type, since same_value treats another type as a different value. A number
// past the table gives an empty sentence, as a switch does.
std::expected<SettingValue, std::string> parse_setting_text(std::uint8_t number,
                                                            std::string_view text) {
  if (number >= numbered_setting_count) return std::unexpected(std::string());
  const std::string label = label_text(number);
  SettingValue value;
  switch (job::setting_kind(key_of(number))) {
    case SettingKind::Length: {
      // The flag says whether a bare number is inches. For Roll width a bare 12 is 12 feet, or
      // 2304 sixteenths; for Wall thickness a bare 5 is 5 inches, or 80.
      auto read = units::parse_length_input(text, !rows[number].feet_first);
      if (!read) return std::unexpected(label + ": " + read.error());
      value = *read;
      break;
    }
    case SettingKind::Tenths: {
      const std::optional<std::uint16_t> read = job::parse_tenths(text);
      if (!read) return std::unexpected(label + ": type a percent like 6, 6%, 6.5 or 6.5%.");
      value = *read;
      break;
    }
    case SettingKind::WholeNumber: {
      const std::optional<std::uint32_t> read = read_whole_number(text);
      if (!read) return std::unexpected(label + ": type a whole number.");
      value = *read;
      break;
    }
    case SettingKind::ThicknessUnit: {
      // Trimmed and lower-cased before comparing, so " MM " is taken, but the whole word has to
      // match: "in" is refused.
      const std::string word = base::to_lower(base::trim(text));
      if (word == "inches") {
        value = units::ThicknessUnit::inches;
      } else if (word == "millimetres" || word == "mm") {
        value = units::ThicknessUnit::mm;
      } else {
        return std::unexpected(label + ": Inches or Millimetres.");
      }
      break;
    }
    case SettingKind::Switch:
      return std::unexpected(std::string());
  }
  if (!job::setting_value_in_range(key_of(number), value)) {
    return std::unexpected(out_of_range_text(number));
  }
  return value;
}

// Works out the value in force and where it comes from. In the shop's scope the fallback is the
// built-in value; in the job's scope it is the shop's value. Roll width and the cut gap prefer
// what the current layout used, then the job's own choice, then the settings in force.
std::optional<SettingState> setting_value(const screen::JobScreen& js, SettingsScope scope,
                                          std::uint8_t number) {
  if (number >= numbered_setting_count) return std::nullopt;
  const SettingKey key = key_of(number);
  // Asked of the settings as stored, before resolving: once resolved, a default filled in can't be
  // told from a value the shop set.
  const bool shop_sets = job::numbered_setting_value(js.shop_settings, key).has_value();
  const SettingValue shop_value =
      job::resolved_setting_value(shop::resolve_shop_settings(js.shop_settings), key);
  if (scope == SettingsScope::ShopDefaults) {
    return SettingState{shop_value, built_in_setting_value(number), shop_sets, shop_sets};
  }
  if (!js.editor) return std::nullopt;
  const job::Job& job = js.editor->job;
  // The value starts from the settings the plan is using, which can differ from shop_value even
  // when the job sets nothing, since a plan that doesn't solve with new defaults keeps its last
  // one.
  SettingState state{job::resolved_setting_value(plan::editor_settings_in_force(*js.editor), key),
                     shop_value, false, shop_sets};
  const layout::CarpetLayout* laid = current_layout(js);
  // The layout carries these two; until one fits the plan, the job's own
  // choice is the one in force.
  if (number == roll_width_setting) {
    const std::optional<std::string_view> roll =
        job.layout ? job::carpet_roll_text(*job.layout) : std::nullopt;
    state.own = roll.has_value();
    if (laid) {
      state.value = laid->rules.roll;
    } else if (roll) {
      // Roll text that doesn't read leaves the value from the settings in place, while own stays
      // true because the job does have a text.
      if (const auto read = units::parse_length_input(*roll, false)) state.value = *read;
    }
  } else if (number == cut_gap_setting) {
    state.own = job.layout && job.layout->gap.has_value();
    if (laid) {
      state.value = laid->rules.gap_in_force;
    } else if (state.own) {
      state.value = *job.layout->gap;
    }
  } else {
    state.own = job.settings && job::numbered_setting_value(*job.settings, key).has_value();
  }
  return state;
}

void commit_setting_text(screen::JobScreen& js, SettingsScope scope, std::uint8_t number,
                         std::string_view text, const SettingHooks& hooks) {
  // Read before anything is applied, as the comparison below needs the old value. None when the
  // number is past the table or no job is open; set_setting_value then does its own check and
  // returns.
  const std::optional<SettingState> state = setting_value(js, scope, number);
  std::expected<SettingValue, std::string> read = parse_setting_text(number, text);
  if (!read) {
    js.setting_text_note = SettingTextNote{scope, number, std::move(read.error())};
    return;
  }
  // Cleared before applying, not after: set_job_value may write a new note when the rooms don't
  // solve, and clearing later would wipe it. Text that reads also removes an old note when nothing
  // changes.
  js.setting_text_note.reset();
  // The value in force again is no change: a job that follows the shop's
  // roll width keeps following it.
  if (state && same_value(*read, state->value)) return;
  set_setting_value(js, scope, number, *read, hooks);
}

void commit_pending_setting(screen::JobScreen& js, const PendingSettingText& pending) {
  commit_setting_text(js, pending.scope, pending.number, pending.text, live_setting_hooks());
}

void set_setting_value(screen::JobScreen& js, SettingsScope scope, std::uint8_t number,
                       const std::optional<SettingValue>& value, const SettingHooks& hooks) {
  if (number >= numbered_setting_count) return;
  // The shop's scope needs no open job. The save's result isn't tested here: when the store
  // refuses, its toast is already in the strip and confirm_change gives way to it.
  if (scope == SettingsScope::ShopDefaults) {
    save_shop_setting(js, shop::set_shop_setting(js.shop_settings, number, value), hooks);
    lay_out_again(js, hooks);
    confirm_change(js, scope, number, value.has_value());
    return;
  }
  if (!js.editor) return;
  set_job_value(js, number, value, hooks);
}

// Saves first and takes the settings into the window after, so a refusal by the store returns with
// js.shop_settings and the plan untouched. Later troubles, a job that doesn't solve or a local
// file that can't be written, show a toast but still return true, because the window has taken the
// new defaults by then.
bool save_shop_setting(screen::JobScreen& js, const job::Settings& settings,
                       const SettingHooks& hooks) {
  if (settings == js.shop_settings) return true;
  job::Settings taken = settings;
  if (js.store) {
    // Raised ahead of the write, so it is set even when the store refuses.
    js.requests.store_changed = true;
    const std::optional<std::string> refused = hooks.save_shared
                                                   ? hooks.save_shared(*js.store, settings)
                                                   : shop::save_shop_settings(*js.store, settings);
    if (refused) {
      screen::show_toast(js, *refused);
      return false;
    }
    // As saved: it may hold other desks' changes too.
    taken = js.store->settings;
  }
  js.shop_settings = taken;
  if (js.editor) {
    // A reason means the open job couldn't be solved with the new defaults. The shop's settings
    // stay changed all the same; only this job keeps its earlier plan.
    if (const std::optional<std::string> reason = plan::apply_shop_settings(*js.editor, taken)) {
      screen::show_toast(
          js,
          "This job's rooms don't solve with the shop's new default, so it keeps the last "
          "plan: " +
              *reason);
    }
  }
  // The local file is written only when no store is in use. If that fails, the new defaults remain
  // in js.shop_settings, which is why the message says they hold until the program closes.
  if (!js.store && js.local_settings_path) {
    const std::optional<std::string> failed =
        hooks.write_local ? hooks.write_local(*js.local_settings_path, taken)
                          : shop::write_settings_to_file(*js.local_settings_path, taken);
    if (failed) {
      screen::show_toast(js, "The shop setting wasn't saved: it holds until " +
                                 std::string(os::kProductName) +
                                 " closes. Check the disk has room, then set it again.");
    }
  }
  return true;
}

// The receiving side of save_shop_setting: it updates the window and the open job but writes
// nothing and confirms nothing. Equal settings return at once, sparing a new layout. The carpet is
// laid out again even when the job kept its last plan.
void take_in_shop_defaults(screen::JobScreen& js, const job::Settings& settings,
                           const SettingHooks& hooks) {
  if (settings == js.shop_settings) return;
  js.shop_settings = settings;
  if (js.editor) {
    if (const std::optional<std::string> reason = plan::apply_shop_settings(*js.editor, settings)) {
      screen::show_toast(
          js, "This job's rooms don't solve with the shop's defaults, so it keeps the last plan: " +
                  *reason);
    }
  }
  lay_out_again(js, hooks);
}

bool setting_matches_search(std::string_view label, std::string_view help,
                            std::string_view search) {
  const std::string wanted = base::to_lower(base::trim(search));
  if (wanted.empty()) return true;
  // The search has to lie whole within one of the two texts: "roll wid" finds Roll width by its
  // label, but words split between label and help don't match.
  return base::to_lower(label).find(wanted) != std::string::npos ||
         base::to_lower(help).find(wanted) != std::string::npos;
}

bool numbered_setting_matches_search(std::uint8_t number, std::string_view search) {
  // Needed before the search: past the table label and help are empty, and a blank search would
  // still match them.
  if (number >= numbered_setting_count) return false;
  return setting_matches_search(setting_label(number), setting_help(number), search);
}

std::expected<ui::Parsed<SettingValue>, std::string> parse_setting_field_text(
    std::uint8_t number, std::string_view text) {
  std::expected<SettingValue, std::string> read = parse_setting_text(number, text);
  if (!read) return std::unexpected(std::move(read.error()));
  // Printed before the value is moved out on the next line. The text comes from the parsed value,
  // not from what was typed, so different ways of typing one length show alike.
  std::string shown = job::setting_value_text(*read);
  return ui::Parsed<SettingValue>{std::move(*read), std::move(shown)};
}

ui::TypedFieldOutcome<SettingValue> setting_entry_field(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors, ui::UiId field,
    std::uint8_t number, std::string_view value_text, const ui::EntryFieldOptions& options) {
  // Holds the number by value and runs the same parsing as commit_setting_text, so the field and a
  // pending text accept and refuse alike. Nothing is applied here: the outcome goes back to the
  // caller.
  const ui::ParseStep<SettingValue> parse = [number](std::string_view text) {
    return parse_setting_field_text(number, text);
  };
  return ui::typed_entry_field<SettingValue>(ctx, look, colors, field, value_text, options, parse);
}

}  // namespace plyfold::app::settings
