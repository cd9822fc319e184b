#!/usr/bin/env python3
"""Writes bestattungshaus.json: the process definition of a German funeral
home with every kind of record the definition knows. `--scale N` repeats the
steps, fields and rules N times under new keys (for benchmarks)."""
import json
import sys


def when(field, *values, **kw):
    c = {"field": field}
    if values:
        c["one_of"] = list(values)
    c.update(kw)
    return c


def field(key, label, type_, group, **kw):
    d = {"key": key, "label": label, "type": type_, "group": group}
    d.update(kw)
    return d


def opts(*pairs, **kw):
    return [dict({"key": k, "label": l}, **kw) for k, l in pairs]


def base_fields():
    f = []
    g = "Verstorbene Person"
    f += [
        field("deceased.salutation", "Anrede", "choice", g, options=opts(("frau", "Frau"), ("herr", "Herr"), ("divers", "Ohne Anrede"))),
        field("deceased.first_name", "Vorname", "text", g, required=True, search=True),
        field("deceased.last_name", "Nachname", "text", g, required=True, search=True),
        field("deceased.birth_name", "Geburtsname", "text", g),
        field("deceased.birth_date", "Geburtsdatum", "date", g, unknown=True),
        field("deceased.birth_place", "Geburtsort", "text", g),
        field("deceased.death_date", "Sterbedatum", "date_time", g, calendar={"title": "Sterbefall {deceased.last_name}", "color": "grau", "minutes": 30, "details": ["deceased.death_place"]}),
        field("deceased.death_place", "Sterbeort", "address", g),
        field("deceased.address", "Letzte Anschrift", "address", g),
        field("deceased.confession", "Konfession", "choice", g, options=opts(("rk", "römisch-katholisch"), ("ev", "evangelisch"), ("ohne", "ohne Konfession"), ("andere", "andere")), stats=True),
        field("deceased.marital_status", "Familienstand", "choice", g, options=opts(("ledig", "ledig"), ("verheiratet", "verheiratet"), ("verwitwet", "verwitwet"), ("geschieden", "geschieden"))),
        field("deceased.nationality", "Staatsangehörigkeit", "text", g, suggestions=["deutsch", "österreichisch", "polnisch", "türkisch"]),
        field("deceased.pension_number", "Rentenversicherungsnummer", "text", g, visible_when=[when("deceased.pensioner", True)]),
        field("deceased.pensioner", "Rentenbezug", "yes_no", g),
        field("deceased.health_insurance", "Krankenkasse", "text", g),
        field("deceased.id_card", "Personalausweis", "choice", g, options=[
            {"key": "liegt_vor", "label": "liegt vor", "reads_id": {"last_name": "deceased.last_name", "first_name": "deceased.first_name", "address": "deceased.address", "birth_date": "deceased.birth_date"}},
            {"key": "fehlt", "label": "fehlt", "leaves_open": True, "confirm_hint": {"text": "Bitte beim Bürgeramt ein Ersatzdokument anfragen."}},
        ]),
        field("deceased.hint_identity", "Hinweis Identität", "hint", g, text="Angaben bitte mit dem Ausweis abgleichen.", tone="warn"),
    ]
    g = "Auftraggeber"
    f += [
        field("client.salutation", "Anrede", "choice", g, options=opts(("frau", "Frau"), ("herr", "Herr"))),
        field("client.first_name", "Vorname", "text", g),
        field("client.last_name", "Nachname", "text", g, copy_from="deceased.last_name"),
        field("client.relation", "Verwandtschaftsgrad", "choice", g, options=opts(("ehepartner", "Ehepartner/in"), ("kind", "Kind"), ("geschwister", "Geschwister"), ("sonstige", "Sonstige"))),
        field("client.address", "Anschrift", "address", g),
        field("client.phone", "Telefon", "phone", g),
        field("client.email", "E-Mail", "email", g),
        field("client.invoice_hint", "Rechnungsempfänger", "hint", g, text="Die Rechnung geht an:", shows="case_payer", mail_queue=True),
        field("client.not_deceased", "Auftraggeber Name", "text", g, not_same_as={"field": "deceased.last_name", "text": "Auftraggeber und verstorbene Person haben denselben Namen."}),
    ]
    g = "Angehörige"
    f.append(field("relatives", "Angehörige", "list", g, fields=[
        field("relatives.name", "Name", "text", g, required=True),
        field("relatives.relation", "Beziehung", "text", g),
        field("relatives.phone", "Telefon", "phone", g),
        field("relatives.informed", "Informiert", "yes_no", g),
    ], rows_from=[{"key": "client", "when": [when("client.relation", "kind")], "values": {"relatives.name": "{client.last_name}", "relatives.relation": "Kind"}}]))
    g = "Überführung"
    f += [
        field("transfer.from", "Abholort", "ref", g, entity="location", place_kind="klinik", name_into="transfer.from_name"),
        field("transfer.from_name", "Abholort (Name)", "text", g),
        field("transfer.at", "Abholung am", "date_time", g, prefill_now=True, times_from={"place": "transfer.from", "kind": "pickup", "after": [{"field": "deceased.death_date", "when": [when("transfer.from", filled=True)], "next_day": True}]},
              warn_before={"fields": ["deceased.death_date"], "text": "Die Abholung liegt vor dem Sterbezeitpunkt.", "texts": [{"field": "deceased.death_date", "text": "vor dem Tod"}]},
              calendar={"title": "Überführung", "title_when": [{"when": [when("transfer.kind", "nacht")], "label": "Nachtüberführung"}], "color": "ueberfuehrung", "minutes": 90, "before": 15, "after": 15, "until": "transfer.done_at", "edge_time": True, "speech_when": [when("transfer.kind", "nacht")]}),
        field("transfer.kind", "Art der Überführung", "choice", g, options=opts(("tag", "Tagüberführung"), ("nacht", "Nachtüberführung"))),
        field("transfer.vehicle", "Fahrzeug", "ref", g, entity="vehicle", vehicle_use="ueberfuehrung"),
        field("transfer.driver", "Fahrer", "ref", g, entity="staff", activity="fahrer", prefill_me=True),
        field("transfer.helpers", "Helfer", "list", g, fields=[field("transfer.helpers.person", "Helfer", "ref", g, entity="staff", activity="helfer")]),
        field("transfer.trip", "Fahrt", "choice", g, trips_from={"place": "transfer.from", "after": [{"field": "transfer.at"}], "coffins": True}),
        field("transfer.travel", "Fahrzeit", "number", g, travel_from={"from": "transfer.from", "to": "cooling.place"}),
        field("transfer.done_at", "Überführung erledigt", "date_time", g, prefill_from="transfer.at", prefill_after_minutes=120),
        field("transfer.note", "Notiz zur Überführung", "long_text", g),
    ]
    g = "Kühlung"
    f += [
        field("cooling.place", "Kühlplatz", "ref", g, entity="cooling_place"),
        field("cooling.since", "Gekühlt seit", "date_time", g, prefill_from="transfer.done_at", prefill_when=[{"when": [when("transfer.kind", "tag")], "value": "jetzt"}]),
        field("cooling.coffined", "Eingesargt", "yes_no", g),
    ]
    g = "Bestattungsart"
    f += [
        field("burial.kind", "Bestattungsart", "choice", g, options=opts(("erd", "Erdbestattung"), ("feuer", "Feuerbestattung"), ("see", "Seebestattung"), ("wald", "Baumbestattung")), required=True),
        field("burial.cemetery", "Friedhof", "ref", g, entity="location", place_kind="friedhof", room_kind="kapelle", room_owner_from="burial.cemetery"),
        field("burial.grave_kind", "Grabart", "choice", g, options_from="burial.cemetery", place_fact={"grave_cross": "burial.cross", "grave_anonymous": "burial.anonymous", "place": "burial.cemetery", "coroner_on_site": False}),
        field("burial.cross", "Grabkreuz", "yes_no", g),
        field("burial.anonymous", "Anonym", "yes_no", g),
        field("burial.gravedigger", "Grabmacher", "text", g, place_of_work={"work": "grab", "place": "burial.cemetery", "prefer": "burial.gravedigger_pref", "week_of": "burial.date"}),
        field("burial.gravedigger_pref", "Grabmacher (Wunsch)", "text", g),
        field("burial.date", "Beisetzung", "date_time", g, lead_from={"place": "burial.cemetery", "before": "ceremony.date"},
              calendar={"title": "Beisetzung {deceased.last_name}", "color": "violett", "minutes": 60, "second_of": "ceremony.date"}),
        field("burial.parish", "Pfarrei", "text", g, parish_from={"town_of": "deceased.address", "confession_of": "deceased.confession", "confessions": {"rk": "katholisch", "ev": "evangelisch"}, "no_suggestion": False, "any_confession": True, "town_text": "Wohnort", "name_into": "burial.parish_name", "confirmed_by": "burial.parish_confirmed"}),
        field("burial.parish_name", "Name der Pfarrei", "text", g),
        field("burial.parish_confirmed", "Pfarrei bestätigt", "yes_no", g),
        field("burial.rotation", "Trägerdienst", "text", g, rotation={"options": ["Gruppe Nord", "Gruppe Süd", "Gruppe Mitte"]}),
        field("burial.carrier", "Träger", "ref", g, entity="carrier"),
        field("burial.branch", "Filiale", "ref", g, entity="branch"),
        field("burial.room", "Abschiedsraum", "ref", g, entity="room", room_kind="abschied"),
    ]
    g = "Trauerfeier"
    f += [
        field("ceremony.wanted", "Trauerfeier gewünscht", "yes_no", g),
        field("ceremony.date", "Trauerfeier", "date_time", g, visible_when=[when("ceremony.wanted", True)],
              calendar={"title": "Trauerfeier", "color": "feier", "minutes": 45}),
        field("ceremony.place", "Ort der Trauerfeier", "ref", g, entity="location", place_from_address="deceased.address"),
        field("ceremony.speaker", "Redner/in", "choice", g, options=opts(("pfarrer", "Pfarrer/in"), ("redner", "Freie/r Redner/in"), ("keiner", "Keine Rede"))),
        field("ceremony.music", "Musik", "multi_choice", g, options=opts(("orgel", "Orgel"), ("cd", "CD"), ("live", "Live-Musik"), ("keine", "keine"))),
        field("ceremony.flowers", "Blumenschmuck", "product_ref" if False else "ref", g, entity="product", category="blumen"),
        field("ceremony.appointments", "Termine", "list", g, fields=[
            field("ceremony.appointments.at", "Zeitpunkt", "date_time", g),
            field("ceremony.appointments.place", "Ort", "ref", g, entity="location"),
            field("ceremony.appointments.done", "Erledigt", "yes_no", g),
        ], rows={"at": "ceremony.appointments.at", "done": "ceremony.appointments.done", "calendar": {"title": "Termin", "color": "gelb"}}),
        field("ceremony.sign_hint", "Unterschriften", "hint", g, text="Bitte unterschreiben lassen:", sign={"documents": ["auftrag", "vollmacht"], "sets": "ceremony.signed"}),
        field("ceremony.signed", "Unterschrieben", "yes_no", g, label_when=[{"when": [when("ceremony.wanted", False)], "label": "Auftrag unterschrieben"}]),
    ]
    g = "Kremation"
    f += [
        field("cremation.crematory", "Krematorium", "ref", g, entity="location", place_kind="krematorium"),
        field("cremation.coroner_where", "Zweite Leichenschau", "choice", g, options=opts(("krematorium", "im Krematorium"), ("vor_ort", "vor Ort"))),
        field("cremation.stamp", "Unbedenklichkeit", "date", g, chain_deadline={"of": "stamp", "documents": ["todesbescheinigung", "sterbeurkunde"], "at": "cremation.stamp_at", "scan": "cremation.stamp_scan", "rule": "werktage_3", "warning": "Die Freigabe fehlt noch.", "listed_only": True, "none_without_stamp": False}),
        field("cremation.application", "Antrag Feuerbestattung", "date", g, chain_deadline={"of": "application"}),
        field("cremation.stamp_at", "Freigabe am", "date_time", g),
        field("cremation.stamp_scan", "Freigabe (Scan)", "attachments", g, options=opts(("freigabe", "Freigabe"))),
        field("cremation.follow", "Ablauf Kremation", "hint", g, chain_follow={"moved": "cremation.moved", "inform": "cremation.inform", "informed": "cremation.informed", "urn_special": "cremation.urn_special", "slip": "cremation.slip", "delivery_trip": "cremation.delivery", "pickup_trip": "cremation.pickup", "pickup_address": "cremation.pickup_address", "stamp_early": "cremation.stamp_early", "coroner_before_on_site": "cremation.coroner_before", "coroner_request_note": "Bitte Leichenschau vor Ort anfordern.", "urn_errand_staff": "cremation.urn_staff", "urn_errand_at": "cremation.urn_at", "urn_errand_check": "cremation.urn_check", "registry_workdays": ["mo", "di", "mi", "do", "fr"], "no_stamp": "cremation.no_stamp"}),
        field("cremation.urn", "Urne", "ref", g, entity="product", category="urnen"),
    ]
    g = "Traueranzeige"
    f += [
        field("notice.newspapers", "Zeitungen", "multi_choice", g, options=opts(("faz", "Frankfurter Allgemeine"), ("fnp", "Frankfurter Neue Presse"), ("wk", "Wiesbadener Kurier"))),
        field("notice.deadline", "Anzeigenschluss", "date_time", g, submit_by={"places": "notice.newspapers", "appears": "notice.appears"}),
        field("notice.appears", "Erscheint am", "date", g),
        field("notice.towns", "Verbreitungsgebiet", "text", g, towns_from={"places": "notice.newspapers", "town_of": "deceased.address", "must": "notice.towns_must"}),
        field("notice.areas", "Gebiete", "hint", g, shows="newspaper_areas", tone="info"),
        field("notice.text", "Anzeigentext", "long_text", g),
        field("notice.documents", "Anlagen", "attachments", g, options=[{"key": "entwurf", "label": "Entwurf", "as_pdf": True, "single": True, "send_to": "client.email", "hint": "Entwurf zur Freigabe", "mail_sets": "notice.sent"}]),
        field("notice.sent", "Entwurf versandt", "yes_no", g),
    ]
    g = "Behörden"
    f += [
        field("registry.office", "Standesamt", "ref", g, entity="location", place_kind="standesamt", none=True),
        field("registry.handed_in", "Unterlagen abgegeben", "date", g),
        field("registry.certificate", "Sterbeurkunde erhalten", "date", g),
        field("registry.copies", "Anzahl Urkunden", "number", g),
        field("registry.choice", "Abgabe", "choice", g, options=[{"key": "selbst", "label": "Selbst abgeben"}, {"key": "post", "label": "Per Post", "place": "standesamt-mitte", "place_from": "registry.office", "hidden": True}]),
    ]
    g = "Requests"
    f += [
        field("request.ceremony_first", "Feier 1. Wunschtermin", "date_time", g),
        field("request.ceremony_second", "Feier 2. Wunschtermin", "date_time", g),
        field("request.burial_first", "Beisetzung 1. Wunschtermin", "date_time", g),
        field("request.burial_second", "Beisetzung 2. Wunschtermin", "date_time", g),
        field("request.fixed", "Fester Termin", "date_time", g),
        field("request.cancelled", "Termine abgesagt", "date_time", g),
        field("request.advisor", "Berater/in", "ref", g, entity="staff"),
    ]
    g = "Abrechnung"
    f += [
        field("invoice.payer", "Rechnung an", "choice", g, options=opts(("auftraggeber", "Auftraggeber/in"), ("versicherung", "Versicherung"), ("sozialamt", "Sozialamt"))),
        field("invoice.deposit", "Anzahlung", "number", g),
        field("invoice.sent", "Rechnung versandt", "date", g),
        field("invoice.paid", "Bezahlt am", "date", g),
        field("invoice.open_choice", "Offene Auswahl", "choice", g, options=opts(("a", "A"), ("b", "B"))),
    ]
    return f


