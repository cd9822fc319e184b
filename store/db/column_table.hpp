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
// expression of the list) and the first failure ends the read. A group of
// neighbouring columns may make one member (`column_group`), and a member of
// a member is named by `nested<&Outer::part, &Part::member>`.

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
#include "support/json/record.hpp"

namespace pelora::store {

// How a member of type T is read from column i when the column needs no
// function of its own: the SQL value as it is, a NULL only for an optional.
template <class T>
struct ColumnCodec;

template <>
struct ColumnCodec<std::string> {
  static Result<std::string> read(const Row& r, int i) { return r.text(i); }
};
// Valid until the statement steps on: for a column codec's argument, or a
// record used before the next row is read.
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

// The record and value types of a member pointer, as the JSON field tables
// take them, or of a `Nested` pair (below).
template <class M>
struct member_of : json::detail::member_of<M> {};

}  // namespace column_detail

// A member of a member: `nested<&InvoiceRow::invoice, &Invoice::id>` names
// the id of a row's invoice.
template <auto Outer, auto Inner>
struct Nested {};
template <auto Outer, auto Inner>
inline constexpr Nested<Outer, Inner> nested{};

namespace column_detail {

template <auto O, auto I>
struct member_of<Nested<O, I>> {
  using record = typename member_of<decltype(O)>::record;
  using value = typename member_of<decltype(I)>::value;
};
template <auto O, auto I>
struct member_of<const Nested<O, I>> : member_of<Nested<O, I>> {};

template <auto M>
auto& member(typename member_of<decltype(M)>::record& rec) {
  if constexpr (requires { rec.*M; }) {
    return rec.*M;
  } else {
    return []<auto O, auto I>(auto& r, Nested<O, I>)->auto& {
      return r.*O.*I;
    }
    (rec, M);
  }
}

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
  member<M>(rec) = std::move(*v);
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
    member<M>(rec) = std::move(*value);
  } else {
    member<M>(rec) = std::move(value);
  }
  return {};
}

}  // namespace column_detail

// The number of expressions in a SELECT list text: its commas outside
// parentheses and quotes, plus one.
constexpr int expression_count(std::string_view sql) {
  int count = 1, depth = 0;
  char quote = 0;
  for (char ch : sql) {
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '\'' || ch == '"') {
      quote = ch;
    } else if (ch == '(') {
      ++depth;
    } else if (ch == ')') {
      --depth;
    } else if (ch == ',' && depth == 0) {
      ++count;
    }
  }
  return count;
}

// One column, or a group of neighbouring columns: its SQL text (as it stands
// in the SELECT list), how many expressions that text holds, and how they are
// read into a record of type Rec (given the index of the first).
template <class Rec>
struct Column {
  std::string_view sql;
  Status (*read)(const Row&, int, Rec&) = nullptr;
  int width = 1;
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

// Several neighbouring columns read into member M by F, a function of the row
// and the index of the group's first column, where one member is made of
// columns that only mean something together ("lat, lon, position_source").
template <auto M, auto F>
constexpr auto column_group(std::string_view sql) {
  static_assert(column_detail::call_of<decltype(F)>::reads_row, "a column group is read from the row and the index");
  Column c = column<M, F>(sql);
  c.width = expression_count(sql);
  return c;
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
  // The same columns followed by more.
  template <class... More>
  requires(std::same_as<More, Column<Rec>>&&...) constexpr ColumnTable<Rec, N + sizeof...(More)> followed_by(
      More... more) const {
    ColumnTable<Rec, N + sizeof...(More)> out{};
    std::size_t at = 0;
    for (const auto& c : columns) out.columns[at++] = c;
    ((out.columns[at++] = more), ...);
    return out;
  }
  // The row read into a record; the first column that fails gives the error.
  Result<Rec> operator()(const Row& r) const {
    Rec rec{};
    int at = 0;
    for (const auto& c : columns) {
      if (auto s = c.read(r, at, rec); !s) return std::unexpected(std::move(s.error()));
      at += c.width;
    }
    return rec;
  }
};

template <class Rec, class... More>
requires(std::same_as<More, Column<Rec>>&&...) constexpr ColumnTable<Rec, 1 + sizeof...(More)> column_table(
    Column<Rec> first, More... more) {
  return {{first, more...}};
}

}  // namespace pelora::store
