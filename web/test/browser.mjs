// The converter page in a real browser: Debian's headless Chromium driven by puppeteer-core.
//   node browser.mjs SITE_DIR TOOL ARTEFACT_DIR
// Types dates, picks calendars, steps the grid, follows links, and compares what the page shows
// with the datelib tool's --json output for the same inputs. Load time, conversion time and
// size are measured and printed (the size limit alone is checked: times depend on the machine).
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { delimiter, extname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [siteArg, toolArg, artefactArg] = process.argv.slice(2);
if (!siteArg || !toolArg || !artefactArg) {
  console.error("usage: node browser.mjs SITE_DIR TOOL ARTEFACT_DIR");
  process.exit(2);
}
const site = resolve(siteArg), tool = resolve(toolArg), artefacts = resolve(artefactArg);
const here = fileURLToPath(new URL(".", import.meta.url));
mkdirSync(artefacts, { recursive: true });

let failures = 0;
function check(ok, what, detail = "") {
  if (!ok) {
    failures++;
    console.log(`FAIL: ${what}${detail ? "\n" + detail : ""}`);
  }
  return ok;
}
function same(actual, expected, what) {
  return check(actual === expected, what,
    `  expected: ${JSON.stringify(expected)}\n  actual:   ${JSON.stringify(actual)}`);
}

// ---- The page from a plain local server, as scripts/web serves it.
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".png": "image/png" };
const server = createServer((req, res) => {
  const path = new URL(req.url, "http://x").pathname;
  const file = join(site, path === "/" ? "index.html" : path);
  if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "content-type": types[extname(file)] || "application/octet-stream",
                       "cache-control": "no-store" });
  res.end(readFileSync(file));
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const origin = `http://127.0.0.1:${server.address().port}/`;

// ---- Chromium: found on PATH or named by CHROMIUM; never downloaded.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter))
    for (const name of ["chromium", "chromium-browser"])
      if (existsSync(join(dir, name))) return join(dir, name);
  throw new Error("no chromium on PATH (set CHROMIUM)");
}
const profile = mkdtempSync(join(tmpdir(), "datelib-chromium-"));
const args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              `--user-data-dir=${profile}`];
// Chromium refuses to start as root with its sandbox; users are not root, so only then.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: findChromium(), args,
                                         headless: true, userDataDir: profile });

// Today is July 13, 1991, noon local time, for every page of the test.
const FIXED_NOW = "1991-07-13T12:00:00";
async function newPage(width = 1280, height = 900) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.evaluateOnNewDocument((iso) => {
    const fixed = new Date(iso).getTime();
    const Real = Date;
    class Fixed extends Real {
      constructor(...a) { super(...(a.length ? a : [fixed])); }
      static now() { return fixed; }
    }
    globalThis.Date = Fixed;
  }, FIXED_NOW);
  page.on("pageerror", (e) => check(false, `script error on the page: ${e.message}`));
  return page;
}
async function open(page, hash = "") {
  await page.goto(origin + hash, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready]");
}

// What the page shows: every field by the tool's key, and the refusal if there is one.
const shown = (page) => page.evaluate(() => {
  const out = {};
  for (const el of document.querySelectorAll("[data-key]"))
    out[el.dataset.key] = el.tagName === "BUTTON" ? el.textContent : el.value;
  out.problem = document.getElementById("problem").hidden ? null
    : document.getElementById("problem-reason").textContent;
  out.caret = document.getElementById("problem-caret").textContent;
  out.text = document.getElementById("text").value;
  return out;
});
const grid = (p) => p.evaluate(() => ({
  title: document.getElementById("month-title").textContent,
  rows: [...document.querySelectorAll("#grid-body tr")].map((tr) =>
    [...tr.children].map((td) => td.textContent.padStart(2)).join(" ").trimEnd()),
  dropped: document.getElementById("dropped").hidden ? "" : document.getElementById("dropped").textContent,
  selected: document.querySelector("#grid-body [aria-selected] button")?.textContent ?? null,
}));