def extra_fields(n):
    """Further realistic fields: the checklist of the care after the funeral."""
    topics = ["Rentenversicherung", "Krankenkasse", "Lebensversicherung", "Bank", "Vermieter", "Stromversorger",
              "Telefonanbieter", "Rundfunkbeitrag", "Kfz-Versicherung", "Hausratversicherung", "Finanzamt",
              "Arbeitgeber", "Vereine", "Zeitungsabonnement", "Online-Konten", "Haftpflicht", "Berufsgenossenschaft",
              "Versorgungsamt", "Sterbekasse", "Gewerkschaft", "Kirchensteueramt", "Post", "Bibliothek",
              "Fitnessstudio", "Streamingdienst", "Mobilfunk", "Gasversorger", "Wasserversorger", "Kabelanschluss",
              "Pflegedienst", "Hausarzt", "Apotheke", "Tierarzt", "Schornsteinfeger", "Müllabfuhr", "Grundsteueramt",
              "Wohngeldstelle", "Bausparkasse", "Depotbank", "Kreditkarte", "Leasinggeber", "Fahrschule",
              "Sportverein", "Chor", "Kleingartenverein", "Rotes Kreuz", "Feuerwehrverein", "Schützenverein",
              "Heimatverein", "Seniorentreff", "Musikverein", "Kegelclub", "Wanderverein", "Förderverein",
              "Elternbeirat", "Partei", "Stiftung"]
    out = []
    for i in range(n):
        t = topics[i % len(topics)]
        k = f"aftercare.{i:03d}"
        g = "Nachsorge"
        out.append(field(f"{k}.informed", f"{t} informiert", "yes_no", g))
        out.append(field(f"{k}.date", f"{t}: abgemeldet am", "date", g, visible_when=[when(f"{k}.informed", True)]))
        out.append(field(f"{k}.number", f"{t}: Vertrags- oder Kundennummer", "text", g))
        out.append(field(f"{k}.way", f"{t}: Weg der Abmeldung", "choice", g, options=opts(("email", "per E-Mail"), ("brief", "per Brief"), ("online", "online"))))
    return out


