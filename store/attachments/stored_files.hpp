#pragma once

// The bytes of attachments, signature images, signed PDFs and mail files,
// kept once per hash, and the rules by which they go: a file stays while a
// live attachment, an attachment in the Papierkorb within the retention
// period, a refused attachment, a sent or received mail, a signature or an
// unsent queued action names it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::attachments {

// Keeps the bytes under their SHA-256 (the same bytes again change
// nothing) and gives the hash.
Result<std::string> store_file(Store& store, std::string_view tenant, const Bytes& bytes);
Result<std::optional<Bytes>> file_bytes(Store& store, std::string_view tenant, std::string_view sha256);
// The length of a stored file, measured by the database; absent when not stored.
Result<std::optional<std::int64_t>> file_length(Store& store, std::string_view tenant, std::string_view sha256);
Result<bool> file_stored(Store& store, std::string_view tenant, std::string_view sha256);

// Whether a live attachment, a refused attachment or a signature names the
// file (as file, preview, image or PDF).
Result<bool> file_in_use(Store& store, std::string_view tenant, std::string_view sha256);

// The stored files that nothing names any more, given the retention cutoff
// (a removed attachment keeps its bytes while it was removed at or after
// it), by hash. Files named by unsent queued actions are among them; see
// `collect_files`.
Result<std::vector<std::string>> unnamed_files(Store& store, std::string_view tenant, std::string_view cutoff);

// The queued actions not yet acknowledged that add an attachment or sign a
// document, as their JSON texts.
Result<std::vector<std::string>> unsent_file_actions(Store& store, std::string_view tenant);
// The hashes those actions name. An action that does not read keeps every
// hash its text holds.
std::vector<std::string> hashes_named_by_actions(const std::vector<std::string>& action_texts,
                                                 const std::vector<std::string>& candidates);

// Deletes, under secure deletion, the files that nothing names and no unsent
// action needs, then truncates the write-ahead log so the bytes leave it too
// (a busy log keeps them until a later checkpoint). Gives the hashes deleted.
Result<std::vector<std::string>> collect_files(Store& store, std::string_view tenant, std::string_view cutoff);

// The product images this database names but does not hold: previews
// first, then photos, by hash.
Result<std::vector<std::string>> missing_product_images(Store& store, std::string_view tenant);

}  // namespace pelora::store::attachments
