#pragma once
// The typed entry fields of the panels, one per kind of value: each is the
// typed field (typed_field.hpp) over its own parse step. The caller passes
// the value's printed text every frame and applies `committed` itself.
//
// Interface thread only; the parse steps are pure.
#include <cstdint>
#include <optional>
#include <string>

#include "app/ui/fields/typed_field.hpp"
#include "job/details.hpp"
#include "job/furniture.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// Empty reads as no text; otherwise the trimmed text.
std::expected<Parsed<std::optional<std::string>>, std::string> parse_optional_text(
    std::string_view text);
// The trimmed text; an empty one is "Type what it is: Sofa, Piano.".
std::expected<Parsed<std::string>, std::string> parse_furniture_name(std::string_view text);
// Empty reads as no waste; else tenths of a percent from 0 to 100, shown as
// 7.5% or 10%.
std::expected<Parsed<std::optional<std::uint16_t>>, std::string> parse_waste_text(
    std::string_view text);
// Feet first; shown as the program prints lengths (12'6).
std::expected<Parsed<units::Length>, std::string> parse_length_text(std::string_view text);
std::expected<Parsed<job::VentSize>, std::string> parse_vent_text(std::string_view text);
std::expected<Parsed<job::FurnitureSide>, std::string> parse_furniture_side_text(
    std::string_view text);
// Blanks alone clear the value (no thickness, an empty text); otherwise the
// thickness reader's reading of the trimmed text, kept with that text, or
// its message.
std::expected<Parsed<std::optional<units::TypedThickness>>, std::string> parse_typed_thickness(
    std::string_view text);
// Whole degrees, blanks, a trailing ° or "deg" allowed ("20°", "20 deg"),
// brought into -179 to 180 and shown as that whole number; anything else
// is "Type whole degrees, like 20 or -15.".
std::expected<Parsed<std::int16_t>, std::string> parse_degrees_text(std::string_view text);

TypedFieldOutcome<units::Length> length_entry_field(FrameContext& ctx, const UiLook& look,
                                                    const ThemeColors& colors, UiId field,
                                                    std::string_view value_text,
                                                    const EntryFieldOptions& options);
TypedFieldOutcome<std::optional<std::uint16_t>> waste_percent_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options);
TypedFieldOutcome<std::string> plain_text_entry_field(FrameContext& ctx, const UiLook& look,
                                                      const ThemeColors& colors, UiId field,
                                                      std::string_view value_text,
                                                      const EntryFieldOptions& options);
TypedFieldOutcome<std::optional<std::string>> text_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options);
TypedFieldOutcome<std::string> name_entry_field(FrameContext& ctx, const UiLook& look,
                                                const ThemeColors& colors, UiId field,
                                                std::string_view value_text,
                                                const EntryFieldOptions& options);
TypedFieldOutcome<job::VentSize> vent_size_entry_field(FrameContext& ctx, const UiLook& look,
                                                       const ThemeColors& colors, UiId field,
                                                       std::string_view value_text,
                                                       const EntryFieldOptions& options);
TypedFieldOutcome<job::FurnitureSide> furniture_size_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options);
TypedFieldOutcome<std::optional<units::TypedThickness>> thickness_entry_field(
    FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId field,
    std::string_view value_text, const EntryFieldOptions& options);
TypedFieldOutcome<std::int16_t> degrees_entry_field(FrameContext& ctx, const UiLook& look,
                                                    const ThemeColors& colors, UiId field,
                                                    std::string_view value_text,
                                                    const EntryFieldOptions& options);

}  // namespace fields
}  // namespace plyfold::app::ui
