#pragma once
// A tiny writer of TrueType bytes for the font-reader tests: a table
// directory over whatever tables a test gives, and the few tables the
// readers look at, each with only the fields they read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plyfold::app::ui::test {

using Bytes = std::vector<std::byte>;

inline void put16(Bytes& out, std::uint32_t v) {
  out.push_back(std::byte(v >> 8 & 0xFF));
  out.push_back(std::byte(v & 0xFF));
}
inline void put32(Bytes& out, std::uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xFFFF);
}
inline void set16(Bytes& out, std::size_t at, std::uint32_t v) {
  out[at] = std::byte(v >> 8 & 0xFF);
  out[at + 1] = std::byte(v & 0xFF);
}

struct SfntTable {
  std::string tag;
  Bytes bytes;
};

// The directory, then each table in order (each at a four-byte boundary).
inline Bytes sfnt(const std::vector<SfntTable>& tables) {
  Bytes out;
  put32(out, 0x00010000);
  put16(out, static_cast<std::uint32_t>(tables.size()));
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  std::size_t offset = 12 + 16 * tables.size();
  for (const SfntTable& t : tables) {
    for (const char c : t.tag) out.push_back(std::byte(c));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(offset));
    put32(out, static_cast<std::uint32_t>(t.bytes.size()));
    offset += (t.bytes.size() + 3) / 4 * 4;
  }
  for (const SfntTable& t : tables) {
    out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    while (out.size() % 4 != 0) out.push_back(std::byte{0});
  }
  return out;
}

inline SfntTable head_table(std::uint16_t units_per_em) {
  Bytes b(54);
  set16(b, 18, units_per_em);
  return {"head", b};
}

inline SfntTable hhea_table(std::int16_t ascender, std::int16_t descender, std::uint16_t metrics) {
  Bytes b(36);
  set16(b, 4, static_cast<std::uint16_t>(ascender));
  set16(b, 6, static_cast<std::uint16_t>(descender));
  set16(b, 34, metrics);
  return {"hhea", b};
}

inline SfntTable os2_table(std::int16_t cap_height) {
  Bytes b(96);
  set16(b, 0, 2);
  set16(b, 88, static_cast<std::uint16_t>(cap_height));
  return {"OS/2", b};
}

// Advance widths for glyphs 0, 1, … (left side bearings 0).
inline SfntTable hmtx_table(const std::vector<std::uint16_t>& advances) {
  Bytes b;
  for (const std::uint16_t a : advances) {
    put16(b, a);
    put16(b, 0);
  }
  return {"hmtx", b};
}

// A format 4 subtable mapping the characters first..last to glyphs from
// `glyph` on, in one segment, with the closing 0xFFFF segment.
inline Bytes format4(char32_t first, char32_t last, std::uint16_t glyph) {
  Bytes b;
  put16(b, 4);
  put16(b, 0);  // length, not read
  put16(b, 0);
  put16(b, 4);  // two segments
  put16(b, 0);
  put16(b, 0);
  put16(b, 0);
  put16(b, static_cast<std::uint32_t>(last));
  put16(b, 0xFFFF);
  put16(b, 0);  // pad
  put16(b, static_cast<std::uint32_t>(first));
  put16(b, 0xFFFF);
  put16(b, static_cast<std::uint16_t>(glyph - first));
  put16(b, 1);
  put16(b, 0);
  put16(b, 0);
  return b;
}

inline Bytes format12() {
  Bytes b;
  put16(b, 12);
  put16(b, 0);
  put32(b, 28);
  put32(b, 0);
  put32(b, 1);
  put32(b, 0x30);
  put32(b, 0x39);
  put32(b, 1);
  return b;
}

struct CmapRecord {
  std::uint16_t platform;
  std::uint16_t encoding;
  Bytes subtable;
};

// A `cmap` table whose records lead to their subtables, laid after the
// records in order.
inline Bytes cmap_bytes(const std::vector<CmapRecord>& records) {
  Bytes b;
  put16(b, 0);
  put16(b, static_cast<std::uint32_t>(records.size()));
  std::size_t offset = 4 + 8 * records.size();
  for (const CmapRecord& r : records) {
    put16(b, r.platform);
    put16(b, r.encoding);
    put32(b, static_cast<std::uint32_t>(offset));
    offset += r.subtable.size();
  }
  for (const CmapRecord& r : records) b.insert(b.end(), r.subtable.begin(), r.subtable.end());
  return b;
}

// A font whose digits are glyphs 1 to 10 of the given advances (glyph 0
// first), 1000 units per em, Source Sans 3's vertical numbers.
inline std::vector<SfntTable> digit_font_tables(const std::vector<std::uint16_t>& advances) {
  return {head_table(1000), hhea_table(1000, -326, static_cast<std::uint16_t>(advances.size())),
          os2_table(660), hmtx_table(advances),
          SfntTable{"cmap", cmap_bytes({{3, 1, format4(U'0', U'9', 1)}})}};
}

}  // namespace plyfold::app::ui::test