async function pick(page, cal, start = "", last = "", pattern = "") {
  await page.$eval("#read-pattern", (el, v) => { el.value = v; }, pattern);
  await page.select("#year-start", start);
  await page.$eval("#last-year", (el, v) => { el.value = v; el.dispatchEvent(new Event("change")); }, last);
  await page.select("#calendar", cal);
}
async function typeText(page, text) {
  await page.click("#text", { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type("#text", text);
}

// ---- 1. A cold start: a new profile, nothing cached; the first day shown is today's.
const sizes = Object.fromEntries(["datelib.js", "app.js", "index.html", "style.css"].map(
  (f) => [f, statSync(join(site, f)).size]));
const page = await newPage();
await open(page);
const load = await page.evaluate(() => ({
  ready: window.datelib.timings.ready,
  dcl: performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
}));
{
  const s = await shown(page);
  same(s.text, "1991-07-13", "with no day in the address the page opens on today");
  same(s.cal, "July 13, 1991", "today in the default calendar, Italy's");
  same(s.day, "Saturday", "today's weekday");
}

// ---- 2. The table of cases against the tool.
const KEYS = ["julian", "gregorian", "swedish", "iso", "iso-week", "jdn", "mjd", "day"];
// `start` as the tool takes it, "3-25" or "3-25:1751"; `pattern` as its -i takes one.
function convert(cal, start, text, pattern = "") {
  const argv = ["convert", "--json", "--in", cal, ...(start ? ["--year-start", start] : []),
                ...(pattern ? ["-i", pattern] : []), "--to", [cal, ...KEYS].join(","), "--", text];
  const r = spawnSync(tool, argv, { encoding: "utf8", env: { ...process.env, TZ: "UTC" } });
  if (r.status === 0) return { values: JSON.parse(r.stdout) };
  // datelib convert: argument 1: "TEXT": REASON
  const m = /^datelib convert: argument 1: ".*?": (.*)$/m.exec(r.stderr);
  return { refusal: m ? m[1] : `(tool said: ${r.stderr.trim()})` };
}

const cases = [];
for (const line of readFileSync(join(here, "cases.txt"), "utf8").split("\n")) {
  if (!line.trim() || line.startsWith("#")) continue;
  const [head, text, pattern = ""] = line.split(" | ");
  const [cal, start = ""] = head.trim().split(/\s+/);
  cases.push({ cal, start, text, pattern });
}
const regions = await page.evaluate(() => window.datelib.calendars.regions);
const systems = await page.evaluate(() => window.datelib.calendars.systems.map((x) => x.name));
for (const r of regions) {
  const [monthDay, year] = r.lastJulian.split(", ");
  const [month, day] = monthDay.split(" ");
  cases.push({ cal: r.code, start: "", text: r.lastJulian });
  cases.push({ cal: r.code, start: "", text: `${month} ${Number(day) + 1}, ${year}` });
  cases.push({ cal: r.code, start: "", text: `jdn:${r.firstGregorian}` });
  cases.push({ cal: r.code, start: "", text: "1700-02-29" });
  cases.push({ cal: r.code, start: "3-25", text: `1/15/${year}` });
}

let agreed = 0, refusals = 0, patterns = 0;
const calendarsSeen = new Set();
for (const c of cases) {
  const [start, last = ""] = c.start.split(":");
  await pick(page, c.cal, start, last, c.pattern);
  await typeText(page, c.text);
  const s = await shown(page);
  const want = convert(c.cal, c.start, c.text, c.pattern);
  const what = `${c.cal}${c.start ? " from " + c.start : ""} "${c.text}"` +
    (c.pattern ? ` by "${c.pattern}"` : "");
  if (c.pattern) patterns++;
  calendarsSeen.add(c.cal);
  // The tool writes a system's day as an object with its text.
  const system = systems.includes(c.cal);
  let ok;
  if (want.refusal !== undefined) {
    refusals++;
    ok = same(s.problem, want.refusal, `${what}: the refusal`);
  } else {
    ok = same(s.problem, null, `${what}: read`);
    const label = system ? want.values[c.cal].text : want.values[c.cal];
    ok = same(s.cal, label, `${what}: the label in ${c.cal}`) && ok;
    // A key that names the calendar read in is that calendar with its year start, as the label.
    for (const k of KEYS)
      if (!(start && k === c.cal))
        ok = same(String(s[k]), String(want.values[k]), `${what}: ${k}`) && ok;
  }
  if (ok) agreed++;
}
await pick(page, "IT");
console.log(`page against the tool: ${agreed} of ${cases.length} cases agree ` +
            `(${refusals} refusals, ${patterns} by a pattern, ${calendarsSeen.size} calendars)`);
check(cases.length >= 200, "at least 200 cases");

// ---- 2a. A system's dates by a pattern, which the tool's -i does not take: against the days
// python3-convertdate gives (15 Nisan 5784 is April 23, 2024; 1 Farvardin 1403 March 20, 2024).
for (const [cal, pattern, text, want] of [
  ["hebrew", "%d/%m/%Y", "15/01/5784", "2024-04-23"],
  ["hebrew", "%A %-d %B %Y", "Tuesday 15 Nisan 5784", "2024-04-23"],
  ["hebrew", "%A %-d %B %Y", "Monday 15 Nisan 5784", "the weekday is not that of the date, at byte 0"],
  ["persian", "%Y/%m/%d", "1403/01/01", "2024-03-20"],
  ["persian", "%Y/%m/%d", "1403-01-01", "the separator here is not that of the form, at byte 4"],
]) {
  await pick(page, cal, "", "", pattern);
  await typeText(page, text);
  const s = await shown(page);
  same(s.problem ?? s.iso, want, `${cal} "${text}" by "${pattern}"`);
}
await pick(page, "IT");

// ---- 2b. EDTF and GEDCOM values against the tool's edtf and gedcom commands.
{
  let agreedU = 0, totalU = 0;
  const ways = { ranges: 0, days: 0, refusals: 0 };
  for (const line of readFileSync(join(here, "uncertain.txt"), "utf8").split("\n")) {
    if (!line.trim() || line.startsWith("#")) continue;
    const bar = line.indexOf(" | ");
    const [kind, cal, startArg = ""] = line.slice(0, bar).trim().split(/\s+/);
    const text = line.slice(bar + 3);
    const [start, last = ""] = startArg.split(":");
    const r = spawnSync(tool, [kind, "--json", "--in", cal,
                               ...(startArg ? ["--year-start", startArg] : []), "--", text],
                        { encoding: "utf8" });
    const want = JSON.parse(r.stdout);
    await pick(page, cal, start, last);
    await typeText(page, text);
    const got = await page.evaluate(() => {
      const u = document.getElementById("uncertain");
      const others = Object.fromEntries([...document.querySelectorAll("#problem-others li")]
        .map((li) => [li.dataset.as, li.textContent.replace(/^As [A-Z]+: /, "")]));
      return { uncertain: !u.hidden, ...u.dataset, others,
               refused: !document.getElementById("problem").hidden,
               iso: document.getElementById("f-iso").value };
    });
    const what = `${kind} in ${cal} "${text}"`;
    const label = kind === "edtf" ? "EDTF" : "GEDCOM";
    const ends = ["earliest", "latest", "earliest_fuzzy", "latest_fuzzy"];
    const bounded = ends.some((k) => want[k] !== null);
    totalU++;
    let ok;
    ways[!want.valid || !bounded ? "refusals" : got.uncertain ? "ranges" : "days"]++;
    if (!want.valid) {
      ok = same(got.refused ? got.others[label] : "(read)", `${want.error}, at byte ${want.offset}`,
                `${what}: the refusal`);
    } else if (!bounded) {
      ok = same(got.refused, true, `${what}: no day of the calendar, so refused`);
    } else if (got.uncertain) {
      ok = same(got.canonical, want.canonical, `${what}: canonical`);
      ok = same(got.level, String(want.level ?? want.kind), `${what}: level or kind`) && ok;
      const page = [got.earliest, got.latest, got.fuzzyEarliest, got.fuzzyLatest].map((v) => v || null);
      ok = same(page.join(" "), ends.map((k) => want[k]).join(" "), `${what}: the four ends`) && ok;
    } else {
      // A text the date forms read as one day: the tool's range must be that day alone.
      ok = same(`${got.iso} ${got.iso}`, `${want.earliest} ${want.latest}`, `${what}: one day`);
    }
    if (ok) agreedU++;
  }
  console.log(`uncertain dates against the tool's edtf and gedcom: ${agreedU} of ${totalU} agree ` +
              `(${ways.ranges} ranges, ${ways.days} single days, ${ways.refusals} refusals)`);
}

// ---- 3. The caret under the byte where reading stopped.
await pick(page, "IT");
await typeText(page, "  Feb 30 1993");
{
  const s = await shown(page);
  same(s.problem, "the separator here is not that of the form, at byte 6", "a refusal's reason");
  same(s.caret, "        ^", "the caret under the byte, counted in the text as typed");
}
// With a pattern the input takes that form alone: an EDTF value is refused, not drawn, and a
// day picked elsewhere is written back by the pattern, which reads it again.
await open(page, "#in=GB&d=1752-09-14");
await pick(page, "GB", "", "", "%d.%m.%Y");
await typeText(page, "1984?");
{
  const s = await shown(page);
  same(s.problem, "the separator here is not that of the form, at byte 2", "an EDTF value against a pattern");
  same(await page.$eval("#uncertain", (e) => e.hidden), true, "no time line for it");
}
await typeText(page, "02.09.1752");
await page.click("#next-month");
await page.click('#grid-body button[data-day="2"]');
same((await shown(page)).text, "02.10.1752", "a day picked in the grid, written by the pattern");
await page.$eval("#text", (el) => el.dispatchEvent(new Event("input")));
{
  const s = await shown(page);
  same(`${s.problem} ${s.jdn}`, "null 2361240", "and read back by it");
}
await pick(page, "IT");

// ---- 4. A link: the day and calendar from the address, the whole page as text.
function expectText(name, actual) {
  const file = join(here, "expected", `${name}.txt`);
  same(actual, readFileSync(file, "utf8"), `the page's text for ${name} (${file})`);
}
// The page as a reader sees it, one line a field: what the text reads as, every calendar's
// label and the day counts, the month grid as cal draws it, Easter, and the link.
const pageText = (p) => p.evaluate(() => {
  const $ = (id) => document.getElementById(id);
  const lines = [`Read as: ${$("read-as").textContent}`];
  for (const tr of document.querySelectorAll("#fields tr, #region-rows tr")) {
    const value = tr.querySelector("input, output");
    lines.push(`${tr.querySelector("th").textContent}: ${value.value}`);
  }
  lines.push(`Month: ${$("month-title").textContent}`, "Su Mo Tu We Th Fr Sa");
  for (const tr of document.querySelectorAll("#grid-body tr"))
    lines.push([...tr.children].map((td) => td.textContent.padStart(2)).join(" ").trimEnd());
  if (!$("dropped").hidden) lines.push($("dropped").textContent.trimEnd());
  lines.push(document.getElementById("easter-title").textContent);
  for (const dt of document.querySelectorAll(".easter dt"))
    lines.push(`${dt.textContent}: ${dt.nextElementSibling.textContent}`);
  lines.push(`Link: ${$("permalink").getAttribute("href")}`);
  return lines.join("\n") + "\n";
});
await open(page, "#in=GB&d=1752-09-14");
expectText("gb-1752-09-14", await pageText(page));
const linked = await newPage();
await open(linked, "#in=GB&d=1752-09-03");
{
  const s = await shown(linked);
  same(s.text, "1752-08-23", "a link's ISO day shown in the linked calendar's fields");
  same(s.jdn, "2361211", "the linked day's JDN");
}
// A link followed on the page already open: only the address changes.
await linked.evaluate(() => { location.hash = "#in=swedish&d=1712-03-11"; });
await linked.waitForFunction(() => document.getElementById("f-cal").value === "February 30, 1712");
same((await shown(linked)).jdn, "2346425", "a followed link's day");
await linked.close();
// Dual years from a link with a year start and its last year, and in a pattern.
await open(page, "#in=GB&d=1732-02-22&ys=3-25&last=1751");
expectText("gb-lady-day-1732", await pageText(page));
await page.click("#pattern", { clickCount: 3 });
await page.type("#pattern", "%a %-d %b %Q (%F, JDN %J)");
same((await shown(page)).pattern, "Fri 11 Feb 1731/32 (1731-02-11, JDN 2353712)", "a pattern with the dual year");

// ---- 5. The grid: steps by month and year, and the keyboard.

await open(page, "#in=GB&d=1752-09-14");
{
  const g = await grid(page);
  same(g.title, "September 1752", "the grid's month");
  same(g.rows.join("\n"), ["       1  2 14 15 16", "17 18 19 20 21 22 23", "24 25 26 27 28 29 30"].join("\n"),
       "September 1752 in Britain, as cal draws it");
  same(g.dropped, "Not days of this calendar: 3 4 5 6 7 8 9 10 11 12 13 ", "the days the reform left out");
}
await page.click("#next-month");
same((await grid(page)).title, "October 1752", "a month on");
await page.click("#prev-year");
same((await grid(page)).title, "October 1751", "a year back");
await page.click("#prev-month");
await page.click("#next-year");
same((await grid(page)).title, "September 1752", "and back");
await page.focus("#grid-body [aria-selected] button");
await page.keyboard.press("ArrowLeft");
same((await shown(page)).cal, "September 2, 1752", "the day before September 14, 1752 in Britain");
await page.keyboard.press("ArrowDown");
same((await shown(page)).cal, "September 20, 1752", "a week on");
await page.keyboard.press("PageDown");
same((await grid(page)).selected, "20", "a month on keeps the day");
same((await shown(page)).cal, "October 20, 1752", "a month on");
await page.keyboard.down("Shift");
await page.keyboard.press("PageUp");
await page.keyboard.up("Shift");
same((await shown(page)).cal, "October 20, 1751", "a year back");
same(await page.evaluate(() => document.activeElement.dataset.jdn), (await shown(page)).jdn,
     "the focus follows the day");
// A month on from August 5, 1752 lands in the gap, and so on its first day after it.
await open(page, "#in=GB&d=1752-08-16");
await page.focus("#grid-body [aria-selected] button");
await page.keyboard.press("PageDown");
same((await shown(page)).cal, "September 14, 1752", "a month on from August 5, 1752 in Britain");
await open(page, "#in=swedish&d=1700-03-10");
same((await grid(page)).dropped, "Not days of this calendar: 29 ", "Sweden's February 1700 has no 29th");
await open(page, "#in=RU&d=1918-02-14");
same((await grid(page)).rows[0], "            14 15 16", "Russia's February 1918 begins on the 14th");

// ---- 6. Calendar systems: each system's fields for a day, as the page writes them into the
// input when the day comes from a link, against python3-convertdate.
{
  const SYSTEMS = ["hebrew", "islamic-civil", "persian", "coptic", "indian", "armenian",
                   "french-republican"];
  // The epochs of the systems, the reforms, and days from 1 C.E. to 2100.
  const days = [1721426, 1948440, 2000000, 2299161, 2361222, 2375840, 2380000, 2400001, 2415021,
                2451545, 2460424, 2488069];
  // Left out where convertdate is not an oracle: its French Republican day arithmetic gives the
  // years 100, 200, 300 ... 366 days and the years 112, 212 ... 365 although its own leap() says
  // the opposite (Romme's rule: 100 is common, 112 a leap year), so years 100 to 111 run a day
  // off; and the Persian year 1, where arithmetic rules of a calendar kept only since 1925 part.
  const skip = { "french-republican": [2415021, 2451545, 2488069], persian: [1948440] };
  const python = process.env.PYTHON || (existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3");
  const asked = SYSTEMS.flatMap((s) => days.filter((d) => !(skip[s] || []).includes(d))
    .map((d) => `${s}:${d}`));
  const r = spawnSync(python, [join(here, "systems_oracle.py"), ...asked], { encoding: "utf8" });
  check(r.status === 0, "python3-convertdate answers", r.stderr);
  const oracle = r.status === 0 ? JSON.parse(r.stdout) : {};
  let agree = 0, compared = 0;
  const sys = await newPage();
  await open(sys);
  for (const key of asked) {
    const [name, jdn] = key.split(":");
    if (oracle[key] === null) continue;
    compared++;
    // A link may name the day by its number, as the input reads it.
    const hash = `#in=${name}&d=jdn:${jdn}`;
    await sys.evaluate((h) => { location.hash = h; }, hash);
    await sys.waitForFunction((j) => document.getElementById("f-jdn").value === j, {}, jdn);
    const fields = (await shown(sys)).text;
    const [y, m, dd] = oracle[key] ?? [];
    const want = `${y < 0 ? "-" : ""}${String(Math.abs(y)).padStart(4, "0")}-${String(m).padStart(2, "0")}-${String(dd).padStart(2, "0")}`;
    if (same(fields, want, `${name} fields of JDN ${jdn}, against python3-convertdate`)) agree++;
  }
  // A system's own words read in it, and its month grid stepped through a leap year's Adar II.
  await pick(sys, "hebrew");
  await typeText(sys, "15 Nisan 5784 A.M.");
  same((await shown(sys)).iso, "2024-04-23", "a Hebrew date in words");
  await sys.click("#pattern", { clickCount: 3 });
  await sys.type("#pattern", "%A %-d %B %Y %N");
  same((await shown(sys)).pattern, "Tuesday 15 Nisan 5784 A.M.", "a pattern in the Hebrew calendar's labels");
  await sys.evaluate(() => { location.hash = "#in=hebrew&d=2024-03-11"; });
  await sys.waitForFunction(() => document.getElementById("month-title").textContent === "Adar II 5784 A.M.");
  await sys.click("#prev-month");
  same((await grid(sys)).title, "Adar I 5784 A.M.", "the month before Adar II");
  await sys.click("#next-month");
  await sys.click("#next-month");
  same((await grid(sys)).title, "Nisan 5784 A.M.", "the month after Adar II");
  await sys.click("#next-year");
  same((await grid(sys)).title, "Nisan 5785 A.M.", "a year on");
  await sys.close();
  console.log(`calendar systems against python3-convertdate: ${agree} of ${compared} days agree`);
}

// ---- 7. An uncertain date: its earliest and latest day on a time line.
await open(page, "#in=IT&d=1991-07-13");
await typeText(page, "1984?");
same(await page.$eval("#edtf-summary", (e) => e.textContent),
     "EDTF level 1, 1984?: from January 1, 1984 to December 31, 1984; with its qualifiers, " +
     "from January 1, 1983 to December 31, 1985.", "an uncertain year's range");
same(await page.$eval("#uncertain", (e) => e.hidden), false, "the time line is shown");
{
  const bars = await page.evaluate(() => ["bar-fuzzy", "bar-strict"].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.right];
  }));
  check(bars[0][0] < bars[1][0] && bars[1][1] < bars[0][1], "the strict range lies inside the fuzzy one",
        JSON.stringify(bars));
}
await typeText(page, "1985/..");
same(await page.$eval("#edtf-summary", (e) => e.textContent),
     "EDTF level 1, 1985/..: from January 1, 1985 to every later day; with its qualifiers, " +
     "from January 1, 1985 to every later day.", "an open interval");
