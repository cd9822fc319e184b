# Compile options shared by every target of our own.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(pelora_options INTERFACE)
target_compile_options(pelora_options INTERFACE
  -Wall -Wextra -Wno-missing-field-initializers
  $<$<BOOL:${PELORA_WERROR}>:-Werror>)

# libstdc++ 12 offers std::expected only when the compiler reports C++20
# concepts in full; clang 16 implements what <expected> needs but still reports
# the older value.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-D__cpp_concepts=202002L> $<$<COMPILE_LANGUAGE:CXX>:-Wno-macro-redefined>)
endif()

if(PELORA_FUZZ)
  # Coverage for the whole project, so the fuzzer sees into the libraries.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PELORA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()

# Debug programs carry their debug information compressed: a test build holds a
# hundred programs that each link most of the store.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT PELORA_SANITIZE)
  target_compile_options(pelora_options INTERFACE -fstack-protector-strong -D_FORTIFY_SOURCE=2)
  target_link_options(pelora_options INTERFACE -Wl,-z,relro,-z,now)
endif()

# pelora_layer(NAME) declares a layer library; sources are added by the
# folders below it with target_sources().
function(pelora_layer name)
  add_library(pelora_${name} STATIC)
  target_include_directories(pelora_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(pelora_${name} PRIVATE pelora_options)
endfunction()
