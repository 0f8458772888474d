// The converter page: reads what is typed through the library (datelib.js, compiled to
// WebAssembly), shows the day in every calendar, the month grid and Easter, and keeps the day
// in the address. Every date fact comes from the library; this script only lays them out.
"use strict";

(async function main() {
  const $ = (id) => document.getElementById(id);
  const M = await createDatelib();

  // ---- The library's functions, with strings in and JSON out.
  function withStrings(strings, fn) {
    const ptrs = strings.map((s) => {
      const n = M.lengthBytesUTF8(s) + 1;
      const p = M._malloc(n);
      M.stringToUTF8(s, p, n);
      return p;
    });
    try {
      return fn(...ptrs);
    } finally {
      ptrs.forEach((p) => M._free(p));
    }
  }
  const lib = {
    calendars: () => JSON.parse(M.UTF8ToString(M._dl_calendars())),
    // A year start as the datelib tool's --year-start takes it: "3-25", "3-25:1751", "" for none.
    setCalendar: (name, yearStart) => withStrings([name, yearStart],
      (p, y) => M._dl_set_calendar(p, y)) === 1,
    lastYear: () => M._dl_last_year(),
    addMonths: (jdn, months) => M._dl_add_months(jdn, months),
    read: (key, text, near, pattern = "") => withStrings([key, text, pattern],
      (k, t, p) => JSON.parse(M.UTF8ToString(M._dl_read(k, t, near, p)))),
    day: (jdn) => JSON.parse(M.UTF8ToString(M._dl_day(jdn))),
    month: (year, month) => JSON.parse(M.UTF8ToString(M._dl_month(year, month))),
    format: (jdn, pattern) =>
      withStrings([pattern], (p) => JSON.parse(M.UTF8ToString(M._dl_format(jdn, p)))),
  };
  const fixed = lib.calendars();
  const INT_MAX = 2147483647;

  // ---- State: the calendar (with its year start), the day, and the month the grid shows.
  const state = { cal: "IT", start: "", last: "", jdn: 0, view: null, day: null, month: null };

  const calendarSelect = $("calendar");
  const names = { julian: "Julian (proleptic)", gregorian: "Gregorian (proleptic)",
                  swedish: "Sweden's own path, 1700 to 1753" };
  function addGroup(label, items) {
    const g = document.createElement("optgroup");
    g.label = label;
    for (const [value, text] of items) g.append(new Option(text, value));
    calendarSelect.append(g);
  }
  addGroup("Calendars", Object.entries(names));
  // A region with the year start it kept, as the datelib tool names them: the choice sets the
  // calendar, its year start and the last year of it.
  const presets = {
    england: { cal: "GB", start: "3-25", last: "1751", text: "England: GB, years from March 25 to 1751" },
    scotland: { cal: "GB", start: "3-25", last: "1599", text: "Scotland: GB, years from March 25 to 1599" },
  };
  addGroup("Regions with their year starts", Object.entries(presets).map(([k, p]) => [k, p.text]));
  addGroup("Regions and their reform", fixed.regions.map((r) =>
    [r.code, `${r.name} (${r.code}), Julian to ${r.lastJulian}`]));
  const systemNames = {
    "islamic-civil": "Islamic (tabular, civil epoch)",
    "islamic-tbla": "Islamic (tabular, astronomical epoch)",
    "islamic-umalqura": "Islamic (Umm al-Qura)", "ethiopic-amete-alem": "Ethiopic (Amete Alem)",
    indian: "Indian national", "french-republican": "French Republican", roc: "Minguo (R.O.C.)",
    japanese: "Japanese eras",
  };
  const systemName = (name) => systemNames[name] ||
    name[0].toUpperCase() + name.slice(1).replace(/-/g, " ");
  addGroup("Other calendar systems", fixed.systems.map((s) => [s.name, systemName(s.name)]));
  const isSystem = (code) => fixed.systems.some((s) => s.name === code);

  function calendarName(code) {
    if (names[code]) return names[code].replace(/ \(proleptic\)$/, "");
    const r = fixed.regions.find((x) => x.code === code);
    return r ? `${r.name} (${r.code})` : isSystem(code) ? systemName(code) : code;
  }

  // The systems' rows: each system's own words for the day, editable like the others.
  const systemRows = $("system-rows");
  for (const sys of fixed.systems) {
    const tr = document.createElement("tr");
    const id = `f-system-${sys.name}`;
    tr.innerHTML = `<th scope="row"><label for="${id}"></label></th><td><input id="${id}" ` +
      `data-key="${sys.name}" data-system="1" autocomplete="off" spellcheck="false"></td>`;
    tr.querySelector("label").textContent = systemName(sys.name);
    tr.querySelector("label").title = sys.rule;
    systemRows.append(tr);
  }

  // The region rows: each region's own label of the day, editable like the others.
  const regionRows = $("region-rows");
  for (const r of fixed.regions) {
    const tr = document.createElement("tr");
    const id = `f-region-${r.code}`;
    tr.innerHTML = `<th scope="row"><label for="${id}"></label></th><td><input id="${id}" ` +
      `data-key="${r.code}" data-region="1" autocomplete="off" spellcheck="false"></td>`;
    tr.querySelector("label").textContent = `${r.name} (${r.code})`;
    regionRows.append(tr);
  }

  function applyCalendar() {
    // No last year (or none the tool takes): the start holds up to the year before the reform,
    // as the datelib tool takes it (always, in a calendar without a reform).
    const last = /^[+-]?\d{1,6}$/.test(state.last) ? `:${Number(state.last)}` : "";
    // A year start belongs to the historical calendars; the systems keep their own new years.
    const system = isSystem(state.cal);
    $("year-start").disabled = system;
    $("last-year").disabled = system;
    const start = system || !state.start ? "" : state.start;
    if (!lib.setCalendar(state.cal, start && start + last)) lib.setCalendar(state.cal, start);
    const effective = lib.lastYear();
    $("last-year").placeholder = !state.start || system ? "" : effective === INT_MAX ? "always"
      : String(effective);
  }

  // The fields of the day in the chosen calendar, as the input reads them back: 1752-09-14,
  // -0043-03-15 (the year astronomical, as reckoned from the year start); with a pattern, the
  // day written by it, which it reads back.
  function fieldsText(day) {
    const pattern = $("read-pattern").value;
    if (pattern) return lib.format(day.jdn, pattern).text;
    const y = Math.abs(day.year).toString().padStart(4, "0");
    const two = (n) => n.toString().padStart(2, "0");
    return `${day.year < 0 ? "-" : ""}${y}-${two(day.month)}-${two(day.dom)}`;
  }

  // ---- Showing a day.
  const inputs = [...document.querySelectorAll("#fields input, #region-rows input")];
  const regionIndex = Object.fromEntries(fixed.regions.map((r, i) => [r.code, i]));
  function show(jdn, options = {}) {
    const day = lib.day(jdn);
    state.jdn = jdn;
    state.day = day;
    for (const el of inputs) {
      if (el === options.except) continue;
      const key = el.dataset.key;
      el.value = key === "cal" ? day.label
        : el.dataset.region ? day.regions[regionIndex[key]]
        : el.dataset.system ? day.systems[key]
        : String(day[key]);
      el.removeAttribute("aria-invalid");
    }
    $("f-day").value = day.day;
    $("f-maya-round").value = day["maya-round"];
    showPattern();
    $("cal-name").textContent = calendarName(state.cal);
    if (!options.keepText) {
      $("text").value = fieldsText(day);
      hideProblem();
    }
    $("read-as").textContent = `${day.day}, ${day.label} — ${calendarName(state.cal)}`;
    $("field-problem").hidden = true;
    showEaster(day);
    if (!options.keepUncertain) $("uncertain").hidden = true;
    if (!options.keepView) state.view = { ...day.view };
    showMonth();
    saveAddress();
  }

  function showEaster(day) {
    const e = day.easter;
    $("easter-year").textContent = e.year > 0 ? String(e.year) : `${1 - e.year} B.C.E.`;
    for (const k of ["gregorian", "julian"]) {
      const b = $(`easter-${k}`);
      b.dataset.jdn = e[k].jdn ?? "";
      b.textContent = e[k].jdn
        ? `${e[k].label} (Julian ${e[k].julian}, Gregorian ${e[k].gregorian})`
        : "outside the range";
      b.disabled = !e[k].jdn;
    }
  }

  // ---- The month grid: weeks from Sunday, the reform's missing labels named below it.
  function showMonth() {
    const { year, month } = state.view;
    const m = lib.month(year, month);
    state.month = m;
    const body = $("grid-body");
    body.textContent = "";
    if (m.error) {
      $("month-title").textContent = m.error;
      $("dropped").hidden = true;
      return;
    }
    $("month-title").textContent = m.title;
    let row = document.createElement("tr");
    for (let i = 0; i < m.lead; i++) row.append(document.createElement("td"));
    let column = m.lead;
    let previous = 0;
    for (const [label, jdn] of m.days) {
      if (column === 7) {
        body.append(row);
        row = document.createElement("tr");
        column = 0;
      }
      const td = document.createElement("td");
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = label;
      b.dataset.jdn = jdn;
      b.dataset.day = label;
      b.setAttribute("aria-label", `${label} ${m.title}`);
      b.tabIndex = jdn === state.jdn ? 0 : -1;
      if (jdn === state.jdn) td.setAttribute("aria-selected", "true");
      // A jump in the labels is where the reform took days out.
      if (previous && label !== previous + 1) {
        td.classList.add("seam");
        b.setAttribute("aria-label", `${label} ${m.title}, after ${previous}: days left out`);
      }
      previous = label;
      td.append(b);
      row.append(td);
      column++;
    }
    while (column++ < 7) row.append(document.createElement("td"));
    body.append(row);
    if (!body.querySelector("[tabindex='0']")) {
      const first = body.querySelector("button");
      if (first) first.tabIndex = 0;
    }
    const dropped = $("dropped");
    dropped.hidden = m.dropped.length === 0;
    if (m.dropped.length) {
      dropped.textContent = "Not days of this calendar: ";
      for (const d of m.dropped) {
        const del = document.createElement("del");
        del.textContent = d;
        dropped.append(del, " ");
      }
    }
  }

  // The month before or after a month, or the same month a year away (the last month of that
  // year when it has fewer, as a Hebrew common year has no Adar II).
  function neighbour(m, step) {
    if (step === -1 || step === 1) {
      const n = m[step < 0 ? "previous" : "next"];
      return n ? { year: n[0], month: n[1] } : null;
    }
    const year = m.year + Math.sign(step);
    for (let month = m.month; month > 0; month--)
      if (!lib.month(year, month).error) return { year, month };
    return null;
  }
  function stepView(step) {
    const n = state.month && !state.month.error ? neighbour(state.month, step) : null;
    if (!n) return;
    state.view = n;
    showMonth();
  }

  // Keyboard steps in the grid move the day itself.
  function moveDay(jdn) {
    jdn = Math.min(Math.max(jdn, fixed.firstJdn), fixed.lastJdn);
    show(jdn);
    const b = $("grid-body").querySelector(`button[data-jdn="${jdn}"]`);
    if (b) b.focus();
  }
  function moveMonths(step) {
    const moved = lib.addMonths(state.jdn, step);
    if (moved >= 0) {
      if (moved > 0) moveDay(moved);
      return;
    }
    // A calendar system: the same day of the month, or the month's last when it is shorter.
    const d = state.day;
    const here = lib.month(d.view.year, d.view.month);
    const n = here.error ? null : neighbour(here, step);
    if (!n) return;
    const m = lib.month(n.year, n.month);
    if (m.error || !m.days.length) return;
    let pick = m.days[0];
    for (const day of m.days) if (day[0] <= d.dom) pick = day;
    moveDay(pick[1]);
  }

  $("grid-body").addEventListener("click", (e) => {
    const b = e.target.closest("button");
    if (b) moveDay(Number(b.dataset.jdn));
  });
  $("grid-body").addEventListener("keydown", (e) => {
    const steps = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
    if (e.key in steps) moveDay(state.jdn + steps[e.key]);
    else if (e.key === "PageUp") moveMonths(e.shiftKey ? -12 : -1);
    else if (e.key === "PageDown") moveMonths(e.shiftKey ? 12 : 1);
    else if (e.key === "Home" || e.key === "End") {
      const buttons = $("grid-body").querySelectorAll("button");
      moveDay(Number(buttons[e.key === "Home" ? 0 : buttons.length - 1].dataset.jdn));
    } else return;
    e.preventDefault();
  });
  $("prev-year").onclick = () => stepView(-12);
  $("prev-month").onclick = () => stepView(-1);
  $("next-month").onclick = () => stepView(1);
  $("next-year").onclick = () => stepView(12);
  for (const k of ["gregorian", "julian"])
    $(`easter-${k}`).onclick = (e) => e.target.dataset.jdn && show(Number(e.target.dataset.jdn));

  // ---- Refusals: the library's reason, and a caret under the byte where reading stopped.
  function hideProblem() {
    $("problem").hidden = true;
    $("text").removeAttribute("aria-invalid");
    document.body.classList.remove("refused");
  }
  function showProblem(text, r) {
    $("problem").hidden = false;
    $("text").setAttribute("aria-invalid", "true");
    document.body.classList.add("refused");
    $("problem-text").textContent = text;
    // The library counts bytes of UTF-8; the caret goes under the character that holds the byte.
    let caret = "";
    if (r.offset >= 0) {
      const bytes = new TextEncoder().encode(text).slice(0, r.offset);
      caret = " ".repeat(new TextDecoder().decode(bytes).length) + "^";
    }
    $("problem-caret").textContent = caret;
    $("problem-reason").textContent = r.error;
    // What EDTF and GEDCOM said of the same text, for a reader who meant one of them.
    const others = $("problem-others");
    others.textContent = "";
    for (const o of r.others || []) {
      const li = document.createElement("li");
      li.dataset.as = o.as;
      li.textContent = `As ${o.as}: ${o.error}`;
      others.append(li);
    }
    $("read-as").textContent = "";
  }

  // For scripts and the browser test: the fixed tables and the times the page measured itself
  // (ready: milliseconds from navigation to the first day shown; conversions: each reading of
  // the typed text, shown everywhere).
  const timings = { ready: 0, conversions: [] };
  window.datelib = { calendars: fixed, timings };

  // An uncertain date (EDTF): its earliest and latest day as a bar on a time line, the fuzzy
  // range (what its qualifiers allow) around the strict one.
  function showUncertain(e, gedcom) {
    const section = $("uncertain");
    section.hidden = false;
    const end = (b, side) => b === null ? "unknown" : b.open ? (side ? "every later day" : "every earlier day") : b.label;
    const days = [e.fuzzyEarliest, e.earliest, e.latest, e.fuzzyLatest].filter((b) => b && !b.open).map((b) => b.jdn);
    let lo = Math.min(...days), hi = Math.max(...days);
    const pad = Math.max(1, Math.round((hi - lo) * 0.08));
    lo -= pad;
    hi += pad;
    const at = (b, side) => b === null || b.open ? (side ? 100 : 0) : ((b.jdn - lo) / (hi - lo + 1)) * 100;
    const place = (el, from, to) => {
      const a = at(from, 0), z = at(to, 1) + (to && !to.open ? 100 / (hi - lo + 1) : 0);
      el.style.left = `${a}%`;
      el.style.width = `${Math.max(z - a, 0.6)}%`;
      el.classList.toggle("open-start", !from || !!from.open);
      el.classList.toggle("open-end", !to || !!to.open);
    };
    place($("bar-fuzzy"), e.fuzzyEarliest, e.fuzzyLatest);
    place($("bar-strict"), e.earliest, e.latest);
    const what = gedcom ? `GEDCOM, ${e.kind}, ${e.text}${e.edtf ? ` (EDTF ${e.edtf})` : ""}`
      : `EDTF level ${e.level}, ${e.text}`;
    $("edtf-summary").textContent = `${what}: from ${end(e.earliest, 0)} ` +
      `to ${end(e.latest, 1)}; with its qualifiers, from ${end(e.fuzzyEarliest, 0)} to ${end(e.fuzzyLatest, 1)}.`;
    // The ends as ISO 8601 days, for scripts: empty where the range is open or unknown.
    for (const k of ["earliest", "latest", "fuzzyEarliest", "fuzzyLatest"])
      section.dataset[k] = e[k]?.iso ?? "";
    section.dataset.canonical = e.text;
    section.dataset.level = gedcom ? e.kind : String(e.level);
    $("edtf-from").textContent = end(e.fuzzyEarliest, 0);
    $("edtf-to").textContent = end(e.fuzzyLatest, 1);
  }

  function showPattern() {
    const r = lib.format(state.jdn, $("pattern").value);
    $("pattern-out").value = r.text ?? r.error;
  }
  $("pattern").addEventListener("input", showPattern);

  function readText() {
    const started = performance.now();
    const text = $("text").value;
    const r = lib.read("", text, state.jdn, $("read-pattern").value);
    if ("jdn" in r) {
      hideProblem();
      show(r.jdn, { keepText: true, keepUncertain: !!(r.edtf || r.gedcom) });
      if (r.edtf || r.gedcom) showUncertain(r.edtf || r.gedcom, !!r.gedcom);
    } else {
      showProblem(text, r);
    }
    timings.conversions.push(performance.now() - started);
  }
  $("text").addEventListener("input", readText);
  $("read-pattern").addEventListener("input", readText);

  function onCalendarChange(e) {
    const preset = presets[calendarSelect.value];
    if (preset && e?.target === calendarSelect) {
      calendarSelect.value = preset.cal;
      $("year-start").value = preset.start;
      $("last-year").value = preset.last;
    }
    state.cal = calendarSelect.value;
    state.start = $("year-start").value;
    state.last = $("last-year").value.trim();
    applyCalendar();
    // The text is read again in the calendar now chosen, as the user would expect of a choice
    // made after typing; a refused text keeps the day shown.
    const r = lib.read("", $("text").value, state.jdn, $("read-pattern").value);
    if ("jdn" in r) {
      hideProblem();
      show(r.jdn, { keepText: true, keepUncertain: !!(r.edtf || r.gedcom) });
      if (r.edtf || r.gedcom) showUncertain(r.edtf || r.gedcom, !!r.gedcom);
    } else {
      show(state.jdn, { keepText: true });
      showProblem($("text").value, r);
    }
  }
  calendarSelect.addEventListener("change", onCalendarChange);
  $("year-start").addEventListener("change", onCalendarChange);
  $("last-year").addEventListener("change", onCalendarChange);

  // Editing any field: a text it reads changes the day everywhere else at once.
  for (const el of inputs) {
    el.addEventListener("input", () => {
      const key = el.dataset.key === "cal" ? "" : el.dataset.key;
      const r = lib.read(key, el.value, state.jdn);
      const problem = $("field-problem");
      if ("jdn" in r) {
        show(r.jdn, { except: el });
      } else {
        el.setAttribute("aria-invalid", "true");
        problem.hidden = false;
        problem.textContent = `${el.labels[0].textContent}: ${r.error}`;
      }
    });
    el.addEventListener("change", () => show(state.jdn));
  }

  // ---- The address: #in=GB&d=1752-09-14 (the day as ISO 8601), with ys=3-25&last=1751.
  function saveAddress() {
    const p = new URLSearchParams();
    p.set("in", state.cal);
    p.set("d", state.day.iso);
    if (state.start) p.set("ys", state.start);
    if (state.start && state.last) p.set("last", state.last);
    const hash = "#" + p.toString();
    $("permalink").href = hash;
    $("permalink").textContent = location.href.replace(/#.*$/, "") + hash;
    if (location.hash !== hash) history.replaceState(null, "", hash);
  }
  function loadAddress() {
    const p = new URLSearchParams(location.hash.slice(1));
    const cal = p.get("in");
    if (cal && [...calendarSelect.options].some((o) => o.value === cal)) state.cal = cal;
    const start = p.get("ys") || "";
    state.start = [...$("year-start").options].some((o) => o.value === start) ? start : "";
    state.last = state.start ? p.get("last") || "" : "";
    calendarSelect.value = state.cal;
    $("year-start").value = state.start;
    $("last-year").value = state.last;
    applyCalendar();
    const r = lib.read("iso", p.get("d") || "today", 0);
    show("jdn" in r ? r.jdn : lib.read("", "today", 0).jdn);
  }
  window.addEventListener("hashchange", () => {
    if (!state.day || location.hash !== $("permalink").getAttribute("href")) loadAddress();
  });

  loadAddress();
  timings.ready = performance.now();
  document.body.dataset.ready = "1";
})();
