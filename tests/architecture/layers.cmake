cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a layer above its own.
# Run as: cmake -DROOT=<source dir> -P layers.cmake
#
# Each entry: folder|the include prefixes its files may use, comma-separated. A folder
# listed earlier wins over a later one that contains it (store/codec before store).
set(rules
  "support|support/"
  "typeset|support/,typeset/"
  "domain|support/,domain/"
  "store/codec|support/,domain/,store/codec/"
  "sync|support/,domain/,store/codec/,sync/"
  "workflow|support/,domain/,store/codec/,workflow/"
  "store|support/,domain/,store/,workflow/,sync/"
  "app|support/,domain/,store/,workflow/,sync/,app/"
  "render|support/,domain/,store/,workflow/,sync/,app/,typeset/,render/"
  "desktop|support/,domain/,store/,workflow/,app/,sync/,render/,typeset/,desktop/")

set(layer_prefixes support/ typeset/ domain/ store/ workflow/ app/ sync/ render/ desktop/)
set(failures "")
set(claimed "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed_raw)
  string(REPLACE "," ";" allowed_raw "${allowed_raw}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  foreach(f IN LISTS files)
    if(f IN_LIST claimed)
      continue()
    endif()
    list(APPEND claimed "${f}")
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
      set(is_layer OFF)
      foreach(p IN LISTS layer_prefixes)
        string(FIND "${inc}" "${p}" pos)
        if(pos EQUAL 0)
          set(is_layer ON)
        endif()
      endforeach()
      if(NOT is_layer)
        continue()
      endif()
      set(ok OFF)
      foreach(a IN LISTS allowed_raw)
        string(FIND "${inc}" "${a}" pos)
        if(pos EQUAL 0)
          set(ok ON)
        endif()
      endforeach()
      # store/ may use store/codec/ but store/codec/ may not use the rest of store/.
      if(folder STREQUAL "store/codec")
        string(FIND "${inc}" "store/" s)
        string(FIND "${inc}" "store/codec/" sc)
        if(s EQUAL 0 AND NOT sc EQUAL 0)
          set(ok OFF)
        endif()
      endif()
      if(NOT ok)
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        string(APPEND failures "  ${rel}: #include \"${inc}\" reaches above ${folder}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Layering broken:\n${failures}")
endif()
message(STATUS "layering ok")
