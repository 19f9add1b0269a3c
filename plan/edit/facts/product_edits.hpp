#pragma once
// The edits that change the job's own products, each one commit of the
// job's layout under the caller's label (an outer command's pending label
// wins): one undo step, or none when the job came out equal. Each answers
// whether a step was recorded. An index must name a product of the list
// (index 0 also names the short-form carpet of an empty list); any other
// index changes nothing and records nothing. The products given are copied
// in. None of them shows a message or refuses anything else.
//
// Interface thread only, like the editor.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/product.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// A product panel's choice stored at the index ("install", "roll width",
// "sold by the carton" …), room entries left empty taken out.
bool apply_product_panel_change(PlanEditor& editor, std::string_view label,
                                const job::Product& product, std::size_t index);

// A fresh carpet or a new hard surface appended (the short-form carpet
// first becomes product 0); its index handed back.
bool add_carpet_edit(PlanEditor& editor, std::string_view label, std::size_t& index);
bool add_hard_surface_edit(PlanEditor& editor, std::string_view label, std::size_t& index);

// The editor's typed fields stored at the index; the rooms that named
// `old_name` follow the product to its name now.
bool store_edited_product(PlanEditor& editor, std::string_view label, const job::Product& product,
                          std::size_t index, const std::optional<std::string>& old_name);

// The product at the index taken off the job, its rooms tidied.
bool take_off_product(PlanEditor& editor, std::string_view label, std::size_t index);

// A library product for the whole job: a carpet becomes the main carpet, a
// hard surface is appended; every room takes the job's products again.
bool adopt_library_product(PlanEditor& editor, std::string_view label, const job::Product& product);

// A library product for the listed rooms: the job's product of the same
// kind and trimmed name when there is one, else a copy added. On a job with
// no products, `others_on_main_carpet` keeps the other rooms on the
// short-form carpet, which becomes product 0 first.
bool use_library_product_in_rooms(PlanEditor& editor, std::string_view label,
                                  const job::Product& product, std::span<const std::string> rooms,
                                  bool others_on_main_carpet, std::size_t& index);

// The hard surface at `replace` (rooms naming `old_name` following it), or
// a new one, overwritten by the library product.
bool replace_hard_surface_from_library(PlanEditor& editor, std::string_view label,
                                       const job::Product& product,
                                       std::optional<std::size_t> replace,
                                       const std::optional<std::string>& old_name,
                                       std::size_t& index);

// The carpet at the index, or without one the main carpet, replaced by the
// library product; rooms naming `old_name` follow it.
bool replace_carpet_from_library(PlanEditor& editor, std::string_view label,
                                 const job::Product& product, std::optional<std::size_t> at,
                                 const std::optional<std::string>& old_name, std::size_t& index);

// A further carpet added as a copy of the library product.
bool add_library_carpet(PlanEditor& editor, std::string_view label, const job::Product& product,
                        std::size_t& index);

}  // namespace facts
}  // namespace plyfold::plan::edit
