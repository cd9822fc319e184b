#include "desktop/shell/window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "desktop/commands/app_state.hpp"
#include "desktop/shell/app_config.hpp"
#include "desktop/ui_files/ui_files.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

// The page script that connects the interface to the bridge: `__pelora.invoke` posts a
// call and resolves with the reply or rejects with the error value; shell events arrive as
// "pelora-shell-event" on the window.
constexpr const char* kBridgeScript = R"JS(
(() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.pelora;
  if (!handler || location.protocol !== 'pelora-ui:') return;
  Object.defineProperty(window, '__pelora', { value: Object.freeze({
    async invoke(name, args) {
      const answer = JSON.parse(await handler.postMessage(JSON.stringify({ name, args: args ?? {} })));
      if (answer.ok) return answer.value;
      throw answer.error;
    },
  }) });
})();
)JS";

// The save dialog of the window: asked from a command's thread, shown on the main loop,
// and answered when the user has chosen.
class NativeSaveDialog : public SaveDialog {
 public:
  explicit NativeSaveDialog(GtkWindow** parent) : parent_(parent) {}

  std::expected<std::optional<std::filesystem::path>, std::string> ask(std::string_view proposed_name,
                                                                       FileFilter filter) override {
    auto* request = new Request{this, std::string(proposed_name), filter, {}};
    auto answer = request->answer.get_future();
    g_main_context_invoke(nullptr, show, request);
    return answer.get();
  }

 private:
  struct Request {
    NativeSaveDialog* self;
    std::string proposed_name;
    FileFilter filter;
    std::promise<std::expected<std::optional<std::filesystem::path>, std::string>> answer;
  };

  static gboolean show(gpointer data) {
    auto* request = static_cast<Request*>(data);
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(nullptr, *request->self->parent_,
                                                                GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
    gtk_file_chooser_set_current_name(files, request->proposed_name.c_str());
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, std::string(request->filter.name).c_str());
    gtk_file_filter_add_pattern(filter, ("*." + std::string(request->filter.extension)).c_str());
    gtk_file_chooser_add_filter(files, filter);
    g_signal_connect(chooser, "response", G_CALLBACK(on_response), request);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    return G_SOURCE_REMOVE;
  }

  static void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    auto* request = static_cast<Request*>(data);
    if (response != GTK_RESPONSE_ACCEPT) {
      request->answer.set_value(std::nullopt);
    } else if (char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      request->answer.set_value(std::filesystem::path(path));
      g_free(path);
    } else {
      request->answer.set_value(std::unexpected(std::string("Der gewählte Ort ist keine Datei auf diesem Rechner.")));
    }
    g_object_unref(dialog);
    delete request;
  }

  GtkWindow** parent_;
};

struct Window {
  ShellContext* shell = nullptr;
  WindowOptions options;
  const WindowHooks* hooks = nullptr;
  GtkApplication* app = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  GtkWindow** parent = nullptr;  // where the save dialog finds its window
  bool self_checked = false;
  int exit_code = 0;
};

bool own_page(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  const std::string origin = std::string(kInterfaceOrigin) + "/";
  return uri != nullptr && std::string_view(uri).starts_with(origin);
}

void serve_scheme(WebKitURISchemeRequest* request, gpointer) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto file = serve_file(path ? path : "/");
  if (!file) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, file.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  auto* bytes = g_bytes_new(file->content.data(), file->content.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, file->content.size());
  std::string mime = file->mime.substr(0, file->mime.find(';'));
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  if (file->csp) soup_message_headers_append(headers, "Content-Security-Policy", file->csp->c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", "pelora-ui://app");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// A reply travels back to the main loop before it reaches the page.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::string envelope;
};

gboolean deliver_reply(gpointer data) {
  auto* pending = static_cast<PendingReply*>(data);
  JSCValue* value = jsc_value_new_string(pending->context, pending->envelope.c_str());
  webkit_script_message_reply_return_value(pending->reply, value);
  g_object_unref(value);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->context);
  delete pending;
  return G_SOURCE_REMOVE;
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto* w = static_cast<Window*>(data);
  // Only the interface's own pages reach the commands.
  if (!own_page(w->view) || !jsc_value_is_string(message)) {
    webkit_script_message_reply_return_error_message(reply, "not allowed");
    return TRUE;
  }
  char* text = jsc_value_to_string(message);
  auto parsed = json::parse(text);
  g_free(text);
  const json::Value* name = parsed && parsed->is_object() ? parsed->find("name") : nullptr;
  if (name == nullptr || !name->is_string()) {
    webkit_script_message_reply_return_error_message(reply, "malformed call");
    return TRUE;
  }
  const json::Value* args = parsed->find("args");
  auto* pending = new PendingReply{webkit_script_message_reply_ref(reply),
                                   JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))), {}};
  invoke_or_not_found(*w->shell, InvokeCall{name->as_string(), args ? *args : json::Value(json::Object{}), false,
                                            [pending](CallAnswer answer) {
                                              pending->envelope = std::string("{\"ok\":") +
                                                                  (answer.ok ? "true" : "false") +
                                                                  (answer.ok ? ",\"value\":" : ",\"error\":") +
                                                                  answer.json + "}";
                                              g_main_context_invoke(nullptr, deliver_reply, pending);
                                            }});
  return TRUE;
}

