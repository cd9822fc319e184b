#include "desktop/records/cards/card_words.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<Product>) {
  static constexpr auto words = json::word_table<Product>({{Product::trauerkarte, "trauerkarte"},
                                                           {Product::danksagung, "danksagung"},
                                                           {Product::einleger, "einleger"},
                                                           {Product::sterbebild, "sterbebild"},
                                                           {Product::gedenkbild, "gedenkbild"},
                                                           {Product::anzeige, "anzeige"},
                                                           {Product::digital, "digital"},
                                                           {Product::programmheft, "programmheft"}});
  static constexpr json::Words w{"Product", words};
  return w;
}

const json::Words& json_words(json::Type<Tone>) {
  static constexpr auto words = json::word_table<Tone>(
      {{Tone::original, "original"}, {Tone::schwarzweiss, "schwarzweiss"}, {Tone::sepia, "sepia"}});
  static constexpr json::Words w{"Tone", words};
  return w;
}

}  // namespace pelora::desktop
