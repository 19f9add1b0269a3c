#pragma once
namespace plyfold::app {
struct App {
  int jobs = 0;
};
}  // namespace plyfold::app
