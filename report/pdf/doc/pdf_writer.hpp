#pragma once
// The PDF writer: a document written into memory, its pages, paths, fills
// and strokes, clips and transforms, and glyphs in the six built-in fonts.
// These are the only files of the program that see cairo or FreeType; the
// painters above draw through this interface alone.
//
// Everything here is in the writer's own units: points for page sizes,
// and whatever the pushed transforms make of the coordinates handed in.
// A path never carries a point that is not finite, so the writer's state
// cannot be spoilt by one; every other fault of the underlying library
// shows when a page or the document is finished.
//
// What it never does: read the machine's fonts (only the program's own
// font bytes make a font), write a date, an author, keywords or a
// language, or leave the underlying library's name as the producer.
//
// Threads: a document belongs to the thread that made it. The font store
// behind `writer_font` is process-wide, made once and never freed (the
// underlying library keeps fonts in caches of its own after a document is
// gone), so documents may be built on several threads at once.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/derived/palette.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The producer every document names.
inline constexpr std::string_view pdf_producer = "Plyfold Pro 1.0.0";
// What a page or document that the writer could not finish gives.
inline constexpr std::string_view pdf_failure_text =
    "The PDF couldn't be made: a font or drawing in it failed.";

// A font the writer draws with: a cheap handle to one of the process-wide
// faces made from the program's own font files.
struct WriterFont {
  std::size_t slot = 0;
  bool operator==(const WriterFont&) const = default;
};

// The writer's font for the bytes of a TrueType file (face 0). Only the
// bytes of one of the built-in fonts (assets/embedded.hpp), handed in place,
// make a font; anything else, or a file the font engine refuses, gives
// nothing.
std::optional<WriterFont> writer_font(std::span<const std::byte> bytes);

// A colour as the writer takes it: three equal bytes are a grey level.
struct Paint {
  bool grey = false;
  job::Rgb rgb;
  bool operator==(const Paint&) const = default;
};
Paint paint_of(job::Rgb colour);

struct Fill {
  Paint paint;
  float opacity = 1;  // the non-zero rule always
};

struct Stroke {
  Paint paint;
  float width = 1;
  float miter_limit = 10;
  float opacity = 1;
  std::vector<float> dash;  // empty: solid; offset 0
};

// A path, made by the builder below; never holds a non-finite point.
class PdfPath {
 public:
  enum class Op : std::uint8_t { move, line, cubic, close, rect };
  struct Step {
    Op op = Op::move;
    float v[6] = {};
  };
  std::span<const Step> steps() const { return steps_; }

 private:
  friend class PathBuilder;
  std::vector<Step> steps_;
};

class PathBuilder {
 public:
  PathBuilder& move_to(float x, float y);
  PathBuilder& line_to(float x, float y);
  PathBuilder& cubic_to(float x1, float y1, float x2, float y2, float x3, float y3);
  PathBuilder& close();
  PathBuilder& rect(float x, float y, float w, float h);
  // Nothing when no line, curve or rectangle was added, or when any value
  // handed in was not finite.
  std::optional<PdfPath> finish() const;

 private:
  PdfPath path_;
  bool finite_ = true;
  bool segment_ = false;
};

// Page settings in points: refused when a side is not finite or lies
// outside 3 to 14,400 points.
struct PageSettings {
  float width_pt = 612;
  float height_pt = 792;
};
std::optional<PageSettings> page_settings(float width_pt, float height_pt);

// One glyph as the text painter places it: its character's byte range in
// the text, its id, and its advance and offset as fractions of the size.
struct RunGlyph {
  std::size_t start = 0;
  std::size_t end = 0;
  std::uint16_t glyph = 0;
  float x_advance = 0;
  float x_offset = 0;
  float y_advance = 0;
  float y_offset = 0;
  bool operator==(const RunGlyph&) const = default;
};

// A picture handed to the writer: RGB pixels (3 a pixel, rows from the
// top) with an optional alpha byte a pixel, or a JPEG file's own bytes.
struct WriterImage {
  std::span<const std::uint8_t> rgb;
  std::span<const std::uint8_t> alpha;  // empty: opaque
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// What a JPEG file's own markers say of it: the frame's size and
// component count, read from its start-of-image and start-of-frame
// markers; nothing when they do not read.
struct JpegHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t components = 0;
  bool operator==(const JpegHeader&) const = default;
};
std::optional<JpegHeader> read_jpeg_header(std::span<const std::uint8_t> bytes);

// A document being written. Pages are started, drawn and finished in turn;
// `finish` hands back the file.
class PdfDocument {
 public:
  // Nothing when the writer cannot start a document.
  static std::optional<PdfDocument> create();
  PdfDocument(PdfDocument&&) noexcept;
  PdfDocument& operator=(PdfDocument&&) noexcept;
  ~PdfDocument();

  // An empty text leaves the field unset.
  void set_title(std::string_view text);
  void set_subject(std::string_view text);
  void set_creator(std::string_view text);

  // Starts the next page; drawing goes to it until `finish_page`.
  void start_page(const PageSettings& settings);

  // Transforms and clips, each taken off by the next `pop`.
  void push_scale(float s);
  // A turn by `degrees` (clockwise on the page, whose y grows downward)
  // about the point.
  void push_turn(float degrees, float x, float y);
  void push_clip(const PdfPath& path);
  void pop();

  void set_fill(std::optional<Fill> fill);
  void set_stroke(std::optional<Stroke> stroke);
  // Filled with the fill, then stroked with the stroke, as set.
  void draw_path(const PdfPath& path);

  // Glyphs from the pen at (x, y) on the baseline, filled with the fill;
  // `text` is the UTF-8 text the byte ranges index, so that the text can
  // be copied out of the file.
  void draw_glyphs(WriterFont font, float size, float x, float y, std::span<const RunGlyph> glyphs,
                   std::string_view text);

  // The picture scaled into the box; false, with nothing drawn, for an
  // image that does not hold width × height pixels or has a side above
  // 32,767, or a box that is not finite and above 0.
  bool draw_image(const WriterImage& image, float x, float y, float w, float h);
  // A JPEG file's own bytes, embedded unchanged, scaled into the box; false,
  // with nothing drawn, when its markers do not read as a baseline or
  // progressive JPEG of 1, 3 or 4 components (the library would silently
  // put other pixels in its place) or a side is above 32,767.
  bool draw_jpeg(std::span<const std::uint8_t> jpeg, float x, float y, float w, float h);

  // Ends the page; false when the writer has failed on it.
  bool finish_page();

  // The whole file, or the reason it could not be made.
  std::expected<std::vector<std::byte>, std::string> finish();

 private:
  struct State;
  explicit PdfDocument(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Puts our producer in place of the writer library's own in a finished
// file, without moving a byte: the old string, from "/Producer (cairo " to
// its balanced ")", becomes "/Producer (Plyfold Pro 1.0.0)" followed by
// blanks. False, with the file untouched, when the old string is not found
// exactly once or is too short to take ours.
bool patch_producer(std::vector<std::byte>& file);

}  // namespace doc
}  // namespace plyfold::report::pdf
