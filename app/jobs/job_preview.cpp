/*
 * Draws one picked job from top to bottom with ImGui and returns what the user clicked, changing
 * no job itself. job_preview runs the order: name and date, the button row, the customer block,
 * the plan picture, the carpet figures, then product, step and status. It reads everything from
 * the entry and PreviewInputs, so the flags on the entry decide which of these blocks appear.
 * Button clicks come back through PreviewAnswers, with the job's answer and the customer's answer
 * kept apart. The small text and reason functions outside the anonymous namespace draw nothing;
 * they turn an entry into words or a yes or no.
 */
#include "app/jobs/job_preview.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/canvas/painters/plan_preview.hpp"
#include "app/jobs/step_bar.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/review_item_row.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/ui/core/input_queue.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/derived/customer_words.hpp"
#include "job/file/values/file_error.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::jobs {
namespace {

using ui::LengthName;
using ui::StyleName;

// Rounds to the nearest 1/32, so a length of 5.33 becomes 171 / 32 = 5.34375.
float snapped(float v) { return std::round(v * 32) / 32; }

// A gap: `space-1` more than the item spacing.
void gap(const ui::Theme& theme) { ImGui::Dummy({1, snapped(theme.length(LengthName::space_1))}); }

// Wraps one piece of text in the given style. The key becomes part of the id under "preview", so
// two labels drawn in the same frame need different keys.
void label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme, StyleName style,
           ui::Color colour, std::string_view text, std::string_view key) {
  ui::wrapped_text(ctx, look, theme, style, colour, text, ui::id("preview", std::string(key)));
}

