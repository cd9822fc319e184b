// Evaluation speed of Morvel programs, side by side with python3 running the
// same programs (python3 times its own run, without its start-up, and the
// figure is reported as the manual time of the `Python/` rows).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "typeset/eval/eval.hpp"
#include "typeset/eval/memory_world.hpp"

namespace {

struct Program {
  const char* name;
  const char* morvel;
  const char* python;
};

const Program kPrograms[] = {
    {"fib25", "#let fib(n) = if n < 2 { n } else { fib(n - 1) + fib(n - 2) }\n#fib(25)",
     "def fib(n):\n    return n if n < 2 else fib(n - 1) + fib(n - 2)\nr = fib(25)"},
    {"sum_loop_1e6", "#{ let s = 0; for i in range(1000000) { s += i }; s }",
     "s = 0\nfor i in range(1000000):\n    s += i"},
    {"string_build_1mb", "#{ let s = \"\"; for i in range(100000) { s += \"0123456789\" }; s.len() }",
     "s = ''\nfor i in range(100000):\n    s += '0123456789'\nr = len(s)"},
    {"sort_100k", "#{ let a = range(100000).map(i => calc.rem(i * 7919, 100003)); a.sorted().len() }",
     "a = [(i * 7919) % 100003 for i in range(100000)]\nr = len(sorted(a))"},
    {"dict_100k", "#{ let d = (:); for i in range(100000) { d.insert(str(i), i) }; d.len() }",
     "d = {}\nfor i in range(100000):\n    d[str(i)] = i\nr = len(d)"},
};

void BM_Morvel(benchmark::State& state, const Program* program) {
  morvel::MemoryWorld world("/bench/main.mvl");
  world.set("/bench/main.mvl", program->morvel);
  for (auto _ : state) {
    morvel::eval_memo_clear();
    morvel::Sink sink;
    auto module = morvel::eval_main(world, sink);
    if (!module) state.SkipWithError(module.error().front().message.c_str());
    benchmark::DoNotOptimize(module);
  }
}

// Runs the program in python3, which prints the seconds of its own run. The
// program runs inside a function, as python code that cares for speed does.
void BM_Python(benchmark::State& state, const Program* program) {
  std::string body;
  for (char c : "    " + std::string(program->python)) {
    body += c;
    if (c == '\n') body += "    ";
  }
  std::string script = "import time\ndef main():\n" + body +
                       "\nt0 = time.perf_counter()\nmain()\nprint(time.perf_counter() - t0)\n";
  const std::string path = "/tmp/morvel_bench_" + std::string(program->name) + ".py";
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    FILE* p = popen(("python3 " + path).c_str(), "r");
    if (!p) {
      state.SkipWithError("python3 is not available");
      return;
    }
    std::array<char, 64> buf{};
    const bool read = std::fgets(buf.data(), buf.size(), p) != nullptr;
    if (pclose(p) != 0 || !read) {
      state.SkipWithError("python3 failed");
      return;
    }
    state.SetIterationTime(std::strtod(buf.data(), nullptr));
  }
}

// The second evaluation of an unchanged module of 5,000 lines.
void BM_MemoisedModule(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "#let v" + std::to_string(i) + " = " + std::to_string(i) + " + 1\n";
  morvel::MemoryWorld world("/bench/big.mvl");
  world.set("/bench/big.mvl", text);
  morvel::Sink first;
  (void)morvel::eval_main(world, first);
  for (auto _ : state) {
    morvel::Sink sink;
    auto module = morvel::eval_main(world, sink);
    benchmark::DoNotOptimize(module);
  }
}

void register_all() {
  for (const auto& p : kPrograms) {
    benchmark::RegisterBenchmark((std::string("Morvel/") + p.name).c_str(), BM_Morvel, &p)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Python/") + p.name).c_str(), BM_Python, &p)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Morvel/memoised_5000_line_module", BM_MemoisedModule)->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = (register_all(), true);

}  // namespace