STEP_NAMES = [
    ("erstkontakt", "Erstkontakt aufnehmen"), ("sterbefall_erfassen", "Sterbefall erfassen"),
    ("ueberfuehrung_planen", "Überführung planen"), ("ueberfuehrung", "Überführung durchführen"),
    ("kuehlung", "Kühlung dokumentieren"), ("beratung_termin", "Beratungstermin vereinbaren"),
    ("beratung", "Beratungsgespräch führen"), ("auftrag", "Auftrag unterschreiben lassen"),
    ("vollmacht", "Vollmacht einholen"), ("bestattungsart", "Bestattungsart festlegen"),
    ("friedhof_anfragen", "Friedhof anfragen"), ("pfarrei_anfragen", "Pfarrei anfragen"),
    ("termine_abstimmen", "Termine abstimmen"), ("termin_fest", "Termin festlegen"),
    ("standesamt_unterlagen", "Unterlagen für das Standesamt"), ("standesamt", "Sterbefall beurkunden"),
    ("leichenschau", "Zweite Leichenschau"), ("krematorium_anmelden", "Beim Krematorium anmelden"),
    ("kremation", "Kremation"), ("urne_abholen", "Urne abholen"), ("sarg_auswahl", "Sarg auswählen"),
    ("versorgung", "Hygienische Versorgung"), ("einsargung", "Einsargung"), ("abschied", "Abschiednahme"),
    ("traueranzeige_entwurf", "Traueranzeige entwerfen"), ("traueranzeige_freigabe", "Traueranzeige freigeben"),
    ("traueranzeige_schalten", "Traueranzeige schalten"), ("trauerkarten", "Trauerkarten gestalten"),
    ("trauerkarten_druck", "Trauerkarten drucken"), ("blumen", "Blumenschmuck bestellen"),
    ("musik", "Musik organisieren"), ("redner", "Redner/in beauftragen"), ("traeger", "Träger einteilen"),
    ("trauerfeier", "Trauerfeier durchführen"), ("beisetzung", "Beisetzung durchführen"),
    ("grabmacher", "Grabmacher beauftragen"), ("rechnung_entwurf", "Rechnung vorbereiten"),
    ("rechnung", "Rechnung stellen"), ("zahlung", "Zahlungseingang prüfen"),
    ("abmeldungen", "Abmeldungen erledigen"), ("rente", "Rentenservice informieren"),
    ("nachsorge", "Nachsorgegespräch"), ("abschluss", "Fall abschließen"),
]


