#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/text/bytes.hpp"

namespace pelora::crypto {

// Bytes that must not outlive their use: keys, passwords, decrypted secrets. The whole allocated
// capacity is overwritten with zeros when the buffer is released, shrunk by reallocation or moved
// from. Move-only, so that no silent copy of a secret lingers on the heap.
class SecretBuffer {
 public:
  SecretBuffer() = default;
  // n zero bytes.
  explicit SecretBuffer(std::size_t n);
  static SecretBuffer copy_of(ByteView bytes);
  static SecretBuffer copy_of(std::string_view text) { return copy_of(as_bytes(text)); }

  SecretBuffer(SecretBuffer&& other) noexcept;
  SecretBuffer& operator=(SecretBuffer&& other) noexcept;
  SecretBuffer(const SecretBuffer&) = delete;
  SecretBuffer& operator=(const SecretBuffer&) = delete;
  ~SecretBuffer();

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  std::span<std::uint8_t> span() { return {data_, size_}; }
  ByteView view() const { return {data_, size_}; }
  std::string_view text() const { return as_text(view()); }
  std::uint8_t& operator[](std::size_t i) { return data_[i]; }
  std::uint8_t operator[](std::size_t i) const { return data_[i]; }

  // Grows or shrinks the content; new bytes are zero. Growing beyond the capacity moves the
  // content to a new block and wipes the old one.
  void resize(std::size_t n);
  void append(ByteView bytes);
  void append(std::string_view text) { append(as_bytes(text)); }
  // Wipes the content and frees the memory.
  void clear();

  // An explicit copy, for the rare place that needs two owners.
  SecretBuffer clone() const { return copy_of(view()); }

 private:
  void reserve(std::size_t n);

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Overwrites the bytes with zeros in a way the compiler may not remove.
void wipe(std::span<std::uint8_t> bytes);
void wipe(std::string& text);

// Compares in time that depends only on the lengths, never on where the bytes differ.
bool equal_constant_time(ByteView a, ByteView b);

}  // namespace pelora::crypto