for (const [text, summary] of [
  ["ABT 1731", "GEDCOM, about, ABT 1731 (EDTF 1731~): from January 1, 1731 to December 31, 1731; " +
               "with its qualifiers, from January 1, 1730 to December 30, 1732."],
  ["BET 1740 AND 1745", "GEDCOM, between, BET 1740 AND 1745 (EDTF [1740..1745]): from January 1, " +
                        "1740 to December 31, 1745; with its qualifiers, from January 1, 1740 to December 31, 1745."],
  ["bef 1700", "GEDCOM, before, BEF 1700 (EDTF [..1699]): from every earlier day to December 31, " +
               "1699; with its qualifiers, from every earlier day to December 31, 1699."],
]) {
  await typeText(page, text);
  same(await page.$eval("#edtf-summary", (e) => e.textContent), summary, `the GEDCOM value ${text}`);
}
// A GEDCOM date marked Julian is read in the Julian calendar whatever calendar is chosen.
await typeText(page, "@#DJULIAN@ 11 FEB 1731/32");
same((await shown(page)).gregorian, "February 22, 1732", "a Julian GEDCOM date with its dual year");
await typeText(page, "1752-09-14");
same(await page.$eval("#uncertain", (e) => e.hidden), true, "a plain date has no time line");
// A text no reading takes: each reading's reason.
await typeText(page, "ABT 17X1");
same(await page.evaluate(() => [...document.querySelectorAll("#problem-others li")].map((li) => li.textContent).join("\n")),
     "As EDTF: unexpected character, at byte 0\nAs GEDCOM: unexpected word or character, at byte 4",
     "the reasons of EDTF and GEDCOM beside the date forms'");