def steps(field_keys, scale_suffix=""):
    out = []
    prev = None
    for i, (sid, name) in enumerate(STEP_NAMES):
        sid = sid + scale_suffix
        s = {"id": sid, "name": name, "kind": "milestone" if sid.startswith("abschluss") else "human_task",
             "automation": ["human_required", "prepare_and_confirm", "automatic"][i % 3]}
        keys = field_keys[(i * 7) % len(field_keys):(i * 7) % len(field_keys) + 7] or field_keys[:7]
        s["fields"] = [{"path": k, "required": j == 0, "page": f"Seite {1 + j // 4}"} for j, k in enumerate(keys)]
        if prev and i % 4 == 1:
            s["ready_when"] = [{"step_completed": prev}]
        elif prev and i % 4 == 2:
            s["depends_on"] = [{"kind": "soft", "all_of": [{"step_finished": prev}, {"field_present": keys[0]}]}]
        elif prev and i % 4 == 3:
            s["depends_on"] = [{"kind": "deadline", "all_of": [{"any_of": [{"step_completed": prev}, "never"]}], "by": {"from": ["deceased.death_date"], "days": 3}, "when": [when("burial.kind", "erd", "feuer")]}]
        if i % 5 == 0:
            s["applies_when"] = [when("burial.kind", not_one_of=["see"])]
        if i % 6 == 0:
            s["lock"] = "auftrag"
            s["lock_button"] = "Freigeben"
            s["lock_seized"] = True
        if i % 7 == 0:
            s["assignee_from"] = "transfer.driver"
            s["finish_label"] = "Erledigt"
        if i % 8 == 0:
            s["copy_buttons"] = [{"label": "Anschrift übernehmen", "fields": [{"from": "deceased.address", "to": "client.address", "part": "first"}, {"from": "deceased.last_name", "to": "client.last_name"}]}]
            s["page_short_names"] = {"Seite 1": "S1", "Seite 2": "S2"}
        if i % 9 == 0:
            s["family"] = {"label": "Angaben der Familie"}
            s["fields"][0].update({"family_fill": True, "required_to_save": True, "required_when": [when("ceremony.wanted", True)], "required_to_continue": True, "required_to_continue_when": [when("burial.kind", "erd")], "read_only": False, "hide_place_note": True, "take_suggestion": True, "group": "Familie"})
        if i % 10 == 5:
            s["ready_when"] = [{"task": "anzeige-freigabe"}, when("notice.sent", True, **{"or": [when("notice.text", filled=True)]})]
        out.append(s)
        prev = sid
    return out


