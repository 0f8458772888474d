// System::parse: text in a calendar system's labels, by a pattern or in the forms its text() and
// format() write, through the pattern reader with the system's month names and era words; the
// fields it gives are turned into a day of the system here.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <datelib/detail/digits.h>
#include <datelib/systems.h>

#include "pattern.h"
#include "systems_names.h"

namespace datelib {

namespace {

using Fields = detail::PatternFields;
using detail::CalendarNames;
using detail::MonthName;
using detail::systems::monthTable;

// Hebrew: the number the reader gives the name "Adar I", month 12 of a leap year alone (a
// number no month number of a text reaches).
constexpr std::uint32_t kAdarI = 1000;

// Names other sources write the months by, read beside the system's own: ICU's English names
// (udat_getSymbols, locale "en@calendar=..."), convertdate's (its MONTHS), and the French ones
// without their accents.
struct Alias {
    std::string_view name;
    std::uint32_t month;
};
constexpr Alias kHebrewAliases[] = {{"Heshvan", 8},
                                    {"Iyar", 2},
                                    {"Tamuz", 4},
                                    {"Teveth", 10},
                                    {"Adar Bet", 13}};  // Adar Bet: convertdate's Adar II
constexpr Alias kIslamicAliases[] = {
    // ICU
    {"Rabiʻ I", 3},
    {"Rabiʻ II", 4},
    {"Shaʻban", 8},
    {"Dhuʻl-Qiʻdah", 11},
    {"Dhuʻl-Hijjah", 12},
    {"Muh.", 1},
    {"Saf.", 2},
    {"Rab. I", 3},
    {"Rab. II", 4},
    {"Jum. I", 5},
    {"Jum. II", 6},
    {"Raj.", 7},
    {"Sha.", 8},
    {"Ram.", 9},
    {"Shaw.", 10},
    {"Dhuʻl-Q.", 11},
    {"Dhuʻl-H.", 12},
    // convertdate (its names of the fourth to sixth months end in a stray comma, left out here)
    {"al-Muḥarram", 1},
    {"Ṣafar", 2},
    {"Rabīʿ al-ʾAwwal", 3},
    {"Rabīʿ ath-Thānī", 4},
    {"Jumādā al-ʾAwwal", 5},
    {"Jumādā ath-Thāniyah", 6},
    {"Shaʿbān", 8},
    {"Ramaḍān", 9},
    {"Shawwāl", 10},
    {"Zū al-Qaʿdah", 11},
    {"Zū al-Ḥijjah", 12},
};
constexpr Alias kCopticAliases[] = {
    // ICU
    {"Tout", 1},
    {"Baba", 2},
    {"Hator", 3},
    {"Kiahk", 4},
    {"Toba", 5},
    {"Amshir", 6},
    {"Baramhat", 7},
    {"Baramouda", 8},
    {"Bashans", 9},
    {"Paona", 10},
    {"Mesra", 12},
    {"Nasie", 13},
    // convertdate
    {"Paopi", 2},
    {"Hathor", 3},
    {"Tobi", 5},
    {"Paremhat", 7},
    {"Paremoude", 8},
    {"Paoni", 10},
    {"Epip", 11},
    {"Mesori", 12},
    {"Pi Kogi Enavot", 13},
};
constexpr Alias kIndianAliases[] = {
    // convertdate
    {"Vaishākha", 2},    {"Jyēshtha", 3}, {"Āshādha", 4},   {"Shrāvana", 5},
    {"Bhādrapada", 6},   {"Āshwin", 7},   {"Kārtika", 8},   {"Pausha", 10},
    {"Mārgashīrsha", 9}, {"Māgha", 11},   {"Phālguna", 12},
};
constexpr Alias kFrenchAliases[] = {
    {"Vendemiaire", 1}, {"Nivose", 4}, {"Pluviose", 5}, {"Ventose", 6}, {"Floreal", 8},
};

// The aliases of each table of months (the three Islamic systems share theirs).
struct TableAliases {
    const std::string_view* months;
    std::span<const Alias> aliases;
};
constexpr TableAliases kAliases[] = {
    {detail::systems::kHebrewMonths.data(), kHebrewAliases},
    {detail::systems::kIslamicMonths.data(), kIslamicAliases},
    {detail::systems::kCopticMonths.data(), kCopticAliases},
    {detail::systems::kIndianMonths.data(), kIndianAliases},
    {detail::systems::kFrenchMonths.data(), kFrenchAliases},
};

constexpr std::span<const Alias> aliasesOf(SystemId id) noexcept {
    for (const TableAliases& a : kAliases)
        if (a.months == monthTable(id).data()) return a.aliases;
    return {};
}

// The names the reader takes for a system's months: its own in full and abbreviated, then the
// aliases (whose abbreviations are not read: the reader takes the longest name a text begins
// with, and a short one of another source would cut a longer own name).
struct MonthNames {
    std::array<MonthName, 48> months{};
    std::size_t count = 0;
};

constexpr MonthNames monthNamesOf(SystemId id) noexcept {
    MonthNames t;
    const std::span<const std::string_view> own = monthTable(id);
    for (std::size_t k = 0; k < own.size(); ++k)
        t.months[t.count++] = MonthName{
            own[k], detail::systems::abbreviation(own, k),
            id == SystemId::hebrew && k == 13 ? kAdarI : static_cast<std::uint32_t>(k + 1)};
    for (const Alias& a : aliasesOf(id)) t.months[t.count++] = MonthName{a.name, a.name, a.month};
    return t;
}

constexpr std::size_t kSystemCount = std::size(detail::systems::kSystems);

constexpr std::array<MonthNames, kSystemCount> kMonthNames = [] {
    std::array<MonthNames, kSystemCount> all{};
    for (std::size_t i = 0; i < kSystemCount; ++i) all[i] = monthNamesOf(static_cast<SystemId>(i));
    return all;
}();

// What the reader is told of a system: its names and era words, the common era's words read
// only where its years are the common era's.
CalendarNames namesOf(const System& s) noexcept {
    const MonthNames& t = kMonthNames[static_cast<std::size_t>(s.id())];
    detail::EraWords era = detail::systems::eraWords(s);
    era.commonEraWords = s.id() == SystemId::japanese;
    return CalendarNames{t.months.data(), t.count, nullptr, era};
}

// The Japanese eras as era words, their names with ASCII spellings beside ("Showa").
constexpr std::string_view kEraAscii[] = {"Meiji", "Taisho", "Showa", "Heisei", "Reiwa"};
static_assert(std::size(kEraAscii) == std::size(detail::systems::kJapaneseEras));

constexpr CivilParse failure(ParseError error, std::size_t at) noexcept {
    return CivilParse{0, CivilDate{0, 0, 0}, error, at};
}

constexpr bool has(const Fields& f, std::uint32_t which) noexcept { return (f.has & which) != 0; }

constexpr bool in32(std::int64_t v) noexcept {
    return v >= detail::civil::kMinJdn && v <= detail::civil::kMaxJdn;
}

// The year as reckoned that the fields give, if they give one: %Y, %L or %Q whole; %o with its
// era; %C with %y, or %C alone as its first year. A %y alone is of no century a system has.
std::optional<std::int64_t> yearOf(const Fields& f, bool eraNamesYear) noexcept {
    if (has(f, Fields::kYear)) return f.year;
    if (has(f, Fields::kYearOfEra))
        return f.before && !eraNamesYear ? 1 - f.yearOfEra : f.yearOfEra;
    if (has(f, Fields::kCentury))
        return f.century * 100 + (has(f, Fields::kYearInCentury) ? f.yearInCentury : 0);
    return std::nullopt;
}

// The days of a year and its first, none outside 32 bits.
struct YearDays {
    std::int64_t first;
    std::int64_t length;
};
std::optional<YearDays> yearDays(const System& s, std::int32_t year) noexcept {
    const std::optional<std::int32_t> first = s.yearStart(year);
    if (!first) return std::nullopt;
    const std::int64_t length = s.daysInYear(year);
    if (*first + length - 1 > detail::civil::kMaxJdn) return std::nullopt;
    return YearDays{*first, length};
}

// The month's number: Adar I is the 12th month, of a leap year alone. False for a month the
// year (or, with no year, any year of the system) does not have.
bool monthNumber(const System& s, const Fields& f, std::optional<std::int64_t> year,
                 std::uint32_t& month) noexcept {
    month = f.month;
    if (!has(f, Fields::kMonth)) return true;
    const auto y = static_cast<std::int32_t>(year.value_or(0));
    if (s.id() == SystemId::hebrew && month == kAdarI) {
        if (year && !s.isLeapYear(y)) return false;
        month = 12;
    }
    return month >= 1 && month <= (year ? s.monthsInYear(y) : 13u);
}

// The day the fields name, by the first way they name one (its number in `jdn`), or why none.
CivilParse findDay(const System& s, const Fields& f, std::optional<std::int64_t> year,
                   std::uint32_t month) noexcept {
    const auto y = static_cast<std::int32_t>(year.value_or(0));
    const auto found = [](std::int64_t jdn) {
        return CivilParse{static_cast<std::int32_t>(jdn), CivilDate{0, 0, 0}, ParseError::none, 0};
    };
    if (has(f, Fields::kJdn)) {
        if (!in32(f.jdn)) return failure(ParseError::year_out_of_range, 0);
        return found(f.jdn);
    }
    if (year && has(f, Fields::kMonth) && has(f, Fields::kDay)) {
        if (f.day < 1 || f.day > s.daysInMonth(y, month))
            return failure(ParseError::day_not_in_month, f.dayAt);
        const std::optional<std::int32_t> j =
            s.jdn(CivilDate{y, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(f.day)});
        if (!j) return failure(ParseError::year_out_of_range, f.yearAt);
        return found(*j);
    }
    if (year && has(f, Fields::kDayOfYear)) {
        const std::optional<YearDays> r = yearDays(s, y);
        if (!r) return failure(ParseError::year_out_of_range, f.yearAt);
        if (f.dayOfYear < 1 || f.dayOfYear > r->length)
            return failure(ParseError::day_not_in_month, f.offset);
        return found(r->first + f.dayOfYear - 1);
    }
    if (detail::namesIsoWeekDay(f)) return detail::isoWeekDay(f);
    if (year && detail::namesWeekOfYearDay(f)) {
        const std::optional<YearDays> r = yearDays(s, y);
        if (!r) return failure(ParseError::year_out_of_range, f.yearAt);
        return detail::weekOfYearDay(f, r->first, r->length);
    }
    return failure(ParseError::no_single_day, f.offset);
}

// Every field given must be the day's: the day j, labelled c.
CivilParse confirm(const System& s, const Fields& f, const JapaneseEra* era,
                   std::optional<std::int64_t> year, std::uint32_t month, std::int32_t j) noexcept {
    using namespace detail::civil;
    const CivilDate c = s.civil(j);
    if (has(f, Fields::kWeekday) && weekday0(j) != f.weekday0)
        return failure(ParseError::weekday_mismatch, f.weekdayAt);
    if (has(f, Fields::kOtherYear) && f.otherYear != f.year)
        return failure(ParseError::dual_year_mismatch, f.yearAt);
    const std::optional<YearDays> own = yearDays(s, c.year);
    const std::optional<EraYear> eraYear = japaneseEraYear(j);
    const bool agree =
        (era == nullptr || (eraYear && eraYear->era->first == era->first)) &&
        (!year || *year == c.year) && (!has(f, Fields::kMonth) || month == c.month) &&
        (!has(f, Fields::kDay) || f.day == c.day) &&
        (!has(f, Fields::kDayOfYear) || (own && f.dayOfYear == j - own->first + 1)) &&
        (!has(f, Fields::kIsoYear) || f.isoYear == isoWeek(j).year) &&
        (!has(f, Fields::kIsoWeek) || f.isoWeek == isoWeek(j).week);
    if (!agree) return failure(ParseError::fields_disagree, 0);
    return CivilParse{j, c, ParseError::none, f.offset};
}

// Turns the fields into a day of the system. `era` is the Japanese era the text named, if any:
// then its years are the era's.
CivilParse resolve(const System& s, const Fields& f, const JapaneseEra* era) noexcept {
    if (f.error != ParseError::none) return failure(f.error, f.offset);
    std::optional<std::int64_t> year = yearOf(f, era != nullptr);
    if (year && era != nullptr) *year += era->offset;
    if (year && !in32(*year)) return failure(ParseError::year_out_of_range, f.yearAt);
    std::uint32_t month = 0;
    if (!monthNumber(s, f, year, month)) return failure(ParseError::month_out_of_range, f.monthAt);
    const CivilParse day = findDay(s, f, year, month);
    if (!day) return day;
    return confirm(s, f, era, year, month, day.jdn);
}

// Whether `word` may occur in `text`, in any letter case: a quick look before reading by an
// era's name, which the reader then checks in full (it may say yes to a byte that differs in
// its 0x20 bit alone).
bool mentions(std::string_view text, std::string_view word) noexcept {
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && (text[at + k] | 0x20) == (word[k] | 0x20)) ++k;
        if (k == word.size()) return true;
    }
    return false;
}

