#pragma once
// Words of the card commands: the kind of card product and the colour treatment of a
// card photo.
#include "support/json/fwd.hpp"

namespace pelora::desktop {

// Mourning card, thank-you card, insert, memorial picture card, remembrance picture,
// newspaper notice, digital card and order-of-service booklet.
enum class Product { trauerkarte, danksagung, einleger, sterbebild, gedenkbild, anzeige, digital, programmheft };
const json::Words& json_words(json::Type<Product>);

enum class Tone { original, schwarzweiss, sepia };
const json::Words& json_words(json::Type<Tone>);

}  // namespace pelora::desktop
