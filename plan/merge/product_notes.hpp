#pragma once
// The one product a merged room is laid with. The merged room takes the
// product, carpet and no-product choices of the anchor (the room of the
// largest floor, which the caller picks); every other room whose choice
// differs loses its own, and merge_product_notes words, one sentence per
// room, what was not kept, and gives the merged room's id its layout
// entry. The merged rooms' own entries are the caller's to take out.
//
// Thread rule: changes only the job it is handed; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "job/job.hpp"

namespace plyfold::plan::merge {

// `rooms` are the merged rooms as (id, name) pairs in order. Nothing
// changes and nothing is said when the job has no layout.
std::optional<std::string> merge_product_notes(
    job::Job& job, std::span<const std::pair<std::string, std::string>> rooms,
    std::string_view anchor, std::string_view new_id);

}  // namespace plyfold::plan::merge
