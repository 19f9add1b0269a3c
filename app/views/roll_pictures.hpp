#pragma once
// The roll pictures of the roll strip: every roll that has cuts drawn to
// scale along its length, one under the other; each cut a bar 72 points
// across with a head row naming it, hatched where its leftover is, its
// pieces where they are cut from it, and a line of the rooms it feeds.
// Pointing at a piece lights it and marks its cut; pointing at a bar or
// head lights the whole cut; a cut hovered in the cuts table or a room
// hovered on the plan lights what matches. A click asks for a piece's
// room or a cut's rooms (`StripClick`), carried out by `apply_strip_click`
// once the strip has drawn.
//
// The geometry (`roll_picture_layout`) is pure over a text measurer; the
// drawing is a thin layer over it. The pictures keep nothing between
// frames. Interface thread only, as the job screen.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::views {

struct RollStripView {
  std::vector<std::uint64_t> plan_hover_cuts;  // job-wide cut positions
  std::optional<std::string> plan_hover_room;  // the hovered plan room's laid-room id
  float left = 0;                              // where every roll's scale starts
  float scale_width = 0;                       // points standing for `scale_length`
  float scale_length = 1;                      // sixteenths
  bool several_rolls = false;
  bool stale = false;
};

// A piece clicked: its laid room among the job layout's laid rooms.
struct StripClickPiece {
  std::uint64_t laid_room = 0;
  friend bool operator==(StripClickPiece, StripClickPiece) = default;
};
// A cut clicked, by its job-wide position.
struct StripClickCut {
  std::uint64_t position = 0;
  friend bool operator==(StripClickCut, StripClickCut) = default;
};
using StripClick = std::variant<std::monostate, StripClickPiece, StripClickCut>;

// A cut picks the rooms it covers; a piece picks its room of the plan, or
// its measured flight, and drops the picks of single items. Both turn to
// the carpet view. A piece past the laid rooms, without a layout or for a
// job that didn't open does nothing.
void apply_strip_click(screen::JobScreen& screen, const StripClick& click);

// The colours of one roll's picture, worked out from its roll colour.
struct RollColours {
  ui::Color roll, outline, cut_fill, hatch, lit, mark;
  friend bool operator==(const RollColours&, const RollColours&) = default;
};
// The roll colour is the product's palette colour as the theme draws it,
// else room-fill (no product, or past the palette).
RollColours roll_colours(const ui::ThemeColors& colors, std::optional<std::uint64_t> product);

// The pictures' texts measured: widths by kind, and the small style's
// line height.
enum class PictureText : std::uint8_t { number, size, small, strong };
struct PictureMeasure {
  std::function<float(PictureText, std::string_view)> width;
  float small_height = 12;
};

enum class HeadFit : std::uint8_t { number_and_size, size_only, number_only, nothing };
// What a cut's head shows for its texts' widths, its bar's width `w` and
// the `room` up to the next cut (or the scale's end).
HeadFit cut_head_fit(float number_width, float size_width, float w, float room);

// A name of a cut's rooms line: fresh rooms are inked, rooms fed only
// from the leftover muted.
struct RoomName {
  std::string name;
  bool fresh = true;
  friend bool operator==(const RoomName&, const RoomName&) = default;
};
// The rooms line laid out from its first `n` names joined by ", ", with
// "+" after them when `cut_short`: its runs and whole width.
struct RoomsLine {
  std::vector<RoomName> runs;  // the names, each with its ", " before it
  bool plus = false;
  float width = 0;
};
RoomsLine cut_rooms_line(std::span<const RoomName> words, std::size_t n, bool cut_short,
                         const PictureMeasure& measure);

struct PicturePiece {
  std::size_t piece = 0;  // into its roll's pieces
  ui::Rect rect;
};
struct PictureCut {
  std::uint64_t position = 0;  // job-wide
  std::size_t roll = 0;
  std::size_t cut = 0;  // within its roll
  ui::Rect bar;
  ui::Rect head;
  HeadFit fit = HeadFit::nothing;
  std::vector<PicturePiece> pieces;
  std::vector<RoomName> rooms;  // every distinct room, fresh first
  RoomsLine line;               // what of them fits, none when nothing does
  bool line_shown = false;
};
struct PictureRoll {
  std::optional<float> heading_top;  // several rolls only
  float head_top = 0;
  float bar_top = 0;
  ui::Rect block;  // the heading, head row and bar: one hit area
};
struct PictureLayout {
  std::vector<PictureRoll> rolls;
  std::vector<PictureCut> cuts;
  float height = 0;
};
PictureLayout roll_picture_layout(std::span<const screen::StripRoll> rolls,
                                  const RollStripView& view, float top,
                                  const PictureMeasure& measure);
// 108 for one roll, 128 a roll and 6 between for several.
float rolls_height(std::size_t rolls);

// What lies under a point of a roll's block: a piece over its bar over
// its head, as a cut (index into the layout's cuts) and maybe a piece.
struct BlockHit {
  std::size_t cut = 0;
  std::optional<std::size_t> piece;  // into the cut's pieces
  bool on_head = false;
};
std::optional<BlockHit> roll_block_hit(const PictureLayout& layout, std::size_t roll, ImVec2 point);

// What the strip hands the pictures: the rolls that have cuts, a display
// name each, and the view.
struct RollPicturesInput {
  std::span<const screen::StripRoll> rolls;
  std::span<const std::string> names;
  RollStripView view;
};

// The pictures drawn into the current window from `top`; writes the
// screen's hovered cut and piece.
StripClick roll_pictures(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                         const ui::Theme& theme, const ui::ThemeColors& colors,
                         const RollPicturesInput& input, float top);
// The same inside the "strip rolls" scroll area over `area`.
StripClick strip_rolls_row(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           const RollPicturesInput& input, const ui::Rect& area);

}  // namespace plyfold::app::views
