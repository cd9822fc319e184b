// `read`: a file's content as text or, without an encoding, as bytes.
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/loading/loaded.hpp"
#include "typeset/library/loading/readers.hpp"

namespace morvel {

namespace {

// The one encoding `read` knows is UTF-8; none asks for the raw bytes.
SourceResult<bool> utf8_encoding(const Arg& arg) {
  if (arg.value.is(Kind::None)) return false;
  if (arg.value.is(Kind::Str) && arg.value.as<Str>().view() == "utf8") return true;
  return fail_at(arg.value_span, args::cast_error("\"utf8\" or none", arg.value));
}

SourceResult<Value> read_fn(Engine& engine, Args& a) {
  MV_TRY(path, args::expect(a, "path"));
  if (!path.value.is(Kind::Str) && !path.value.is(Kind::Symbol))
    return fail_at(path.value_span, args::cast_error("path or string", path.value));
  MV_TRY(encoding, args::named(a, "encoding", utf8_encoding));
  MV_CHECK(args::finish(a));
  MV_TRY(loaded, load_source(engine, path));
  if (!encoding.value_or(true)) return Value(loaded.data);
  MV_TRY(text, loaded_text(loaded));
  return Value(Str(text));
}

const NativeFuncRecord kRead{read_fn, "read", "Read", "read"};

}  // namespace

void define_data_readers(Scope& scope) {
  scope.define_func(kRead);
  scope.define_func(json_func());
  scope.define_func(toml_func());
}

}  // namespace morvel
