#pragma once
namespace plyfold::job {
struct Key {
  int id = 0;
};
}  // namespace plyfold::job
