/*
 * Draws one modal window per frame and turns keys and clicks into a step change or an outcome for
 * the caller. Keys are read first, then the backdrop, picture, progress row, texts and buttons are
 * laid out from the step the frame began with, and the step moves after the window is ended. A
 * button click comes later than the keys and so overrides them. The window's rectangle is kept in
 * the frame context's memory, because the backdrop is painted before this frame's rectangle is
 * known.
 */
#include "app/settings/getting_started.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/settings/guide_pictures.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/modal_backdrop.hpp"

namespace plyfold::app::settings {

namespace {

// The picture, the wrapped texts, the progress row and the button row share this width, so their
// left and right edges line up.
constexpr float content_width = guide_picture_width;
// Steps are counted from 0 in the code, so this is 8; the texts shown to the user count from 1.
constexpr std::uint8_t last_step = guide_step_count - 1;

// The same index picks the text here and the picture in guide_picture, so moving an entry means
// moving its picture too. More entries than guide_step_count will not compile, but fewer would
// leave blank steps at the end. The number of steps is also written out in the first text.
const std::array<GuideStep, guide_step_count> steps = {{
    {"From a blank page to the work order",
     "Plyfold Pro draws the job's rooms as you lay them out, wall by wall. Then it plans where "
     "the carpet is cut and seamed, and prints the work order for the installer. This guide has "
     "9 short steps. Skip it any time: Help, at the top of the screen, brings it back."},
    {"Start a job",
     "On Jobs, click New job. Type the customer's last name; the date is today's, so change it "
     "if the job was measured another day. Click Create. The job opens on a blank plan."},
    {"Draw a room wall by wall",
     "On the Draw tab, click By wall, then click where the room starts. Type each wall's length, "
     "like 12'6, an arrow key for its way, then Enter; or click each corner. Back at the start "
     "the room closes, or click Close the room to put in its last wall. While you draw, the Undo "
     "arrow at the top takes back a wall."},
    {"Or build a room from boxes",
     "For an L shape or a room with a jog, click Box on the Draw tab and drag out a rectangle, "
     "or type its size. Click Box again and draw a second one that touches the first. Hold Shift "
     "and click the first box, so both are picked, then click Merge: the two become one room."},
    {"Add doors and windows",
     "On the Draw tab, click Door, then click the wall where the doorway goes. Window works the "
     "same way. Drag one along its wall to move it; pick it to type its width in Properties, on "
     "the right."},
    {"Pick the product",
     "Click Select on the Draw tab, then click a room. Its first row in Properties, on the right, "
     "is Product. With no product picked yet, click it: the shop's list opens, on its Carpet and "
     "Hard surface tabs. Click one of yours or a Starter one: every room goes on it. For the "
     "picked room alone, click the link at the end of that line instead (with several rooms "
     "picked, it is for those rooms). After that, click Product to pick one of the job's "
     "products, or A different product for this room: only that room changes. To change every "
     "room on a product at once, click an empty spot on the plan: under Product, Change for all "
     "(From the library when no room is on it) picks another, and Edit product types its name "
     "and roll width."},
    {"Set the thickness",
     "In Edit product, type the floor's Thickness, like 7/16 for carpet or 3/4\" for hardwood, "
     "and pick its pad. The app works out the height difference at every doorway, and the work "
     "order lists each one."},
    {"See the seams",
     "Click the Seams tab over the plan: the app lays the carpet out in each room and shows its "
     "seams. The Cuts tab lists the roll cuts. To run a room's carpet the other way, pick the "
     "room there, then Turn the carpet in Properties."},
    {"Print the work order",
     "Click the Work order tab over the plan to see the pages the installer gets. Click Print, "
     "or Save as PDF to send it by email. Save the job with File, then Save. To see this guide "
     "again, click Help at the top of the screen."},
}};

// Drawn under the last step's own text, and only when the caller found a sample.
constexpr std::string_view sample_line =
    "To try it all first, open a sample job: a practice job that came with Plyfold Pro.";

// Takes a number counted from 1. The nine is written out and does not follow guide_step_count.
std::string of_nine(std::uint8_t n) { return std::to_string(n) + " of 9"; }

// The style's font at another size; 0 keeps the style's own. Callers here check the result for
// null before they use it.
ImFont* sized(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName style, float size) {
  ui::FontId id = theme.style(style).font;
  if (size > 0) id.size = size;
  return look.font(id);
}

void progress_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, std::uint8_t step) {
  // Taken before the Dummy, which moves the cursor on. The Dummy reserves the row's 18 px and the
  // draw list then paints over it at absolute positions, without touching the layout.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({content_width, 18});
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float mid = at.y + 9;
  const std::string text = guide_progress_text(step);
  ImFont* font = sized(look, theme, ui::StyleName::small, 0);
  float x = at.x;
  if (font != nullptr) {
    // FLT_MAX means no wrapping: the measured width is that of the whole line, and the bars start
    // after it.
    const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.c_str());
    painter.AddText(font, font->FontSize, {at.x, mid - size.y / 2}, ui::im_color(colors.muted),
                    text.c_str());
    // Without a font nothing is added here, so the bars start 12 px from the left edge.
    x += size.x;
  }
  ctx.log_node(ui::id("guide progress"), ui::AccessRole::label, text,
               {at.x, at.y, at.x + content_width, at.y + 18});
  x += 12;
  const float edge = static_cast<float>(colors.stroke_control);
  for (std::uint8_t i = 0; i < guide_step_count; ++i) {
    // Bars are 20 wide every 24, so there are 4 px between them and nine take 8 × 24 + 20 = 212
    // px. Each is 5 high, centred on the row's middle.
    const ImVec2 a{x + 24.0f * i, mid - 2.5f};
    const ImVec2 b{a.x + 20, a.y + 5};
    // Steps gone by are filled muted, the present one stands out, and later ones are outlines. At
    // step 2, bars 0 and 1 are muted, bar 2 is the present one and bars 3 to 8 are outlines.
    if (i < step) {
      painter.AddRectFilled(a, b, ui::im_color(colors.muted), 3);
    } else if (i == step) {
      painter.AddRectFilled(a, b, ui::im_color(colors.this_one), 3);
      if (edge > 0) painter.AddRect(a, b, ui::im_color(colors.this_one_edge), 3, 0, edge);
    } else if (edge > 0) {
      // Later bars have no fill, so with a control stroke of 0 they do not show at all.
      painter.AddRect(a, b, ui::im_color(colors.field_border), 3, 0, edge);
    }
  }
}

