#pragma once
namespace plyfold::plan {
bool is_open_wall(int wall);
}  // namespace plyfold::plan
