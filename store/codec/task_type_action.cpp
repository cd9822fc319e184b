#include "store/codec/task_type_action.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

// The stored form: every key optional, an action only when channel, to and
// template are all there.
namespace stored {
enum class Channel : unsigned char { email };
enum class Call : unsigned char { contact };
struct Template {
  std::string subject;
  std::string body;
};
struct Action {
  std::optional<Channel> channel;
  std::optional<SendTo> to;
  std::optional<Template> template_;
  std::optional<Call> call;
  bool attach_auto = false;
};

const json::Words& json_words(json::Type<Channel>) {
  static constexpr auto words = json::word_table<Channel>({{Channel::email, "email"}});
  static constexpr json::Words w{"Channel", words};
  return w;
}
const json::Words& json_words(json::Type<Call>) {
  static constexpr auto words = json::word_table<Call>({{Call::contact, "contact"}});
  static constexpr json::Words w{"Call", words};
  return w;
}
const json::Record& json_record(json::Type<Template>) {
  static constexpr json::Field fields[] = {
      json::field<&Template::subject>("subject"),
      json::field<&Template::body>("body"),
  };
  static constexpr json::Record record{"StoredTemplate", fields};
  return record;
}
const json::Record& json_record(json::Type<Action>) {
  static constexpr json::Field fields[] = {
      json::field<&Action::channel>("channel").defaulted().skip_if_none(),
      json::field<&Action::to>("to").defaulted().skip_if_none(),
      json::field<&Action::template_>("template").defaulted().skip_if_none(),
      json::field<&Action::call>("call").defaulted().skip_if_none(),
      json::field<&Action::attach_auto>("attach_auto").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"StoredAction", fields};
  return record;
}
}  // namespace stored

const json::Words& json_words(json::Type<SendTo>) {
  static constexpr auto words = json::word_table<SendTo>(
      {{SendTo::assignee, "assignee"}, {SendTo::pool, "pool"}, {SendTo::admin, "admin"}, {SendTo::contact, "contact"}});
  static constexpr json::Words w{"SendTo", words};
  return w;
}

std::optional<std::string> write_task_type_action(const TaskTypeAction& a) {
  if (!a.action && !a.call) return std::nullopt;
  stored::Action s;
  if (a.action) {
    s.channel = stored::Channel::email;
    s.to = a.action->to;
    s.template_ = stored::Template{a.action->subject, a.action->body};
    s.attach_auto = a.action->attach_auto;
  }
  if (a.call) s.call = stored::Call::contact;
  return json::to_text(s);
}

std::expected<TaskTypeAction, json::Error> read_task_type_action(std::string_view text) {
  auto s = json::from_text<stored::Action>(text);
  if (!s) return std::unexpected(std::move(s.error()));
  TaskTypeAction out;
  out.call = s->call.has_value();
  if (s->channel && s->to && s->template_)
    out.action = TaskAction{*s->to, std::move(s->template_->subject), std::move(s->template_->body), s->attach_auto};
  return out;
}

std::expected<TaskTypeAction, Error> task_type_action_of(const std::optional<std::string>& column) {
  if (!column) return TaskTypeAction{};
  auto a = read_task_type_action(*column);
  if (!a) return std::unexpected(Error::from_json(a.error().to_string()));
  return std::move(*a);
}

}  // namespace pelora::store
