#pragma once
// Products the library tests list, pick and save: one of a name (boxed when
// asked), and a carpet on a 12' roll with its maker when given.
#include <string>
#include <utility>

#include "job/product.hpp"

namespace plyfold::app::library::product_fixtures {

inline job::Product named(std::string name, bool hard = false) {
  job::Product p;
  p.name = std::move(name);
  if (hard) p.kind = job::ProductKind::boxed;
  return p;
}

inline job::Product carpet(std::string name, std::string maker = {}) {
  job::Product p;
  p.name = std::move(name);
  p.roll = "12'";
  if (!maker.empty()) p.manufacturer = std::move(maker);
  return p;
}

}  // namespace plyfold::app::library::product_fixtures
