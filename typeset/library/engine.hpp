#pragma once
// What every evaluation step, native function and layout step works with:
// the world that gives files, the library, the sink of warnings and the
// route of nested evaluations with its depth limits.
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/library/foundations/value.hpp"
#include "typeset/syntax/path.hpp"
#include "typeset/syntax/source.hpp"

namespace morvel {

// Why a file could not be given; `message()` is the text shown at an import.
struct FileError {
  enum class Kind : std::uint8_t { NotFound, AccessDenied, IsDirectory, NotSource, InvalidUtf8, Other };
  Kind kind = Kind::Other;
  std::string detail;  // the searched path for NotFound, the cause for Other
  std::string message() const;
};

class World {
 public:
  virtual ~World() = default;
  virtual FileId main() const = 0;
  virtual std::expected<Source, FileError> source(FileId id) const = 0;
  virtual std::expected<Bytes, FileError> file(FileId id) const = 0;
};

// Warnings of an evaluation; a repeat of the same span and message is dropped.
class Sink {
 public:
  void warn(SourceDiagnostic diag);
  const std::vector<SourceDiagnostic>& warnings() const { return warnings_; }
  void extend(const std::vector<SourceDiagnostic>& more) {
    for (const auto& d : more) warn(d);
  }

 private:
  std::vector<SourceDiagnostic> warnings_;
  std::set<std::pair<std::uint64_t, std::string>> seen_;
};

// One frame of the chain of nested evaluations: imports push the file they
// evaluate, calls raise the length. Cycles and depth are checked on it.
struct Route {
  const Route* outer = nullptr;
  std::optional<FileIdValue> file;
  std::size_t len = 0;

  static constexpr std::size_t kMaxCallDepth = 80;
  static constexpr std::size_t kMaxShowRuleDepth = 64;
  static constexpr std::size_t kMaxLayoutDepth = 72;

  bool contains(FileIdValue id) const;
  std::size_t depth() const;
};

// A file that an evaluation read through the world, with what it got: the
// source or the bytes, or nothing when the read failed. A memoised result
// holds only while every such read gives the same again.
struct FileRead {
  FileId id;
  bool as_source = false;
  std::optional<Source> source;
  std::optional<Bytes> bytes;
  bool still_same(const World& world) const;
};

struct Engine;
class Library;

// The callbacks through which the library reaches evaluation and the later
// subsystems.
struct Routines {
  SourceResult<Value> (*call_func)(Engine& engine, const Func& func, Args args) = nullptr;
  SourceResult<Value> (*eval_text)(Engine& engine, std::string_view text, Span span, int mode, Scope scope) = nullptr;
};

class Library {
 public:
  const Module& global() const { return global_; }
  const Module& math() const { return math_; }
  const Routines& routines() const { return routines_; }

 private:
  Library() = default;
  Module global_;
  Module math_;
  Routines routines_;
  friend Library build_library(Routines routines);
};

Library build_library(Routines routines);

struct Engine {
  const World& world;
  const Library& library;
  Sink& sink;
  const Route& route;
  std::size_t* call_depth;  // calls currently open on this route
  // The files read while evaluating, for the memo of module evaluation.
  std::vector<FileRead>* reads = nullptr;

  std::expected<Source, FileError> read_source(FileId id);
  std::expected<Bytes, FileError> read_file(FileId id);

  SourceResult<Value> call(const Func& func, Args args) { return library.routines().call_func(*this, func, std::move(args)); }
};

}  // namespace morvel
