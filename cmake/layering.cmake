cmake_minimum_required(VERSION 3.25)
# Checks that the libraries depend on each other one way only: every
# `#include "folder/…"` of a library's sources must name the folder itself or
# one that the folder may use. Run as: cmake -DROOT=<source dir> -P layering.cmake
#
# Each entry is "folder: the folders it uses directly"; what those use is
# allowed too. A folder that is not listed here fails the check until it is.
set(rules
  "base:"
  "units: base"
  "geom: base units"
  "job: geom"
  "job/derived: job"
  "job/checks: job/derived"
  "job/file: job/derived"
  "job/file/values: job/file"
  "job/file/records: job/file/values"
  "job/products: job/derived"
  "job/review: job/checks"
  "solve: job/checks"
  "plan/model: solve"
  "plan/rooms: plan/model"
  "plan/rebuild: plan/rooms"
  "plan/snap: plan/rebuild"
  "plan/walls: plan/snap"
  "plan/merge: plan/walls"
  "plan/edit/facts: plan/merge job/products job/review"
  "plan/edit/shapes: plan/edit/facts"
  "plan/edit/moves: plan/edit/shapes"
  "plan/draw/basics: plan/edit/moves"
  "plan/draw/figures: plan/draw/basics"
  "plan/draw/composed: plan/draw/figures"
  "layout/nesting: plan/rebuild"
  "layout/drafts: layout/nesting"
  "layout/trials: layout/drafts"
  "report: layout/drafts plan/draw/composed assets"
  "report/pdf/doc: report plan/draw/basics picture assets"
  "report/pdf/pages: report/pdf/doc layout/trials"
  "assets: job/file/records"
  "picture: base"
  "app/os: base units"
  "app/seams: app/os"
  "app/store/files: job/file/records report layout/trials app/os picture assets"
  "app/store/work: app/store/files app/seams"
  "app/shop: app/store/work"
  "app/ui/core: assets app/os job/file/records"
  "app/ui/widgets: app/ui/core"
  "app/ui/fields: app/ui/widgets"
  "app/ui/panel: app/ui/fields"
  "app/gfx: app/ui/core app/shop"
  "app/screen: app/ui/fields app/ui/panel app/shop plan/draw/composed layout/trials"
  "app/screen/session: app/screen"
  "app/screen/actions: app/screen/session"
  "app/commands: app/screen/actions"
  "app/canvas/painters: app/commands"
  "app/canvas/scene: app/canvas/painters"
  "app/canvas/gestures: app/canvas/scene"
  "app/canvas/panes: app/canvas/gestures"
  "app/props/rows: app/canvas/gestures"
  "app/props/sections: app/props/rows"
  "app/props/picked: app/props/sections"
  "app/jobpanel: app/canvas/panes"
  "app/views: app/canvas/painters app/props/picked app/jobpanel report/pdf/pages"
  "app/jobs: app/canvas/painters report/pdf/pages"
  "app/library: app/canvas/panes report/pdf/pages"
  "app/settings: app/canvas/painters report/pdf/pages"
  "app/job_host: app/props/picked app/jobpanel app/views app/library app/settings"
  "app/home_host: app/job_host app/jobs app/gfx"
  "app: app/home_host")

set(folders "")
foreach(rule ${rules})
  string(REGEX MATCH "^[^:]+" folder "${rule}")
  string(REGEX REPLACE "^[^:]+:[ ]*" "" uses "${rule}")
  separate_arguments(uses)
  list(APPEND folders ${folder})
  set(direct_${folder} ${uses})
endforeach()

# The folders each folder may use: its direct ones and all that they may use.
foreach(folder ${folders})
  set(seen "")
  set(todo ${direct_${folder}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      list(APPEND todo ${direct_${next}})
    endif()
  endwhile()
  set(allowed_${folder} ${folder} ${seen})
endforeach()

# The longest listed folder that holds a path ("job/file/read.hpp" is in
# job/file, "job/job.hpp" in job), or empty.
function(folder_of path out)
  set(best "")
  foreach(folder ${folders})
    string(LENGTH "${folder}" n)
    string(LENGTH "${best}" m)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND n GREATER m)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/base/*.?pp ${ROOT}/units/*.?pp ${ROOT}/geom/*.?pp ${ROOT}/job/*.?pp
  ${ROOT}/solve/*.?pp ${ROOT}/plan/*.?pp ${ROOT}/layout/*.?pp ${ROOT}/report/*.?pp
  ${ROOT}/assets/*.?pp ${ROOT}/picture/*.?pp ${ROOT}/app/*.?pp)
foreach(source ${sources})
  folder_of(${source} own)
  if(own STREQUAL "")
    list(APPEND failures "${source}: its folder is not in the layering table")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
    folder_of(${target} theirs)
    if(theirs STREQUAL "")
      continue()
    endif()
    if(NOT theirs IN_LIST allowed_${own})
      list(APPEND failures "${source}: includes ${target}, but ${own}/ may not use ${theirs}/")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Layering broken:\n${text}")
endif()
list(LENGTH sources n)
message(STATUS "Layering holds for ${n} library files.")
