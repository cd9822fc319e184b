#include "desktop/records/tasks/task_action.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<TaskAction>) {
  static constexpr auto words = json::word_table<TaskAction>({{TaskAction::start, "start"},
                                                              {TaskAction::complete, "complete"},
                                                              {TaskAction::skip, "skip"},
                                                              {TaskAction::reopen, "reopen"}});
  static constexpr json::Words w{"TaskAction", words};
  return w;
}

}  // namespace pelora::desktop