// Sends one of the shell's events to the page, on the main loop.
void emit_to_page(Window* w, std::string_view name, const std::string& payload_json) {
  if (w->view == nullptr || !own_page(w->view)) return;
  const std::string script = "window.dispatchEvent(new CustomEvent('pelora-shell-event', {detail: {name: " +
                             json::to_text(json::Value(name)) + ", payload: " + payload_json + "}}));";
  webkit_web_view_evaluate_javascript(w->view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// An event from another thread, on its way to the main loop.
struct QueuedEvent {
  Window* window;
  std::string name;
  std::string payload_json;
};

gboolean deliver_event(gpointer data) {
  std::unique_ptr<QueuedEvent> event(static_cast<QueuedEvent*>(data));
  emit_to_page(event->window, event->name, event->payload_json);
  return G_SOURCE_REMOVE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string origin = std::string(kInterfaceOrigin) + "/";
  if (uri != nullptr && std::string_view(uri).starts_with(origin) && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
    return FALSE;
  // Other addresses never open inside the window; web addresses go to the user's browser.
  if (uri != nullptr && (g_str_has_prefix(uri, "https://") || g_str_has_prefix(uri, "http://")))
    g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void print_and_flush(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void self_check_done(GObject* source, GAsyncResult* result, gpointer data) {
  auto* w = static_cast<Window*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
  if (value == nullptr) {
    print_and_flush(std::string("self-check failed: ") + (error ? error->message : "no value"));
    if (error) g_error_free(error);
    w->exit_code = 1;
    g_application_quit(G_APPLICATION(w->app));
    return;
  }
  char* text = jsc_value_to_string(value);
  print_and_flush(std::string("self-check ") + text);
  g_free(text);
  g_object_unref(value);
  if (!w->options.wait_for_link) g_application_quit(G_APPLICATION(w->app));
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* w = static_cast<Window*>(data);
  if (event != WEBKIT_LOAD_FINISHED || !w->options.self_check || w->self_checked) return;
  w->self_checked = true;
  // Waits until the page has drawn its first screen, then asks the bridge.
  const std::string body = std::string("const wait_for_link = ") + (w->options.wait_for_link ? "true" : "false") +
                           ";" + R"JS(
    // Until the first screen is in the page and a frame with it has been drawn.
    if (!document.querySelector('[data-screen]'))
      await new Promise(resolve => {
        const seen = new MutationObserver(() => {
          if (document.querySelector('[data-screen]')) { seen.disconnect(); resolve(); }
        });
        seen.observe(document.documentElement, { childList: true, subtree: true, attributes: true });
        setTimeout(() => { seen.disconnect(); resolve(); }, 5000);
      });
    await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));
    const painted_ms = Math.round(performance.now());
    // The bridge's round trip: 200 calls of a command answered in place, one after the
    // other, timed together (the page's clock is too coarse for a single call).
    const t0 = performance.now();
    for (let i = 0; i < 200; i++) await window.__pelora.invoke('platform', {});
    const bridge_total_ms = performance.now() - t0;
    const bridge_us = Math.round(bridge_total_ms * 1000 / 200);
    if (wait_for_link) window.addEventListener('pelora-shell-event', e => {
      if (e.detail.name === 'app-link') document.title = 'link ' + e.detail.payload;
    });
    let missing;
    try { await window.__pelora.invoke('no_such_command', {}); } catch (e) { missing = e; }
    return JSON.stringify({ url: location.href, screen: document.querySelector('[data-screen]')?.dataset.screen,
                            platform: await window.__pelora.invoke('platform', {}), missing, painted_ms, bridge_us, bridge_total_ms });
  )JS";
  webkit_web_view_call_async_javascript_function(view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                                 self_check_done, w);
}

void on_title_changed(WebKitWebView* view, GParamSpec*, gpointer data) {
  auto* w = static_cast<Window*>(data);
  const char* title = webkit_web_view_get_title(view);
  if (!w->options.wait_for_link || title == nullptr || !g_str_has_prefix(title, "link ")) return;
  print_and_flush(std::string("app-link ") + (title + 5));
  g_application_quit(G_APPLICATION(w->app));
}

void build_window(Window* w) {
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, std::string(kInterfaceScheme).c_str(), serve_scheme, nullptr,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kInterfaceScheme).c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(kInterfaceScheme).c_str());

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "pelora", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::pelora", G_CALLBACK(on_message), w);
  WebKitUserScript* bridge = webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, bridge);
  webkit_user_script_unref(bridge);

  w->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                         content, nullptr));
  g_object_unref(context);
  g_object_unref(content);
  WebKitSettings* settings = webkit_web_view_get_settings(w->view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  g_signal_connect(w->view, "decide-policy", G_CALLBACK(on_decide_policy), w);
  g_signal_connect(w->view, "load-changed", G_CALLBACK(on_load_changed), w);
  g_signal_connect(w->view, "notify::title", G_CALLBACK(on_title_changed), w);

  w->window = gtk_application_window_new(w->app);
  gtk_window_set_title(GTK_WINDOW(w->window), std::string(kProductName).c_str());
  gtk_window_set_default_size(GTK_WINDOW(w->window), kWindowWidth, kWindowHeight);
  GdkGeometry hints{};
  hints.min_width = kWindowMinWidth;
  hints.min_height = kWindowMinHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(w->window), nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(w->window), GTK_WIDGET(w->view));
  if (w->parent != nullptr) *w->parent = GTK_WINDOW(w->window);
  gtk_widget_show_all(w->window);
  webkit_web_view_load_uri(w->view, (std::string(kInterfaceOrigin) + "/index.html").c_str());
}

