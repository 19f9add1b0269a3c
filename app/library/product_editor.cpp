/*
 * Draws the product editor once a frame and carries out what was clicked. The panel settles which
 * product is shown and loads its texts if needed, the row functions draw and note clicks in an
 * Asked, and act runs last. Typed texts belong to the product shown, so they are committed or
 * dropped before a tab, a kind change or a removal is followed; the functions that open, close or
 * switch the form commit first for the same reason. The shared state is js.product_editor, where
 * an empty loaded_product asks for a reload.
 */
#include "app/library/product_editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/run_command.hpp"
#include "app/library/kind_switch.hpp"
#include "app/library/product_commit.hpp"
#include "app/library/product_fields.hpp"
#include "app/library/product_rooms.hpp"
#include "app/library/product_values.hpp"
#include "app/library/reach_words.hpp"
#include "app/library/save_to_library.hpp"
#include "app/library/thickness_pad.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/panel/help_mark.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/products/job_products.hpp"
#include "plan/edit/facts/product_edits.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::library {
namespace {

using screen::JobScreen;
using screen::ProductEditor;

// What the frame's clicks asked for.
struct Asked {
  bool library = false;
  bool save = false;
  bool other_roll = false;
  bool remove = false;
  std::optional<std::size_t> product;
  // The code tests whether this is set, not its value: false is a real request, to make the
  // product carpet.
  std::optional<bool> to_hard_surface;
  std::optional<units::Length> roll_width;
  // Two layers: the outer one says a chip was clicked, the inner one is the value to store, where
  // none clears it. Picking Straight in the laid row gives a set outer with an empty inner.
  std::optional<std::optional<job::Match>> match;
  std::optional<std::optional<job::Laid>> laid;
  std::optional<std::optional<job::Install>> install;
};

void row_label(FormContext& form, std::string_view text) { form_label(form, text); }

// The chips of a row after its label, in a group of their own so that
// wrapped chips stay right of the label.
std::optional<std::uint8_t> chip_row(FormContext& form, std::string_view label,
                                     std::string_view id_text, std::span<const ui::Choice> chips) {
  row_label(form, label);
  ImGui::BeginGroup();
  const auto clicked =
      ui::choice_chips(form.ctx, form.look, form.theme, form.colors, id_text, std::nullopt, chips);
  ImGui::EndGroup();
  return clicked;
}

void product_tabs_row(FormContext& form, const std::vector<job::Product>& products,
                      std::size_t shown, Asked& asked) {
  if (products.size() < 2) return;
  std::vector<ui::Choice> chips;
  // A chip's value is one byte, so tabs stop at index 255; index 256 would come out as 0. Products
  // past that get no tab.
  const std::size_t n = std::min<std::size_t>(products.size(), 256);
  for (std::size_t i = 0; i < n; ++i) {
    chips.push_back({job::products::job_product_name(products, i), i == shown,
                     static_cast<std::uint8_t>(i),
                     job::is_hard_surface(products[i]) ? "Edit this hard floor (sold by the carton)"
                                                       : "Edit this carpet"});
  }
  const auto clicked = ui::choice_chips(form.ctx, form.look, form.theme, form.colors,
                                        "product tabs", std::nullopt, chips);
  if (clicked) asked.product = *clicked;
}

void product_kind_row(FormContext& form, bool hard, Asked& asked) {
  const ui::Choice chips[] = {
      {"Roll", !hard, 0, "Make it carpet: cut from a roll, with seams"},
      {"Carton", hard, 1, "Make it a hard floor sold by the carton (LVP, laminate, wood, tile)"},
  };
  if (const auto c = chip_row(form, "Kind", "product kind", chips)) asked.to_hard_surface = *c == 1;
}

void roll_width_row(FormContext& form, units::Length in_force, bool other_shown, units::Length trim,
                    Asked& asked) {
  std::vector<ui::Choice> chips;
  for (std::size_t i = 0; i < std::size(offered_roll_widths); ++i) {
    const units::Length w = offered_roll_widths[i];
    chips.push_back({units::length_text(w), !other_shown && w == in_force,
                     static_cast<std::uint8_t>(i), roll_chip_help(w, trim)});
  }
  // 255 marks Other, so it must stay above the indexes of the offered widths.
  chips.push_back({"Other", other_shown, 255, "Type another roll width"});
  const auto c = chip_row(form, "Roll width", "roll width", chips);
  if (!c) return;
  if (*c == 255) {
    asked.other_roll = true;
  } else {
    asked.roll_width = offered_roll_widths[*c];
  }
}

// With no match stored, a length repeat implies straight and no repeat implies none, so the row
// has something to mark. A product with a length repeat of "18" and no match shows Straight.
std::optional<job::Match> marked_match(const job::Product& p) {
  if (p.match) return *p.match;
  return job::nonblank_text(p.length_repeat) ? job::Match::straight : job::Match::none;
}

void match_row(FormContext& form, const job::Product& p, Asked& asked) {
  const auto marked = marked_match(p);
  const ui::Choice chips[] = {
      {"Straight", marked == job::Match::straight, 0,
       "The pattern lines up straight across each seam"},
      {"Half-drop", marked == job::Match::half_drop, 1,
       "The pattern lines up half a repeat lower on every other strip"},
      {"None", marked == job::Match::none, 2, "Plain carpet: no pattern to line up"},
  };
  if (const auto c = chip_row(form, "Match", "match", chips)) {
    // The chip's value is cast straight to job::Match, so the 0, 1 and 2 above have to equal the
    // enumerators' values.
    asked.match = static_cast<job::Match>(*c);
  }
}

// Three cases: a repeat that counts, plain carpet, and a match chosen without a usable repeat,
// which asks for the length repeat because the match has no effect yet.
void pattern_note(FormContext& form, const job::Product& p) {
  const auto marked = marked_match(p);
  if (job::has_pattern_repeat(p)) {
    const std::string repeat = job::inches_text(*job::length_repeat(p));
    field_note(form, "Cuts round up to whole " + repeat + " repeats.");
    ImGui::SameLine();
    ui::panel::help_mark(form.ctx, form.look, form.colors,
                         pattern_help_text(repeat, marked == job::Match::half_drop));
  } else if (marked == job::Match::none) {
    field_note(form, "Plain carpet: cuts round up to 3\".");
  } else {
    field_note(form, "Type the length repeat for the match to count.");
  }
}

void laid_row(FormContext& form, const job::Product& p, Asked& asked) {
  const auto laid = p.laid.value_or(job::Laid::straight);
  const ui::Choice chips[] = {
      {"Straight", laid == job::Laid::straight, 0,
       "Laid straight: waste by the plank's size (5%, 7% or 10%)"},
      {"Diagonal", laid == job::Laid::diagonal, 1, "Laid on the diagonal: 15% waste"},
      {"Herringbone", laid == job::Laid::herringbone, 2,
       "Laid in herringbone: waste is each floor's edge in LF over its SF"},
  };
  if (const auto c = chip_row(form, "Laid", "laid", chips)) {
    // Straight is stored as no value, which this row and apply_chip read as straight. The other
    // chips are cast, so their numbers have to equal those of job::Laid.
    asked.laid = *c == 0 ? std::nullopt : std::optional(static_cast<job::Laid>(*c));
  }
}

void warn_note(FormContext& form, std::string_view text) {
  ui::note_label(form.ctx, form.look, form.colors, form.theme.style(ui::StyleName::small).font,
                 text);
}

void hard_surface_notes(FormContext& form, const job::Product& p,
                        std::optional<std::uint16_t> shop_waste) {
  if (const auto help = waste_help_text(p, shop_waste)) {
    field_note(form, *help);
  } else {
    warn_note(form,
              "Waste not set: type this product's waste, its plank size, or the shop's in "
              "Settings.");
  }
  if (!job::box_sf(p)) warn_note(form, "Carton size not set: type the SF in one carton.");
  if (const auto check = carton_mismatch_text(p)) field_note(form, *check);
  field_note(form, "Hard surface: no layout, seams or roll.");
  ImGui::SameLine();
  ui::panel::help_mark(form.ctx, form.look, form.colors,
                       "Cartons are the rooms' SF plus the waste, over the SF a carton, rounded up "
                       "to a whole carton. Stairs count as steps. Pick it in a room's panel.");
}

void library_and_remove_row(FormContext& form, std::size_t count,
                            const std::optional<std::string>& fallback, Asked& asked) {
  const ui::Response save =
      ui::text_button(form.ctx, form.look, ui::id("save to library"), "Save to library");
  ui::with_hover_help(form.ctx, save, "Save it to the shop's list of products");
  if (save.clicked) asked.save = true;
  if (count < 2) return;
  ImGui::SameLine();
  const ui::Response r =
      ui::text_button(form.ctx, form.look, ui::id("remove this product"), "Remove this product");
  ui::with_hover_help(
      form.ctx, r,
      fallback ? "Take it off the job. Its rooms go on " + *fallback + ". Undo puts it back."
               : std::string("Take it off the job. Its rooms will have no product "
                             "until you pick one. Undo puts it back."));
  if (r.clicked) asked.remove = true;
}

bool escape_pressed(const ui::FrameContext& ctx) {
  return ctx.input.look([](const ui::KeyEvent& e) { return e.key == ui::Key::escape; });
}

// One chip's change to the stored product, as its own undo step.
void apply_chip(JobScreen& js, const Asked& asked) {
  // The product is read fresh from the job, so the chip's step builds on typed texts act has just
  // committed. One chip is applied a call, and the message is set when the edit returns true.
  ProductEditor& ed = js.product_editor;
  plan::PlanEditor& editor = *js.editor;
  const auto& layout = editor.job.layout;
  const std::size_t index = layout && !layout->products.empty() ? ed.shown_index : 0;
  job::Product p = job::products::product_for_editing(layout, index);
  if (asked.roll_width) {
    ed.other_roll_width = false;
    p.roll = units::length_text(*asked.roll_width);
    if (plan::edit::apply_product_panel_change(editor, "roll width", p, index)) {
      js.message_text = "Roll width " + *p.roll;
    }
  } else if (asked.laid) {
    p.laid = *asked.laid;
    if (plan::edit::apply_product_panel_change(editor, "how it's laid", p, index)) {
      const job::Laid how = asked.laid->value_or(job::Laid::straight);
      js.message_text = std::string("Laid ") + (how == job::Laid::straight   ? "straight"
                                                : how == job::Laid::diagonal ? "diagonal"
                                                                             : "herringbone");
    }
  } else if (asked.match) {
    p.match = *asked.match;
    if (plan::edit::apply_product_panel_change(editor, "pattern match", p, index)) {
      const job::Match m = asked.match->value_or(job::Match::none);
      js.message_text = std::string("Match: ") + (m == job::Match::straight    ? "straight"
                                                  : m == job::Match::half_drop ? "half-drop"
                                                                               : "none");
    }
  }
}

// The order matters. Library and save leave early; then a kind change may be put off, typed texts
// are dropped or committed, and thickness, install and the chip or switch follow. The install and
// chip steps read the product again, so they keep what earlier steps stored.
void act(ui::FrameContext& ctx, JobScreen& js, Asked asked,
         const std::vector<plan::RoomsAndFlights>& used, const std::optional<std::string>& fallback,
         const std::vector<FloorEdit>& floor) {
  ProductEditor& ed = js.product_editor;
  if (asked.library) {
    apply_thickness_changes(js, floor);
    open_product_window(js, ed.shown_index);
    return;
  }
  if (asked.save) {
    apply_thickness_changes(js, floor);
    commit_product_edits(js);
    save_to_library(js);
    return;
  }
  if (asked.other_roll) ed.other_roll_width = true;
  // A product used by rooms or flights isn't switched at once: the request is left in js with this
  // frame's number and the ask is withdrawn, so the steps below see no kind change. One room and
  // no flights is enough; with neither, the switch goes ahead here.
  if (asked.to_hard_surface && ed.shown_index < used.size()) {
    const plan::RoomsAndFlights u = used[ed.shown_index];
    if (u.rooms + u.flights > 0) {
      js.product_kind_request =
          screen::ProductKindRequest{ed.shown_index, ctx.frame, *asked.to_hard_surface};
      asked.to_hard_surface.reset();
    }
  }
  const bool switching = asked.product || asked.to_hard_surface || asked.remove;
  const bool chip = asked.roll_width || asked.match || asked.laid;
  // Tested first, because a field left by Escape has also lost focus and would otherwise be
  // committed. Clearing loaded_product brings the stored texts back on the next frame.
  if (ed.signals.lost_focus && escape_pressed(ctx)) {
    ed.loaded_product.reset();
    ed.field_message.reset();
    ed.refused_name.reset();
    ed.edits_pending = false;
    ed.texts_changed = false;
    ed.message_is_roll_width = false;
    ed.flagged = {};
  } else if (asked.remove) {
    // The product is on its way out, so its typed texts are dropped instead of being stored as an
    // extra undo step.
    ed.edits_pending = false;
    ed.texts_changed = false;
  } else if (ed.signals.lost_focus || chip || asked.product || asked.to_hard_surface) {
    commit_product_edits(js);
  }
  apply_thickness_changes(js, floor);
  plan::PlanEditor& editor = *js.editor;
  if (asked.install) {
    const auto& layout = editor.job.layout;
    const std::size_t index = layout && !layout->products.empty() ? ed.shown_index : 0;
    job::Product p = job::products::product_for_editing(layout, index);
    if (p.install != *asked.install) {
      p.install = *asked.install;
      if (plan::edit::apply_product_panel_change(editor, "install", p, index)) {
        js.message_text = install_text(*asked.install);
      }
    }
  }
  if (!switching) {
    apply_chip(js, asked);
    return;
  }
  if (asked.product) {
    ed.shown_index = *asked.product;
  } else if (asked.to_hard_surface) {
    if (set_product_kind(editor, ed.shown_index, *asked.to_hard_surface)) {
      js.message_text = kind_summary_text(*asked.to_hard_surface);
    }
  } else if (asked.remove && editor.job.layout) {
    // Read before the removal, since afterwards the index names a different product or none.
    const std::string name =
        job::products::job_product_name(editor.job.layout->products, ed.shown_index);
    if (plan::edit::take_off_product(editor, "take off " + name, ed.shown_index)) {
      ed.shown_index = 0;
      js.message_text = product_removed_text(name, fallback);
    }
  }
  // By now edits_pending is clear on each switching path, through the commit or directly, so
  // emptying loaded_product is enough to load the product now shown.
  ed.loaded_product.reset();
  ed.refused_name.reset();
  ed.field_message.reset();
  ed.message_is_roll_width = false;
  ed.other_roll_width = false;
  ed.flagged = {};
}

}  // namespace