// What a pattern read: the day, or why none, and whether the text had the pattern's shape (its
// fields read, then refused as no day of the system).
struct Reading {
    CivilParse day;
    bool shaped;
};

// Reads by a pattern; in the Japanese system, with each era's name as its era word in turn when
// the common era's words do not read the text.
Reading readIn(const System& s, std::string_view text, std::string_view pattern) noexcept {
    const CalendarNames names = namesOf(s);
    const Fields f = detail::readPattern(text, pattern, names);
    if (f.error == ParseError::none) return Reading{resolve(s, f, nullptr), true};
    Reading best{failure(f.error, f.offset), false};
    // Only %N reads an era's name (a pattern without the letter gives every era the same read).
    if (s.id() != SystemId::japanese || pattern.find('N') == std::string_view::npos) return best;
    const std::span<const JapaneseEra> eras = japaneseEras();
    for (std::size_t k = 0; k < eras.size(); ++k) {
        if (!mentions(text, eras[k].name) && !mentions(text, kEraAscii[k])) continue;
        CalendarNames own = names;
        own.era = detail::EraWords{eras[k].name, kEraAscii[k], false};
        const Fields g = detail::readPattern(text, pattern, own);
        if (g.error == ParseError::none)
            return Reading{resolve(s, g, has(g, Fields::kEra) ? &eras[k] : nullptr), true};
        if (g.offset > best.day.offset) best.day = failure(g.error, g.offset);
    }
    return best;
}

