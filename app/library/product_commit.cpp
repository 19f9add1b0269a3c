/*
 * Reads the product editor's typed texts back into a job product. load_product_texts fills the
 * texts, and commit_product_edits later compares them with the stored product, field by field, and
 * builds a changed copy that goes in as one edit. For a number field read_field decides: keep the
 * stored text, clear it, take the normal text, or refuse with a sentence. After a commit
 * loaded_product is left empty, which tells the editor panel to load the texts again.
 */
#include "app/library/product_commit.hpp"

#include "app/library/product_values.hpp"
#include "base/text.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/products/job_products.hpp"
#include "plan/edit/facts/product_edits.hpp"
#include "units/length.hpp"

namespace plyfold::app::library {
namespace {

using screen::ProductEditor;

std::size_t kind_index(ProductFieldKind kind) { return static_cast<std::size_t>(kind); }

// The trimmed typed text; none for an empty one.
std::optional<std::string> typed_value(const std::optional<std::string>& typed) {
  if (!typed) return std::nullopt;
  const std::string_view t = base::trim(*typed);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

// A typed text left as it was loaded is the stored value itself: it is not
// read again, so a stored text in another form ("18" for 18") is not
// rewritten by a commit of some other field.
bool untouched(const std::optional<std::string>& typed, const std::optional<std::string>& stored) {
  // Both sides are trimmed first, so a space typed after the stored text is no change, and neither
  // is an empty text over a missing value.
  return typed_value(typed) == typed_value(stored);
}

// One typed number field: none when emptied, the normal text when it reads,
// else the stored value and the sentence.
struct Read {
  std::optional<std::string> value;
  bool refused = false;
};
Read read_field(const std::optional<std::string>& typed, const std::optional<std::string>& stored,
                LibraryField field, std::string_view prefix, std::vector<std::string>& refusals) {
  if (untouched(typed, stored)) return {stored, false};
  const std::optional<std::string> text = typed_value(typed);
  if (!text) return {std::nullopt, false};
  const CheckedFieldText checked = check_product_field_text(field, *text);
  if (checked) return {*checked, false};
  refusals.push_back(refusal_sentence(prefix, *text, checked.error()));
  return {stored, true};
}

std::string or_words(const std::optional<std::string>& text, std::string_view missing) {
  return text ? *text : std::string(missing);
}

// One commit can change several fields but gives one message, so the first difference in this
// order is the one told: a new carton size together with a new name reports just the carton size.
// The caller makes sure something differs.
std::string change_message(const job::Product& before, const job::Product& after) {
  if (after.box_sf != before.box_sf) {
    return after.box_sf ? *after.box_sf + " SF a carton" : "Carton size taken off: cartons NOT SET";
  }
  if (after.waste != before.waste) {
    if (after.waste) return "Waste " + *after.waste + "%, yours";
    // Worked out from the product after the change, so a plank size typed in the same commit
    // counts.
    if (const auto s = job::suggested_waste_tenths(after)) {
      return "Waste back to " + job::tenths_as_percent(*s);
    }
    return "Waste taken off";
  }
  if (after.plank_width != before.plank_width || after.plank_length != before.plank_length) {
    return "Plank " + or_words(after.plank_width, "not set") + " x " +
           or_words(after.plank_length, "not set");
  }
  if (after.pieces != before.pieces) {
    return after.pieces ? std::to_string(*after.pieces) + " pieces a carton"
                        : "Pieces a carton taken off";
  }
  if (after.roll != before.roll) return "Roll width " + or_words(after.roll, "back to the default");
  if (after.width_repeat != before.width_repeat || after.length_repeat != before.length_repeat) {
    return "Repeat " + or_words(after.width_repeat, "none") + " x " +
           or_words(after.length_repeat, "none");
  }
  if (after.name != before.name) return "Product name changed.";
  return "Manufacturer, style number or color name changed.";
}

std::string joined(const std::vector<std::string>& sentences) {
  std::string out;
  for (const std::string& s : sentences) out += (out.empty() ? "" : " ") + s;
  return out;
}

}  // namespace

// loaded_product isn't set here: the caller records which product the texts came from, so that a
// later commit can tell whether it changed underneath them.
void load_product_texts(ProductEditor& editor, const job::Product& product) {
  editor.name_text = product.name;
  editor.maker_text = product.manufacturer;
  editor.style_number_text = product.style_number;
  editor.color_name_text = product.color_name;
  editor.roll_text = product.roll;
  editor.width_repeat_text = product.width_repeat;
  editor.length_repeat_text = product.length_repeat;
  editor.box_sf_text = product.box_sf;
  editor.waste_text = product.waste;
  editor.plank_width_text = product.plank_width;
  editor.plank_length_text = product.plank_length;
  editor.pieces_text = product_field_text(LibraryField::pieces, product);
}

std::string refusal_sentence(std::string_view prefix, std::string_view typed,
                             std::string_view reason) {
  return std::string(prefix) + "\"" + std::string(base::trim(typed)) +
         "\" won't do: " + std::string(reason);
}

// Both repeats are checked by the width repeat's rule; the label changes just the sentence,
// "Width" giving "Width repeat ". The refused flag is dropped, so a caller learns of a refusal
// from the longer list.
std::optional<std::string> commit_repeat_text(std::string_view typed, std::string_view label,
                                              const std::optional<std::string>& stored,
                                              std::vector<std::string>& refusals) {
  const std::string prefix = std::string(label) + " repeat ";
  return read_field(std::string(typed), stored, LibraryField::width_repeat, prefix, refusals).value;
}

std::optional<std::string> commit_plank_side_text(std::string_view typed, std::string_view label,
                                                  const std::optional<std::string>& stored,
                                                  std::vector<std::string>& refusals) {
  const std::string prefix = "Plank " + std::string(label) + " ";
  return read_field(std::string(typed), stored, LibraryField::plank_width, prefix, refusals).value;
}

// edits_pending and shown_index are left as they are. While edits_pending is set the panel doesn't
// load texts, so a caller that wants a reload needs it clear.
void reset_product_texts(ProductEditor& editor) {
  editor.loaded_product.reset();
  editor.refused_name.reset();
  editor.field_message.reset();
  editor.message_is_roll_width = false;
  editor.other_roll_width = false;
  editor.texts_changed = false;
  editor.flagged = {};
}

void commit_product_edits(screen::JobScreen& js) {
  ProductEditor& ed = js.product_editor;
  const bool pending = ed.edits_pending;
  // Cleared before the early returns, so a second call without new input does nothing, and callers
  // can commit before they move on without checking first.
  ed.edits_pending = false;
  if (!pending || !js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const auto& layout = editor.job.layout;
  const bool listed = layout && !layout->products.empty();
  const std::size_t index = listed ? ed.shown_index : 0;
  const job::Product stored = job::products::product_for_editing(layout, index);
  // The texts belong to loaded_product. If the stored product no longer equals it, writing them
  // could undo a change made elsewhere.
  if (ed.loaded_product && *ed.loaded_product != stored) {
    reset_product_texts(ed);
    return;
  }

  job::Product next = stored;
  std::vector<std::string> refusals;
  std::array<bool, product_field_kind_count> flagged{};
  // `field` lies in `next` and still holds the stored value when it is passed, so it serves as
  // both the comparison and the target. Taking a field twice would compare with the new value.
  const auto take = [&](std::optional<std::string>& field, const std::optional<std::string>& typed,
                        LibraryField id, std::string_view prefix, ProductFieldKind kind) {
    const Read r = read_field(typed, field, id, prefix, refusals);
    field = r.value;
    flagged[kind_index(kind)] = r.refused;
    return r.refused;
  };
  const bool hard = job::is_hard_surface(stored);
  bool roll_refused = false;
  // Texts of the other kind aren't read, so a carpet keeps whatever carton or plank values it has
  // stored.
  if (!hard) {
    roll_refused = take(next.roll, ed.roll_text, LibraryField::roll, "Roll width ",
                        ProductFieldKind::roll_width);
    take(next.width_repeat, ed.width_repeat_text, LibraryField::width_repeat, "Width repeat ",
         ProductFieldKind::width_repeat);
    take(next.length_repeat, ed.length_repeat_text, LibraryField::length_repeat, "Length repeat ",
         ProductFieldKind::length_repeat);
  } else {
    take(next.box_sf, ed.box_sf_text, LibraryField::box_sf, "", ProductFieldKind::box_sf);
    take(next.waste, ed.waste_text, LibraryField::waste, "", ProductFieldKind::waste);
    take(next.plank_width, ed.plank_width_text, LibraryField::plank_width, "Plank width ",
         ProductFieldKind::plank_width);
    take(next.plank_length, ed.plank_length_text, LibraryField::plank_length, "Plank length ",
         ProductFieldKind::plank_length);
    // Pieces are held as a number, so they go to text, through the same check, and back. After a
    // refusal it is the stored number's text that is written back.
    const auto stored_pieces = product_field_text(LibraryField::pieces, stored);
    std::optional<std::string> pieces = stored_pieces;
    take(pieces, ed.pieces_text, LibraryField::pieces, "", ProductFieldKind::pieces);
    set_product_field_text(LibraryField::pieces, next, pieces);
  }

  std::optional<std::string> refused_name;
  const std::optional<std::string> name = typed_value(ed.name_text);
  if (!untouched(ed.name_text, stored.name)) {
    // An emptied name doesn't count as taken and clears the stored one. `listed` guards the reach
    // into the layout.
    const bool taken =
        name && listed && job::products::product_name_taken(layout->products, *name, index);
    if (taken) {
      // next.name keeps the stored name, and the other fields are still committed.
      refused_name = name;
    } else {
      next.name = name;
    }
  }
  if (!untouched(ed.maker_text, stored.manufacturer))
    next.manufacturer = typed_value(ed.maker_text);
  if (!untouched(ed.style_number_text, stored.style_number)) {
    next.style_number = typed_value(ed.style_number_text);
  }
  if (!untouched(ed.color_name_text, stored.color_name)) {
    next.color_name = typed_value(ed.color_name_text);
  }

  // No difference means no undo step and no strip message, even when something was refused.
  if (next != stored) {
    const std::string message = change_message(stored, next);
    plan::edit::store_edited_product(editor, "product", next, index, stored.name);
    js.message_text = message;
  }
  ed.message_is_roll_width = roll_refused;
  ed.refused_name = refused_name;
  ed.field_message = refusals.empty() ? std::nullopt : std::optional(joined(refusals));
  ed.flagged = flagged;
  ed.other_roll_width = false;
  // Loading again next frame shows the normal form of what was stored, and the stored value in
  // place of a refused text; the refusal sentence set above stays to explain it.
  ed.loaded_product.reset();
  ed.texts_changed = false;
}

}  // namespace plyfold::app::library
