/*
 * Shows a product's thickness, what lies under it and the resulting floor height, and turns what
 * the user enters into a list of edits. The section only reads the product; apply_floor_edits
 * later plays the list onto it in order. Both halves depend on whether the underlayment is
 * separate: only then are the pad's name and thickness shown, and only then are edits to them
 * accepted. The wording follows the product's kind through pad_word.
 */
#include "app/library/thickness_pad.hpp"

#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"
#include "job/derived/makeup.hpp"
#include "job/derived/palette.hpp"

namespace plyfold::app::library {
namespace {

constexpr std::string_view not_measured = "NOT MEASURED";

// Returns a view into the optional's own text, so it is good only while that optional lives and
// stays unchanged.
std::string_view text_of(const std::optional<units::TypedThickness>& t) {
  return t ? std::string_view(t->text) : std::string_view();
}

// Guards each call to pad() here: true only when an underlayment is noted and its kind is
// separate.
bool separate(const job::Product& p) {
  return p.underlayment && p.underlayment->kind() == job::UnderlaymentKind::separate;
}

}  // namespace

std::string pad_word(const job::Product& product) {
  return job::is_hard_surface(product) ? "underlayment" : "pad";
}

UnderlaymentHelp underlayment_help_text(job::UnderlaymentKind kind, std::string_view word) {
  const std::string w(word);
  switch (kind) {
    case job::UnderlaymentKind::none:
      return {"No " + w, "Nothing under it (glued down, or none needed): adds nothing"};
    case job::UnderlaymentKind::attached:
      return {"Attached", "Its " + w + " is attached to it, in its own thickness: adds nothing"};
    case job::UnderlaymentKind::separate:
      break;
  }
  // Outside the switch so that every path returns, while the switch itself still names each kind.
  return {"Separate", "A " + w + " put down on its own: type its name and thickness"};
}

std::vector<ui::ChoiceOption<std::optional<job::Underlayment>>> pad_choices(
    const job::Product& product) {
  const std::string w = pad_word(product);
  const auto& now = product.underlayment;
  std::vector<ui::ChoiceOption<std::optional<job::Underlayment>>> choices;
  // No underlayment noted is a choice of its own, apart from the kind none, which records that
  // nothing lies under the product.
  choices.push_back(
      {std::string(not_measured), std::nullopt, !now, "Nobody has noted the " + w + " yet"});
  for (const job::UnderlaymentKind kind :
       {job::UnderlaymentKind::none, job::UnderlaymentKind::attached,
        job::UnderlaymentKind::separate}) {
    UnderlaymentHelp help = underlayment_help_text(kind, w);
    choices.push_back({std::move(help.label), job::Underlayment::of(kind),
                       now && now->kind() == kind, std::move(help.hover)});
  }
  return choices;
}

// The same source and row give the same id each frame, which lets a field keep its typing; two
// forms drawn with one source would share ids.
ui::UiId floor_field_id(std::string_view id_source, std::string_view row) {
  return ui::id("product-thickness", id_source, row);
}

// With no stack text there is nothing to convert, so the unit matters only once the make-up is
// known.
std::string floor_height_value(const job::Product& product, units::ThicknessUnit unit) {
  const auto stack = job::floor_stack_text(product, "");
  if (!stack) return std::string(not_measured);
  return ui::floor_level_text(stack, unit);
}

std::vector<FloorEdit> thickness_and_pad_section(ui::FrameContext& ctx, const ui::UiLook& look,
                                                 const ui::Theme& theme,
                                                 const ui::ThemeColors& colors, ui::UiId area,
                                                 const job::Product& product,
                                                 std::string_view id_source,
                                                 units::ThicknessUnit unit) {
  const std::string w = pad_word(product);
  const std::string w_cap = base::upper_first(w);
  const bool hard = job::is_hard_surface(product);
  ui::panel_section_heading(ctx, look, theme, colors, "Thickness and " + w);

  std::vector<FloorEdit> edits;
  const std::string thickness_help =
      std::string("How thick the ") + (hard ? "hard surface" : "carpet") +
      " itself is: 7/16 (carpet pile), 6.5mm (LVP), 3/4\" (hardwood)";
  // A result means the field handed over an entry this frame; the entry may itself be none, which
  // clears the thickness.
  if (auto t = ui::labelled_field_row<std::optional<units::TypedThickness>>(
          ctx, look, theme, colors, floor_field_id(id_source, "floor"),
          {"Thickness", "", not_measured, text_of(product.thickness), thickness_help},
          ui::thickness_entry_field)) {
    edits.push_back(FloorThicknessEdit{std::move(*t)});
  }

  const auto choices = pad_choices(product);
  // Two layers of optional: the outer is none when nothing was picked this frame, the inner is
  // none when NOT MEASURED was picked. Flattening them would lose that difference.
  std::optional<std::optional<job::Underlayment>> chosen;
  ui::labelled_choice_row<std::optional<job::Underlayment>>(ctx, look, theme, colors,
                                                            floor_field_id(id_source, "pad"), w_cap,
                                                            std::span(choices), chosen);

  // Looks at the product as passed in, so after "Separate" is picked these rows appear once the
  // caller has applied the edit and drawn again.
  if (separate(product)) {
    const job::Pad& pad = product.underlayment->pad();
    const std::string name_label = w_cap + " name";
    const std::string name_help = "What the " + w + " is, in words: 8 lb rebond, 2mm foam";
    if (auto n = ui::labelled_field_row<std::optional<std::string>>(
            ctx, look, theme, colors, floor_field_id(id_source, "pad-name"),
            {name_label, "", "Not noted", pad.name ? std::string_view(*pad.name) : "", name_help},
            ui::text_entry_field)) {
      edits.push_back(PadNameEdit{std::move(*n)});
    }
    const std::string thick_label = w_cap + " thickness";
    const std::string thick_help = "How thick the " + w + " is: 7/16, 1.5mm";
    if (auto t = ui::labelled_field_row<std::optional<units::TypedThickness>>(
            ctx, look, theme, colors, floor_field_id(id_source, "pad-thickness"),
            {thick_label, "", not_measured, text_of(pad.thickness), thick_help},
            ui::thickness_entry_field)) {
      edits.push_back(PadThicknessEdit{std::move(*t)});
    }
  }

  // Also worked out from the product as passed in; an edit made this frame isn't in it yet.
  const ui::Response height = ui::properties_value_row(
      ctx, look, theme, colors, area, "Floor height", floor_height_value(product, unit));
  ui::with_hover_help(ctx, height,
                      "Its thickness and a separate " + w +
                          "'s, worked out: what a doorway's difference is figured from",
                      ui::style_font(look, theme, ui::StyleName::small));
  // Added last so that a pad name or thickness finished in the same frame is applied while the pad
  // is still separate. With "2mm foam" entered and "Attached" picked together, the name is set
  // first and the choice then replaces the pad.
  if (chosen) edits.push_back(UnderlaymentEdit{std::move(*chosen)});
  return edits;
}

void apply_floor_edits(job::Product& product, std::span<const FloorEdit> edits) {
  for (const FloorEdit& edit : edits) {
    if (const auto* t = std::get_if<FloorThicknessEdit>(&edit)) {
      product.thickness = t->thickness;
    } else if (const auto* u = std::get_if<UnderlaymentEdit>(&edit)) {
      // Picking "Separate" again carries an empty pad, which would wipe the name and thickness
      // already entered, so that edit is passed over.
      const bool again = u->underlayment &&
                         u->underlayment->kind() == job::UnderlaymentKind::separate &&
                         separate(product);
      if (!again) product.underlayment = u->underlayment;
    } else if (separate(product)) {
      // Changes one field of a copy and builds the underlayment anew from it, so the other field
      // is kept: a new name leaves a 7/16 thickness as it was.
      job::Pad pad = product.underlayment->pad();
      if (const auto* n = std::get_if<PadNameEdit>(&edit)) {
        pad.name = n->name;
      } else if (const auto* p = std::get_if<PadThicknessEdit>(&edit)) {
        pad.thickness = p->thickness;
      }
      product.underlayment = job::Underlayment::separate(std::move(pad));
    }
  }
}

}  // namespace plyfold::app::library