// The accent button, for the one action that should stand out. Its colours are set here state by
// state, while the corner radius comes from the current look so it matches the other widgets. The
// disabled colours equal the resting ones, so this style by itself does not set a disabled button
// apart.
ui::ButtonStyle filled_style(const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors) {
  const ui::WidgetLook& wl = look.look(colors.is_dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const float radius = wl.states.rest.radius;
  ui::ButtonStyle style;
  style.rest = {colors.accent, {}, 0, colors.on_accent, radius};
  style.hovered = {colors.accent_hover, {}, 0, colors.on_accent, radius};
  style.pressed = {colors.accent_pressed, {}, 0, colors.on_accent, radius};
  style.disabled = {colors.accent, {}, 0, colors.on_accent, radius};
  style.font = theme.style(StyleName::strong).font;
  return style;
}

// The plain button style with two optional changes: words in ink, and another font. A caller that
// passes a font must also measure the button in that font, or the words won't fit the width it
// hands over.
ui::ButtonStyle ordinary_style(const ui::UiLook& look, const ui::ThemeColors& colors,
                               bool ink_words, std::optional<ui::FontId> font = std::nullopt) {
  ui::ButtonStyle style =
      ui::plain_button_style(look, colors.is_dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  // The disabled text is left as the plain style has it, so a disabled button does not take on the
  // ink colour.
  if (ink_words) {
    style.rest.text = colors.ink;
    style.hovered.text = colors.ink;
    style.pressed.text = colors.ink;
  }
  if (font) style.font = *font;
  return style;
}

// Lays buttons side by side, starting a new line when the next one would
// pass the right edge.
class WrappingRow {
 public:
  // The top of the first line is taken from the cursor at construction, so build the row right
  // before its first button.
  WrappingRow(float left, float right, float height) : left_(left), right_(right), height_(height) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    x_ = left_;
    y_ = at.y;
  }
  // Puts the cursor where a button this wide goes.
  void place(float width) {
    const float between = ImGui::GetStyle().ItemSpacing.x;
    // The first button on a line stays there even when it is too wide, since moving it down would
    // gain nothing. With left 0, right 200 and spacing 8, widths 90, 80 and 70 go at 0, at 98 and
    // then on a new line, because 186 + 70 passes 200.
    if (x_ > left_ && x_ + width > right_) {
      x_ = left_;
      y_ += height_ + ImGui::GetStyle().ItemSpacing.y;
    }
    ImGui::SetCursorScreenPos({x_, y_});
    // The spacing is added after the button, so x_ is where the next one would start, and the test
    // above compares the button's own right edge without a trailing gap.
    x_ += width + between;
  }
  // Covers the last line with one item of the full width, so whatever is drawn next starts below
  // the buttons wherever the last one ended. The width is kept at 1 or more for a panel with no
  // room.
  void end() {
    ImGui::SetCursorScreenPos({left_, y_});
    ImGui::Dummy({std::max(right_ - left_, 1.0f), height_});
  }

 private:
  float left_, right_, height_;
  float x_ = 0, y_ = 0;
};

// Without a style this is the ordinary button width. With one, the text is measured in that
// style's font and space_3 is added on both sides: text 70 wide with a space_3 of 12 gives 94.
float button_width_in(const ui::UiLook& look, const ui::Theme& theme, std::string_view text,
                      std::optional<StyleName> style = std::nullopt) {
  if (!style) return ui::button_width(look, text);
  ImFont* font = ui::style_font(look, theme, *style);
  const float side = theme.length(LengthName::space_3);
  return ui::panel::text_extent(font, text).x + 2 * side;
}

// Lays out Open, Quote it and Delete in one wrapping row. A later button's click replaces an
// earlier one's, so a single answer leaves the row. Each button is placed with the same width it
// is then drawn with; the two must agree or the wrapping goes wrong.
PreviewAnswer preview_open_row(ui::FrameContext& ctx, const ui::UiLook& look,
                               const ui::Theme& theme, const ui::ThemeColors& colors,
                               const store::JobListEntry& entry, const PreviewInputs& in) {
  PreviewAnswer answer = PreviewAnswer::none;
  const float height = theme.length(LengthName::control_h);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  WrappingRow row(at.x, at.x + ImGui::GetContentRegionAvail().x, height);
  const bool form_open = in.form != nullptr;

  const std::string open = "Open the job";
  const float open_w = button_width_in(look, theme, open, StyleName::strong);
  row.place(open_w);
  const std::optional<std::string> no_open = open_disabled_reason(entry);
  // While the customer form is open its Done button is the filled one, so Open steps back to the
  // ordinary look. It keeps the strong font, which is what open_w was measured in, so the button
  // does not change width when the form opens.
  const ui::ButtonStyle open_style =
      form_open ? ordinary_style(look, colors, false, theme.style(StyleName::strong).font)
                : filled_style(look, theme, colors);
  const ui::Response o = ui::styled_button(ctx, look, ui::id("preview-open"), open, open_style,
                                           !no_open, open_w, height);
  // A disabled button explains itself on hover instead of naming its key.
  if (no_open) {
    ui::with_hover_help(ctx, o, *no_open);
  } else {
    ui::with_hover_help_and_key(ctx, o, "Open this job", "Enter");
  }
  if (o.clicked) answer = PreviewAnswer::open;

  if (offers_quote_it(entry)) {
    const std::string quote = "Quote it";
    const float w = ui::button_width(look, quote);
    row.place(w);
    const ui::Response q = ui::styled_button(ctx, look, ui::id("preview-quote"), quote,
                                             ordinary_style(look, colors, false), true, w, height);
    ui::with_hover_help(ctx, q, "Open the job's numbers to type into your quote");
    if (q.clicked) answer = PreviewAnswer::open_at_quote;
  }

  const std::string remove = "Delete job";
  const float w = ui::button_width(look, remove);
  row.place(w);
  // An open form blocks deleting but not opening: open_disabled_reason takes no notice of the
  // form.
  const std::optional<std::string> no_delete = delete_disabled_reason(in.bin_reason, form_open);
  const ui::Response d =
      ui::styled_button(ctx, look, ui::id("preview-delete"), remove,
                        ordinary_style(look, colors, true), !no_delete, w, height);
  if (no_delete) {
    ui::with_hover_help(ctx, d, *no_delete);
  } else {
    ui::with_hover_help_and_key(ctx, d, "Move this job and its files to the Trash", "Delete");
  }
  if (d.clicked) answer = PreviewAnswer::delete_job;
  row.end();
  return answer;
}

// "Customer" in `strong`, and while the form is closed the Edit link at
// the row's right end. True when Edit was clicked.
bool customer_edit_link(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors) {
  return ui::panel::text_link_button(ctx, look, theme, colors, "Edit", "Edit customer",
                                     "Change the customer's name, address or entry code");
}

// Draws the title and the link at positions worked out by hand, then covers the row with one item
// so the layout moves on by a single row. Returns false whenever the form is open, as the link is
// not drawn then.
bool customer_header_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, bool form_open) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImFont* strong = ui::style_font(look, theme, StyleName::strong);
  ImFont* body = ui::style_font(look, theme, StyleName::body);
  const ImVec2 title = ui::panel::text_extent(strong, "Customer");
  const ImVec2 link = ui::panel::text_extent(body, "Edit");
  // The taller text sets the row height and the other is centred in it: a title 20 high beside a
  // link 16 high puts the link 2 lower.
  const float height = std::max(title.y, link.y);
  ImGui::SetCursorScreenPos({at.x, at.y + (height - title.y) / 2});
  ui::panel::styled_label(ctx, strong, colors.ink, "Customer", ui::id("preview-customer"));
  bool edit = false;
  if (!form_open) {
    // The link's width is measured in the body font to find its left edge, so the word measured
    // above has to stay the same as the one customer_edit_link draws.
    ImGui::SetCursorScreenPos({at.x + width - link.x, at.y + (height - link.y) / 2});
    edit = customer_edit_link(ctx, look, theme, colors);
  }
  // Back to the row's start, so the covering item spans the title and the link instead of
  // beginning after them.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(width, 1.0f), height});
  return edit;
}

