#pragma once
// Small values the shop tests build: a product by its name, settings with
// one setting changed as the shop stores it, and an object with its keys
// in order, to compare key sets whatever order they were written in.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/shop/shop_saves.hpp"
#include "base/json_value.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

namespace plyfold::app::shop::testing {

inline job::Product named(std::string_view name,
                          std::optional<job::ProductKind> kind = std::nullopt) {
  job::Product p;
  p.name = std::string(name);
  p.kind = kind;
  return p;
}

inline job::Settings with(job::Settings s, job::SettingKey key, job::SettingValue value) {
  return set_shop_setting(std::move(s), static_cast<std::uint8_t>(key), value);
}

inline base::JsonObject sorted(base::JsonObject object) {
  std::ranges::sort(object, {}, &base::JsonMember::key);
  return object;
}

}  // namespace plyfold::app::shop::testing
