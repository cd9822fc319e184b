#pragma once

// Reads the parts of stored CREATE statements that SQLite's pragmas do not
// report (CHECK constraints, column collations, AUTOINCREMENT, the WHERE of a
// partial index, index expressions, a trigger's event and its RAISE
// messages) and writes them in one canonical spelling, so that the schema
// test can compare them with the expected schema as text.

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace pelora::store::testing {

struct SqlToken {
  enum Kind { Word, QuotedWord, String, Number, Punct };
  Kind kind;
  std::string text;  // quoted identifiers without their quotes
};
using SqlTokens = std::vector<SqlToken>;

inline SqlTokens tokenize_sql(const std::string& s) {
  SqlTokens out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto closing = [&](char open) { return open == '[' ? ']' : open; };
  while (i < n) {
    const char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const auto end = s.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '\'') {
      std::string t = "'";
      ++i;
      while (i < n) {
        if (s[i] == '\'' && i + 1 < n && s[i + 1] == '\'') {
          t += "''";
          i += 2;
        } else if (s[i] == '\'') {
          ++i;
          break;
        } else {
          t += s[i++];
        }
      }
      out.push_back({SqlToken::String, t + "'"});
    } else if (c == '"' || c == '`' || c == '[') {
      const char close = closing(c);
      std::string t;
      ++i;
      while (i < n && s[i] != close) t += s[i++];
      ++i;
      out.push_back({SqlToken::QuotedWord, t});
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::string t;
      while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '$')) t += s[i++];
      out.push_back({SqlToken::Word, t});
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      std::string t;
      while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.')) t += s[i++];
      out.push_back({SqlToken::Number, t});
    } else {
      static const char* const pairs[] = {"<=", ">=", "!=", "<>", "==", "||", "<<", ">>"};
      std::string t(1, c);
      for (const char* p : pairs)
        if (i + 1 < n && s[i] == p[0] && s[i + 1] == p[1]) t = p;
      i += t.size();
      out.push_back({SqlToken::Punct, t});
    }
  }
  return out;
}

inline std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

inline bool is_word(const SqlToken& t, const char* upper_word) {
  return t.kind == SqlToken::Word && upper(t.text) == upper_word;
}

inline bool is_keyword(const std::string& word) {
  static const char* const words[] = {"AND",  "OR",    "NOT",     "IN",     "IS",   "NULL", "BETWEEN", "LIKE",
                                      "GLOB", "CASE",  "WHEN",    "THEN",   "ELSE", "END",  "EXISTS",  "SELECT",
                                      "FROM", "WHERE", "COLLATE", "ESCAPE", "CAST", "AS"};
  const std::string u = upper(word);
  for (const char* w : words)
    if (u == w) return true;
  return false;
}

// One spelling for an expression: keywords in capitals, identifiers without
// quotes, one space between tokens, none inside parentheses, before a comma
// or between a function's name and its arguments.
inline std::string canonical_sql(const SqlTokens& tokens, std::size_t from, std::size_t to) {
  std::string out;
  const SqlToken* prev = nullptr;
  for (std::size_t i = from; i < to; ++i) {
    const SqlToken& t = tokens[i];
    std::string text = t.kind == SqlToken::Word && is_keyword(t.text) ? upper(t.text) : t.text;
    if (prev) {
      const bool call = t.text == "(" && (prev->kind == SqlToken::Word || prev->kind == SqlToken::QuotedWord) &&
                        !is_keyword(prev->text);
      const bool glued =
          prev->text == "(" || prev->text == "." || t.text == ")" || t.text == "," || t.text == "." || call;
      if (!glued) out += ' ';
    }
    out += text;
    prev = &t;
  }
  return out;
}

// The index of the parenthesis that closes the one at `open`.
inline std::size_t matching_paren(const SqlTokens& t, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < t.size(); ++i) {
    if (t[i].kind != SqlToken::Punct) continue;
    if (t[i].text == "(") ++depth;
    if (t[i].text == ")" && --depth == 0) return i;
  }
  return t.size();
}