def tasks(sfx=""):
    return [
        {"id": "ueberfuehrung-planen" + sfx, "type": "ueberfuehrung", "title": "Überführung planen", "waits_for": "transfer.from",
         "due": {"from": ["deceased.death_date"], "hours": 4, "skip_sundays": False}, "done_when": "transfer.at",
         "assignee_from": "transfer.driver", "held_by_locks": True},
        {"id": "standesamt" + sfx, "type": "frist", "title": "Unterlagen beim Standesamt abgeben",
         "due": {"from": ["deceased.death_date"], "hours": 0, "workdays": 3, "before": False}, "done_when": "registry.handed_in",
         "done_in_time": True, "unless": "registry.certificate", "form_step": "standesamt_unterlagen"},
        {"id": "anzeige-freigabe" + sfx, "type": "mail", "title": "Anzeigenentwurf senden", "when": [when("notice.newspapers", filled=True)],
         "depends_on": [{"kind": "trigger", "all_of": [{"field_present": "notice.text"}]}], "to": "client.email",
         "attach": ["entwurf"], "send_after": "notice.sent", "delay_minutes": 30, "person_sends": True, "opens_with": "Entwurf",
         "resend_on_new_version": "Korrigierter Entwurf", "note_from": "notice.text"},
        {"id": "friedhof-anfrage" + sfx, "title": "Friedhof anfragen", "to_party": "friedhof", "to_part": "beisetzung",
         "reply_date": "request.fixed", "call_from": ["burial.cemetery"],
         "reask": {"on": ["request.burial_first"], "asked": ["friedhof-anfrage" + sfx], "clears": ["request.fixed"], "party": "friedhof"}},
        {"id": "grab" + sfx, "title": "Grab ausheben lassen", "per_place_work": "burial.cemetery", "except_works": ["urnengrab"], "done_default": "nein"},
        {"id": "helfer" + sfx, "title": "Helfer benachrichtigen", "per_row": "transfer.helpers", "done_when": "cooling.coffined"},
    ]