// Done and Cancel in one row, then where the form saves to. The last
// drawn of the two answers wins.
CustomerAction customer_form_buttons(ui::FrameContext& ctx, const ui::UiLook& look,
                                     const ui::Theme& theme, const ui::ThemeColors& colors) {
  CustomerAction action = CustomerAction::none;
  const float height = theme.length(LengthName::control_h);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  WrappingRow row(at.x, at.x + ImGui::GetContentRegionAvail().x, height);
  const float done_w = button_width_in(look, theme, "Done", StyleName::strong);
  row.place(done_w);
  const ui::Response done =
      ui::styled_button(ctx, look, ui::id("preview-customer-done"), "Done",
                        filled_style(look, theme, colors), true, done_w, height);
  ui::with_hover_help(ctx, done, "Save the customer to the job file");
  if (done.clicked) action = CustomerAction::done;
  const float cancel_w = ui::button_width(look, "Cancel");
  row.place(cancel_w);
  const ui::Response cancel =
      ui::styled_button(ctx, look, ui::id("preview-customer-cancel"), "Cancel",
                        ordinary_style(look, colors, false), true, cancel_w, height);
  ui::with_hover_help_and_key(ctx, cancel, "Close the form without saving", "Esc");
  if (cancel.clicked) action = CustomerAction::cancel;
  // Has to come before the note, which would otherwise start from wherever the last button left
  // the cursor.
  row.end();
  label(ctx, look, theme, StyleName::small, colors.muted,
        "Saved to the job file when you press Done.", "customer-saved-note");
  return action;
}

// The number before " SY" in `big`, then "square yards" in `key`, 6
// points apart, bottoms in line.
void preview_square_yards(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::string_view square_yards) {
  // "212.5 SY" is cut to "212.5". Text without " SY" is shown whole, because find then gives npos
  // and substr takes everything.
  const std::size_t cut = square_yards.find(" SY");
  const std::string_view number = square_yards.substr(0, cut);
  ImFont* big = ui::style_font(look, theme, StyleName::big);
  ImFont* key = ui::style_font(look, theme, StyleName::key);
  const ImVec2 figure = ui::panel::text_extent(big, number);
  const ImVec2 words = ui::panel::text_extent(key, "square yards");
  const float height = std::max(figure.y, words.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Each text is pushed down by what it lacks of the row height. With a figure 30 high and words
  // 14 high, the figure starts at the top and the words 16 lower, so the bottoms meet.
  ImGui::SetCursorScreenPos({at.x, at.y + height - figure.y});
  ui::panel::styled_label(ctx, big, colors.ink, number, ui::id("preview-sy"));
  ImGui::SetCursorScreenPos({at.x + figure.x + 6, at.y + height - words.y});
  ui::panel::styled_label(ctx, key, colors.ink, "square yards", ui::id("preview-sy-words"));
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({figure.x + 6 + words.x, height});
}

// Reserves the space as an item first and paints over it afterwards, since drawing through the
// draw list takes up no room and has no hover of its own.
void preview_step_bar(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::uint8_t step) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({130, 38});
  // Reads the item just submitted, so nothing else may be drawn between the Dummy and this line.
  ui::Response r = ui::last_item_response(ui::id("preview-step"));
  ui::with_hover_help(ctx, r, store::job_step_tip(step));
  paint_step_bar(ImGui::GetWindowDrawList(), look, theme, colors, at.x, at.y + 4, step, true);
  ctx.log_node(ui::id("preview-step"), ui::AccessRole::image, std::string(step_bar_word(step)),
               r.rect);
}

