#include "support/crypto/secret_buffer.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace pelora::crypto {

SecretBuffer::SecretBuffer(std::size_t n) {
  resize(n);
}

SecretBuffer SecretBuffer::copy_of(ByteView bytes) {
  SecretBuffer b;
  b.append(bytes);
  return b;
}

SecretBuffer::SecretBuffer(SecretBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SecretBuffer& SecretBuffer::operator=(SecretBuffer&& other) noexcept {
  if (this != &other) {
    clear();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

SecretBuffer::~SecretBuffer() {
  clear();
}

void SecretBuffer::clear() {
  if (data_ != nullptr) {
    sodium_memzero(data_, capacity_);
    ::operator delete(data_);
  }
  data_ = nullptr;
  size_ = 0;
  capacity_ = 0;
}

void SecretBuffer::reserve(std::size_t n) {
  if (n <= capacity_) return;
  std::size_t cap = std::max(n, capacity_ * 2);
  auto* block = static_cast<std::uint8_t*>(::operator new(cap));
  std::memset(block, 0, cap);
  if (size_ > 0) std::memcpy(block, data_, size_);
  const std::size_t size = size_;
  clear();
  data_ = block;
  size_ = size;
  capacity_ = cap;
}

void SecretBuffer::resize(std::size_t n) {
  if (n > capacity_) reserve(n);
  if (n < size_) sodium_memzero(data_ + n, size_ - n);
  size_ = n;  // bytes between the old size and the capacity are always zero
}

void SecretBuffer::append(ByteView bytes) {
  if (bytes.empty()) return;
  const std::size_t at = size_;
  resize(size_ + bytes.size());
  std::memcpy(data_ + at, bytes.data(), bytes.size());
}

void wipe(std::span<std::uint8_t> bytes) {
  if (!bytes.empty()) sodium_memzero(bytes.data(), bytes.size());
}

void wipe(std::string& text) {
  // The whole capacity: a shorter text may have left older characters behind its end.
  text.resize(text.capacity());
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

bool equal_constant_time(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pelora::crypto
