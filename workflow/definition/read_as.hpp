#pragma once
// A record read in one form and held in another: steps and task rules are
// read with the keys of their read form (which carries short forms such as
// `ready_when` and `waits_for`) and converted while their list is read; they
// are written with the keys of the held form.
#include "support/json/codec.hpp"
#include "support/json/record.hpp"

namespace pelora::workflow {

template <class In, class Held, Held (*Convert)(In&&), const json::Record& (*Written)()>
struct ReadAsCodec {
  static bool read(json::TextReader& r, Held& out) {
    In in{};
    if (!json::Codec<In>::read(r, in)) return false;
    out = Convert(std::move(in));
    return true;
  }
  static bool read(const json::Value& v, Held& out, json::TreeReader& t) {
    In in{};
    if (!json::Codec<In>::read(v, in, t)) return false;
    out = Convert(std::move(in));
    return true;
  }
  static void write(json::Writer& w, const Held& in) { json::write_record(w, Written(), &in); }
};

}  // namespace pelora::workflow
