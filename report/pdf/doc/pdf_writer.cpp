/*
 * Builds a PDF in memory with cairo: drawing calls go to a recording context, and the bytes cairo
 * emits are gathered in a vector that is handed over at the end. A document is created, then for
 * each page given a size, drawn on and finished, and finally closed once, when the producer entry
 * is overwritten in place. Fill and stroke are kept beside the context and applied at each
 * drawing, while transforms and clips live in cairo's own save stack, counted so that it stays
 * balanced. Numbers that cairo would answer with a lasting error are mostly turned away or
 * replaced first, because one such error silences the rest of the document. Glyphs come from a
 * process-wide store of faces, found by slot number.
 */
#include "report/pdf/doc/pdf_writer.hpp"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "assets/embedded.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"

namespace plyfold::report::pdf {
inline namespace doc {
namespace {

// Fixes the slots of the store: a font listed after the sixth is left out, and a shorter list
// leaves the last slots null.
constexpr std::size_t font_count = 6;

// The built-in faces, made once for the whole run and never freed: the
// PDF library keeps scaled fonts in a global cache after a document is
// gone, and opening faces on one FreeType library is not safe from two
// threads at once.
struct FontStore {
  // Stays null when FreeType does not start; every face is then null too, so writer_font finds
  // nothing.
  FT_Library library = nullptr;
  // FreeType reads a memory face from these bytes without copying them, so they must stay in place
  // as long as the faces do.
  std::array<std::span<const std::byte>, font_count> bytes{};
  // Runs parallel to bytes. A null entry marks a font that did not load, and users of a slot must
  // test for it.
  std::array<cairo_font_face_t*, font_count> faces{};
};

// Fills the store on the first call, under call_once so that threads arriving together wait for
// one loading. Afterwards it is only read, which is why it is handed out as const and needs no
// lock.
const FontStore& font_store() {
  static FontStore store;
  static std::once_flag once;
  std::call_once(once, [] {
    if (FT_Init_FreeType(&store.library) != 0) {
      store.library = nullptr;
      return;
    }
    const auto files = assets::built_in_fonts();
    for (std::size_t i = 0; i < font_count && i < files.size(); ++i) {
      // Recorded before the face is tried, so a slot can hold bytes and no face; a match on bytes
      // alone does not mean that the font can draw.
      store.bytes[i] = files[i].bytes;
      FT_Face face = nullptr;
      if (FT_New_Memory_Face(store.library, reinterpret_cast<const FT_Byte*>(files[i].bytes.data()),
                             static_cast<FT_Long>(files[i].bytes.size()), 0, &face) != 0) {
        // A font that fails leaves its own slot null and the later ones keep their index, so one
        // bad file does not shift the others.
        continue;
      }
      cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face, 0);
      if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) continue;
      store.faces[i] = made;
    }
  });
  return store;
}

bool finite(float v) { return std::isfinite(v); }

void set_source(cairo_t* cr, const Paint& paint, float opacity) {
  // Greys go out as colours too: a grey level is how the painters name
  // them, not how the file must hold them.
  const double r = paint.rgb.red / 255.0;
  // For a grey the red byte stands for all three channels, so green and blue are not looked at.
  const double g = (paint.grey ? paint.rgb.red : paint.rgb.green) / 255.0;
  const double b = (paint.grey ? paint.rgb.red : paint.rgb.blue) / 255.0;
  // An opacity that is not finite counts as opaque.
  cairo_set_source_rgba(cr, r, g, b, finite(opacity) ? opacity : 1.0);
}

// Makes the path cairo's current one, dropping whatever path was there before. It neither paints
// nor clears afterwards; the caller does that.
void replay(cairo_t* cr, const PdfPath& path) {
  cairo_new_path(cr);
  for (const PdfPath::Step& s : path.steps()) {
    switch (s.op) {
      case PdfPath::Op::move:
        cairo_move_to(cr, s.v[0], s.v[1]);
        break;
      case PdfPath::Op::line:
        cairo_line_to(cr, s.v[0], s.v[1]);
        break;
      case PdfPath::Op::cubic:
        cairo_curve_to(cr, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
        break;
      case PdfPath::Op::close:
        cairo_close_path(cr);
        break;
      case PdfPath::Op::rect:
        cairo_rectangle(cr, s.v[0], s.v[1], s.v[2], s.v[3]);
        break;
    }
  }
}

// Whether the glyphs' byte ranges cover the text one character after the
// other, so that each can be one cluster of the copyable text.
bool clusters_fit(std::span<const RunGlyph> glyphs, std::string_view text) {
  // cairo treats text that is not UTF-8 as an error of the whole context, so such text must not
  // reach it.
  if (!base::is_valid_utf8(text)) return false;
  std::size_t at = 0;
  for (const RunGlyph& g : glyphs) {
    // Each range must start where the last one ended and hold at least one byte. In a 3-byte text,
    // ranges 0 to 2 and 2 to 3 pass; 0 to 1 and 2 to 3 leave a gap and fail.
    if (g.start != at || g.end <= g.start || g.end > text.size()) return false;
    at = g.end;
  }
  // Bytes left over after the last glyph would belong to no cluster.
  return at == text.size();
}

// Called by cairo whenever it has output ready, in file order; the closure is the document's own
// byte vector.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::byte>*>(closure);
  const auto* begin = reinterpret_cast<const std::byte*>(data);
  out->insert(out->end(), begin, begin + length);
  return CAIRO_STATUS_SUCCESS;
}

std::string failure_text(cairo_status_t status) {
  return std::string("The PDF couldn't be made (") + cairo_status_to_string(status) + ").";
}

}  // namespace

