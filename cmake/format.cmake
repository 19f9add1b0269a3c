cmake_minimum_required(VERSION 3.25)
# Checks that every source file follows .clang-format.
# Run as: cmake -DROOT=<source dir> -DCLANG_FORMAT=<program> -P format.cmake
file(GLOB_RECURSE sources ${ROOT}/*.cpp ${ROOT}/*.hpp)
list(FILTER sources EXCLUDE REGEX "^${ROOT}/build")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${err}")
endif()