// ---- 8. Editing a field updates the rest; Easter by both computus.
await open(page, "#in=GB&d=1752-09-14");
await page.click("#f-jdn", { clickCount: 3 });
await page.type("#f-jdn", "2299161");
{
  const s = await shown(page);
  same(s.gregorian, "October 15, 1582", "a JDN typed into its field");
  same(s.cal, "October 5, 1582", "and Britain's label of it");
  same(s.text, "1582-10-05", "and the input's fields");
}
await page.click("#f-gregorian", { clickCount: 3 });
await page.type("#f-gregorian", "1/1/2000");
same((await shown(page)).jdn, "2451545", "a Gregorian date typed into its field");
for (const [key, typed, field, want] of [
  ["unix", "0", "iso", "1970-01-01"], ["excel-1900", "61", "iso", "1900-03-01"],
  ["excel-1900", "59", "iso", "1900-02-28"], ["excel-1904", "0", "iso", "1904-01-01"],
  ["rd", "1", "iso", "0001-01-01"], ["lilian", "1", "gregorian", "October 15, 1582"],
  ["mjd", "0", "gregorian", "November 17, 1858"],
]) {
  await page.click(`#f-${key}`, { clickCount: 3 });
  await page.type(`#f-${key}`, typed);
  same((await shown(page))[field], want, `${typed} typed as a ${key} count`);
}
await page.click("#f-excel-1900", { clickCount: 3 });
await page.type("#f-excel-1900", "60");
same(await page.$eval("#field-problem", (e) => e.textContent), "Excel serial (1900): no day has that number",
     "Excel's February 29, 1900, which no calendar has");