// Draws wrapped text at the cursor and logs the place it took. The font, colour and wrap pushes
// must each be popped before returning, or they would leak into what is drawn next; the font's
// push and pop hang on the same null test.
void text_block(ui::FrameContext& ctx, ImFont* font, const ui::ThemeColors& colors,
                std::string_view text, ui::UiId id) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  if (font != nullptr) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  // ImGui takes the wrap position in window coordinates, hence GetCursorPosX here and not the
  // screen position read above.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + content_width);
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font != nullptr) ImGui::PopFont();
  // This is the rectangle of the last item submitted, so it must be read before anything else is
  // laid out.
  const ImVec2 end = ImGui::GetItemRectMax();
  ctx.log_node(id, ui::AccessRole::label, std::string(text), {at.x, at.y, end.x, end.y});
}

}  // namespace

const std::array<GuideStep, guide_step_count>& guide_steps() { return steps; }

// Step 0 gives "Step 1 of 9". The sum is an int, so it is cast back to the byte of_nine takes.
std::string guide_progress_text(std::uint8_t step) {
  return "Step " + of_nine(static_cast<std::uint8_t>(step + 1));
}

// Never sets the state to closed itself: until the caller does so after an outcome, the guide goes
// on being drawn. With neither key nor click the result is stay.
GuideOutcome getting_started_window(std::uint8_t& step, std::uint8_t& state, ui::FrameContext& ctx,
                                    const ui::UiLook& look, const ui::Theme& theme,
                                    bool sample_found) {
  // Runs on the first frame only, since the state then becomes showing. Dropping both ImGui's
  // window focus and the context's own focus keeps a field under the guide from holding on to the
  // keyboard.
  if (state == static_cast<std::uint8_t>(GuideState::opening)) {
    ImGui::SetWindowFocus(nullptr);
    ctx.focused.reset();
    state = static_cast<std::uint8_t>(GuideState::showing);
  }
  const ui::ThemeColors colors =
      theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  // The byte comes from the caller and indexes the steps below, so it is brought into range first:
  // a 12 becomes 8.
  step = std::min<std::uint8_t>(step, last_step);
  // Worked out once, before any move, so the keys, labels and buttons of one frame agree on which
  // step they belong to.
  const bool last = step >= last_step;

  GuideOutcome outcome = GuideOutcome::stay;
  int move = 0;
  // One action per frame: close wins over next, and next over back.
  const ui::GuideKeys keys = ui::guide_keys(ctx);
  if (keys.close) {
    outcome = GuideOutcome::skipped;
  } else if (keys.next) {
    if (last) {
      // The same choice the primary button makes on the last step; the two must be kept alike.
      outcome = sample_found ? GuideOutcome::open_sample : GuideOutcome::done;
    } else {
      move = 1;
    }
  } else if (keys.back) {
    // Also set on the first step, where the check at the end of the function ignores it.
    move = -1;
  }

  const ui::Rect& s = ctx.screen;
  const ui::UiId guide = ui::id("getting-started");
  // The dimmed backdrop takes the clicks outside and does nothing with
  // them; the guide's hard shadow lies on it, where the guide last stood.
  const float rule = static_cast<float>(colors.stroke_rule);
  const float radius = theme.length(ui::LengthName::radius_card);
  (void)ui::modal_backdrop(ctx, colors.ink, "getting-started backdrop", guide, [&] {
    if (const auto placed = ctx.memory.stored<ui::Rect>(guide.with("placed")); placed && rule > 0) {
      // On the first frame no rectangle is stored yet, so there is no shadow. It is the guide's
      // own shape moved down by the border's width, so only a strip below the guide stays in
      // sight.
      ImGui::GetWindowDrawList()->AddRectFilled({placed->left, placed->top + rule},
                                                {placed->right, placed->bottom + rule},
                                                ui::im_color(colors.border), radius);
    }
  });

  // A border thicker than 1 px takes its extra width out of the padding: a rule of 1 leaves 24, a
  // rule of 3 leaves 22, and the clamp stops it at 16.
  const float pad = 24 - std::round(std::clamp(rule - 1, 0.0f, 8.0f));
  ImGui::SetNextWindowPos({(s.left + s.right) / 2, (s.top + s.bottom) / 2}, ImGuiCond_Always,
                          {0.5f, 0.5f});
  // The padding is added on both sides, which leaves exactly content_width for the content. A
  // height of 0 lets ImGui fit the window to what is in it.
  ImGui::SetNextWindowSize({content_width + 2 * pad, 0});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(colors.panel));
  ImGui::PushStyleColor(ImGuiCol_Border, ui::im_vec4(colors.border));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, rule);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, radius);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {pad, pad});
  // With no item spacing, the vertical gaps are just the Dummy items between the parts. This is
  // the last of four style variables and two colours pushed here, and the pops after End must
  // match those counts.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  ImGui::Begin("getting-started", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
  // Done on every frame, so the guide stays above the backdrop and the other windows whatever
  // order they were drawn in.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  {
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const ui::Rect placed{at.x, at.y, at.x + size.x, at.y + size.y};
    ctx.log_node(guide, ui::AccessRole::group, "getting-started", placed);
    // Centred again until its size settles, a frame at a time.
    if (ctx.memory.stored<ui::Rect>(guide.with("placed")) != placed) {
      // Stored for the next frame's shadow. Storing and repainting only on a change lets the guide
      // come to rest; asking each time would keep frames coming for as long as it is open.
      ctx.memory.store(guide.with("placed"), placed);
      ctx.request_repaint();
    }
  }

  // The picture's place.
  {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Reserves the space in the layout; the picture is then painted over it at the position read
    // before.
    ImGui::Dummy({guide_picture_width, guide_picture_height});
    const MockPainter painter{*ImGui::GetWindowDrawList(), ctx, look, theme, colors};
    guide_picture(painter, step,
                  {at.x, at.y, at.x + guide_picture_width, at.y + guide_picture_height});
  }
  ImGui::Dummy({1, theme.length(ui::LengthName::space_4)});
  progress_row(ctx, look, theme, colors, step);
  ImGui::Dummy({1, theme.length(ui::LengthName::space_2)});
  const GuideStep& shown = steps[step];
  text_block(ctx, sized(look, theme, ui::StyleName::key, 22), colors, shown.title,
             guide.with("title"));
  ImGui::Dummy({1, theme.length(ui::LengthName::space_2)});
  {
    // The text area is at least 80 px high, so short texts do not pull the buttons up: text using
    // 57 px gets 23 px of filler. Longer text makes the window taller.
    const float top = ImGui::GetCursorScreenPos().y;
    ImFont* body = sized(look, theme, ui::StyleName::body, 15);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 4});
    text_block(ctx, body, colors, shown.text, guide.with("text"));
    if (last && sample_found) {
      ImGui::Dummy({1, theme.length(ui::LengthName::space_1)});
      text_block(ctx, body, colors, sample_line, guide.with("sample line"));
    }
    // Popped before the filler, so that the filler adds its own height and no spacing on top.
    ImGui::PopStyleVar();
    const float used = ImGui::GetCursorScreenPos().y - top;
    if (used < 80) ImGui::Dummy({1, 80 - used});
  }
  ImGui::Dummy({1, theme.length(ui::LengthName::space_6)});

  // The buttons: Skip at the left; from the right edge leftwards the
  // primary button, the plain Done (last step with a sample), then Back.
  // The row stands just over the guide's bottom border: their help goes
  // over it, where it stays inside the guide.
  const float gap = theme.length(ui::LengthName::space_2);
  const float h = theme.length(ui::LengthName::control_h);
  ImFont* small = look.font(look.text.small);
  // The buttons are placed from this saved corner, because each one drawn moves the cursor.
  const float row_left = ImGui::GetCursorScreenPos().x;
  const float row_top = ImGui::GetCursorScreenPos().y;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {gap, gap});
  const ui::Response skip = ui::text_button(ctx, look, guide.with("skip"), "Skip the guide");
  ui::with_hover_help_above(ctx, skip, "Close the guide: Help, at the top, brings it back (Esc)",
                            small);
  // Set after the keys were handled, so a click on Skip replaces what they chose.
  if (skip.clicked) outcome = GuideOutcome::skipped;

  const std::string_view primary = !last ? "Next" : sample_found ? "Open a sample job" : "Done";
  // The widths are minimums: a longer label, such as the sample one, widens its button to the
  // left.
  const float primary_w = std::max(96.0f, ui::button_width(look, primary));
  const float back_w = std::max(72.0f, ui::button_width(look, "Back"));
  const float done_w = std::max(72.0f, ui::button_width(look, "Done"));
  // x is the left edge of the button placed last; each further one moves it left by the gap and
  // its own width.
  float x = row_left + content_width - primary_w;
  ImGui::SetCursorScreenPos({x, row_top});
  const ui::Response main =
      ui::accent_button(ctx, look, colors, guide.with("primary"), primary, true, primary_w, h);
  if (!last) {
    // One is added for the next step and one for counting from 1: at step 0 the help names step 2
    // of 9.
    ui::with_hover_help_above(
        ctx, main, "Go on to step " + of_nine(static_cast<std::uint8_t>(step + 2)) + " (Enter)",
        small);
    if (main.clicked) move = 1;
  } else if (sample_found) {
    ui::with_hover_help_above(
        ctx, main, "Opens a practice job that came with Plyfold Pro. Not one of yours. (Enter)",
        small);
    if (main.clicked) outcome = GuideOutcome::open_sample;
  } else {
    ui::with_hover_help_above(ctx, main, "Close the guide and start working (Enter)", small);
    if (main.clicked) outcome = GuideOutcome::done;
  }
  if (last && sample_found) {
    x -= gap + done_w;
    ImGui::SetCursorScreenPos({x, row_top});
    const ui::Response done =
        ui::text_button(ctx, look, guide.with("done"), "Done", true, done_w, h);
    ui::with_hover_help_above(ctx, done, "Close the guide and start working", small);
    if (done.clicked) outcome = GuideOutcome::done;
  }
  // x already allows for Done when it was drawn, so Back stands next to whichever button came
  // before it.
  x -= gap + back_w;
  ImGui::SetCursorScreenPos({x, row_top});
  const bool can_go_back = step > 0;
  const ui::Response back =
      ui::text_button(ctx, look, guide.with("back"), "Back", can_go_back, back_w, h);
  // The step counted from 0 equals the previous step's number counted from 1: on the fourth step
  // its value is 3, and the help names step 3 of 9.
  ui::with_hover_help_above(ctx, back,
                            can_go_back ? "Go back to step " + of_nine(step) + " (Left arrow)"
                                        : std::string("This is the first step."),
                            small);
  if (back.clicked && can_go_back) move = -1;
  ImGui::PopStyleVar();

  // End comes before the pops, since the style values were pushed outside the window.
  ImGui::End();
  ImGui::PopStyleVar(4);
  ImGui::PopStyleColor(2);

  // Moved only now, so that the whole frame shows one step and the new one appears on the next
  // frame. The checks keep it within 0 to 8.
  if (move < 0 && step > 0) --step;
  if (move > 0 && step < last_step) ++step;
  return outcome;
}

}  // namespace plyfold::app::settings