std::string roll_chip_help(units::Length width, units::Length trim) {
  // Stops at 0 when the trim takes up the whole width; a 12 ft roll with 6 in of trim leaves 11 ft
  // 6 in.
  const units::Length usable = width > trim ? width - trim : 0;
  return "Use a " + units::length_text(width) + " wide roll (" + units::length_text(usable) +
         " of it usable after the edges)";
}

// Takes the first source that has something: the product's suggested waste, "by floor" for a
// herringbone product without one, the shop's figure marked "shop", and last a bare "%". The
// product's typed waste isn't looked at here.
std::string waste_hint_text(const job::Product& product,
                            std::optional<std::uint16_t> shop_waste_tenths) {
  if (const auto s = job::suggested_waste_tenths(product)) return waste_field_text(*s);
  if (product.laid == job::Laid::herringbone) return "by floor";
  if (shop_waste_tenths) return waste_field_text(*shop_waste_tenths) + " shop";
  return "%";
}

std::string pattern_help_text(std::string_view repeat, bool half_drop) {
  std::string text = "Patterned: each cut rounds up to whole " + std::string(repeat) +
                     " repeats and starts on the pattern. No 3\" rounding and no gap along the "
                     "roll; the 3\" gap across stays. The width repeat costs nothing.";
  if (half_drop) text += " Every other strip in a room starts half a repeat over.";
  return text;
}