// Compares address and length, not contents, so a copy of a built-in font's bytes finds nothing.
// The slot returned is the index draw_glyphs uses in the same store.
std::optional<WriterFont> writer_font(std::span<const std::byte> bytes) {
  const FontStore& store = font_store();
  for (std::size_t i = 0; i < font_count; ++i) {
    if (store.faces[i] != nullptr && store.bytes[i].data() == bytes.data() &&
        store.bytes[i].size() == bytes.size()) {
      return WriterFont{i};
    }
  }
  return std::nullopt;
}

Paint paint_of(job::Rgb colour) {
  const bool grey = colour.red == colour.green && colour.green == colour.blue;
  return Paint{grey, colour};
}

PathBuilder& PathBuilder::move_to(float x, float y) {
  // Once false this stays false, so a single bad value anywhere spoils the whole path; the step is
  // still added, but finish will not give it out.
  finite_ = finite_ && finite(x) && finite(y);
  // A move alone does not set segment_, since it leaves nothing to fill or stroke.
  path_.steps_.push_back({PdfPath::Op::move, {x, y}});
  return *this;
}

PathBuilder& PathBuilder::line_to(float x, float y) {
  finite_ = finite_ && finite(x) && finite(y);
  path_.steps_.push_back({PdfPath::Op::line, {x, y}});
  segment_ = true;
  return *this;
}

PathBuilder& PathBuilder::cubic_to(float x1, float y1, float x2, float y2, float x3, float y3) {
  for (const float v : {x1, y1, x2, y2, x3, y3}) finite_ = finite_ && finite(v);
  path_.steps_.push_back({PdfPath::Op::cubic, {x1, y1, x2, y2, x3, y3}});
  segment_ = true;
  return *this;
}

PathBuilder& PathBuilder::close() {
  path_.steps_.push_back({PdfPath::Op::close, {}});
  return *this;
}

PathBuilder& PathBuilder::rect(float x, float y, float w, float h) {
  for (const float v : {x, y, w, h}) finite_ = finite_ && finite(v);
  path_.steps_.push_back({PdfPath::Op::rect, {x, y, w, h}});
  segment_ = true;
  return *this;
}

std::optional<PdfPath> PathBuilder::finish() const {
  if (!finite_ || !segment_) return std::nullopt;
  // A copy, so the builder can go on adding steps and finish again without changing paths already
  // given out.
  return path_;
}

std::optional<PageSettings> page_settings(float width_pt, float height_pt) {
  // Both limits are allowed: 3 and 14,400 pass.
  auto fits = [](float v) { return finite(v) && v >= 3.0f && v <= 14400.0f; };
  if (!fits(width_pt) || !fits(height_pt)) return std::nullopt;
  return PageSettings{width_pt, height_pt};
}

