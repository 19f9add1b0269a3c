#pragma once
// The record of a printed page: the display list of what was painted, the
// box the drawing covers, the polylines in whole page units and the legend
// keys, kept while the page is drawn (`PageState`) and handed back whole
// when it is finished (`PageRecord`).
//
// Page units are 1/96 inch, origin at the page's top-left corner, y
// growing downward. Colours handed in packed hold red in the lowest byte.
//
// Threads: `PageState` is one value per thread, made on first use, so
// documents built on different threads never see each other's pages. Each
// operation below borrows it for its own duration only; a second borrow
// while one is held stops the program.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "job/derived/palette.hpp"
#include "picture/pdf_picture.hpp"
#include "report/pdf/doc/pdf_fonts.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// A picture ready for the page (its pixels, and its JPEG file when it has
// one), shared and cheap to copy.
using picture::PdfPicture;

struct PageRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const PageRect&) const = default;
};

struct StrokeStyle {
  std::uint8_t dashed = 0;
  float dash_on = 0;
  float dash_off = 0;
  float width = 0;
  job::Rgb colour;
  bool operator==(const StrokeStyle&) const = default;
};

// The colour of a packed number, red in the lowest byte.
constexpr job::Rgb unpack_rgb(std::uint32_t packed) {
  return job::Rgb{static_cast<std::uint8_t>(packed & 0xFF),
                  static_cast<std::uint8_t>(packed >> 8 & 0xFF),
                  static_cast<std::uint8_t>(packed >> 16 & 0xFF)};
}

// The colour packed into a number, red in the lowest byte.
constexpr std::uint32_t pack_rgb(job::Rgb c) {
  return std::uint32_t{c.red} | std::uint32_t{c.green} << 8 | std::uint32_t{c.blue} << 16;
}

enum class LegendKind : std::uint8_t {
  Carpet = 0,
  CarpetN = 1,
  NoCarpet = 2,
  HardSurface = 3,
  Wall = 4,
  Window = 5,
  Doorwall = 6,
  ExteriorDoor = 7,
  Furniture = 8,
  Joists = 9,
  Seam = 10,
  LayDirection = 11,
  CarpetGoesDown = 12,
  Waste = 13,
  TrimEdge = 14,
  Gap = 15,
  FillCut = 16,
};

// Two keys are the same when their kinds are, and for kind 1 their
// products too; for any other kind the product byte means nothing.
struct LegendKey {
  std::uint8_t kind = 0;
  std::uint8_t product = 0;
};
bool same_key(const LegendKey& a, const LegendKey& b);
inline bool operator==(const LegendKey& a, const LegendKey& b) { return same_key(a, b); }

struct LegendEntry {
  std::uint8_t kind = 0;
  std::uint8_t product = 0;
  std::string label;
  bool operator==(const LegendEntry&) const = default;
};

struct PagePoint {
  float x = 0;
  float y = 0;
  bool operator==(const PagePoint&) const = default;
};

namespace item {
struct Polygon {
  std::vector<PagePoint> points;
  job::Rgb colour;
  bool operator==(const Polygon&) const = default;
};
struct Polyline {
  std::vector<PagePoint> points;
  StrokeStyle style;
  std::uint8_t closed = 0;
  job::Rgb colour;
  bool operator==(const Polyline&) const = default;
};
struct Text {
  std::string text;
  float x = 0;
  float y = 0;  // the line's top
  float ascent = 0;
  float size = 0;
  float tracking = 0;
  float width = 0;
  std::uint8_t font = 0;
  job::Rgb colour;
  bool operator==(const Text&) const = default;
};
struct Clip {
  PageRect rect;
  bool operator==(const Clip&) const = default;
};
struct Unclip {
  bool operator==(const Unclip&) const = default;
};
// A quarter turn (−90 degrees) about the point until the next Unturn.
struct Turn {
  float x = 0;
  float y = 0;
  bool operator==(const Turn&) const = default;
};
struct Unturn {
  bool operator==(const Unturn&) const = default;
};
struct Picture {
  std::shared_ptr<const PdfPicture> picture;
  PageRect place;
  bool operator==(const Picture&) const = default;
};
}  // namespace item

using PageItem = std::variant<item::Polygon, item::Polyline, item::Text, item::Clip, item::Unclip,
                              item::Turn, item::Unturn, item::Picture>;

struct BoxF {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool operator==(const BoxF&) const = default;
};

struct WholePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const WholePoint&) const = default;
};

struct PageState {
  std::vector<PageRect> clips;
  std::vector<std::vector<WholePoint>> polylines;
  std::vector<PageItem> items;
  std::vector<LegendKey> drawn_keys;
  std::vector<LegendKey> legend_keys;
  std::optional<BoxF> content_box;
};

struct PageRecord {
  std::optional<TextBox> content_box;
  std::vector<std::string> drawn_texts;
  std::vector<TextBox> text_boxes;
  std::vector<std::vector<WholePoint>> polylines;
  std::vector<PageRect> cut_places;
  std::vector<PageItem> items;
  std::vector<LegendKey> legend_keys;
  std::vector<LegendKey> drawn_keys;
  std::string title;
  bool landscape = false;
};

BorrowGuarded<PageState>& this_thread_page_state();
// This thread's page state, borrowed for the call of `f`.
template <typename F>
decltype(auto) with_page_state(F&& f) {
  return this_thread_page_state().borrow(std::forward<F>(f));
}

// A copy of this thread's page state, for looking at it.
PageState page_state_copy();
// Everything emptied, as a new page starts.
void reset_page_state();

void grow_content_box(float left, float top, float right, float bottom);
void push_page_item(PageItem item);
void push_clip_record(const PageRect& rect);
void pop_clip_record();
// Each coordinate rounded half away from zero, NaN as 0, held at the limits.
void record_polyline_points(const std::vector<PagePoint>& points);
void add_drawn_key(const LegendKey& key);
void set_page_legend_keys(const std::vector<LegendKey>& keys);

// The given keys that equal some recorded key, in the given order.
std::vector<LegendKey> recorded_legend_kinds(const std::vector<LegendKey>& given,
                                             const std::vector<LegendKey>& recorded);

struct TakenPageText {
  std::vector<LegendKey> taken;  // the page's legend keys, whole
  std::vector<LegendKey> kept;   // the given keys that were drawn
};
// Takes the legend keys whole (leaving none) and gives the given keys that
// were drawn; the drawn keys themselves are left alone.
TakenPageText take_page_text_state(const std::vector<LegendKey>& kinds);

}  // namespace doc
}  // namespace plyfold::report::pdf