// The comma-separated items between the parentheses at `open` and `close`,
// as [begin, end) token ranges.
inline std::vector<std::pair<std::size_t, std::size_t>> split_items(const SqlTokens& t, std::size_t open,
                                                                    std::size_t close) {
  std::vector<std::pair<std::size_t, std::size_t>> items;
  std::size_t start = open + 1;
  int depth = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (t[i].kind != SqlToken::Punct) continue;
    if (t[i].text == "(") ++depth;
    if (t[i].text == ")") --depth;
    if (t[i].text == "," && depth == 0) {
      items.emplace_back(start, i);
      start = i + 1;
    }
  }
  if (start < close) items.emplace_back(start, close);
  return items;
}

struct ColumnExtras {
  std::string name;
  std::optional<std::string> collation;
  bool autoincrement = false;
};

struct TableText {
  std::vector<ColumnExtras> columns;
  std::vector<std::string> checks;  // "(expression)", in the order they are declared
};

inline TableText read_create_table(const std::string& sql) {
  TableText out;
  const SqlTokens t = tokenize_sql(sql);
  std::size_t open = 0;
  while (open < t.size() && t[open].text != "(") ++open;
  const std::size_t close = matching_paren(t, open);
  for (auto [b, e] : split_items(t, open, close)) {
    if (b >= e) continue;
    const bool constraint = is_word(t[b], "CONSTRAINT") || is_word(t[b], "PRIMARY") || is_word(t[b], "UNIQUE") ||
                            is_word(t[b], "CHECK") || is_word(t[b], "FOREIGN");
    ColumnExtras col{t[b].text, std::nullopt, false};
    for (std::size_t i = constraint ? b : b + 1; i < e; ++i) {
      if (is_word(t[i], "CHECK") && i + 1 < e && t[i + 1].text == "(") {
        const std::size_t end = matching_paren(t, i + 1);
        out.checks.push_back(canonical_sql(t, i + 1, end + 1));
        i = end;
      } else if (!constraint && is_word(t[i], "COLLATE") && i + 1 < e) {
        col.collation = upper(t[i + 1].text);
      } else if (!constraint && is_word(t[i], "AUTOINCREMENT")) {
        col.autoincrement = true;
      }
    }
    if (!constraint) out.columns.push_back(std::move(col));
  }
  return out;
}

struct IndexText {
  std::vector<std::string> keys;  // each indexed column or expression
  std::optional<std::string> where;
};

inline IndexText read_create_index(const std::string& sql) {
  IndexText out;
  const SqlTokens t = tokenize_sql(sql);
  std::size_t open = 0;
  while (open < t.size() && t[open].text != "(") ++open;
  const std::size_t close = matching_paren(t, open);
  for (auto [b, e] : split_items(t, open, close)) out.keys.push_back(canonical_sql(t, b, e));
  if (close + 1 < t.size() && is_word(t[close + 1], "WHERE")) out.where = canonical_sql(t, close + 2, t.size());
  return out;
}

struct TriggerText {
  std::string event;                // e.g. "before update of xml"
  std::vector<std::string> raises;  // e.g. "abort 'invoice is frozen'"
};

inline TriggerText read_create_trigger(const std::string& sql) {
  TriggerText out;
  const SqlTokens t = tokenize_sql(sql);
  std::size_t i = 0;
  // CREATE [TEMP] TRIGGER [IF NOT EXISTS] name
  while (i < t.size() && !is_word(t[i], "TRIGGER")) ++i;
  ++i;
  if (i < t.size() && is_word(t[i], "IF")) i += 3;  // IF NOT EXISTS
  ++i;                                              // the trigger's name
  std::size_t on = i;
  while (on < t.size() && !is_word(t[on], "ON")) ++on;
  std::string event;
  for (std::size_t k = i; k < on; ++k) {
    std::string w = t[k].text;
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (w == ",") {
      event += ",";
      continue;
    }
    event += (event.empty() ? "" : " ") + w;
  }
  out.event = event;
  for (std::size_t k = on; k + 4 < t.size(); ++k) {
    if (is_word(t[k], "RAISE") && t[k + 1].text == "(") {
      const std::size_t end = matching_paren(t, k + 1);
      std::string kind = t[k + 2].text;
      for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::string raise = kind;
      for (std::size_t m = k + 3; m < end; ++m)
        if (t[m].kind == SqlToken::String) raise += " " + t[m].text;
      out.raises.push_back(raise);
      k = end;
    }
  }
  return out;
}

}  // namespace pelora::store::testing
