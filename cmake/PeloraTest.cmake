find_package(GTest REQUIRED)
include(GoogleTest)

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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PELORA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