constexpr bool isSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of a French year in Roman numerals as the Republic wrote them ("XIV", in any
// letter case), none for other text.
std::optional<std::int32_t> romanYear(std::string_view word) noexcept {
    if (word.empty() || word.size() > 15) return std::nullopt;
    std::int32_t n = 0;
    const auto value = [](char c) {
        switch (c | 0x20) {
            case 'i':
                return 1;
            case 'v':
                return 5;
            case 'x':
                return 10;
            case 'l':
                return 50;
            case 'c':
                return 100;
            case 'd':
                return 500;
            case 'm':
                return 1000;
            default:
                return 0;
        }
    };
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int v = value(word[i]);
        if (v == 0) return std::nullopt;
        n += i + 1 < word.size() && value(word[i + 1]) > v ? -v : v;
    }
    // Only the usual spelling, the one the writer writes: "XIV", not "XIIII" or "IXV".
    char written[16];
    const std::size_t length = detail::systems::romanNumeral(n, written);
    if (length != word.size()) return std::nullopt;
    for (std::size_t i = 0; i < length; ++i)
        if ((written[i] | 0x20) != (word[i] | 0x20)) return std::nullopt;
    return n;
}

// The text without the spaces around it; `begin` is where it starts in the text.
std::string_view withoutSpaces(std::string_view text, std::size_t& begin) noexcept {
    std::size_t end = text.size();
    begin = 0;
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A French text whose last word is a year in Roman numerals, as the same text with the year's
// digits, in `copy`; `romanAt` is where the year begins (npos, and the text unchanged, when the
// last word is none).
std::string_view romanYearAsDigits(std::string_view body, char (&copy)[128],
                                   std::size_t& romanAt) noexcept {
    romanAt = std::string_view::npos;
    std::size_t w = body.size();
    while (w > 0 && !isSpace(body[w - 1])) --w;
    const std::optional<std::int32_t> n = romanYear(body.substr(w));
    if (!n || w + 5 > sizeof copy) return body;
    std::copy_n(body.data(), w, copy);
    const char* end = detail::decimal(copy + w, static_cast<std::uint32_t>(*n));
    romanAt = w;
    return std::string_view(copy, static_cast<std::size_t>(end - copy));
}

// The forms text() and format() write, tried in turn: the first that gives a day decides; else
// the first that read whole says why it is none, else the one that read furthest.
CivilParse readForms(const System& s, std::string_view body) noexcept {
    static constexpr std::string_view kNumeric[] = {"%Y-%m-%d"};
    static constexpr std::string_view kWords[] = {
        "%-d %B %L", "%-d %B %Y %N", "%-d %B %Y",     "%-d %B %N %Y",    "%B %-d, %L",
        "%B %-d %L", "%A %-d %B %L", "%A, %-d %B %L", "%A %-d %B %N %Y", "%A, %-d %B %N %Y"};
    const bool numeric =
        body[0] == '-' || body[0] == '+' ||
        (body[0] >= '0' && body[0] <= '9' && body.find(' ') == std::string_view::npos);
    const std::span<const std::string_view> forms =
        numeric ? std::span<const std::string_view>(kNumeric)
                : std::span<const std::string_view>(kWords);
    CivilParse best = failure(ParseError::unknown_form, 0);
    std::optional<CivilParse> shaped;
    for (const std::string_view form : forms) {
        const Reading r = readIn(s, body, form);
        if (r.day) return r.day;
        if (r.shaped) {
            if (!shaped) shaped = r.day;
        } else if (r.day.offset > best.offset || best.error == ParseError::unknown_form) {
            best = r.day;
        }
    }
    return shaped ? *shaped : best;
}

}  // namespace

