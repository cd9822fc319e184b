#include "typeset/library/loading/loaded.hpp"

#include <algorithm>
#include <limits>

#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/syntax/source.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

std::uint32_t sat32(std::size_t n) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(n, std::numeric_limits<std::uint32_t>::max()));
}

// "failed to parse X (detail)" becomes "failed to parse X (detail at L:C)".
std::string with_position(std::string message, std::string_view what) {
  if (!message.empty()) message.pop_back();
  return message + std::string(what) + ")";
}

std::string line_col_text(std::pair<std::uint32_t, std::uint32_t> lc) {
  return std::to_string(static_cast<std::uint64_t>(lc.first) + 1) + ":" +
         std::to_string(static_cast<std::uint64_t>(lc.second) + 1);
}

// Data that is not text: the position is counted in the raw bytes, an
// invalid sequence counting as one character.
SourceDiagnostic error_in_bytes(const Loaded& loaded, const ReportPos& pos, std::string message) {
  std::optional<std::pair<std::uint32_t, std::uint32_t>> lc = pos.line_col;
  if (!lc && pos.range) {
    const auto data = loaded.data.view();
    const std::size_t at = std::min<std::size_t>(pos.range->first, data.size());
    std::size_t line = 0, column = 0;
    for (std::size_t i = 0; i < at; ++i) {
      const auto c = static_cast<unsigned char>(data[i]);
      if (c == '\n') {
        ++line;
        column = 0;
      } else if ((c & 0xC0) != 0x80) {
        ++column;
      }
    }
    lc = std::pair(sat32(line), sat32(column));
  }
  if (loaded.file) {
    const auto& record = loaded.file->get();
    std::string where = record.package ? record.package->to_string() + std::string(record.path.text())
                                       : std::string(record.path.as_rootless());
    if (lc) where += ":" + line_col_text(*lc);
    message = with_position(std::move(message), " in " + where);
  } else if (lc) {
    message = with_position(std::move(message), " at " + line_col_text(*lc));
  }
  return SourceDiagnostic::error(loaded.span, std::move(message));
}

}  // namespace

HintedResult<FileId> resolve_path(std::string_view path, Span span) {
  if (span.is_detached()) return std::unexpected(HintedString("cannot access file system from here"));
  if (path.find('\\') != std::string_view::npos) {
    std::string forward(path);
    std::replace(forward.begin(), forward.end(), '\\', '/');
    return std::unexpected(HintedString(
        "path must not contain a backslash",
        {"use forward slashes instead: `" + repr_text::str(forward) + "`",
         "in earlier Morvel versions, backslashes indicated path separators on Windows",
         "this behavior is no longer supported as it is not portable"}));
  }
  const FileRecord& current = FileId::from_raw(span.id()).get();
  const SourcePath base = path.starts_with("/") ? SourcePath::root() : current.path.parent().value_or(SourcePath::root());
  auto joined = SourcePath::join(base, path);
  if (!joined) {
    const std::string root = current.package ? "package" : "project";
    HintedString e("path `" + repr_text::str(path) + "` would escape the " + root + " root",
                   {"cannot access files outside of the " + root + " sandbox"});
    if (!current.package) e.hint("you can adjust the project root with the `--root` argument");
    return std::unexpected(std::move(e));
  }
  return FileId::intern(FileRecord{current.package, *joined});
}

SourceResult<Loaded> load_source(Engine& engine, const Arg& source) {
  const Value& v = source.value;
  if (v.is(Kind::Bytes)) return Loaded{std::nullopt, source.value_span, v.as<Bytes>()};
  if (!v.is(Kind::Str) && !v.is(Kind::Symbol))
    return fail_at(source.value_span, args::cast_error("path, string, or bytes", v));
  MV_TRY(text, args::to_str(source));
  MV_TRY(id, at(source.value_span, resolve_path(text.view(), source.value_span)));
  auto data = engine.read_file(id);
  if (!data) {
    HintedString e(data.error().message());
    if (text.view().starts_with("http://") || text.view().starts_with("https://"))
      e.hint("network access is not supported");
    return fail_at(source.value_span, std::move(e));
  }
  return Loaded{id, source.value_span, std::move(*data)};
}

SourceDiagnostic loaded_error(const Loaded& loaded, const ReportPos& pos, std::string message) {
  const auto data = loaded.data.view();
  if (unicode::utf8_error(data)) return error_in_bytes(loaded, pos, std::move(message));
  const LineIndex lines{std::string(data)};
  if (loaded.file) {
    const FileIdValue id = loaded.file->value();
    if (pos.range) return SourceDiagnostic::error(Span::from_range(id, pos.range->first, pos.range->second), std::move(message));
    if (pos.line_col) {
      if (auto at = lines.line_column_to_byte(pos.line_col->first, pos.line_col->second))
        return SourceDiagnostic::error(Span::from_range(id, *at, *at), std::move(message));
      message = with_position(std::move(message), " at " + line_col_text(*pos.line_col));
    }
    return SourceDiagnostic::error(Span::from_range(id, 0, data.size()), std::move(message));
  }
  std::optional<std::pair<std::uint32_t, std::uint32_t>> lc = pos.line_col;
  if (!lc && pos.range)
    if (auto found = lines.byte_to_line_column(pos.range->first)) lc = std::pair(sat32(found->first), sat32(found->second));
  if (lc) message = with_position(std::move(message), " at " + line_col_text(*lc));
  return SourceDiagnostic::error(loaded.span, std::move(message));
}

SourceResult<std::string_view> loaded_text(const Loaded& loaded) {
  const auto data = loaded.data.view();
  if (auto e = unicode::utf8_error(data)) {
    const auto start = sat32(e->valid_up_to);
    const auto end = sat32(e->valid_up_to + e->error_len);
    return std::unexpected(Diags{loaded_error(loaded, ReportPos{std::pair(start, end), std::nullopt},
                                              "failed to convert to string (file is not valid UTF-8)")});
  }
  return data;
}

}  // namespace morvel
