#pragma once
// The character-map search of a TrueType or OpenType file held in memory:
// which `cmap` subtable maps Unicode characters to glyphs. Only a format 4
// subtable under platform 0 (Unicode, any encoding) or platform 3 with
// encoding 1 (Windows, Unicode BMP) is taken, whichever is listed first.
//
// Every read is bounded by the length of the whole font data, never by the
// table lengths of its directory: a record or a subtable that does not lie
// wholly inside the data is skipped. Reads in place, allocates nothing, any
// thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plyfold::app::ui {
inline namespace core {

// The position S (from the start of the data) of the chosen subtable's
// format number, given the position T of the `cmap` table and the number
// of its encoding records; nothing when no record passes.
std::optional<std::uint64_t> find_cmap_subtable(std::span<const std::byte> font,
                                                std::uint64_t table, std::uint32_t record_count);

}  // namespace core
}  // namespace plyfold::app::ui