bool escape_pressed(const ui::FrameContext& ctx) {
  return ctx.input.look([](const ui::KeyEvent& e) { return e.key == ui::Key::escape; });
}

}  // namespace

// Builds the line from whichever parts are there. A name_more of "Second floor" on a job with a
// date gives "Second floor. Measured", the date and a full stop. Without either part the caller
// draws no line at all.
std::optional<std::string> preview_date_line(const store::JobListEntry& entry) {
  const std::optional<std::string>& detail = entry.name_more;
  if (entry.date && detail) return *detail + ". Measured " + plan::display_date(*entry.date) + ".";
  if (entry.date) return "Measured " + plan::display_date(*entry.date) + ".";
  if (detail) return *detail + ".";
  return std::nullopt;
}

// The problem and the missing plan are tested first, so the summary is used just for a drawn job
// without a problem. A summary of "3 rooms" then gives "3 rooms. No product yet." or "3 rooms. No
// carpet to cut.".
std::string preview_no_carpet_line(const store::JobListEntry& entry) {
  if (entry.problem || !entry.progress.drawn) return "No carpet figured yet.";
  return entry.summary + (entry.no_product_item ? ". No product yet." : ". No carpet to cut.");
}

// The newer format is tested before the failed read, so an entry with both gets the newer-format
// sentence. A returned reason is also what disables the button in preview_open_row.
std::optional<std::string> open_disabled_reason(const store::JobListEntry& entry) {
  if (entry.progress.newer_format) return job::newer_format_text(*entry.progress.newer_format);
  if (entry.read_panicked) {
    return "Something in this job's file stops " + store::product_title_text() +
           ", so it can't open it.";
  }
  return std::nullopt;
}

std::optional<std::string> delete_disabled_reason(const std::optional<std::string>& bin_reason,
                                                  bool form_open) {
  if (bin_reason) return bin_reason;
  if (form_open) return "Finish the customer first: Done or Cancel.";
  return std::nullopt;
}

// For any other stage preview_open_row neither places nor draws the button, so Delete moves up
// beside Open without a hole.
bool offers_quote_it(const store::JobListEntry& entry) {
  return entry.stage == 2 || entry.stage == 3;
}

std::vector<canvas::PreviewOutline> job_preview_outlines(const store::JobListEntry& entry,
                                                         const ui::ThemeColors& colors) {
  // job_room_colors takes a whole Job, so a temporary one is filled with the entry's layout and
  // nothing else. The other fields keep their defaults, which matters if the room colours ever
  // come to depend on them.
  job::Job products;
  products.layout = entry.layout;
  return canvas::preview_outlines(entry.outlines, entry.outline_holes, entry.outline_fills,
                                  screen::job_room_colors(colors, products));
}

