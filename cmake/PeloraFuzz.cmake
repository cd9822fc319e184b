# pelora_fuzz_target(NAME SOURCE src LIBS ...): a libFuzzer target whose seed
# corpus (fuzz/corpus/NAME) also runs as an ordinary test in every test build,
# through a small replay driver.
function(pelora_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE" "LIBS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(PELORA_FUZZ)
    add_executable(fuzz_${name} ${F_SOURCE})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS} pelora_options)
  endif()
  if(PELORA_TESTS)
    add_executable(fuzz_replay_${name} ${F_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(fuzz_replay_${name} PRIVATE ${F_LIBS} pelora_options)
    add_test(NAME fuzz_replay.${name} COMMAND fuzz_replay_${name} ${corpus})
  endif()
endfunction()