void product_editor_panel(ui::FrameContext& ctx, const ui::UiLook& look, JobScreen& js) {
  if (!js.editor) return;
  ProductEditor& ed = js.product_editor;
  plan::PlanEditor& editor = *js.editor;
  const job::ResolvedSettings settings = plan::editor_settings_in_force(editor);
  const std::vector<job::Product> products =
      editor.job.layout ? editor.job.layout->products : std::vector<job::Product>{};
  // The list may have shrunk since the last frame, for instance by an undo: index 2 with two
  // products left becomes 1. An empty list gives 0, and a new carpet product stands in below.
  ed.shown_index = products.empty() ? 0 : std::min(ed.shown_index, products.size() - 1);
  const job::Product shown = products.empty() ? job::products::new_carpet_product(editor.job.layout)
                                              : products[ed.shown_index];
  // Texts are loaded on a first showing or after the stored product changed, but not while edits
  // are pending, so typing isn't overwritten; commit_product_edits then decides whether those
  // texts still apply.
  if (!ed.edits_pending && (!ed.loaded_product || *ed.loaded_product != shown)) {
    load_product_texts(ed, shown);
    ed.loaded_product = shown;
    ed.texts_changed = false;
  }

  const std::optional<std::string> fallback =
      products.size() >= 2 && editor.job.layout
          ? job::products::default_product_after_removal(*editor.job.layout, ed.shown_index)
          : std::nullopt;
  const std::vector<plan::RoomsAndFlights> reach = product_room_counts(editor);
  const std::vector<plan::RoomsAndFlights> used = plan::room_and_flight_counts_per_product(editor);
  const plan::RoomsAndFlights counts =
      ed.shown_index < reach.size() ? reach[ed.shown_index] : plan::RoomsAndFlights{};
  const units::Length in_force =
      job::parse_roll_width(shown.roll.value_or("")).value_or(settings.roll);
  const bool offered =
      std::ranges::find(offered_roll_widths, in_force) != std::end(offered_roll_widths);
  // Other opens by a click, or by itself when the width in force matches no chip, so an unusual
  // stored width still has a chip marked.
  const bool other_shown = ed.other_roll_width || !offered;

  FormContext form{ctx, look, js.theme,
                   js.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light)};
  // Cleared before the rows are drawn, which report focus, changes and lost focus into it; the
  // checks after the rows then speak of this frame alone.
  ed.signals = {};
  Asked asked;
  product_tabs_row(form, products, ed.shown_index, asked);
  const ui::Response library =
      ui::text_button(ctx, look, ui::id("product library button"), change_for_rooms_text(counts));
  ui::with_hover_help(ctx, library, pick_other_product_text(counts));
  asked.library = library.clicked;
  const bool hard = job::is_hard_surface(shown);
  product_kind_row(form, hard, asked);
  if (!hard) {
    carpet_name_row(form, ed);
    roll_width_row(form, in_force, other_shown, settings.trim, asked);
    carpet_roll_rows(form, ed, other_shown);
    match_row(form, shown, asked);
    pattern_note(form, shown);
  } else {
    hard_surface_field_rows(form, ed, waste_hint_text(shown, settings.hard_waste_tenths));
    laid_row(form, shown, asked);
    hard_surface_notes(form, shown, settings.hard_waste_tenths);
  }
  maker_rows(form, ed);
  if (hard) asked.install = install_method_row(form, shown);
  const std::vector<FloorEdit> floor = thickness_and_pad_section(
      ctx, look, form.theme, form.colors, ui::id("product editor"), shown,
      "job product " + std::to_string(ed.shown_index), settings.thickness_unit);
  library_and_remove_row(form, products.size(), fallback, asked);

  // Focus alone makes edits pending, so the panel holds off reloading while the cursor is in a
  // field. An unchanged text does no harm, since read_field gives back the stored value for it.
  // texts_changed waits for a real change.
  if (ed.signals.focused || ed.signals.changed || ed.signals.lost_focus) ed.edits_pending = true;
  if (ed.signals.changed) ed.texts_changed = true;
  // A roll width message is left out of the foot of the panel while the Other field is open.
  // Messages also wait out the frame of a library or save click.
  const bool beside_other = ed.message_is_roll_width && other_shown;
  if (!asked.library && !asked.save && ed.field_message && !beside_other) {
    warn_note(form, *ed.field_message);
  }
  // Comes last because it may change the job and the product shown, while the rows above were
  // drawn from values read before that.
  act(ctx, js, asked, used, fallback, floor);
}