PreviewAnswers job_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, const PreviewInputs& in) {
  PreviewAnswers out;
  // Leaves before the style push below, so nothing has to be popped here.
  if (in.entry == nullptr) return out;
  const store::JobListEntry& entry = *in.entry;
  const bool newer = entry.progress.newer_format.has_value();
  const ui::Color title_colour = newer ? colors.muted : colors.ink;
  // Tightens the vertical spacing for the whole preview and keeps the horizontal one. It is undone
  // by the PopStyleVar at the end, so a return added in between has to pop it too.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      {ImGui::GetStyle().ItemSpacing.x, theme.length(LengthName::space_2)});

  label(ctx, look, theme, StyleName::title, title_colour, entry.name, "title");
  if (const std::optional<std::string> date = preview_date_line(entry)) {
    label(ctx, look, theme, StyleName::body, colors.muted, *date, "date");
  }
  gap(theme);
  out.answer = preview_open_row(ctx, look, theme, colors, entry, in);
  // The note is held back for a newer-format job.
  if (in.recovery_note && !newer) {
    label(ctx, look, theme, StyleName::body, colors.warn_ink, *in.recovery_note, "recovery");
  }

  // A job whose reading is still to come shows only its name, its date
  // and that it is being read.
  if (!entry.progress.wont_open && !entry.being_read) {
    gap(theme);
    const bool form_open = in.form != nullptr;
    // The link is drawn with the form closed and the buttons with it open, so edit never meets
    // done or cancel in one frame.
    if (customer_header_row(ctx, look, theme, colors, form_open)) {
      out.customer = CustomerAction::edit;
    }
    if (!form_open) {
      const std::vector<std::string> lines = job::customer_summary_text(entry.customer);
      if (lines.empty()) {
        label(ctx, look, theme, StyleName::body, colors.muted, "No customer yet.", "no-customer");
      }
      for (std::size_t i = 0; i < lines.size(); ++i) {
        label(ctx, look, theme, StyleName::body, colors.ink, lines[i],
              "customer-" + std::to_string(i));
      }
    } else {
      // Read before the grid is drawn, so the test does not depend on what the grid does with the
      // key.
      const bool escape = escape_pressed(ctx);
      const ui::GridReply reply =
          ui::customer_form_grid(ctx, look, theme, colors, *in.form, ui::id("home-customer"));
      // Both are needed: a field that lost focus for another reason does not close the form, and
      // Escape without a field losing focus is not taken as a cancel here.
      if (reply.lost_focus && escape) out.customer = CustomerAction::cancel;
      // Copied over only when a button was clicked. A plain assignment would wipe out the cancel
      // from Escape with none.
      if (const CustomerAction b = customer_form_buttons(ctx, look, theme, colors);
          b != CustomerAction::none) {
        out.customer = b;
      }
    }

    gap(theme);
    const std::vector<canvas::PreviewOutline> outlines = job_preview_outlines(entry, colors);
    const float width = ImGui::GetContentRegionAvail().x;
    // Borrows the colour's text from the entry, which outlives the call below.
    const std::optional<std::string_view> color =
        entry.product_color ? std::optional<std::string_view>(*entry.product_color) : std::nullopt;
    canvas::plan_preview(ctx, look, theme, colors, outlines, canvas::preview_fill(colors, color),
                         canvas::plan_preview_height(width));

    gap(theme);
    if (!entry.carpet_area) {
      label(ctx, look, theme, StyleName::body, colors.muted, preview_no_carpet_line(entry),
            "no-carpet");
    } else {
      preview_square_yards(ctx, look, theme, colors, *entry.carpet_area);
      if (entry.carpet_line) {
        label(ctx, look, theme, StyleName::body, colors.ink, *entry.carpet_line, "carpet");
      }
      if (entry.numbers_line) {
        label(ctx, look, theme, StyleName::body, colors.warn_ink, *entry.numbers_line, "numbers");
      }
    }
  }
  // Stands outside the block above, so a product line is shown even for a job that won't open or
  // is still being read.
  if (entry.product_line) {
    label(ctx, look, theme, StyleName::body, colors.ink, *entry.product_line, "product");
  } else if (!entry.progress.wont_open && !entry.being_read && entry.progress.drawn &&
             !entry.no_product_item) {
    // Held back when no_product_item is set, as the carpet line already ends with "No product
    // yet." if there is no carpet area.
    label(ctx, look, theme, StyleName::body, colors.muted, "No product picked yet.", "no-product");
  }

  gap(theme);
  // Tests the newer format and not wont_open, so a job that won't open for another reason still
  // gets its bar.
  if (!newer && !entry.being_read) preview_step_bar(ctx, look, theme, colors, entry.stage);
  label(ctx, look, theme, StyleName::body, title_colour, entry.status, "status");
  if (entry.detail) {
    gap(theme);
    (void)screen::review_item_row(ctx, look, theme, colors, *entry.detail, std::nullopt, colors.ink,
                                  {});
  }
  ImGui::PopStyleVar();
  return out;
}

}  // namespace plyfold::app::jobs
