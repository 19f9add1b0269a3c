#pragma once
// One carpeted plan room laid out for a draft: its carpet floor with the
// strips that run into its doorways, its lay and the reason for it, strips
// one usable width wide, the pattern origin and strip offsets, the narrow
// strips with the user's fill edits, the doorway seam notes, the pieces,
// and the pattern start that needs the least carpet when asked for.
//
// Nothing fails: a shift that does not read is no shift, fill edits that
// do not fit give even cuts, and a room without floor gets zero extents.
// Plain functions of their inputs; any thread may call them on its own
// rooms. Each call keeps its own memo of floor intersections.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "job/product.hpp"
#include "layout/drafts/cut_shapes.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"

namespace plyfold::layout {
inline namespace drafts {

inline constexpr char doorway_seam_text[] = "A seam runs through the doorway";

// preset_lay: 0 or 1, the lay to take when the user set none and no
// marked-on edge decides; 2 for none. shift_option: lay the strips shifted
// by what the room's width leaves over the whole widths of the roll.
LaidRoom draft_room(const plan::PlanRoom& room, plan::RoomRef room_ref, std::uint64_t number,
                    const LayoutRules& rules, const std::optional<job::Layout>& layout,
                    const PatternAnchor& anchor, std::uint8_t preset_lay, bool shift_option);

// The room's floor united with its doorway strips.
std::vector<Shape> carpet_floor(const plan::PlanRoom& room);

// One rectangle per doorway the floor runs into: the doorway's wall
// stretch pushed out of the room by its run.
std::vector<Shape> doorway_strips(std::span<const plan::PlanDoor> doors);

// The spot of the note when the seam runs through the doorway.
std::optional<PlanPoint> seam_in_doorway(const SeamLine& seam, const plan::PlanDoor& door,
                                         std::uint8_t lay);

// One record per strip narrower than the usable width, in strip order, the
// user's fill edit for it applied.
std::vector<NarrowStrip> plan_narrow_strips(std::span<const Shape> strips, std::uint8_t lay,
                                            const LayoutRules& rules,
                                            std::span<const job::FillEdit> fill_edits,
                                            Length origin, std::span<const Length> strip_offsets);

// The origins at which a piece at least min_piece wide would start on a
// repeat, piece by piece; one piece's, when it has a shape.
std::vector<Length> origin_candidates(std::span<const LaidPiece> pieces, Length min_piece,
                                      std::uint8_t lay, Length origin, Length length_repeat);
std::optional<Length> origin_candidate(const LaidPiece& piece, std::uint8_t lay, Length origin,
                                       Length length_repeat);

// The cut lengths of the room's pieces at least min_piece wide, summed
// saturating: what a pattern start is judged by.
Length pieces_cut_sum(const LaidRoom& room, Length min_piece);

}  // namespace drafts
}  // namespace plyfold::layout
