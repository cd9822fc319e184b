#pragma once

// Column tables: a row's columns declared once, as the JSON field tables
// declare a record's keys. Each column names its SQL expression, the member
// it fills and, where the member is not a plain SQL value, the function that
// makes the member from the column (its column codec). The table gives both
// the SELECT list and the reader of a row into the record:
//
//   constexpr auto kCarrierRow = column_table(
//       column<&Carrier::id>("id"),
//       column<&Carrier::uses, text_list_of>("uses"));
//   query_rows(c, kCarrierRow.select("FROM carriers WHERE tenant_id = ?1"), {tenant}, kCarrierRow);
//
// Columns are read in declaration order (the n-th column is the n-th
// expression of the list) and the first failure ends the read.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "store/db/statement.hpp"

namespace pelora::store {

// How a member of type T is read from column i when the column needs no
// function of its own: the SQL value as it is, a NULL only for an optional.
template <class T>
struct ColumnCodec;

template <>
struct ColumnCodec<std::string> {
  static Result<std::string> read(const Row& r, int i) { return r.text(i); }
};
// Valid until the statement steps on: only for a column codec's argument.
template <>
struct ColumnCodec<std::string_view> {
  static Result<std::string_view> read(const Row& r, int i) { return r.text_view(i); }
};
template <>
struct ColumnCodec<std::int64_t> {
  static Result<std::int64_t> read(const Row& r, int i) { return r.integer(i); }
};
template <>
struct ColumnCodec<bool> {
  static Result<bool> read(const Row& r, int i) { return r.flag(i); }
};
template <>
struct ColumnCodec<double> {
  static Result<double> read(const Row& r, int i) { return r.real(i); }
};
template <>
struct ColumnCodec<Bytes> {
  static Result<Bytes> read(const Row& r, int i) { return r.bytes(i); }
};
template <>
struct ColumnCodec<Value> {
  static Result<Value> read(const Row& r, int i) { return r.value(i); }
};
// Narrower whole numbers: a stored value outside the type is out of range.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) struct ColumnCodec<T> {
  static Result<T> read(const Row& r, int i) { return r.whole<T>(i); }
};
// NULL is none; any other value reads as T does.
template <class T>
struct ColumnCodec<std::optional<T>> {
  static Result<std::optional<T>> read(const Row& r, int i) {
    auto null = r.is_null(i);
    if (!null) return std::unexpected(std::move(null.error()));
    if (*null) return std::nullopt;
    auto v = ColumnCodec<T>::read(r, i);
    if (!v) return std::unexpected(std::move(v.error()));
    return std::optional<T>(std::move(*v));
  }
};

namespace column_detail {

template <class M>
struct member_of;
template <class C, class V>
struct member_of<V C::*> {
  using record = C;
  using value = V;
};

template <class F>
struct call_of : call_of<decltype(&F::operator())> {};
template <class R, class... A>
struct call_of<R (*)(A...)> {
  static constexpr bool reads_row = std::is_same_v<std::tuple<std::remove_cvref_t<A>...>, std::tuple<Row, int>>;
  static_assert(reads_row || sizeof...(A) == 1, "a column codec takes the column's value, or the row and the index");
  using argument = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
  using result = R;
};
template <class R, class... A>
struct call_of<R (*)(A...) noexcept> : call_of<R (*)(A...)> {};
template <class L, class R, class... A>
struct call_of<R (L::*)(A...) const> : call_of<R (*)(A...)> {};

template <class T>
inline constexpr bool is_result = false;
template <class T>
inline constexpr bool is_result<Result<T>> = true;

// Reads the member through its plain codec.
template <auto M>
Status read_plain(const Row& r, int i, typename member_of<decltype(M)>::record& rec) {
  using V = typename member_of<decltype(M)>::value;
  auto v = ColumnCodec<V>::read(r, i);
  if (!v) return std::unexpected(std::move(v.error()));
  rec.*M = std::move(*v);
  return {};
}

// Reads the codec's argument through its plain codec and gives it to the codec;
// a codec that gives a Result fails the read with its error.
template <auto M, auto F>
Status read_through(const Row& r, int i, typename member_of<decltype(M)>::record& rec) {
  using Call = call_of<decltype(F)>;
  auto value = [&] {
    if constexpr (Call::reads_row) {
      return F(r, i);
    } else {
      auto arg = ColumnCodec<typename Call::argument>::read(r, i);
      using Out =
          std::conditional_t<is_result<typename Call::result>, typename Call::result, Result<typename Call::result>>;
      if (!arg) return Out(std::unexpected(std::move(arg.error())));
      return Out(F(std::move(*arg)));
    }
  }();
  if constexpr (is_result<decltype(value)>) {
    if (!value) return std::unexpected(std::move(value.error()));
    rec.*M = std::move(*value);
  } else {
    rec.*M = std::move(value);
  }
  return {};
}

}  // namespace column_detail

// One column: its SQL expression (as it stands in the SELECT list) and how it
// is read into a record of type Rec.
template <class Rec>
struct Column {
  std::string_view sql;
  Status (*read)(const Row&, int, Rec&) = nullptr;
};

// A column read straight into member M.
template <auto M>
constexpr auto column(std::string_view sql) {
  using MT = column_detail::member_of<decltype(M)>;
  return Column<typename MT::record>{sql, &column_detail::read_plain<M>};
}

// A column read through the column codec F: a function of the column's value
// (a text, a text view, a number, or an optional of them), or of the row and
// the column's index, giving the member's value or a Result of it.
template <auto M, auto F>
constexpr auto column(std::string_view sql) {
  using MT = column_detail::member_of<decltype(M)>;
  using Call = column_detail::call_of<decltype(F)>;
  using Out = typename Call::result;
  if constexpr (column_detail::is_result<Out>)
    static_assert(std::is_assignable_v<typename MT::value&, typename Out::value_type>,
                  "the column codec gives a value the member cannot hold");
  else
    static_assert(std::is_assignable_v<typename MT::value&, Out>,
                  "the column codec gives a value the member cannot hold");
  return Column<typename MT::record>{sql, &column_detail::read_through<M, F>};
}

// A row's columns in SELECT order.
template <class Rec, std::size_t N>
struct ColumnTable {
  std::array<Column<Rec>, N> columns;

  // "a, b, c": the columns' expressions as the SELECT list.
  std::string list() const {
    std::string out;
    for (const auto& c : columns) {
      if (!out.empty()) out += ", ";
      out += c.sql;
    }
    return out;
  }
  // "SELECT a, b, c " followed by the rest of the statement.
  std::string select(std::string_view rest) const {
    std::string out = "SELECT " + list();
    out += ' ';
    out += rest;
    return out;
  }
  // The row read into a record; the first column that fails gives the error.
  Result<Rec> operator()(const Row& r) const {
    Rec rec{};
    for (std::size_t i = 0; i < N; ++i)
      if (auto s = columns[i].read(r, static_cast<int>(i), rec); !s) return std::unexpected(std::move(s.error()));
    return rec;
  }
};

template <class Rec, class... More>
requires(std::same_as<More, Column<Rec>>&&...) constexpr ColumnTable<Rec, 1 + sizeof...(More)> column_table(
    Column<Rec> first, More... more) {
  return {{first, more...}};
}

}  // namespace pelora::store
