#pragma once
namespace plyfold::app {
struct App;
int count_beside(const App& app);
}  // namespace plyfold::app
