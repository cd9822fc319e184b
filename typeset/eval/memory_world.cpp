#include "typeset/eval/memory_world.hpp"

namespace morvel {

MemoryWorld::MemoryWorld(std::string main_path)
    : main_(FileId::intern(FileRecord{std::nullopt, SourcePath::from_normalized(std::move(main_path))})) {}

void MemoryWorld::set(const std::string& path, std::string text) {
  std::lock_guard lock(mutex_);
  const FileId id = FileId::intern(FileRecord{std::nullopt, SourcePath::from_normalized(path)});
  parsed_.erase(id.value());
  texts_[path] = std::move(text);
}

std::expected<Source, FileError> MemoryWorld::source(FileId id) const {
  std::lock_guard lock(mutex_);
  if (auto it = parsed_.find(id.value()); it != parsed_.end()) return it->second;
  const auto& record = id.get();
  if (record.package) return std::unexpected(FileError{FileError::Kind::Other, "packages are not available here"});
  auto it = texts_.find(std::string(record.path.text()));
  if (it == texts_.end()) return std::unexpected(FileError{FileError::Kind::NotFound, std::string(record.path.text())});
  Source source(id, it->second);
  parsed_.emplace(id.value(), source);
  return source;
}

std::expected<Bytes, FileError> MemoryWorld::file(FileId id) const {
  std::lock_guard lock(mutex_);
  const auto& record = id.get();
  auto it = texts_.find(std::string(record.path.text()));
  if (it == texts_.end()) return std::unexpected(FileError{FileError::Kind::NotFound, std::string(record.path.text())});
  return Bytes{std::make_shared<const std::string>(it->second)};
}

}  // namespace morvel
