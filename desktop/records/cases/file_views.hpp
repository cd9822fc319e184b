#pragma once
// The case view's remaining records: the facts of the case head and of the pickup,
// attachment slots, attachments and their hints, the trash of attachments, documents
// with their signatures, conflicts between this device and the server, the cremation
// chain, the provision case, the trash mark, and the entries of the case history.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/records/cases/process_views.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct CaseFactView {
  std::string key;
  std::string label;
  std::string value;
  std::string kind;
  std::optional<PositionView> position;
  std::optional<std::vector<PersonCard>> people;
  bool supplied = false;
  bool operator==(const CaseFactView&) const = default;
};

struct PickupView {
  std::vector<PlaceCard> places;
  std::vector<CaseFactView> facts;
  std::optional<LabelText> note;
  bool operator==(const PickupView&) const = default;
};

struct AttachmentArtView {
  std::string label;
  std::optional<std::string> sets;
  bool operator==(const AttachmentArtView&) const = default;
};

struct AttachmentFieldView {
  std::string field;
  std::string label;
  std::vector<AttachmentArtView> arts;
  bool operator==(const AttachmentFieldView&) const = default;
};

struct AttachmentMailView {
  std::string target;
  std::string field;
  std::optional<std::string> blocked;
  bool operator==(const AttachmentMailView&) const = default;
};

struct AttachmentMailedView {
  std::string at;
  std::string place;
  std::string by;
  bool operator==(const AttachmentMailedView&) const = default;
};

// An attachment of the case; also the reply of adding one.
struct CaseAttachmentView {
  std::string id;
  std::optional<std::string> field;
  std::string art;
  std::optional<std::string> title;
  std::string name;
  std::string mime;
  std::string sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at;
  std::string created_by_name;
  bool pending = false;
  std::optional<std::string> refused;
  bool superseded = false;
  std::optional<AttachmentMailView> mail;
  std::optional<AttachmentMailedView> mailed;
  bool operator==(const CaseAttachmentView&) const = default;
};

struct AttachmentHintView {
  std::string field;
  std::string option;
  std::string text;
  std::optional<std::string> done_at;
  std::optional<std::string> done_by;
  bool operator==(const AttachmentHintView&) const = default;
};

struct TrashedAttachmentView {
  std::string id;
  std::string art;
  std::optional<std::string> title;
  std::string name;
  std::string mime;
  std::string removed_at;
  std::string removed_by_name;
  std::string purge_at;
  bool file_here = false;
  bool operator==(const TrashedAttachmentView&) const = default;
};

struct SignatureView {
  std::string role;
  std::string signer;
  std::string signed_at;
  bool pending = false;
  bool operator==(const SignatureView&) const = default;
};

struct DocumentSentView {
  std::string at;
  bool correction = false;
  bool operator==(const DocumentSentView&) const = default;
};

struct DocumentView {
  std::string id;
  std::string document;
  std::string name;
  std::uint32_t version = 0;
  bool current = false;
  std::string created_at;
  bool pdf_ready = false;
  std::optional<std::string> error;
  std::optional<std::string> rendered_with;
  std::vector<std::string> signature_roles;
  std::vector<SignatureView> signatures;
  bool left_out = false;
  std::optional<DocumentSentView> sent;
  bool operator==(const DocumentView&) const = default;
};

struct ConflictSide {
  std::string value;
  std::string by;
  std::string at;
  bool operator==(const ConflictSide&) const = default;
};

// A change of this device that met another one on the server.
struct ConflictView {
  std::string id;
  std::string kind;
  std::string text;
  std::string by;
  std::optional<std::string> field;
  std::optional<ConflictSide> current;
  std::optional<ConflictSide> device;
  bool operator==(const ConflictView&) const = default;
};

struct ChainOfferView {
  std::string field;
  std::string value;
  std::string label;
  bool operator==(const ChainOfferView&) const = default;
};

struct ChainRowView {
  std::string key;
  std::string label;
  std::optional<std::string> date;
  std::optional<std::string> time;
  std::string state;
  std::string word;
  std::optional<std::string> detail;
  bool conflict = false;
  std::optional<std::string> tone;
  std::optional<ChainOfferView> offer;
  bool operator==(const ChainRowView&) const = default;
};

struct CremationChainView {
  std::string place_name;
  std::optional<std::string> missing;
  std::optional<std::string> moved;
  std::vector<ChainRowView> rows;
  std::string summary;
  std::string summary_tone;
  bool operator==(const CremationChainView&) const = default;
};

struct ProvisionRef {
  std::string id;
  std::string number;
  bool operator==(const ProvisionRef&) const = default;
};

struct TrashMark {
  std::string at;
  std::string by;
  std::string reason;
  std::string purge_at;
  bool operator==(const TrashMark&) const = default;
};

struct HistoryEntry {
  std::int64_t seq = 0;
  std::string label;
  std::optional<std::string> detail;
  std::string actor;
  std::string recorded_at;
  std::optional<std::string> device;
  std::string kind;
  std::optional<std::string> mail_id;
  bool operator==(const HistoryEntry&) const = default;
};

const json::Record& json_record(json::Type<CaseFactView>);
const json::Record& json_record(json::Type<PickupView>);
const json::Record& json_record(json::Type<AttachmentArtView>);
const json::Record& json_record(json::Type<AttachmentFieldView>);
const json::Record& json_record(json::Type<AttachmentMailView>);
const json::Record& json_record(json::Type<AttachmentMailedView>);
const json::Record& json_record(json::Type<CaseAttachmentView>);
const json::Record& json_record(json::Type<AttachmentHintView>);
const json::Record& json_record(json::Type<TrashedAttachmentView>);
const json::Record& json_record(json::Type<SignatureView>);
const json::Record& json_record(json::Type<DocumentSentView>);
const json::Record& json_record(json::Type<DocumentView>);
const json::Record& json_record(json::Type<ConflictSide>);
const json::Record& json_record(json::Type<ConflictView>);
const json::Record& json_record(json::Type<ChainOfferView>);
const json::Record& json_record(json::Type<ChainRowView>);
const json::Record& json_record(json::Type<CremationChainView>);
const json::Record& json_record(json::Type<ProvisionRef>);
const json::Record& json_record(json::Type<TrashMark>);
const json::Record& json_record(json::Type<HistoryEntry>);

}  // namespace pelora::desktop