// Edits that leave the product as it was make no undo step. They go to the product at shown_index,
// so a caller applies them before it changes the index.
void apply_thickness_changes(JobScreen& js, std::span<const FloorEdit> edits) {
  if (edits.empty() || !js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const auto& layout = editor.job.layout;
  const std::size_t index = layout && !layout->products.empty() ? js.product_editor.shown_index : 0;
  const job::Product stored = job::products::product_for_editing(layout, index);
  job::Product changed = stored;
  apply_floor_edits(changed, edits);
  if (changed != stored) {
    plan::edit::apply_product_panel_change(editor, "product thickness", changed, index);
  }
}

// Commits first, while shown_index still names the product the texts were typed for; changing it
// earlier would compare them with the wrong product. The index isn't checked here; the panel
// brings it within the list.
void show_job_product(JobScreen& js, std::size_t index) {
  commit_product_edits(js);
  ProductEditor& ed = js.product_editor;
  ed.shown_index = index;
  ed.loaded_product.reset();
  ed.refused_name.reset();
  ed.field_message.reset();
  ed.message_is_roll_width = false;
  ed.other_roll_width = false;
  ed.flagged = {};
  js.product_form_open = true;
  js.properties_shut = false;
}

void go_to_job_product(JobScreen& js, commands::CommandHost& host, std::size_t index) {
  // Typed texts and a room rename are stored before typing is cleared. show_job_product commits
  // again at the end, which does nothing unless edits became pending in between.
  commit_product_edits(js);
  host.commit_room_rename(js);
  commands::clear_pick_and_typing(js);
  const bool drawing_by_wall =
      js.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::by_wall);
  // The by-wall tool is kept while a drawing is under way; chosen but idle, it gives way to the
  // select tool and its state is dropped.
  if (drawing_by_wall && (!js.by_wall || !js.by_wall->drawing)) {
    js.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
    js.by_wall.reset();
  }
  show_job_product(js, index);
}