def request_block():
    line = lambda text, **kw: dict({"text": text}, **kw)
    words = {k: f"Text {k}" for k in ["freed", "lost", "lost_alone", "hint", "lead", "since", "fixed", "rank_first", "rank_waiting", "gone", "ahead", "taken_by", "double", "line_waiting", "holder", "holder_number", "holder_elsewhere", "hall_taken", "hall_fixed", "burial_taken", "burial_fixed", "only_feier", "burial_free", "ceremony_burial_taken", "ceremony_free", "drop_other", "drop_none", "log_reserved", "log_rank", "log_gone", "log_freed"]}
    words["freed"] = "Der Termin {termin} ist wieder frei."
    party = {
        "id": "friedhof", "label": "Friedhofsverwaltung", "state": "anfrage.friedhof", "confirmed": "request.fixed",
        "name": "burial.cemetery", "places": ["burial.cemetery"], "voids_on": ["burial.kind", "burial.grave_kind"],
        "when": [when("burial.kind", "erd", "feuer")], "joint": "gemeinsam",
        "covers": [{"part": "beisetzung", "when": [], "same_place": ["burial.cemetery"], "idle": [line("Keine Beisetzung angefragt.")]}],
        "partial": True, "calendar_from": "burial.cemetery", "decline_replans": True,
        "mails": [{"when": [when("burial.kind", "erd")], "template": "anfrage_friedhof", "label": "Anfrage an den Friedhof", "notes": [line("Bitte um Rückmeldung bis {frist}.")]}],
        "phone_label": "Telefonisch zugesagt", "reselect": line("Bitte einen anderen Friedhof wählen.", when=[when("burial.cemetery", filled=False)]),
        "on_fix": {"to": "accepting", "parts": [{"part": "beisetzung", "taken": [line("Die Beisetzung findet am {termin} statt.")], "left": [line("Die Beisetzung ist noch offen.")], "elsewhere": [line("Die Beisetzung erfolgt andernorts.")]}], "notes": [line("Mit freundlichen Grüßen")]},
        "next_choice": {"when": [when("burial.kind", "erd")], "from": "request.burial_first", "into": "request.burial_second", "label": "Zweiten Termin anfragen", "then": "anfragen"},
        "apart_to": {"recipients": None}, "alongside": False,
        "clearing": {"when": [], "part": "beisetzung", "label": "Klärung Beisetzung", "field": "request.burial_first", "lead": "Bitte klären:", "lead_left": "Noch offen:", "blocked": "Der Termin ist belegt.", "later": "Später klären",
                     "options": [{"key": "gleich", "detail": "Gleicher Termin", "same": True, "picks": ["request.burial_first"], "notes": ["request.fixed"]},
                                 {"key": "anders", "detail": "Anderer Termin", "asks": "Welcher Termin passt?", "offices": True, "confirm": "Termin bestätigt"}]},
        "notices": {"change_mark": "friedhof.geaendert", "moved": "verschoben", "moved_follows": "folgt", "moved_by_person": "durch Person", "mark_request": True, "dropped": "entfallen", "corrected": "korrigiert", "corrected_none": "keine Korrektur", "corrected_kept": "beibehalten"},
    }
    pfarrei = {"id": "pfarrei", "label": "Pfarrbüro", "state": "anfrage.pfarrei", "confirmed": "burial.parish_confirmed", "name": "burial.parish_name",
               "places": ["ceremony.place"], "joint": "einzeln", "covers": [{"part": "feier"}]}
    return {
        "first_label": "1. Wunschtermin", "second_label": "2. Wunschtermin", "replan_label": "Neuer Termin",
        "parts": [
            {"id": "feier", "label": "Trauerfeier", "first": ["request.ceremony_first"], "second": ["request.ceremony_second"],
             "first_after": {"field": "ceremony.date", "when": [when("ceremony.wanted", True)]},
             "first_lines": [line("Trauerfeier am {termin}")], "second_lines": [line("oder am {termin2}")]},
            {"id": "beisetzung", "label": "Beisetzung", "first": ["request.burial_first"], "second": ["request.burial_second"],
             "second_after": {"field": "burial.date", "when": []},
             "apart": {"when": [when("ceremony.wanted", False)], "flag": "burial.apart", "fixed": "burial.date", "second": "request.burial_second", "rows": "burial.rows"}},
        ],
        "fixed": "request.fixed",
        "fixes": {"when": [when("request.fixed", filled=False)], "calendar_when": [when("burial.kind", "erd")], "carries": [{"first": "request.ceremony_first", "second": "request.ceremony_second"}], "rows": "optionen"},
        "no_common_date": "kein_termin", "dates_step": "termine_abstimmen", "send_page": "Anfragen",
        "parties": [party, pfarrei],
        "cancel": {"field": "request.cancelled", "label": "Absage", "summary": "Alle Termine abgesagt", "done": "Abgesagt", "again": "Erneut anfragen", "ask": "Termine absagen?", "told": "Parteien informiert", "yourself": "Selbst absagen"},
        "options": {"places": [{"part": "feier", "place": "ceremony.place"}, {"part": "beisetzung", "place": "burial.cemetery", "cleared": "burial.grave_kind"}], "advisor": "request.advisor", "hint_days": 3, "words": words},
        "by_hand": [{"id": "krematorium", "label": "Krematorium", "state": "anfrage.krematorium", "confirmed": "cremation.stamp_at", "name": "cremation.crematory", "places": ["cremation.crematory"], "joint": "einzeln", "covers": [], "alongside": True}],
        "parked": {"notiz": "alte Einstellung", "liste": [1, 2.5, None, True]},
    }


