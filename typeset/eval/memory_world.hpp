#pragma once
// A world of files held in memory, for embedding callers, tests and tools:
// paths map to texts; a file's parsed source is kept until its text changes.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "typeset/library/engine.hpp"

namespace morvel {

class MemoryWorld : public World {
 public:
  explicit MemoryWorld(std::string main_path = "/main.mvl");
  // Sets the text of a file (a path from the root, such as "/lib/a.mvl").
  void set(const std::string& path, std::string text);
  FileId main() const override { return main_; }
  std::expected<Source, FileError> source(FileId id) const override;
  std::expected<Bytes, FileError> file(FileId id) const override;

 private:
  FileId main_;
  std::map<std::string, std::string> texts_;
  mutable std::map<FileIdValue, Source> parsed_;
  mutable std::mutex mutex_;
};

}  // namespace morvel
