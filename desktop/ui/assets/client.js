// The command client: every screen reaches the program through it.
//   call(name, args)  a command; server operations go through `server_cmd`, staff
//                     notifications through `staff_notifications`; a failure of kind
//                     "unauthenticated" sends `pelora:session-ended` on the window
//   raw(name, args)   the same without that handling (sign-in and session commands)
//   subscribe(event, handler)  the shell's events; answers the function that ends it

export const SERVER_OPERATIONS = new Set([
  'absence_rules', 'accounting_settings', 'accounting_status', 'add_cash_receipt', 'add_provision',
  'add_provision_file', 'allow_user_device', 'answer_seat_request', 'answer_staffing_question',
  'answer_staffing_replan', 'ask_seats', 'asked_people', 'assign_inbound_mail', 'book_cash', 'cancel_cash_entry',
  'cancel_provision', 'cancel_seat_acceptance', 'case_inbound_mails', 'case_mail_draft', 'case_memorial',
  'cash_book', 'cash_payment_tills', 'cash_receipt', 'cash_references', 'check_accounting', 'close_month',
  'confirm_cash_number', 'confirm_user_device', 'connect_accounting', 'count_cash', 'create_memorial',
  'create_memorial_link', 'decide_memorial_entry', 'decline_enquiries', 'decline_enquiry', 'delete_mail_snippet',
  'delete_memorial', 'delete_provision', 'discard_inbound_mail', 'disconnect_my_ai_connection',
  'disconnect_team_ai_connection', 'dismiss_mail_suggestion', 'document_ai', 'driver_list', 'due_deletions',
  'edge_einsaetze', 'edit_monthly_close_case', 'enquiries', 'enquiry', 'family_link_answers', 'family_link_ask',
  'family_link_cancel_signature', 'family_link_create', 'family_link_document_check', 'family_link_document_redo',
  'family_link_form_reopen', 'family_link_list', 'family_link_request_documents', 'family_link_request_signature',
  'family_link_revoke', 'family_link_send', 'family_link_settings_get', 'family_link_settings_set',
  'family_link_url', 'family_link_withdraw', 'family_message_settings', 'family_messages_case', 'hold_deletion',
  'id_card_reading', 'inbound_address', 'inbound_mail', 'inbound_mail_count', 'inbound_mail_file',
  'invoice_combined', 'keep_mail_suggestion', 'licences', 'list_activity', 'list_inbound_mails',
  'list_operator_log', 'list_sent_mails', 'mail_snippets', 'mail_zusagen', 'make_close_documents',
  'memorial_photo_from_attachment', 'memorial_settings', 'monthly_close', 'monthly_close_edit_form',
  'monthly_close_month', 'monthly_close_setup', 'monthly_closes', 'music_add', 'music_case', 'music_file',
  'music_house', 'music_house_add', 'music_report', 'music_report_file', 'my_ai_connections', 'my_devices',
  'my_seat_request', 'my_seat_requests', 'my_signature', 'open_cash_till', 'planner_settings', 'provision',
  'provision_file', 'provisions', 'publish_memorial', 'readmit_user_device', 'refill_memorial',
  'reject_user_readmission', 'release_deletion', 'remove_memorial_photo', 'remove_provision_file',
  'retry_accounting', 'revoke_memorial_link', 'revoke_my_device', 'revoke_user_device', 'save_accounting',
  'save_mail_snippet', 'save_memorial', 'save_memorial_settings', 'save_monthly_close_setup',
  'save_planner_settings', 'save_provision', 'seat_request_settings', 'send_close_documents', 'sent_mail',
  'set_cash_till_account', 'set_document_ai', 'set_driver_list', 'set_family_message_settings',
  'set_family_messages_off', 'set_family_whatsapp_consent', 'set_id_card_reading', 'set_mail_ai_read',
  'set_mail_zusagen', 'set_memorial_consent', 'set_memorial_photo', 'set_my_signature', 'set_priority_activity',
  'set_seat_request_settings', 'set_speaker_list', 'set_staffing_priority', 'sign_provision', 'speaker_list',
  'staff_planning', 'staffing_board', 'staffing_capacity', 'staffing_groups', 'staffing_needs', 'stats_cases',
  'stats_list', 'stats_load', 'stats_overview', 'stats_products', 'stats_receivables', 'take_mail_answer',
  'take_mail_suggestion', 'take_memorial_offline', 'team_ai_connections', 'unassign_inbound_mail',
  'undo_mail_suggestion', 'user_devices', 'user_readmissions', 'user_removed_devices', 'user_waiting_devices',
]);

export const NOTIFICATION_OPERATIONS = new Set([
  'notification_settings', 'read_staff_notifications', 'set_notification_settings', 'staff_notification_count',
  'staff_notifications',
]);

// How calls reach the program: the window's bridge, or the loopback surface's
// "/api/cmd/{name}" with the page's cookie.
export function defaultTransport() {
  if (window.__pelora) {
    return {
      invoke: (name, args) => window.__pelora.invoke(name, args ?? {}),
      listen(name, handler) {
        const wrapped = (e) => { if (e.detail?.name === name) handler(e.detail.payload); };
        window.addEventListener('pelora-shell-event', wrapped);
        return () => window.removeEventListener('pelora-shell-event', wrapped);
      },
    };
  }
  let source = null;
  return {
    async invoke(name, args) {
      const res = await fetch('/api/cmd/' + encodeURIComponent(name), {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        credentials: 'same-origin',
        body: JSON.stringify(args ?? {}),
      });
      const text = await res.text();
      let body;
      try { body = JSON.parse(text); } catch { body = text; }
      if (!res.ok) throw body;
      return body;
    },
    listen(name, handler) {
      source ??= new EventSource('/api/events');
      const wrapped = (e) => { let v = null; try { v = JSON.parse(e.data); } catch { /* no payload */ } handler(v); };
      source.addEventListener(name, wrapped);
      return () => source.removeEventListener(name, wrapped);
    },
  };
}

export function createClient(transport = defaultTransport(), target = window) {
  const route = (name, args) => {
    if (SERVER_OPERATIONS.has(name)) return ['server_cmd', { command: name, args: args ?? {} }];
    if (NOTIFICATION_OPERATIONS.has(name)) return ['staff_notifications', { command: name, args: args ?? {} }];
    return [name, args];
  };
  return {
    async call(name, args) {
      const [command, payload] = route(name, args);
      try {
        return await transport.invoke(command, payload);
      } catch (error) {
        if (error && typeof error === 'object' && error.kind === 'unauthenticated')
          target.dispatchEvent(new CustomEvent('pelora:session-ended', { detail: error.message }));
        throw error;
      }
    },
    raw: (name, args) => transport.invoke(name, args),
    subscribe: (event, handler) => transport.listen(event, handler),
  };
}

// The text a screen shows for a failure: the record's message, or the text itself.
export function errorText(error) {
  if (error && typeof error === 'object' && typeof error.message === 'string') return error.message;
  return String(error);
}
