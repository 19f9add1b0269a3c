#pragma once
// How the solver's sentences write lengths and disagreeing readings.
#include <cstdint>
#include <string>
#include <vector>

#include "solve/problem.hpp"
#include "units/length.hpp"

namespace plyfold::solve {

// The number an entry of a list is shown with: its index counted from 1.
std::string shown_number(std::uint64_t index);

// Under a foot (and not 0) with inch marks, else feet and inches.
std::string length_words(units::Length length);
std::vector<std::string> lengths_words(const std::vector<units::Length>& lengths);
// The distinct values, first met first, joined by " vs ".
std::string readings_text(const std::vector<Reading>& readings);

std::string solve_problem_text(const SolveProblem& problem);

}  // namespace plyfold::solve
