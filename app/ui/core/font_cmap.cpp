#include "app/ui/core/font_cmap.hpp"

#include "app/ui/core/font_metrics.hpp"

namespace plyfold::app::ui {
inline namespace core {

std::optional<std::uint64_t> find_cmap_subtable(std::span<const std::byte> font,
                                                std::uint64_t table, std::uint32_t record_count) {
  // Past the data nothing can be read; inside it none of the sums below
  // can wrap (T below the data's size, i and the offset below 2^32).
  if (table >= font.size()) return std::nullopt;
  for (std::uint64_t i = 0; i < record_count; ++i) {
    const std::uint64_t record = table + 4 + 8 * i;
    const auto platform = read_u16(font, record);
    const auto encoding = read_u16(font, record + 2);
    const auto offset = read_u32(font, record + 4);
    if (!platform || !encoding || !offset) continue;
    const bool unicode = *platform == 0 || (*platform == 3 && *encoding == 1);
    if (!unicode) continue;
    const std::uint64_t subtable = table + *offset;
    if (read_u16(font, subtable) != 4) continue;
    return subtable;
  }
  return std::nullopt;
}

}  // namespace core
}  // namespace plyfold::app::ui