// Lives on the heap behind a unique_ptr because cairo holds the address of out; moving the
// document moves the pointer and leaves that address valid.
struct PdfDocument::State {
  std::vector<std::byte> out;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  // Fill and stroke are not part of cairo's saved state, so a pop does not bring back earlier ones
  // and they carry over from page to page until set again.
  std::optional<Fill> fill;
  std::optional<Stroke> stroke;
  // Saves not yet restored; each push adds one even when its transform is left out.
  std::size_t pushes = 0;
  // The first failure a page met, kept for the reason that finish reports.
  std::optional<cairo_status_t> failed;

  // The context goes before the surface it draws on. Destroying an unfinished surface can still
  // write output, which works because out is destroyed only after this body has run.
  ~State() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
};

PdfDocument::PdfDocument(std::unique_ptr<State> state) : state_(std::move(state)) {}
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;
PdfDocument::~PdfDocument() = default;

std::optional<PdfDocument> PdfDocument::create() {
  auto state = std::make_unique<State>();
  {
    // cairo reads the local time when it starts a PDF, and glibc reads the
    // time zone again on each such call under a lock of its own that the
    // thread checker cannot see. Starting documents one at a time under our
    // own lock keeps documents made on two threads plainly ordered; the
    // rest of a document's life needs no lock.
    static std::mutex starting;
    const std::lock_guard<std::mutex> one_at_a_time(starting);
    // The size here is a placeholder that start_page replaces before the page is drawn.
    state->surface = cairo_pdf_surface_create_for_stream(append_bytes, &state->out, 612, 792);
    // On failure cairo gives an error surface rather than null, and the state's destructor
    // releases it on the way out.
    if (cairo_surface_status(state->surface) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    // No /CreationDate: the same drawing always gives the same bytes.
    cairo_pdf_surface_set_metadata(state->surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  }
  state->cr = cairo_create(state->surface);
  if (cairo_status(state->cr) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  // Our glyph positions are exact; hinting must not move them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(state->cr, options);
  cairo_font_options_destroy(options);
  return PdfDocument(std::move(state));
}

void PdfDocument::set_title(std::string_view text) {
  if (text.empty()) return;
  // The view need not end in a zero byte, which cairo's C string needs, hence the temporary
  // string.
  cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_TITLE,
                                 std::string(text).c_str());
}

void PdfDocument::set_subject(std::string_view text) {
  if (text.empty()) return;
  cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_SUBJECT,
                                 std::string(text).c_str());
}

void PdfDocument::set_creator(std::string_view text) {
  if (text.empty()) return;
  cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_CREATOR,
                                 std::string(text).c_str());
}

void PdfDocument::start_page(const PageSettings& settings) {
  // cairo takes a new size only before anything is drawn on the current page, so this must come
  // first. The page itself is ended by finish_page.
  cairo_pdf_surface_set_size(state_->surface, settings.width_pt, settings.height_pt);
}

void PdfDocument::push_scale(float s) {
  // Saved before the value is checked, so the caller's pop still has its match when the scale is
  // ignored. A scale of 0 would make the matrix impossible to invert and put cairo in error.
  cairo_save(state_->cr);
  ++state_->pushes;
  if (finite(s) && s != 0) cairo_scale(state_->cr, s, s);
}

void PdfDocument::push_turn(float degrees, float x, float y) {
  cairo_save(state_->cr);
  ++state_->pushes;
  if (!finite(degrees) || !finite(x) || !finite(y)) return;
  // cairo applies the last transform first: the point goes to the origin, turns, and goes back. A
  // turn of 90 degrees about (10, 0) takes (11, 0) to (1, 0), then (0, 1), then (10, 1).
  cairo_translate(state_->cr, x, y);
  cairo_rotate(state_->cr, degrees * M_PI / 180.0);
  cairo_translate(state_->cr, -x, -y);
}

void PdfDocument::push_clip(const PdfPath& path) {
  cairo_save(state_->cr);
  ++state_->pushes;
  replay(state_->cr, path);
  cairo_set_fill_rule(state_->cr, CAIRO_FILL_RULE_WINDING);
  // Narrows the clip already in force rather than replacing it, and uses up the current path. Only
  // the matching pop widens it again.
  cairo_clip(state_->cr);
}

void PdfDocument::pop() {
  // A restore without a save is an error that would stop the context, so a surplus pop does
  // nothing.
  if (state_->pushes == 0) return;
  --state_->pushes;
  cairo_restore(state_->cr);
}

