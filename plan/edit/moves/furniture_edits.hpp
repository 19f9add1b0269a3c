#pragma once
// Furniture put in rooms, moved (into another room when its middle is
// dropped there), resized by a dragged corner or typed sizes, turned a
// quarter about its middle, renamed and taken off; and the furniture of
// drawn and merged rooms carried along when an edit moves or turns them.
// A drawn room keeps its pieces in its own list; measured and merged
// rooms' pieces are in the job's list under the room's id. A piece's
// reference names it until the next edit of its list: a piece taken out
// or moved away shifts the later ones.
//
// Halves drop toward zero on both sides, so two turns give the rectangle
// back exactly. Thread rule: the editor's thread only.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// A kind of piece offered for placing, with its default size.
struct FurnitureKind {
  std::string name;
  units::Length width = 0;
  units::Length depth = 0;

  bool operator==(const FurnitureKind&) const = default;
};

// The piece as the plan holds it, with the frame of the room it is in.
struct FramedFurniture {
  PlanFurniture furniture;
  RoomFrame frame;
};

std::optional<job::Furniture> furniture_record(const PlanEditor& editor, const FurnitureRef& ref);
std::optional<FramedFurniture> plan_furniture_with_frame(const PlanEditor& editor,
                                                         const FurnitureRef& ref);

// A piece of the kind with its middle at `at`, "<kind> in <room>": refused
// on stairs (18) and in a part of a merge (6).
std::expected<FurnitureRef, RefusalCode> place_furniture(PlanEditor& editor, RoomRef room,
                                                         geom::PlanPoint at,
                                                         const FurnitureKind& kind);
// The piece's rectangle with its top-left corner at `top_left`, "move <piece>".
std::expected<FurnitureRef, RefusalCode> move_furniture(PlanEditor& editor, const FurnitureRef& ref,
                                                        geom::PlanPoint top_left);
// The rectangle from the corner that stays to the dragged one, each side 6
// inches to 100 feet, "size <piece>".
std::expected<FurnitureRef, RefusalCode> resize_furniture(PlanEditor& editor,
                                                          const FurnitureRef& ref,
                                                          geom::PlanPoint fixed,
                                                          geom::PlanPoint dragged);
// Typed sizes, the top-left corner kept, "size <piece>".
RefusalCode set_furniture_size(PlanEditor& editor, const FurnitureRef& ref,
                               const job::FurnitureSide& width, const job::FurnitureSide& depth);
// A quarter about its middle, "turn <piece>".
RefusalCode turn_furniture(PlanEditor& editor, const FurnitureRef& ref);
// The trimmed name, "rename <piece>"; a blank one is refused (RefusalCode::name_needed).
RefusalCode rename_furniture(PlanEditor& editor, const FurnitureRef& ref, std::string_view name);
// "remove <piece>".
RefusalCode remove_furniture(PlanEditor& editor, const FurnitureRef& ref);

// The stored piece replaced by the record where it is.
RefusalCode replace_furniture(PlanEditor& editor, const FurnitureRef& ref, job::Furniture piece,
                              std::optional<std::string_view> label);
// The piece written onto the rectangle: in the room under its middle when
// that is another room that takes furniture (not stairs, not a part of a
// merge), else where it is. Its reference afterwards.
std::expected<FurnitureRef, RefusalCode> put_furniture_at(
    PlanEditor& editor, const FurnitureRef& ref, const job::Furniture& piece,
    const geom::PlanBox& box, bool turned_on_plan, std::string_view label);

// On the edited copy of the job, the furniture of the drawn and merged
// rooms among `ids` carried along with them: moved by what their outline
// moved, turned `quarter_turns` with it. Measured rooms' pieces follow
// their group by themselves. Records nothing; works out a plan only when a
// room has furniture to carry.
void carry_furniture(const PlanEditor& editor, job::Job& edited, std::span<const std::string> ids,
                     unsigned quarter_turns);

}  // namespace moves
}  // namespace plyfold::plan::edit