CivilParse System::parse(std::string_view text, std::string_view pattern) const noexcept {
    if (id_ == SystemId::julian) return Calendar::julian().parse(text, pattern);
    if (id_ == SystemId::gregorian) return Calendar::gregorian().parse(text, pattern);
    return readIn(*this, text, pattern).day;
}

CivilParse System::parse(std::string_view text) const noexcept {
    // The julian and gregorian systems read what the calendars read, and what text() writes
    // besides: the astronomical years before 1 ("1 March -5000").
    std::optional<CivilParse> calendars;
    if (id_ == SystemId::julian || id_ == SystemId::gregorian) {
        calendars =
            (id_ == SystemId::julian ? Calendar::julian() : Calendar::gregorian()).parse(text);
        if (*calendars) return *calendars;
    }
    std::size_t begin = 0;
    std::string_view body = withoutSpaces(text, begin);
    if (body.empty()) return failure(ParseError::empty, text.size());
    char copy[128];
    std::size_t romanAt = std::string_view::npos;
    if (id_ == SystemId::frenchRepublican) body = romanYearAsDigits(body, copy, romanAt);
    CivilParse r = readForms(*this, body);
    if (r) {
        r.offset = text.size();
        return r;
    }
    if (calendars) return *calendars;
    // Offsets are of the text given: past its leading spaces, and within a Roman year its start.
    if (romanAt != std::string_view::npos) r.offset = std::min(r.offset, romanAt);
    r.offset += begin;
    return r;
}

}  // namespace datelib