void PdfDocument::set_fill(std::optional<Fill> fill) { state_->fill = std::move(fill); }

void PdfDocument::set_stroke(std::optional<Stroke> stroke) { state_->stroke = std::move(stroke); }

void PdfDocument::draw_path(const PdfPath& path) {
  cairo_t* cr = state_->cr;
  replay(cr, path);
  if (state_->fill) {
    set_source(cr, state_->fill->paint, state_->fill->opacity);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Keeps the path so that the stroke below can use it, and lies under the stroke because it is
    // painted first.
    cairo_fill_preserve(cr);
  }
  if (state_->stroke) {
    const Stroke& s = *state_->stroke;
    set_source(cr, s.paint, s.opacity);
    cairo_set_line_width(cr, finite(s.width) && s.width >= 0 ? s.width : 0);
    cairo_set_miter_limit(cr, s.miter_limit);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    std::vector<double> dash;
    // An empty dash list is marked unusable as well, which leads to the same solid line.
    bool usable = !s.dash.empty();
    double total = 0;
    for (const float d : s.dash) {
      if (!finite(d) || d < 0) usable = false;
      dash.push_back(d);
      total += d;
    }
    // A dash the library would refuse (and so stop drawing) is drawn solid.
    if (!usable || total <= 0) dash.clear();
    // Set for every stroke, even with no entries, because the context would otherwise keep the
    // dash of an earlier one.
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
    cairo_stroke_preserve(cr);
  }
  // Both painting calls kept the path, so it is cleared here.
  cairo_new_path(cr);
}

void PdfDocument::draw_glyphs(WriterFont font, float size, float x, float y,
                              std::span<const RunGlyph> glyphs, std::string_view text) {
  const FontStore& store = font_store();
  if (glyphs.empty() || font.slot >= font_count || store.faces[font.slot] == nullptr) return;
  // A size of 0 or a point off the page's number line would put the
  // library in an error state that stops every later drawing.
  if (!finite(size) || size <= 0 || !finite(x) || !finite(y)) return;
  cairo_t* cr = state_->cr;
  std::vector<cairo_glyph_t> placed;
  placed.reserve(glyphs.size());
  // Advances and offsets are fractions of the size. At size 10 from x 100, advances of 0.5 and 0.6
  // put the glyphs at 100 and 105 and leave the pen at 111. An offset shifts its own glyph and not
  // the pen.
  double pen = x;
  for (const RunGlyph& g : glyphs) {
    const double advance = finite(g.x_advance) ? g.x_advance : 0.0;
    const double offset = finite(g.x_offset) ? g.x_offset : 0.0;
    placed.push_back({g.glyph, pen + offset * size, static_cast<double>(y)});
    pen += advance * size;
  }
  if (state_->fill) {
    set_source(cr, state_->fill->paint, state_->fill->opacity);
  } else {
    // With no fill the source is made fully transparent, or the glyphs would take the colour left
    // by an earlier drawing.
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
  }
  cairo_set_font_face(cr, store.faces[font.slot]);
  cairo_set_font_size(cr, size);
  if (clusters_fit(glyphs, text)) {
    std::vector<cairo_text_cluster_t> clusters;
    clusters.reserve(glyphs.size());
    // One glyph for each cluster, as long as its character's bytes; clusters_fit has shown that
    // these lengths add up to the text.
    for (const RunGlyph& g : glyphs) clusters.push_back({static_cast<int>(g.end - g.start), 1});
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), placed.data(),
                           static_cast<int>(placed.size()), clusters.data(),
                           static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
  } else {
    // The same glyphs in the same places, but the text is not handed to cairo.
    cairo_show_glyphs(cr, placed.data(), static_cast<int>(placed.size()));
  }
}