// The first link of the program's scheme among the arguments, or nothing.
std::optional<std::string> deep_link_of(int argc, char** argv) {
  const std::string prefix = std::string(kDeepLinkScheme) + "://";
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with(prefix)) return std::string(argv[i]);
  return std::nullopt;
}

int on_command_line(GApplication*, GApplicationCommandLine* command_line, gpointer data) {
  auto* w = static_cast<Window*>(data);
  int argc = 0;
  char** argv = g_application_command_line_get_arguments(command_line, &argc);
  auto link = deep_link_of(argc, argv);
  g_strfreev(argv);
  if (w->window == nullptr) {
    // The first start: a link it was opened with stays for `app_link` to fetch.
    build_window(w);
    if (w->hooks->setup)
      w->hooks->setup([w](std::string_view name, std::string payload_json) {
        g_main_context_invoke(nullptr, deliver_event, new QueuedEvent{w, std::string(name), std::move(payload_json)});
      });
    return 0;
  }
  // A second start handed over: bring the window back and pass the link on.
  gtk_window_deiconify(GTK_WINDOW(w->window));
  gtk_window_present(GTK_WINDOW(w->window));
  if (link) emit_to_page(w, "app-link", json::to_text(json::Value(*link)));
  return 0;
}

void on_shutdown(GApplication*, gpointer data) {
  auto* w = static_cast<Window*>(data);
  if (w->hooks->teardown) w->hooks->teardown();
  // Events still queued find no page and are dropped.
  w->view = nullptr;
}

}  // namespace

int run_window(ShellContext& shell, const WindowOptions& options, int argc, char** argv, const WindowHooks& hooks) {
  Window w;
  w.shell = &shell;
  w.hooks = &hooks;
  GtkWindow* parent = nullptr;
  NativeSaveDialog dialog(&parent);
  w.parent = &parent;
  if (shell.dialog == nullptr) shell.dialog = &dialog;
  w.options = options;
  const auto start_link = deep_link_of(argc, argv);
  if (start_link && !shell.app_link) shell.app_link = [start_link] { return start_link; };
  w.app = gtk_application_new(std::string(kIdentifier).c_str(), G_APPLICATION_HANDLES_COMMAND_LINE);
  g_signal_connect(w.app, "command-line", G_CALLBACK(on_command_line), &w);
  g_signal_connect(w.app, "shutdown", G_CALLBACK(on_shutdown), &w);
  // Our own options are read by the program before; GTK sees only the links.
  std::vector<char*> args{argv[0]};
  for (int i = 1; i < argc; ++i)
    if (!std::string_view(argv[i]).starts_with("--")) args.push_back(argv[i]);
  const int status = g_application_run(G_APPLICATION(w.app), static_cast<int>(args.size()), args.data());
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  g_object_unref(w.app);
  // Only the instance that showed the window owns the folder of opened documents.
  if (w.window != nullptr) (void)remove_if_present(shell.state.open_dir());
  if (shell.dialog == &dialog) shell.dialog = nullptr;
  return status != 0 ? status : w.exit_code;
}

}  // namespace pelora::desktop