await page.click("#f-iso-week", { clickCount: 3 });
await page.type("#f-iso-week", "2009-W01-1");
same((await shown(page)).iso, "2008-12-29", "an ISO week date typed into its field");
await open(page, "#in=GB&d=1700-06-01");
for (const [computus, flag] of [["gregorian", []], ["julian", ["--julian"]]]) {
  const r = spawnSync(tool, ["easter", "--json", ...flag, "1700"], { encoding: "utf8" });
  const want = JSON.parse(r.stdout);
  same((await shown(page))[`easter-${computus}`],
       `${want.julian} (Julian ${want.julian}, Gregorian ${want.gregorian})`,
       `Easter 1700 by the ${computus} computus, labelled in Britain's calendar`);
  const jdn = await page.$eval(`#easter-${computus}`, (b) => b.dataset.jdn);
  same(jdn, String(want.jdn), `Easter 1700 by the ${computus} computus, as the tool gives it`);
}

// ---- 9. Labels for screen readers, a phone's width, and the page from file://.
const unlabelled = await page.evaluate(() => [...document.querySelectorAll("input, select")]
  .filter((el) => !el.labels?.length && !el.getAttribute("aria-label")).map((el) => el.id));
same(unlabelled.join(" "), "", "every input and choice has a label");
const phone = await newPage(390, 844);
await open(phone, "#in=GB&d=1752-09-14");
same(await phone.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true,
     "nothing runs past a phone's width");