namespace {

// Places the image's top left corner at (x, y), one pixel covering sx by sy units. The save and
// restore keep the scale and the image source from reaching later drawing, and being paired here
// they are not counted in pushes.
void paint_surface(cairo_t* cr, cairo_surface_t* img, float x, float y, float sx, float sy) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

bool PdfDocument::draw_image(const WriterImage& image, float x, float y, float w, float h) {
  const std::uint32_t iw = image.width;
  const std::uint32_t ih = image.height;
  // 32,767 is the longest side cairo's image surfaces take.
  if (iw == 0 || ih == 0 || iw > 32767 || ih > 32767) return false;
  // Worked out in 128 bits so that the comparison with the buffer sizes cannot wrap.
  const base::u128 pixels = static_cast<base::u128>(iw) * ih;
  if (static_cast<base::u128>(image.rgb.size()) != pixels * 3) return false;
  const bool alpha = !image.alpha.empty();
  if (alpha && static_cast<base::u128>(image.alpha.size()) != pixels) return false;
  if (!finite(x) || !finite(y) || !finite(w) || !finite(h) || w <= 0 || h <= 0) return false;
  cairo_surface_t* img = cairo_image_surface_create(
      alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, static_cast<int>(iw), static_cast<int>(ih));
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return false;
  }
  // cairo asks for a flush before its pixels are written directly and for mark_dirty afterwards.
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (std::uint32_t row = 0; row < ih; ++row) {
    // The stride is cairo's row length in bytes and may exceed four times the width, so rows are
    // found by it and not by the pixel count.
    auto* line = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(row) * stride);
    for (std::uint32_t col = 0; col < iw; ++col) {
      const std::size_t p = static_cast<std::size_t>(row) * iw + col;
      const std::uint32_t a = alpha ? image.alpha[p] : 255u;
      // Premultiplied, as the library's pixel format is.
      auto mul = [a](std::uint8_t c) { return (static_cast<std::uint32_t>(c) * a + 127) / 255; };
      line[col] = a << 24 | mul(image.rgb[3 * p]) << 16 | mul(image.rgb[3 * p + 1]) << 8 |
                  mul(image.rgb[3 * p + 2]);
    }
  }
  cairo_surface_mark_dirty(img);
  // The box divided by the pixel count is the size of a pixel: 200 pixels across a box 50 wide
  // gives 0.25.
  paint_surface(state_->cr, img, x, y, w / iw, h / ih);
  cairo_surface_destroy(img);
  return true;
}

// Walks the segments from the start-of-image marker to the first frame header, checking each
// length against the input before reading inside the segment. Running out of input without meeting
// a frame gives nothing.
std::optional<JpegHeader> read_jpeg_header(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Any number of FF bytes may pad a marker, so it moves on by one and looks again.
      ++at;
      continue;
    }
    // The length counts its own two bytes but not the marker's two, so less than 2 is impossible,
    // and the segment ends at at + 2 + length.
    const std::size_t length = static_cast<std::size_t>(b[at + 2]) << 8 | b[at + 3];
    if (length < 2 || at + 2 + length > b.size()) return std::nullopt;
    // Start of frame: baseline, extended or progressive Huffman frames only.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      // Makes the reads up to at + 9 lie inside the segment already checked against the input.
      if (length < 8) return std::nullopt;
      const std::uint32_t height = static_cast<std::uint32_t>(b[at + 5]) << 8 | b[at + 6];
      const std::uint32_t width = static_cast<std::uint32_t>(b[at + 7]) << 8 | b[at + 8];
      const std::uint8_t components = b[at + 9];
      if (width == 0 || height == 0) return std::nullopt;
      if (components != 1 && components != 3 && components != 4) return std::nullopt;
      // A frame header has 8 fixed bytes and 3 for each component: 11 for one, 17 for three, 20
      // for four.
      if (length != 8u + 3u * components) return std::nullopt;
      return JpegHeader{width, height, components};
    }
    // Any other frame kind, or the scan before a frame: not one we embed.
    if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
        marker == 0xDA || marker == 0xD9) {
      return std::nullopt;
    }
    // Markers C4, C8 and CC fall within the range of frame markers but do not start a frame, so
    // they are stepped over like other segments. A 16-byte segment at offset 2 leads to the next
    // marker at offset 20.
    at += 2 + length;
  }
  return std::nullopt;
}

