find_package(GTest REQUIRED)
include(GoogleTest)

# Migrated stores for the store tests to start from (see tests/store/store_fixture.hpp),
# in a folder named after a digest of the sources that shape a fresh store: an edit
# there configures again and the tests make new ones.
file(GLOB _pelora_store_shape CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/store/schema/*.cpp ${PROJECT_SOURCE_DIR}/store/schema/*.hpp
  ${PROJECT_SOURCE_DIR}/store/db/*.cpp ${PROJECT_SOURCE_DIR}/store/db/*.hpp)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pelora_store_shape})
set(_pelora_store_text "")
foreach(_f IN LISTS _pelora_store_shape)
  file(READ ${_f} _c)
  string(APPEND _pelora_store_text "${_f}\n${_c}")
endforeach()
string(SHA256 _pelora_store_digest "${_pelora_store_text}")
set(PELORA_TEST_STORE_TEMPLATES ${CMAKE_BINARY_DIR}/test-stores/${_pelora_store_digest})

# pelora_test(NAME SOURCES ... LIBS ...): one GoogleTest program, each test a
# CTest test so that `ctest -j` spreads them over the cores.
function(pelora_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} pelora_options GTest::gtest GTest::gtest_main GTest::gmock)
  # The data folder reaches the tests at run time, so that no object file holds the
  # checkout's path and ccache shares test objects between clones. Run by hand from
  # the checkout's root, a test finds tests/data without the variable.
  target_compile_definitions(${name} PRIVATE
    "PELORA_TEST_DATA=(::getenv(\"PELORA_TEST_DATA\") ? ::getenv(\"PELORA_TEST_DATA\") : \"tests/data\")")
  # Each property takes one value when passed through test discovery (a list is cut at
  # its first item), so the two variables travel in two properties, and the
  # sanitizers' options are compiled into the program.
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer_options.cpp)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PELORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
               ENVIRONMENT_MODIFICATION "PELORA_TEST_STORE_TEMPLATES=set:${PELORA_TEST_STORE_TEMPLATES}")
endfunction()
