#pragma once
// Loading data for the library's readers: a path string or the bytes
// themselves become loaded bytes through the world, and a reader's failure
// becomes a diagnostic inside the loaded file or at the script's argument.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "typeset/library/diag.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

// Resolves a path string against the file that names it: relative to that
// file's folder, or from the root of its project or package when it begins
// with "/". Paths that would leave the root, or hold a backslash, fail.
HintedResult<FileId> resolve_path(std::string_view path, Span span);

// Bytes with where they came from: a file, or the script's argument itself.
struct Loaded {
  std::optional<FileId> file;
  Span span;  // of the argument that named the data
  Bytes data;
};

// Loads a data source given as a path string or as bytes.
SourceResult<Loaded> load_source(Engine& engine, const Arg& source);

// Where a reader found a problem, counted from 0.
struct ReportPos {
  std::optional<std::pair<std::uint32_t, std::uint32_t>> range;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> line_col;
};

// The failure of a reader: inside the file when the data came from one and
// is text, else at the argument with the position written into the message.
SourceDiagnostic loaded_error(const Loaded& loaded, const ReportPos& pos, std::string message);

// The loaded bytes as text, or the error for bytes that are not UTF-8.
SourceResult<std::string_view> loaded_text(const Loaded& loaded);

}  // namespace morvel