bool PdfDocument::draw_jpeg(std::span<const std::uint8_t> jpeg, float x, float y, float w,
                            float h) {
  const auto header = read_jpeg_header(jpeg);
  if (!header || header->width > 32767 || header->height > 32767) return false;
  if (!finite(x) || !finite(y) || !finite(w) || !finite(h) || w <= 0 || h <= 0) return false;
  // The pixels stay blank: this surface supplies the size, and the JPEG bytes attached below are
  // what goes into the file.
  cairo_surface_t* img = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(header->width), static_cast<int>(header->height));
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return false;
  }
  // The library keeps the bytes until it has written them; they are ours
  // to free through the callback.
  auto kept = std::make_unique<std::vector<std::uint8_t>>(jpeg.begin(), jpeg.end());
  // The closure is the vector itself and not its data, since the callback deletes the vector.
  const cairo_status_t set = cairo_surface_set_mime_data(
      img, CAIRO_MIME_TYPE_JPEG, kept->data(), kept->size(),
      [](void* data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, kept.get());
  if (set != CAIRO_STATUS_SUCCESS) {
    // The callback is not run when attaching fails, so kept still owns the bytes and frees them on
    // return.
    cairo_surface_destroy(img);
    return false;
  }
  static_cast<void>(kept.release());  // the library's now
  paint_surface(state_->cr, img, x, y, w / static_cast<float>(header->width),
                h / static_cast<float>(header->height));
  // Drops our reference only; cairo holds on to what the page still needs.
  cairo_surface_destroy(img);
  return true;
}

// Takes off pushes left open, so that a transform or clip does not carry into the next page.
// cairo's errors last, so after one failed page the later ones return false too.
bool PdfDocument::finish_page() {
  while (state_->pushes > 0) pop();
  cairo_show_page(state_->cr);
  const cairo_status_t status = cairo_status(state_->cr);
  if (status != CAIRO_STATUS_SUCCESS && !state_->failed) state_->failed = status;
  return status == CAIRO_STATUS_SUCCESS;
}

// Must be the last call on the document, as the context and surface are released even when it
// fails. A second call, or one on a moved-from document, gets the error for a finished surface.
std::expected<std::vector<std::byte>, std::string> PdfDocument::finish() {
  if (!state_ || state_->surface == nullptr) {
    return std::unexpected(failure_text(CAIRO_STATUS_SURFACE_FINISHED));
  }
  // Read before the context is destroyed, since the status goes with it.
  const cairo_status_t drawing = cairo_status(state_->cr);
  cairo_destroy(state_->cr);
  state_->cr = nullptr;
  // Writes the rest of the file through append_bytes; out is not complete before this.
  cairo_surface_finish(state_->surface);
  const cairo_status_t status = cairo_surface_status(state_->surface);
  cairo_surface_destroy(state_->surface);
  state_->surface = nullptr;
  // The earliest cause is reported first: a failed page, then the context, then the surface.
  if (state_->failed) return std::unexpected(failure_text(*state_->failed));
  if (drawing != CAIRO_STATUS_SUCCESS) return std::unexpected(failure_text(drawing));
  if (status != CAIRO_STATUS_SUCCESS) return std::unexpected(failure_text(status));
  std::vector<std::byte> file = std::move(state_->out);
  if (!patch_producer(file)) {
    return std::unexpected(std::string("The PDF couldn't be made (its producer wasn't found)."));
  }
  return file;
}

// The length must not change because a PDF's cross-reference table finds objects by byte offset.
bool patch_producer(std::vector<std::byte>& file) {
  constexpr std::string_view old_start = "/Producer (cairo ";
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  const std::size_t at = bytes.find(old_start);
  if (at == std::string_view::npos) return false;
  // With a second match there is no telling which is the real entry, so neither is touched.
  if (bytes.find(old_start, at + 1) != std::string_view::npos) return false;
  // The string's balanced end: nested brackets count, escaped ones do not.
  std::size_t i = at + std::string_view("/Producer ").size();
  int depth = 0;
  std::size_t end = std::string_view::npos;
  for (; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\\') {
      // Skips the escaped byte, so an escaped bracket does not change the depth.
      ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      end = i + 1;
      break;
    }
  }
  if (end == std::string_view::npos) return false;
  std::string ours = "/Producer (" + std::string(pdf_producer) + ")";
  if (ours.size() > end - at) return false;
  // Blanks between entries mean nothing in a PDF dictionary. Our entry is 29 bytes, so an old one
  // of 40 is filled up with 11 blanks.
  ours.resize(end - at, ' ');
  std::memcpy(file.data() + at, ours.data(), ours.size());
  return true;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
