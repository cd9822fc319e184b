// The sanitizers' options for every test program, read by their runtimes at
// start-up (ctest hands each test one environment, so they live here).
// Leaks fail a test; undefined behaviour prints where it happened (and stops
// the program: the build does not let the sanitizers recover).

extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
