#include "sync/cards/card_library.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<LibraryCategory>) {
  static constexpr auto words = json::word_table<LibraryCategory>({{LibraryCategory::sprueche, "sprueche"}, {LibraryCategory::bibel, "bibel"}, {LibraryCategory::trost, "trost"}, {LibraryCategory::dank, "dank"}, {LibraryCategory::angaben, "angaben"}, {LibraryCategory::lieder, "lieder"}});
  static constexpr json::Words w{"LibraryCategory", words};
  return w;
}

const json::Record& json_record(json::Type<ProductView>) {
  using P = ProductView;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
  };
  static constexpr json::Record record{"ProductView", fields};
  return record;
}

const json::Record& json_record(json::Type<Format>) {
  using F = Format;
  static constexpr json::Field fields[] = {
      json::field<&F::id>("id"),
      json::field<&F::name>("name"),
      json::field<&F::products>("products"),
      json::field<&F::trim_mm>("trim_mm"),
      json::field<&F::fold>("fold"),
      json::field<&F::sides>("sides"),
      json::field<&F::panels>("panels"),
  };
  static constexpr json::Record record{"Format", fields};
  return record;
}

const json::Record& json_record(json::Type<FormatView>) {
  using F = FormatView;
  static constexpr json::Field fields[] = {
      json::field<&F::sheets>("sheets"),
      json::flatten<&F::format>(),
  };
  static constexpr json::Record record{"FormatView", fields};
  return record;
}

const json::Record& json_record(json::Type<SymbolDef>) {
  using S = SymbolDef;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::name>("name"),
      json::field<&S::category>("category"),
  };
  static constexpr json::Record record{"SymbolDef", fields};
  return record;
}

const json::Record& json_record(json::Type<SymbolView>) {
  using S = SymbolView;
  static constexpr json::Field fields[] = {
      json::field<&S::own>("own"),
      json::field<&S::svg>("svg"),
      json::flatten<&S::symbol>(),
  };
  static constexpr json::Record record{"SymbolView", fields};
  return record;
}

const json::Record& json_record(json::Type<LibraryText>) {
  using L = LibraryText;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::category>("category"),
      json::field<&L::text>("text"),
      json::field<&L::source>("source"),
  };
  static constexpr json::Record record{"LibraryText", fields};
  return record;
}

const json::Record& json_record(json::Type<LibraryTextView>) {
  using L = LibraryTextView;
  static constexpr json::Field fields[] = {
      json::field<&L::own>("own"),
      json::flatten<&L::text>(),
  };
  static constexpr json::Record record{"LibraryTextView", fields};
  return record;
}

const json::Record& json_record(json::Type<DesignView>) {
  using D = DesignView;
  static constexpr json::Field fields[] = {
      json::field<&D::id>("id"),
      json::field<&D::name>("name"),
      json::field<&D::style>("style"),
      json::field<&D::products>("products"),
      json::field<&D::has_photo>("has_photo"),
      json::field<&D::own>("own"),
      json::field<&D::only_format_id>("only_format_id"),
  };
  static constexpr json::Record record{"DesignView", fields};
  return record;
}

const json::Record& json_record(json::Type<FontFaceView>) {
  using F = FontFaceView;
  static constexpr json::Field fields[] = {
      json::field<&F::file>("file"),
      json::field<&F::family>("family"),
      json::field<&F::bold>("bold"),
      json::field<&F::italic>("italic"),
      json::field<&F::metrics_em>("metrics_em").defaulted(),
  };
  static constexpr json::Record record{"FontFaceView", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseFieldRef>) {
  using C = CaseFieldRef;
  static constexpr json::Field fields[] = {
      json::field<&C::path>("path"),
      json::field<&C::label>("label"),
  };
  static constexpr json::Record record{"CaseFieldRef", fields};
  return record;
}

const json::Record& json_record(json::Type<VariantView>) {
  using V = VariantView;
  static constexpr json::Field fields[] = {
      json::field<&V::id>("id"),
      json::field<&V::label>("label"),
      json::field<&V::fields>("fields"),
  };
  static constexpr json::Record record{"VariantView", fields};
  return record;
}

const json::Record& json_record(json::Type<BindingView>) {
  using B = BindingView;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::label>("label"),
      json::field<&B::variants>("variants"),
  };
  static constexpr json::Record record{"BindingView", fields};
  return record;
}

const json::Record& json_record(json::Type<CatalogueView>) {
  using C = CatalogueView;
  static constexpr json::Field fields[] = {
      json::field<&C::products>("products"),
      json::field<&C::formats>("formats"),
      json::field<&C::designs>("designs"),
      json::field<&C::font_pairs>("font_pairs"),
      json::field<&C::borders>("borders"),
      json::field<&C::symbols>("symbols"),
      json::field<&C::retired_symbols>("retired_symbols").defaulted(),
      json::field<&C::library>("library"),
      json::field<&C::bindings>("bindings"),
      json::field<&C::font_faces>("font_faces"),
  };
  static constexpr json::Record record{"CatalogueView", fields};
  return record;
}

const json::Record& json_record(json::Type<OwnDesignView>) {
  using O = OwnDesignView;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::name>("name"),
      json::field<&O::products>("products"),
      json::field<&O::has_photo>("has_photo"),
      json::field<&O::only_format>("only_format"),
      json::field<&O::created_by>("created_by"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"OwnDesignView", fields};
  return record;
}

const json::Record& json_record(json::Type<OwnTextView>) {
  using O = OwnTextView;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::category>("category"),
      json::field<&O::text>("text"),
      json::field<&O::source>("source"),
      json::field<&O::created_by>("created_by"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"OwnTextView", fields};
  return record;
}

const json::Record& json_record(json::Type<OwnSymbolView>) {
  using O = OwnSymbolView;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::name>("name"),
      json::field<&O::category>("category"),
      json::field<&O::svg>("svg"),
      json::field<&O::created_by>("created_by"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"OwnSymbolView", fields};
  return record;
}

const json::Record& json_record(json::Type<CardLibraryView>) {
  using C = CardLibraryView;
  static constexpr json::Field fields[] = {
      json::field<&C::designs>("designs"),
      json::field<&C::texts>("texts"),
      json::field<&C::symbols>("symbols"),
      json::field<&C::symbol_categories>("symbol_categories"),
  };
  static constexpr json::Record record{"CardLibraryView", fields};
  return record;
}

}  // namespace pelora::sync::cards