def definition(scale=1):
    fields = base_fields() + extra_fields(60)
    all_steps = steps([f["key"] for f in fields])
    all_tasks = tasks()
    for n in range(1, scale):
        sfx = f"_{n}"
        more = json.loads(json.dumps(extra_fields(60)).replace('"aftercare.', f'"aftercare{sfx}.'))
        fields += more
        all_steps += steps([f["key"] for f in more], sfx)
        all_tasks += tasks(sfx)
    return {
        "id": "sterbefall-hessen", "version": 7, "name": "Sterbefall (Hessen)",
        "whats_new": ["Neue Abmeldeliste für die Nachsorge", "Trauerfeier mit zwei Wunschterminen"],
        "fields": fields,
        "choices": [
            {"id": "erd", "label": "Erdbestattung", "summary": "Sarg, Trauerfeier und Beisetzung", "steps": ["sarg_auswahl", "beisetzung", "grabmacher"]},
            {"id": "feuer", "label": "Feuerbestattung", "summary": "Kremation und Urnenbeisetzung", "steps": ["krematorium_anmelden", "kremation", "urne_abholen"]},
        ],
        "documents": [
            {"id": "auftrag", "name": "Bestattungsauftrag", "template": "auftrag.typ", "created_when": [{"step_completed": "beratung"}], "fields": ["deceased.last_name", "client.last_name"]},
            {"id": "vollmacht", "name": "Vollmacht", "template": "vollmacht.typ", "applies_when": [when("client.relation", not_one_of=["ehepartner"])], "fields": ["client.address"]},
            {"id": "sterbeurkunde", "name": "Antrag Sterbeurkunde", "template": "standesamt.typ", "created_when": [{"any_of": [{"step_completed": "standesamt_unterlagen"}, {"field_present": "registry.office"}]}], "fields": []},
        ],
        "case_head": ["deceased.last_name", "deceased.death_date", "burial.kind"],
        "case_badges": [{"text": "Feuerbestattung", "when": [when("burial.kind", "feuer")]}, {"text": "Ohne Feier", "when": [when("ceremony.wanted", False)]}],
        "coroner_on_site": {"field": "cremation.coroner_where", "value": "vor_ort"},
        "requests": request_block(),
        "tasks": all_tasks,
        "notify": [
            {"id": "sterbefall-neu", "text": "Neuer Sterbefall {deceased.last_name}", "on": {"step_done": "sterbefall_erfassen"}, "to": ["leitung"]},
            {"id": "termin-fest", "text": "Termin steht fest", "on": {"field_set": "request.fixed"}, "to": ["team", "leitung"], "when": [when("burial.kind", "erd")]},
            {"id": "feier-morgen", "text": "Trauerfeier morgen", "on": {"before": {"from": ["ceremony.date"], "hours": 24}}, "to": ["team"]},
        ],
        "cooling_status": {"coffining_step": "einsargung", "ready_when": [{"step_completed": "versorgung"}], "seized_when": [when("cooling.place", filled=True)], "urgent_when": [{"step_finished": "einsargung"}]},
        "lists": [
            {"key": "offene-ueberfuehrungen", "title": "Offene Überführungen", "kind": "cases", "rules": ["ueberfuehrung-planen"], "when": [when("transfer.at", filled=False)], "group_by": ["burial.branch"], "columns": ["deceased.last_name", "transfer.from"]},
            {"key": "anzeigen", "title": "Versandte Anzeigen", "kind": "sent", "rows": {"field": "ceremony.appointments", "label": "Termin", "quantity": "registry.copies", "only": [when("ceremony.appointments.done", True)]}, "dates": [{"field": "notice.appears", "when": []}, {"field": "notice.deadline"}]},
        ],
        "closes": [
            {"key": "sozialamt", "title": "Monatsabschluss Sozialamt", "operator": "invoice.payer", "month": "invoice.sent",
             "columns": [{"label": "Name", "fields": ["deceased.last_name", "deceased.first_name"]}],
             "positions": [
                 {"key": "grundpauschale", "label": "Grundpauschale", "when": [when("invoice.payer", "sozialamt")], "count_from": "registry.copies", "dates": ["invoice.sent"], "after_workdays": 5, "bill": "collective", "product": "pauschale",
                  "refund": {"to": "operator", "to_place": "burial.cemetery", "product": "erstattung"}, "send_to": {"when": [], "place": "registry.office"}, "combined": "gesamt"},
                 {"key": "einzeln", "label": "Einzelabrechnung", "dates": [], "bill": {"case": None}},
             ]},
        ],
        "steps": all_steps,
    }


if __name__ == "__main__":
    scale = 1
    out = "bestattungshaus.json"
    args = sys.argv[1:]
    if args[:1] == ["--scale"]:
        scale = int(args[1])
        out = args[2] if len(args) > 2 else "-"
    text = json.dumps(definition(scale), ensure_ascii=False, indent=1) + "\n"
    if out == "-":
        sys.stdout.write(text)
    else:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