void add_job_product(JobScreen& js, bool hard_surface) {
  commit_product_edits(js);
  if (!js.editor) return;
  // The add call sets this to the new product's place, and the form opens there. When the add
  // fails, the form and the message stay as they were.
  std::size_t index = 0;
  const bool added = hard_surface
                         ? plan::edit::add_hard_surface_edit(*js.editor, "add hard surface", index)
                         : plan::edit::add_carpet_edit(*js.editor, "add carpet", index);
  if (!added) return;
  js.message_text =
      hard_surface
          ? "Hard surface added: a 7 1/2\" x 48\" plank, 22.5 SF and 9 pieces a carton. Name it, "
            "then pick it in a room's Product."
          : "Carpet added: name it, then pick it in a room's Product. It gets its own roll.";
  show_job_product(js, index);
}

void open_product_window(JobScreen& js, std::size_t index) {
  commit_product_edits(js);
  if (!js.editor) return;
  const job::Product p = job::products::product_for_editing(js.editor->job.layout, index);
  js.library_picker =
      job::is_hard_surface(p) ? screen::LibraryPicker::hard_surface : screen::LibraryPicker::carpet;
  js.library_search.clear();
  js.picked_rooms = {};
  js.focus_library_search = true;
  js.product_window = index;
}

// Puts the picker back to carpet and clears the search and the room picks, whichever kind the
// window was opened for, so they don't carry over to the next opening.
void close_product_window(JobScreen& js) {
  commit_product_edits(js);
  js.library_picker = screen::LibraryPicker::carpet;
  js.library_search.clear();
  js.picked_rooms = {};
  js.focus_library_search = true;
  js.product_window.reset();
}

}  // namespace plyfold::app::library
