#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/commands/ui_error.hpp"
#include "support/json/value.hpp"

namespace pelora::desktop {

// The groups of commands whose work calls the server and then reads or writes the local
// store. Each group finishes the server's reply in its own way (see `finish_online`).
enum class Runner : std::uint8_t {
  card,
  layout,
  invoice,
  invoice_record,
  offer,
  offer_pdf,
  bank,
  bank_credit,
  clergy,
  parish_office,
  cemetery_office,
  role,
  staff,
  bulk,
};

// The group of an online command, or none for every other command.
std::optional<Runner> runner_of(std::string_view command);

// The server side of the online commands. `run` does one command's online operation for
// the signed-in session and answers the reply as JSON text, or the operation's failure.
// It blocks for as long as the server takes; the dispatcher calls it on the blocking pool.
class OnlineOperations {
 public:
  virtual ~OnlineOperations() = default;
  virtual std::expected<std::string, UiError> run(std::string_view command, const json::Value& args) = 0;
};

// The text of a server reply that is not the one the command expects.
inline constexpr std::string_view kUnexpectedReply = "Unerwartete Antwort des Servers.";

// What the group makes of the operation's result: most pass the reply on unchanged; the
// master-data groups answer null; the bank-credit commands accept only a list of credits.
// A failure passes unchanged.
std::expected<std::string, UiError> finish_online(Runner runner, std::expected<std::string, UiError> result);

}  // namespace pelora::desktop
