#pragma once
// The roll strip: the band along the foot of the open job's main area.
// It shows every carpet roll that has cuts to scale over a ruler in feet,
// with a header row (the fold switch, "Roll" or "Rolls", the status line
// and a single roll's waste note); with nothing to cut it says why, on
// the header row or, in a tall band, beside the roll icon. In the Cuts
// view the band holds the cuts instead. The layout is never worked out
// here: the strip shows what the screen last applied, faded while a new
// one is on its way.
//
// The pure parts (height, state, texts, ruler, status) read the screen
// and change nothing; `roll_strip` may fold the strip, turn the job's
// carpet on and carry out a click on the rolls. Interface thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

// The band's height with `rolls` rolls that have cuts: 20 when `header_only`
// (folded, no plan, or the job's carpet off); else 150 for one roll, 170 +
// 134 a further roll, shrunk to whole rows when the allowance is short,
// and the allowance itself when not even one row fits.
float roll_strip_height_for(bool header_only, std::size_t rolls, float allowance);
float roll_strip_height(const screen::JobScreen& screen, float allowance);
// The Cuts view's band: 0.4 of the area's height, held to 140 … 360.
float cuts_band_height(float area_height);

// What the strip shows, decided in order: no plan, carpet off, no rooms,
// the rolls, or a layout on its way.
struct StripState {
  std::optional<std::string> message;  // the sentence of an empty strip
  bool no_rooms = false;               // the plan has no rooms to cut for
  bool stale = false;                  // the layout on show is not the plan's now
  bool updating_note = false;          // stale over old rolls: faded, with a note
  bool layout_failed = false;          // stale, and the carpet couldn't be laid out
  bool carpet_link = false;            // "Turn carpet on" follows a compact sentence
};
StripState strip_state(const screen::JobScreen& screen);

// The title and sentence of an empty strip; the compact form shows the
// sentence alone.
struct StripEmptyTexts {
  std::string title;
  std::string sentence;
  friend bool operator==(const StripEmptyTexts&, const StripEmptyTexts&) = default;
};
StripEmptyTexts strip_empty_texts(const screen::JobScreen& screen, const StripState& state);
std::string compact_strip_sentence(const screen::JobScreen& screen, const StripState& state);
// Below this height an empty strip uses the compact form.
inline constexpr float tall_empty_strip_height = 149;

// Positions along the rolls mapped to the strip: `left` + `width` × s /
// `length`; `pixels_per_foot` = 192 × width / length.
struct StripScale {
  float left = 0;
  float width = 1;
  double length = 1;  // the longest drawn roll, sixteenths, at least 1
  double pixels_per_foot = 0;
};
StripScale strip_scale(float content_left, float content_right, units::Length longest);

// One tick of the ruler at a whole foot; labelled feet carry their text.
struct RulerMark {
  std::int64_t foot = 0;
  float x = 0;        // the tick's centre, on a half point
  float height = 3;   // 3, 6 or 9
  bool lead = false;  // one-foot ticks of a roomy scale; the rest muted
  std::optional<std::string> label;
  friend bool operator==(const RulerMark&, const RulerMark&) = default;
};
// Only the ticks the strip can show: every foot while a foot is 3 points
// or more, else multiples of 5 (or coarser, so that no two ticks come
// closer than a point), never more than the strip is wide. A label every
// `step` feet past 0 whose text, `label_width` wide, ends by `right`.
std::vector<RulerMark> strip_ruler_marks(
    const StripScale& scale, std::int64_t step, float right,
    const std::function<float(const std::string&)>& label_width);

// The status line's two parts: the first strong, the second muted.
struct StripStatus {
  std::string first;
  std::string second;
  friend bool operator==(const StripStatus&, const StripStatus&) = default;
};
// What the pointer is on (a piece, else a cut, else a plan room with
// cuts), else the totals of the drawn rolls, named by `names`.
StripStatus strip_status_text(const screen::JobScreen& screen,
                              std::span<const screen::StripRoll> drawn,
                              std::span<const std::string> names);

// The strip drawn into `band` of the current window.
void roll_strip(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& band);

// The current view, drawn in the part of the main area above the band.
using MainView = std::function<void(const ui::Rect& area)>;
// The band at the foot of `area` (the roll strip, or in the Cuts view
// `cuts_dock` drawn into its band), then `view` in a child window over the
// rest, filled with the plan colour (the host's backdrop where it paints them); the message strip
// stands over that rest. A change of the hovered cut or piece asks for another frame.
void main_area_with_strip(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                          const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
                          const MainView& view, const MainView& cuts_dock = {});

}  // namespace plyfold::app::views