await phone.screenshot({ path: join(artefacts, "page-390.png"), fullPage: true });
// Britain's September 1752 at a desktop's width, and its first screen for the README.
await open(page, "#in=GB&d=1752-09-14");
await page.setViewport({ width: 1280, height: 900 });
await page.screenshot({ path: join(artefacts, "page-1280.png"), fullPage: true });
await page.setViewport({ width: 960, height: 640 });
await page.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, 0); });
await page.mouse.move(0, 0);
await page.screenshot({ path: join(artefacts, "readme.png") });
await phone.close();
const offline = await newPage();
await offline.goto(pathToFileURL(join(site, "index.html")).href + "#in=GB&d=1752-09-14");
await offline.waitForSelector("body[data-ready]");
same((await shown(offline)).jdn, "2361222", "the page from file://");
await offline.close();

// ---- 10. Measured: a conversion after each keystroke, over many of them.
await open(page, "#in=IT&d=1991-07-13");
await page.evaluate(() => { window.datelib.timings.conversions.length = 0; });
for (let i = 0; i < 5; i++) await typeText(page, "Thursday, September 14, 1752");
const conv = await page.evaluate(() => [...window.datelib.timings.conversions].sort((a, b) => a - b));
const median = conv[Math.floor(conv.length / 2)], p95 = conv[Math.floor(conv.length * 0.95)];
const worst = conv[conv.length - 1];

await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });

const kb = (n) => (n / 1024).toFixed(1) + " KB";
const scriptBytes = sizes["datelib.js"] + sizes["app.js"];
console.log(`load, cold, from a local server: interactive at ${load.ready.toFixed(0)} ms ` +
            `(DOMContentLoaded ${load.dcl.toFixed(0)} ms)`);
console.log(`conversion to every calendar after a keystroke: median ${median.toFixed(2)} ms, ` +
            `95th percentile ${p95.toFixed(2)} ms, slowest ${worst.toFixed(2)} ms over ` +
            `${conv.length} keystrokes`);
console.log(`size: datelib.js (module inside) ${kb(sizes["datelib.js"])} + app.js ` +
            `${kb(sizes["app.js"])} = ${kb(scriptBytes)}; index.html ${kb(sizes["index.html"])}, ` +
            `style.css ${kb(sizes["style.css"])}`);
check(scriptBytes < 400 * 1024, "the module and script together under 400 KB");
console.log(`screenshots: ${artefacts}`);
if (failures) {
  console.log(`${failures} checks failed`);
  process.exit(1);
}
console.log("ok: the page agrees with the tool");
