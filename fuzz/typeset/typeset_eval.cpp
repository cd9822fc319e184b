// Parses and evaluates arbitrary text as a Morvel document, with a bound on
// the evaluation steps. No input may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "typeset/eval/eval.hpp"
#include "typeset/eval/memory_world.hpp"
#include "typeset/library/foundations/repr.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  morvel::MemoryWorld world("/fuzz/main.mvl");
  world.set("/fuzz/main.mvl", text);
  world.set("/fuzz/lib.mvl", "#let f(x) = x + 1\n#let items = (1, \"a\", (b: 2))\nLibrary");
  morvel::Sink sink;
  auto module = morvel::eval_main(world, sink, morvel::EvalLimits{20000});
  if (module) {
    (void)morvel::repr(morvel::Value(*module));
    (void)morvel::repr(morvel::Value(module->record().content));
  }
  return 0;
}
