// The sync indicator of the page header: text, tone (ok, warn, crit, pending) and tooltip
// for a sync status record.

const HOUR = 3_600_000;
const zone = { timeZone: 'Europe/Berlin' };
const clock = new Intl.DateTimeFormat('de-DE', { ...zone, hour: '2-digit', minute: '2-digit' });
const dateTime = new Intl.DateTimeFormat('de-DE', {
  ...zone, day: '2-digit', month: '2-digit', year: 'numeric', hour: '2-digit', minute: '2-digit',
});
const day = new Intl.DateTimeFormat('de-DE', { ...zone, day: '2-digit', month: '2-digit', year: 'numeric' });

function parse(text) {
  if (typeof text !== 'string') return null;
  const d = new Date(text);
  return Number.isNaN(d.getTime()) ? null : d;
}

function suffix(status, now) {
  const since = parse(status.pending_since);
  if (!since || !status.pending || now - since.getTime() < HOUR) return '';
  const sameDay = day.format(since) === day.format(new Date(now));
  return ' · seit ' + (sameDay ? clock.format(since) : dateTime.format(since));
}

const KEEP = 'Änderungen bleiben gespeichert';

export function indicatorFor(status, now = Date.now()) {
  const s = suffix(status, now);
  let text, tone;
  switch (status.state) {
    case 'outdated': text = 'Bitte Pelora aktualisieren'; tone = 'crit'; break;
    case 'refused': text = 'Server lehnt Änderungen ab' + s; tone = 'crit'; break;
    case 'failed': text = 'Keine Verbindung – ' + KEEP + s; tone = 'crit'; break;
    case 'maintenance': text = 'Server in Wartung – ' + KEEP + s; tone = 'crit'; break;
    case 'server_error': text = 'Serverfehler – ' + KEEP + s; tone = 'crit'; break;
    case 'server_outdated': text = 'Server wird gerade aktualisiert – ' + KEEP + s; tone = 'warn'; break;
    default:
      if (status.pending === 1) { text = '1 Änderung wartet' + s; tone = 'warn'; }
      else if (status.pending > 1) { text = status.pending + ' Änderungen warten' + s; tone = 'warn'; }
      else if (parse(status.last_sync_at)) { text = 'Synchronisiert · ' + clock.format(parse(status.last_sync_at)); tone = 'ok'; }
      else { text = 'Wird synchronisiert'; tone = 'pending'; }
  }
  const last = parse(status.last_sync_at);
  let tooltip = last ? 'Zuletzt synchronisiert: ' + dateTime.format(last) : 'Noch nicht synchronisiert';
  if (status.message) tooltip = status.message + ' ' + tooltip;
  return { text, tone, tooltip };
}
