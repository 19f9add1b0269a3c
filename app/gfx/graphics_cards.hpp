#pragma once
// The start.log entry that lists the graphics this computer offers, written
// when no back end starts: the OpenGL driver of an off-screen context and
// SDL's software renderer, each as "Graphics card: <name> (<kind>, <api>)".
//
// Looking may hang on a dead display (opening it never returns), so it runs
// on a thread of its own and is given 5 s; past that, or when it finds
// nothing, the one line is "Graphics cards: none listed". Main's thread,
// with SDL not started.
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/gfx/adapter.hpp"

namespace plyfold::app::gfx {

inline constexpr std::chrono::seconds kCardListLimit{5};
inline constexpr std::string_view kCardListTitle = "Graphics cards SDL lists";

std::vector<std::string> graphics_card_lines(std::span<const Adapter> adapters);

// What the drivers offer now; empty when nothing answers in time.
std::vector<Adapter> list_graphics_adapters();

void log_graphics_cards(const std::filesystem::path& start_log_path);

}  // namespace plyfold::app::gfx
