#include "domain/schema/document_kind.hpp"

namespace pelora::domain {
namespace {

using K = FieldKind;
using E = RefEntity;

constexpr FieldType t(K k) {
  return {k, std::nullopt};
}
constexpr FieldType ref(E e) {
  return {K::Ref, e};
}

constexpr std::string_view kNumberAndName[] = {"case.number", "deceased.full_name"};
constexpr std::string_view kLastFirst[] = {"deceased.last_name", "deceased.first_name"};
constexpr std::string_view kNumber[] = {"case.number"};

const DocumentField kAbholschein[] = {
    {"contact.name", t(K::Text)},
    {"contact.phone", t(K::Phone)},
    {"transfer.pickup_kind", t(K::Choice)},
    {"transfer.pickup_address", t(K::LongText)},
    {"transfer.planned_at", t(K::DateTime)},
    {"transfer.vehicle", ref(E::Vehicle)},
    {"transfer.contact_name", t(K::Text)},
    {"transfer.contact_phone", t(K::Phone)},
    {"transfer.access", t(K::LongText)},
    {"transfer.carrier", ref(E::Carrier)},
    {"transfer.protective_suits", t(K::YesNo)},
    {"transfer.taken_over_at", t(K::DateTime)},
    {"transfer.handed_over_at", t(K::DateTime)},
    {"transfer.jewellery", t(K::YesNo)},
    {"transfer.jewellery_what", t(K::Text)},
    {"transfer.own_clothes", t(K::YesNo)},
    {"transfer.own_clothes_what", t(K::Text)},
    {"transfer.clothes_along", t(K::YesNo)},
    {"transfer.doctor_papers", t(K::YesNo)},
    {"transfer.police", t(K::YesNo)},
    {"transfer.body_bag", t(K::YesNo)},
    {"transfer.notes", t(K::LongText)},
};
const DocumentField kLaufzettel[] = {
    {"consultation.coffin", ref(E::Product)},
    {"consultation.furnishings", t(K::List)},
    {"consultation.clothing", t(K::Choice)},
};
const DocumentField kSargkarteErde[] = {
    {"burial.planned_at", t(K::DateTime)},
    {"cemetery.name", t(K::Text)},
};
const DocumentField kSargkarteKremation[] = {{"cremation.transfer_at", t(K::DateTime)}};
const DocumentField kWertsachen[] = {{"transfer.jewellery_what", t(K::Text)}};
const DocumentField kGrabkreuz[] = {
    {"grave_cross.first_name", t(K::Text)},         {"grave_cross.last_name", t(K::Text)},
    {"grave_cross.birth_date", t(K::Date)},         {"grave_cross.death_at", t(K::DateTime)},
    {"grave_cross.partner_name", t(K::Text)},       {"grave_cross.partner_birth_date", t(K::Date)},
    {"grave_cross.partner_death_date", t(K::Date)}, {"grave_cross.article", ref(E::Product)},
};
const DocumentField kCeremonyBurial[] = {
    {"ceremony.at", t(K::DateTime)},
    {"burial.planned_at", t(K::DateTime)},
    {"cemetery.name", t(K::Text)},
};
const DocumentField kBlumenBestellung[] = {{"flowers.items", t(K::List)}};

const DocumentKind kKinds[] = {
    {"datenblatt", {}, {}},
    {"abholschein", kAbholschein, kNumberAndName},
    {"laufzettel", kLaufzettel, kNumberAndName},
    {"sargkarte_erdbestattung", kSargkarteErde, kLastFirst},
    {"sargkarte_kremation", kSargkarteKremation, kLastFirst},
    {"amtsarzt_zettel", {}, kLastFirst},
    {"kuehlschrankzettel", {}, kLastFirst},
    {"eigene_kleidung", {}, kLastFirst},
    {"wertsachenverfuegung", kWertsachen, kLastFirst},
    {"grabkreuz", kGrabkreuz, kNumber},
    {"mitteilung_friedhof", kCeremonyBurial, kLastFirst},
    {"blumen_gaertner", kCeremonyBurial, kLastFirst},
    {"blumen_bestellung", kBlumenBestellung, kLastFirst},
    {"bestattungsauftrag", {}, kLastFirst},
    {"datenschutz", {}, kLastFirst},
    {"kremationsantrag", {}, kLastFirst},
    {"einaescherung_anmelden", {}, kLastFirst},
    {"grabantrag", {}, kLastFirst},
    {"schluesselquittung", {}, kLastFirst},
    {"abmeldung", {}, {}},
    {"zahlungserinnerung", {}, {}},
    {"mahnung_1", {}, {}},
    {"mahnung_2", {}, {}},
};

}  // namespace

const DocumentKind* document_kind(std::string_view key) {
  for (const DocumentKind& k : kKinds) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

std::span<const DocumentKind> document_kinds() {
  return kKinds;
}

}  // namespace pelora::domain
