// datelib systems: the calendars of the world's documents on the same line of Julian day numbers
// (JDN) as <datelib/calendars.h>: Hebrew, Islamic (tabular and Umm al-Qura), Persian, Coptic,
// Ethiopic, Indian national, French Republican, Byzantine, Armenian, the era years of the
// Buddhist, Minguo and Japanese calendars, and the Maya counts.
//
// A System is a small value naming one of them. Every conversion is exact integer arithmetic,
// constexpr, takes any 32-bit day number and any 32-bit year without undefined behaviour, and
// allocates nothing; only the text functions build a std::string.
//
// Dates are CivilDate values of the system: its own year (astronomical, so a year 0 and negative
// years continue the count backwards from the epoch), its month and day. Months are numbered as
// Calendrical Calculations (Reingold and Dershowitz) numbers them:
//   julian, gregorian, buddhist, roc, japanese, byzantine: January 1 ... December 12.
//   hebrew: Nisan 1 ... Elul 6, Tishri 7 ... Adar 12, and Adar II 13 in a leap year; the year
//     begins on 1 Tishri (month 7), so month 7 comes before month 1 within a year.
//   islamic-*: Muharram 1 ... Dhu al-Hijja 12.
//   persian: Farvardin 1 ... Esfand 12.
//   coptic, ethiopic, ethiopic-amete-alem: Thout / Meskerem 1 ... and the epagomenal days as 13.
//   indian: Chaitra 1 ... Phalguna 12.
//   french-republican: Vendémiaire 1 ... Fructidor 12, the complementary days as 13.
//   armenian: Nawasard 1 ... Hroticʿ 12, the five epagomenal days (Aweleacʿ) as 13.
// The byzantine year begins on September 1: {7533, 9, 1} is September 1, 2024 (Julian), and
// {7533, 1, 1} is January 1, 2025 (Julian), both of the year 7533 Anno Mundi.
#ifndef DATELIB_SYSTEMS_H
#define DATELIB_SYSTEMS_H

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/date.h>
#include <datelib/detail/civil.h>
#include <datelib/detail/name_table.h>

namespace datelib {

// The systems, in the order of System::all().
enum class SystemId : std::uint8_t {
    julian,
    gregorian,
    hebrew,
    islamicCivil,
    islamicTbla,
    islamicUmalqura,
    persian,
    coptic,
    ethiopic,
    ethiopicAmeteAlem,
    indian,
    frenchRepublican,
    byzantine,
    armenian,
    buddhist,
    roc,
    japanese,
};

// The leap years of the French Republican calendar after the years I to XIV as they were kept
// (sextile years III, VII and XI), by the names convertdate gives the rules:
enum class FrenchRule : std::uint8_t {
    romme,  // Romme's: years divisible by 4, not by 100 unless by 400, not by 4000 (XVI, XX ...)
    continuous,  // the 19th-century concordances: every fourth year on, XV, XIX, XXIII ...
    madler,      // von Mädler's: XV, then years divisible by 4 but not by 128 (XX, XXIV ...)
};

struct SystemInfo;

// One calendar system: System::named("hebrew")->civil(2460424) is {5784, 1, 15} (15 Nisan 5784,
// April 23, 2024). A small value; copy it freely.
class System {
  public:
    // The Gregorian calendar.
    constexpr System() noexcept = default;
    // The system of an id; the French rule matters to french-republican alone.
    static constexpr System of(SystemId id, FrenchRule rule = FrenchRule::romme) noexcept {
        return System(id, rule);
    }
    // The system of a name of all() ("hebrew", "islamic-civil" ...), or of "french-republican"
    // with its rule after a colon ("french-republican:madler"; romme when none is named); none
    // for any other text.
    static constexpr std::optional<System> named(std::string_view name) noexcept;
    // Every system, one entry each, in the order of SystemId.
    static constexpr std::span<const SystemInfo> all() noexcept;

    constexpr SystemId id() const noexcept { return id_; }
    constexpr FrenchRule frenchRule() const noexcept { return rule_; }
    // Its name, era word, epoch and rule: System::named("persian")->info().era is "A.P.".
    constexpr const SystemInfo& info() const noexcept;
    // The name of all(), with the French rule when it is not romme: "french-republican:madler".
    DATELIB_API std::string name() const;

    // ---- Day numbers and dates.
    // The day number of a date of this system, none for a date it does not have (month 0, 30
    // Adar in a common year) or whose day lies outside 32 bits:
    // System::of(SystemId::persian).jdn({1403, 1, 1}) is 2460390 (March 20, 2024).
    constexpr std::optional<std::int32_t> jdn(CivilDate date) const noexcept;
    // The date of a day number, for every 32-bit day number:
    // System::of(SystemId::islamicCivil).civil(2460390) is {1445, 9, 10} (10 Ramadan 1445).
    constexpr CivilDate civil(std::int32_t jdn) const noexcept;

    // ---- Months and years, of any 32-bit year.
    // The months of a year: 13 in a Hebrew leap year, 13 for the systems that count their
    // epagomenal days as a month, else 12.
    constexpr unsigned monthsInYear(std::int32_t year) const noexcept;
    // The days of a month, 0 for a month the year does not have:
    // System::of(SystemId::hebrew).daysInMonth(5784, 13) is 29, daysInMonth(5785, 13) is 0.
    constexpr unsigned daysInMonth(std::int32_t year, unsigned month) const noexcept;
    // The days of a year: System::of(SystemId::hebrew).daysInYear(5784) is 383.
    constexpr int daysInYear(std::int32_t year) const noexcept;
    // Whether the year has the system's extra day or month (a 30th of Dhu al-Hijja, a 13th
    // Hebrew month, a 6th complementary day, February 29); for Umm al-Qura, a year of 355 days
    // or more.
    constexpr bool isLeapYear(std::int32_t year) const noexcept;
    // The month's English name as Calendrical Calculations and convertdate write it, empty for
    // a month the year does not have: monthName(5784, 12) is "Adar I" in the Hebrew calendar,
    // monthName(5785, 12) is "Adar".
    constexpr std::string_view monthName(std::int32_t year, unsigned month) const noexcept;

    // ---- Text.
    // A day in words, day month year era: "15 Nisan 5784 A.M.", "10 Ramadan 1445 A.H.",
    // "1 Germinal an CCXXXII", "20 March Reiwa 6"; years before 1 stay astronomical.
    DATELIB_API std::string text(std::int32_t jdn) const;
    // The day by a pattern of Calendar::format (<datelib/calendars.h>) on this system's labels:
    // its year, months and month names; %N is its era word ("A.M.", "A.H.", "A.P.", "E.E.",
    // "Saka", "an", "B.E.", "Minguo", a Japanese era's name; "C.E." for the Julian and Gregorian
    // years) and, for the years before its first, "before " and that word ("B.C.E."); %j counts
    // from the first day of its year (1 Tishri, 1 September for the Byzantine year). The Japanese
    // year is the era's from Meiji 6 on, the Gregorian one before. As snprintf writes: at most
    // size - 1 characters and a zero into `out`; returns the length of the whole text.
    //   System::of(SystemId::hebrew).format(2460424, "%A %-d %B %Y %N") is
    //   "Tuesday 15 Nisan 5784 A.M.".
    DATELIB_API std::size_t format(char* out, std::size_t size, std::int32_t jdn,
                                   std::string_view pattern) const noexcept;
    DATELIB_API std::string format(std::int32_t jdn, std::string_view pattern) const;
    // %b writes the shortest beginning of three characters or more that begins no other month
    // name of the system, so every abbreviation reads back: "Vend" and "Vent", "Sha'" and
    // "Shaw", "Adar I" whole.

    // ---- Reading.
    // Reads one date of this system, white space around it ignored, in the forms text() and
    // format() write: "5784-01-15" (year, month number and day, the year signed); the day,
    // the month's name and the year, with the era word if wanted ("15 Nisan 5784",
    // "15 Nisan 5784 A.M.", "10 Tishri 5 before A.M.", "1 Tishri -5 A.M."), a weekday first
    // ("Tuesday, 15 Nisan 5784") or the month first ("Nisan 15, 5784"); the French year in
    // Roman numerals or digits after "an" ("18 Brumaire an VIII", "1 Germinal an 232"); the
    // Japanese era before its year ("20 March Reiwa 6"; a year without an era is Gregorian).
    // Month names in any letter case, in full or as %b writes them, and as ICU and convertdate
    // write them in English ("Heshvan", "Rabiʻ I", "Paopi"; the French ones without accents
    // too); "Adar" is month 12 of a Hebrew leap year as well. The julian and gregorian systems
    // read as Calendar::julian() and gregorian() do. A day the system lacks is refused with its
    // reason: "30 Adar 5785" gives ParseError::day_not_in_month, "1 Adar II 5785"
    // ParseError::month_out_of_range; "1 January Reiwa 1" (Heisei 31) ParseError::fields_disagree.
    //   System::of(SystemId::hebrew).parse("15 Nisan 5784").jdn is 2460424.
    DATELIB_API CivilParse parse(std::string_view text) const noexcept;
    // Reads text as format() writes it by `pattern`, as Calendar::parse(text, pattern) reads it,
    // on this system's labels: its month names, its era words for %N and %L ("A.H.",
    // "before A.H."; the common era's only in the julian and gregorian systems), its years. The
    // Japanese year is an era's where %N names the era, else the Gregorian year; %y alone
    // names no year but in the julian and gregorian systems.
    //   System::of(SystemId::persian).parse("1403/01/01", "%Y/%m/%d").jdn is 2460390.
    DATELIB_API CivilParse parse(std::string_view text, std::string_view pattern) const noexcept;

    // The first day of a year: 1 Tishri, 1 September (Byzantine), else day 1 of month 1; none
    // outside 32 bits.
    constexpr std::optional<std::int32_t> yearStart(std::int32_t year) const noexcept {
        const std::uint8_t month = id_ == SystemId::hebrew ? 7 : id_ == SystemId::byzantine ? 9 : 1;
        return jdn(CivilDate{year, month, 1});
    }

    friend constexpr bool operator==(const System&, const System&) = default;

  private:
    constexpr System(SystemId id, FrenchRule rule) noexcept : id_(id), rule_(rule) {}
    SystemId id_ = SystemId::gregorian;
    FrenchRule rule_ = FrenchRule::romme;
};

// What all() says of a system.
struct SystemInfo {
    std::string_view name;  // "islamic-civil"
    SystemId id;
    std::string_view era;   // "A.H."
    std::int32_t epoch;     // the day number of its first day of year 1 (1948440)
    std::string_view rule;  // in a few words
};

// ---- Maya: the Long Count, the Haab and the Tzolkin.

// The correlation of the Long Count with the day numbers: the day number of 0.0.0.0.0,
// Goodman-Martinez-Thompson's 584283 unless a caller gives another (584285 is Lounsbury's).
inline constexpr std::int32_t kMayaCorrelation = 584283;

// A Long Count: 13.0.0.0.0 is {13, 0, 0, 0, 0}; the baktun counts on past 13 and below 0.
struct MayaLongCount {
    std::int32_t baktun;  // 144000 days
    std::uint8_t katun;   // 7200 days, 0 to 19
    std::uint8_t tun;     // 360 days, 0 to 19
    std::uint8_t uinal;   // 20 days, 0 to 17
    std::uint8_t kin;     // days, 0 to 19
    friend constexpr bool operator==(const MayaLongCount&, const MayaLongCount&) = default;
};
// A Haab date: month 1 (Pop) to 18 (Cumku) of 20 days numbered 0 to 19, and 19 (Uayeb) of 5.
struct MayaHaab {
    std::uint8_t month;
    std::uint8_t day;
    friend constexpr bool operator==(const MayaHaab&, const MayaHaab&) = default;
};
// A Tzolkin date: the number 1 to 13 and the name 1 (Imix) to 20 (Ahau).
struct MayaTzolkin {
    std::uint8_t number;
    std::uint8_t name;
    friend constexpr bool operator==(const MayaTzolkin&, const MayaTzolkin&) = default;
};
// The Long Count of a day: mayaLongCount(2456283) is 13.0.0.0.0 (December 21, 2012).
constexpr MayaLongCount mayaLongCount(std::int32_t jdn,
                                      std::int32_t correlation = kMayaCorrelation) noexcept;
// The day of a Long Count, none for a field out of its range or a day outside 32 bits.
constexpr std::optional<std::int32_t> fromMayaLongCount(
    MayaLongCount count, std::int32_t correlation = kMayaCorrelation) noexcept;
// The Haab date of a day: haab(2456283) is {3, 3} (3 Kankin).
constexpr MayaHaab haab(std::int32_t jdn, std::int32_t correlation = kMayaCorrelation) noexcept;
// The Tzolkin date of a day: tzolkin(2456283) is {4, 20} (4 Ahau).
constexpr MayaTzolkin tzolkin(std::int32_t jdn,
                              std::int32_t correlation = kMayaCorrelation) noexcept;
// The names: haabMonthName(18) is "Cumku", tzolkinName(20) is "Ahau"; empty out of range.
constexpr std::string_view haabMonthName(unsigned month) noexcept;
constexpr std::string_view tzolkinName(unsigned name) noexcept;

// ---- Japanese eras: the era years of the japanese system from Meiji 6 (1873), when Japan took
// the Gregorian calendar, on.
struct JapaneseEra {
    std::string_view name;  // "Reiwa"
    std::int32_t first;     // its first day (2458605, May 1, 2019)
    std::int32_t offset;    // the Gregorian year less the era year (2018)
};
// The eras in order: Meiji (from January 1, 1873, its sixth year), Taishō, Shōwa, Heisei, Reiwa.
constexpr std::span<const JapaneseEra> japaneseEras() noexcept;
// An era and a year of it.
struct EraYear {
    const JapaneseEra* era;
    std::int32_t year;
};
// The era and year of a day, none before January 1, 1873: japaneseEraYear(2460390) is Reiwa 6.
constexpr std::optional<EraYear> japaneseEraYear(std::int32_t jdn) noexcept;

// ---- The calendar of a place. A date of another system is shown beside the Julian or
// Gregorian date its place used that day: the day 1 Muharram 1000 A.H. (2302452) is October 19,
// 1591 in the Gregorian calendar, but in Britain, Julian until 1752, it was October 9, 1591.
struct LocalDate {
    Rule rule;       // the rule that labels the day there
    CivilDate date;  // the date as the calendar gives it (its year start included)
    friend constexpr bool operator==(const LocalDate&, const LocalDate&) = default;
};
// localDate(2302452, *Calendar::region("GB")) is {Rule::julian, {1591, 10, 9}}.
constexpr LocalDate localDate(std::int32_t jdn, const Calendar& calendar) noexcept {
    const std::span<const Span> spans = calendar.spans();
    std::size_t i = spans.size() - 1;
    while (i > 0 && jdn < spans[i].first) --i;
    return LocalDate{spans[i].rule, calendar.civil(jdn)};
}

// ---- Implementation.

namespace detail::systems {

using civil::floor_div;
using civil::floor_mod;
using civil::kMaxJdn;
using civil::kMinJdn;

inline constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

struct Ymd {
    std::int64_t year;
    std::uint32_t month;
    std::uint32_t day;
};

constexpr CivilDate to_civil(const Ymd& d) noexcept {
    return CivilDate{static_cast<std::int32_t>(d.year), static_cast<std::uint8_t>(d.month),
                     static_cast<std::uint8_t>(d.day)};
}

// ---- Julian and Gregorian months, for the systems that borrow them. `year` is a January year
// of the rule, wider than 32 bits where a system's own year is moved by an offset.
constexpr bool in_years(std::int64_t year) noexcept { return year >= kMinJdn && year <= kMaxJdn; }

constexpr std::int64_t rule_jdn(bool gregorian, std::int64_t year, std::uint32_t month,
                                std::uint32_t day) noexcept {
    if (!in_years(year) || month - 1 > 11) return kNone;
    const auto y = static_cast<std::int32_t>(year);
    const bool leap = gregorian ? civil::gregorian_leap(y) : civil::julian_leap(y);
    if (day - 1 >= civil::month_length(leap, month)) return kNone;
    return gregorian ? civil::gregorian_to_jdn(y, month, day) : civil::julian_to_jdn(y, month, day);
}

// ---- Hebrew (Calendrical Calculations, chapter 8). Years from the molad of Tishri, the four
// postponements folded into the two corrections below.
inline constexpr std::int64_t kHebrewEpoch =
    347998;  // 1 Tishri 1 A.M., Monday, October 7, 3761 B.C.E.

constexpr bool hebrew_leap(std::int64_t year) noexcept { return floor_mod(7 * year + 1, 19) < 7; }

// The days from the epoch to the new year of consecutive years by the molad of Tishri alone,
// with the rule that 1 Tishri is no Sunday, Wednesday or Friday. The first year takes the full
// divisions; each next one adds its 12 or 13 months in small steps.
class MoladWalk {
  public:
    explicit constexpr MoladWalk(std::int64_t year) noexcept {
        const std::int64_t numerator = 235 * year - 234;  // months, times 19
        months_ = floor_div(numerator, 19);
        month_rem_ = static_cast<std::uint32_t>(numerator - months_ * 19);
        const std::int64_t parts = 12084 + 13753 * months_;  // 1080 parts an hour
        part_days_ = floor_div(parts, 25920);
        part_rem_ = static_cast<std::uint32_t>(parts - part_days_ * 25920);
    }
    constexpr std::int64_t elapsed() const noexcept {
        const std::int64_t days = 29 * months_ + part_days_;  // |days| < 2^40
        // The day after: 0 Sunday ... (mod 7); a molad on Saturday, Tuesday or Thursday moves on.
        const auto wd = static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(days + 1 + (std::int64_t{7} << 40)) % 7);
        return days + ((0b101001u >> wd) & 1u);
    }
    constexpr void next() noexcept {
        month_rem_ += 7;  // 235 = 12 * 19 + 7
        const std::uint32_t months = month_rem_ >= 19 ? 13 : 12;
        if (month_rem_ >= 19) month_rem_ -= 19;
        months_ += months;
        part_rem_ += 13753 * months;
        part_days_ += part_rem_ / 25920;
        part_rem_ %= 25920;
    }

  private:
    std::int64_t months_ = 0;
    std::int64_t part_days_ = 0;
    std::uint32_t month_rem_ = 0;
    std::uint32_t part_rem_ = 0;
};
constexpr std::int64_t hebrew_elapsed(std::int64_t year) noexcept {
    return MoladWalk(year).elapsed();
}
struct HebrewYear {
    std::int64_t first;   // day number of 1 Tishri
    std::int64_t length;  // 353 to 355, 383 to 385
};
// A year of 356 days would follow: the new year moves two days on. A year of 382 days would
// precede: one day on. `e` holds the molad days of the years before, of, and after the year.
constexpr std::int64_t hebrew_new_year(std::int64_t before, std::int64_t at,
                                       std::int64_t after) noexcept {
    return kHebrewEpoch + at + (after - at == 356 ? 2 : at - before == 382 ? 1 : 0);
}
// The new years of 4000 to 7001 A.M. (239 to 3241 C.E.), worked out by the walk above when the
// library is compiled: a date of those years is a table lookup and a few additions.
inline constexpr std::int64_t kHebrewTableFirstYear = 4000;
inline constexpr std::size_t kHebrewTableYears = 3002;
inline constexpr std::array<std::int32_t, kHebrewTableYears> kHebrewNewYears = [] {
    std::array<std::int32_t, kHebrewTableYears> t{};
    MoladWalk w(kHebrewTableFirstYear - 1);
    std::int64_t before = w.elapsed();
    w.next();
    std::int64_t at = w.elapsed();
    for (std::size_t i = 0; i < t.size(); ++i) {
        w.next();
        const std::int64_t after = w.elapsed();
        t[i] = static_cast<std::int32_t>(hebrew_new_year(before, at, after));
        before = at;
        at = after;
    }
    return t;
}();
constexpr bool in_hebrew_table(std::int64_t year) noexcept {
    return year >= kHebrewTableFirstYear &&
           year < kHebrewTableFirstYear + static_cast<std::int64_t>(kHebrewTableYears) - 1;
}
constexpr HebrewYear hebrew_table_year(std::int64_t year) noexcept {
    const auto i = static_cast<std::size_t>(year - kHebrewTableFirstYear);
    return HebrewYear{kHebrewNewYears[i], kHebrewNewYears[i + 1] - kHebrewNewYears[i]};
}
constexpr HebrewYear hebrew_year(std::int64_t year) noexcept {
    if (in_hebrew_table(year)) return hebrew_table_year(year);
    MoladWalk w(year - 1);
    const std::int64_t e0 = w.elapsed();
    w.next();
    const std::int64_t e1 = w.elapsed();
    w.next();
    const std::int64_t e2 = w.elapsed();
    w.next();
    const std::int64_t e3 = w.elapsed();
    const std::int64_t first = hebrew_new_year(e0, e1, e2);
    return HebrewYear{first, hebrew_new_year(e1, e2, e3) - first};
}
// The days from 1 Tishri to the first of a month, months in their order in the year: Tishri,
// Marheshvan, Kislev, Tevet, Shevat, Adar (I), (Adar II), Nisan ... Elul.
constexpr std::uint32_t hebrew_month_offset(std::int64_t length, std::uint32_t month) noexcept {
    const bool leap = length > 360;
    const std::uint32_t long_heshvan = length % 10 == 5;  // 355, 385
    const std::uint32_t short_kislev = length % 10 == 3;  // 353, 383
    constexpr std::array<std::uint32_t, 7> from_tishri{0, 30, 59, 89, 118, 148, 178};
    constexpr std::array<std::uint32_t, 6> from_nisan{177, 207, 236, 266, 295, 325};
    if (month >= 7)
        return from_tishri[month - 7] + (month >= 9 ? long_heshvan : 0) -
               (month >= 10 ? short_kislev : 0);
    return from_nisan[month - 1] + long_heshvan - short_kislev + (leap ? 30 : 0);
}
constexpr std::uint32_t hebrew_month_length(std::int64_t length, std::uint32_t month) noexcept {
    const bool leap = length > 360;
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
            return 29;
        case 13:
            return leap ? 29 : 0;
        case 12:
            return leap ? 30 : 29;
        case 8:
            return length % 10 == 5 ? 30 : 29;
        case 9:
            return length % 10 == 3 ? 29 : 30;
        default:
            return month >= 1 && month <= 11 ? 30 : 0;
    }
}
constexpr std::int64_t hebrew_jdn(std::int64_t year, std::uint32_t month,
                                  std::uint32_t day) noexcept {
    const HebrewYear y = hebrew_year(year);
    if (day - 1 >= hebrew_month_length(y.length, month)) return kNone;
    return y.first + hebrew_month_offset(y.length, month) + day - 1;
}
// The date of a day of the year `y`.
constexpr Ymd hebrew_date_in(std::int64_t year, HebrewYear y, std::int64_t jdn) noexcept {
    const auto day_of_year = static_cast<std::uint32_t>(jdn - y.first);  // [0, 384]
    // The months of the autumn and winter, Tishri (7) to Adar II (13), then Nisan (1) to Elul.
    std::uint32_t month = day_of_year >= hebrew_month_offset(y.length, 1) ? 6
                          : y.length > 360                                ? 13
                                                                          : 12;
    while (hebrew_month_offset(y.length, month) > day_of_year) --month;
    return Ymd{year, month, day_of_year - hebrew_month_offset(y.length, month) + 1};
}
constexpr Ymd hebrew_civil(std::int64_t jdn) noexcept {
    // The mean year is 35975351 / 98496 days; the estimate is the year or one beside it. Five
    // molad days give the new years of it and the year before, and the length of either.
    std::int64_t year = floor_div((jdn - kHebrewEpoch) * 98496, 35975351) + 1;
    if (in_hebrew_table(year - 1) && in_hebrew_table(year + 1)) {
        HebrewYear y = hebrew_table_year(year);
        if (y.first > jdn) {
            y = hebrew_table_year(--year);
        } else if (y.first + y.length <= jdn) {
            y = hebrew_table_year(++year);
        }
        return hebrew_date_in(year, y, jdn);
    }
    MoladWalk w(year - 2);
    std::int64_t e[5];
    for (int i = 0; i < 5; ++i, w.next()) e[i] = w.elapsed();
    HebrewYear y{hebrew_new_year(e[1], e[2], e[3]), 0};
    if (y.first > jdn) {
        --year;
        const std::int64_t first = hebrew_new_year(e[0], e[1], e[2]);
        y = HebrewYear{first, y.first - first};
    } else {
        y.length = hebrew_new_year(e[2], e[3], e[4]) - y.first;
        if (y.first + y.length <= jdn) y = hebrew_year(++year);
    }
    return hebrew_date_in(year, y, jdn);
}

// ---- Tabular Islamic: 30-year cycles with leap years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29.
inline constexpr std::int64_t kIslamicCivilEpoch = 1948440;  // Friday, July 16, 622 (Julian)
inline constexpr std::int64_t kIslamicTblaEpoch = 1948439;   // Thursday, July 15, 622

constexpr bool islamic_leap(std::int64_t year) noexcept {
    return floor_mod(14 + 11 * year, 30) < 11;
}
constexpr std::uint32_t islamic_month_length(std::int64_t year, std::uint32_t month) noexcept {
    if (month - 1 > 11) return 0;
    return month % 2 == 1 || (month == 12 && islamic_leap(year)) ? 30 : 29;
}
constexpr std::int64_t islamic_first(std::int64_t epoch, std::int64_t year,
                                     std::uint32_t month) noexcept {
    return epoch - 1 + (year - 1) * 354 + floor_div(3 + 11 * year, 30) + 29 * (month - 1) +
           month / 2 + 1;
}
constexpr Ymd islamic_civil(std::int64_t epoch, std::int64_t jdn) noexcept {
    const std::int64_t year = floor_div(30 * (jdn - epoch) + 10646, 10631);
    const std::int64_t prior = jdn - islamic_first(epoch, year, 1);  // [0, 354]
    const auto month = static_cast<std::uint32_t>((11 * prior + 330) / 325);
    return Ymd{year, month,
               static_cast<std::uint32_t>(jdn - islamic_first(epoch, year, month) + 1)};
}

// ---- Umm al-Qura: Saudi Arabia's tables for 1300 to 1600 A.H. Each year is a mask of its
// months, bit 0 for Muharram, a bit set for a month of 30 days. Read out of ICU 72's
// islamic-umalqura calendar, which carries the published tables (scripts/gen/umalqura_table.c
// writes this table; the oracle sweep holds every day of it to ICU). The table's years meet the
// tabular civil years at both ends: 1 Muharram 1300 and 1 Muharram 1601 are the same days in
// both.
inline constexpr std::int32_t kUmmAlQuraFirstYear = 1300;
inline constexpr std::int32_t kUmmAlQuraLastYear = 1600;
inline constexpr std::int64_t kUmmAlQuraFirstDay = 2408762;  // 1 Muharram 1300, November 12, 1882
inline constexpr std::array<std::uint16_t, 301> kUmmAlQuraMonths{
    0x555, 0x2AB, 0x937, 0x2B6, 0x576, 0x36C, 0xB55, 0xAAA, 0x956, 0x49E, 0x95D, 0x2BA, 0x5B5,
    0x3AA, 0xB4B, 0xA96, 0x52E, 0x2AD, 0x56D, 0xB5A, 0x752, 0xF25, 0xE8A, 0xD16, 0xA56, 0xAB5,
    0x6B4, 0xDA9, 0xB92, 0xB25, 0x64B, 0xA9B, 0x35A, 0x6D9, 0x5D4, 0xDA5, 0xD4A, 0xA95, 0x536,
    0x975, 0x2F4, 0x6E9, 0x6D4, 0x6A9, 0x535, 0x25D, 0x4BD, 0x9BA, 0x3B4, 0xB69, 0xB2A, 0xA55,
    0x4AD, 0xA5D, 0x2DA, 0x6D9, 0xEAA, 0xE94, 0xD2A, 0xC56, 0x4AE, 0xA6D, 0x56A, 0xD55, 0xD4A,
    0xA93, 0x52B, 0xA5B, 0x53A, 0x6B5, 0xEA9, 0xD52, 0xD29, 0xA55, 0x4AD, 0x56D, 0xAEA, 0x6E4,
    0xED1, 0xDA2, 0xAAA, 0x95A, 0x2DA, 0x5B9, 0xBB2, 0x764, 0x6C9, 0x555, 0x2AB, 0x4DB, 0xABA,
    0x5B4, 0xDA9, 0xD52, 0xAA5, 0x92D, 0x26D, 0x8ED, 0x2DA, 0xAD5, 0xAA5, 0xA4B, 0x497, 0x937,
    0x2B6, 0x975, 0xD69, 0xD52, 0xC95, 0x92B, 0x25B, 0x4DB, 0x9D5, 0x5D2, 0xDA5, 0xD4A, 0xA95,
    0x54D, 0xAAD, 0x3AA, 0xBD2, 0xBC4, 0xB89, 0xA95, 0x52D, 0x5AD, 0xB6A, 0x6D4, 0xDC9, 0xD92,
    0xAA6, 0x956, 0x2AE, 0x56D, 0x36A, 0xB55, 0xAAA, 0x94D, 0x49D, 0x95D, 0x2BA, 0x5B5, 0x5AA,
    0xD55, 0xA9A, 0x92E, 0x26E, 0x55D, 0xADA, 0x6D4, 0x6A5, 0xB27, 0xA4D, 0x4AD, 0x56D, 0xB5A,
    0x754, 0xF49, 0xE92, 0xD26, 0xA56, 0x356, 0x6B5, 0xBAA, 0xB92, 0xB25, 0x68B, 0xA9B, 0x55A,
    0xADA, 0x5B4, 0xDA9, 0xB52, 0xA9A, 0x536, 0x276, 0x575, 0xAF2, 0x6D4, 0x6A9, 0x555, 0x2AD,
    0x4BD, 0x9BA, 0x574, 0xB69, 0xB52, 0xA95, 0x52D, 0xA5D, 0x4DA, 0xAD9, 0x6B2, 0xE95, 0xE2A,
    0xC96, 0x92E, 0xAAD, 0x56A, 0xD65, 0xD4A, 0xD15, 0x62B, 0xC5B, 0x53A, 0x6B5, 0xDB2, 0xD64,
    0xD29, 0xA55, 0x4AD, 0x96D, 0xAEA, 0x6E8, 0xED1, 0xDA4, 0xD4A, 0xA6A, 0x2DA, 0x5B9, 0xB72,
    0xB68, 0x6D1, 0x655, 0x4AB, 0x95B, 0x2BA, 0x5B5, 0xDA9, 0xD52, 0xCA6, 0x94E, 0x46E, 0x95D,
    0x4DA, 0xAD5, 0xAAA, 0xA4D, 0x49B, 0x937, 0x4B6, 0x975, 0xD6A, 0xD52, 0xAA5, 0x94B, 0x2AB,
    0x55B, 0xAD9, 0x5D2, 0xDC5, 0xD92, 0xB25, 0x555, 0xAB5, 0x5B4, 0xBA9, 0x7A2, 0x745, 0x593,
    0xAAB, 0x4D6, 0x9D6, 0x5D2, 0xBA5, 0xB4A, 0xA95, 0x4AD, 0x15D, 0x2DD, 0x9DA, 0x5B4, 0x5A9,
    0x52D, 0x25B, 0x8B7, 0x176, 0x56D, 0xB6A, 0xACA, 0xA96, 0x52B, 0x15B, 0x2BB, 0x5B6, 0xDAA,
    0xB94, 0xD46, 0xA8D, 0x52D, 0xA9D, 0x55A, 0x755, 0x749, 0xF13, 0xE4A, 0xA96, 0x556, 0x6B5,
    0xBAA, 0xB94,
};
// The first day of each table year, and of the year after the table.
inline constexpr std::array<std::int32_t, 302> kUmmAlQuraYearStarts = [] {
    std::array<std::int32_t, 302> starts{};
    std::int64_t day = kUmmAlQuraFirstDay;
    for (std::size_t i = 0; i < kUmmAlQuraMonths.size(); ++i) {
        starts[i] = static_cast<std::int32_t>(day);
        day += 348 + std::popcount(static_cast<unsigned>(kUmmAlQuraMonths[i]));
    }
    starts[kUmmAlQuraMonths.size()] = static_cast<std::int32_t>(day);
    return starts;
}();
constexpr bool in_umalqura_table(std::int64_t year) noexcept {
    return year >= kUmmAlQuraFirstYear && year <= kUmmAlQuraLastYear;
}
constexpr std::uint32_t umalqura_month_length(std::int64_t year, std::uint32_t month) noexcept {
    if (!in_umalqura_table(year)) return islamic_month_length(year, month);
    if (month - 1 > 11) return 0;
    return 29 + ((kUmmAlQuraMonths[static_cast<std::size_t>(year - kUmmAlQuraFirstYear)] >>
                  (month - 1)) &
                 1u);
}
constexpr std::int64_t umalqura_first(std::int64_t year, std::uint32_t month) noexcept {
    if (!in_umalqura_table(year)) return islamic_first(kIslamicCivilEpoch, year, month);
    const auto i = static_cast<std::size_t>(year - kUmmAlQuraFirstYear);
    const unsigned before = kUmmAlQuraMonths[i] & ((1u << (month - 1)) - 1u);
    return kUmmAlQuraYearStarts[i] + 29 * (month - 1) + std::popcount(before);
}
constexpr Ymd umalqura_civil(std::int64_t jdn) noexcept {
    if (jdn < kUmmAlQuraYearStarts.front() || jdn >= kUmmAlQuraYearStarts.back())
        return islamic_civil(kIslamicCivilEpoch, jdn);
    // The tabular year is the table's or one beside it.
    std::int64_t year = islamic_civil(kIslamicCivilEpoch, jdn).year;
    if (year < kUmmAlQuraFirstYear) year = kUmmAlQuraFirstYear;
    if (year > kUmmAlQuraLastYear) year = kUmmAlQuraLastYear;
    while (kUmmAlQuraYearStarts[static_cast<std::size_t>(year - kUmmAlQuraFirstYear)] > jdn) --year;
    while (kUmmAlQuraYearStarts[static_cast<std::size_t>(year - kUmmAlQuraFirstYear) + 1] <= jdn)
        ++year;
    std::uint32_t month = 12;
    while (umalqura_first(year, month) > jdn) --month;
    return Ymd{year, month, static_cast<std::uint32_t>(jdn - umalqura_first(year, month) + 1)};
}

// ---- Persian, the 33-year arithmetic rule: a year is leap when (25 year + 11) mod 33 < 8, so
// 8 leap years in 33 (1 Farvardin 1403 is March 20, 2024).
inline constexpr std::int64_t kPersianEpoch = 1948320;  // 1 Farvardin 1 by the rule

constexpr bool persian_leap(std::int64_t year) noexcept {
    return floor_mod(25 * year + 11, 33) < 8;
}
constexpr std::int64_t persian_new_year(std::int64_t year) noexcept {
    return kPersianEpoch + 365 * (year - 1) + floor_div(8 * year + 21, 33);
}
// Six months of 31 days, five of 30, Esfand of 29 or 30.
constexpr std::uint32_t persian_month_offset(std::uint32_t month) noexcept {
    return month <= 7 ? 31 * (month - 1) : 30 * (month - 1) + 6;
}
constexpr std::uint32_t persian_month_length(std::int64_t year, std::uint32_t month) noexcept {
    if (month - 1 > 11) return 0;
    if (month <= 6) return 31;
    return month < 12 || persian_leap(year) ? 30 : 29;
}
constexpr Ymd persian_civil(std::int64_t jdn) noexcept {
    const std::int64_t days = jdn - kPersianEpoch;
    const std::int64_t year = 1 + floor_div(33 * days + 3, 12053);
    const auto day_of_year = static_cast<std::uint32_t>(jdn - persian_new_year(year));  // [0, 365]
    const std::uint32_t month =
        day_of_year < 186 ? day_of_year / 31 + 1 : (day_of_year - 6) / 30 + 1;
    return Ymd{year, month, day_of_year - persian_month_offset(month) + 1};
}

// ---- Coptic and Ethiopic: twelve months of 30 days and five or six epagomenal days, a leap
// year when the year is 3 modulo 4.
inline constexpr std::int64_t kCopticEpoch = 1825030;    // 1 Thout 1, August 29, 284 (Julian)
inline constexpr std::int64_t kEthiopicEpoch = 1724221;  // 1 Meskerem 1, August 29, 8 (Julian)
inline constexpr std::int64_t kAmeteAlemYears = 5500;    // Amete Alem years before Amete Mihret 1

constexpr bool coptic_leap(std::int64_t year) noexcept { return floor_mod(year, 4) == 3; }
constexpr std::uint32_t coptic_month_length(std::int64_t year, std::uint32_t month) noexcept {
    if (month - 1 > 12) return 0;
    return month < 13 ? 30 : coptic_leap(year) ? 6 : 5;
}
constexpr std::int64_t coptic_first(std::int64_t epoch, std::int64_t year,
                                    std::uint32_t month) noexcept {
    return epoch + 365 * (year - 1) + floor_div(year, 4) + 30 * (month - 1);
}
constexpr Ymd coptic_civil(std::int64_t epoch, std::int64_t jdn) noexcept {
    const std::int64_t year = floor_div(4 * (jdn - epoch) + 1463, 1461);
    const auto day_of_year = static_cast<std::uint32_t>(jdn - coptic_first(epoch, year, 1));
    return Ymd{year, day_of_year / 30 + 1, day_of_year % 30 + 1};
}

// ---- Indian national calendar: the Saka year begins on Chaitra 1, March 22 of the Gregorian
// year 78 later (March 21 in a Gregorian leap year); Chaitra has 30 days (31 in that leap year),
// Vaisakha to Bhadra 31, Asvina to Phalguna 30.
inline constexpr std::int64_t kSakaYears = 78;

constexpr bool indian_leap(std::int64_t year) noexcept {
    const std::int64_t g = year + kSakaYears;
    return floor_mod(g, 4) == 0 && (floor_mod(g, 100) != 0 || floor_mod(g, 400) == 0);
}
constexpr std::uint32_t indian_month_offset(bool leap, std::uint32_t month) noexcept {
    const std::uint32_t chaitra = leap ? 31 : 30;
    if (month == 1) return 0;
    return month <= 7 ? chaitra + 31 * (month - 2) : chaitra + 155 + 30 * (month - 7);
}
constexpr std::uint32_t indian_month_length(std::int64_t year, std::uint32_t month) noexcept {
    if (month - 1 > 11) return 0;
    if (month == 1) return indian_leap(year) ? 31 : 30;
    return month <= 6 ? 31 : 30;
}
// Chaitra 1 of a Saka year that lies within the years of the Gregorian steps.
constexpr std::int64_t indian_new_year(std::int64_t year) noexcept {
    const bool leap = indian_leap(year);
    return rule_jdn(true, year + kSakaYears, 3, leap ? 21 : 22);
}
constexpr Ymd indian_civil(std::int64_t jdn) noexcept {
    std::int64_t year = civil::gregorian_from_jdn(jdn).year - kSakaYears;
    std::int64_t first = indian_new_year(year);
    if (first > jdn) first = indian_new_year(--year);
    const auto day_of_year = static_cast<std::uint32_t>(jdn - first);  // [0, 365]
    const bool leap = indian_leap(year);
    std::uint32_t month = day_of_year < (leap ? 31u : 30u) ? 1 : 2;
    while (month < 12 && day_of_year >= indian_month_offset(leap, month + 1)) ++month;
    return Ymd{year, month, day_of_year - indian_month_offset(leap, month) + 1};
}

// ---- French Republican: the years I to XIV began on the autumn equinox at Paris, making III,
// VII and XI sextile; the chosen rule continues the count on both sides of them.
inline constexpr std::int64_t kFrenchEpoch = 2375840;  // 1 Vendémiaire I, September 22, 1792

// The leap years among the years 1 to n (negative for n < 0: minus those among n + 1 to 0).
constexpr std::int64_t french_leaps_to(FrenchRule rule, std::int64_t n) noexcept {
    switch (rule) {
        case FrenchRule::romme:
            return floor_div(n, 4) - floor_div(n, 100) + floor_div(n, 400) - floor_div(n, 4000);
        case FrenchRule::madler:
            return floor_div(n, 4) - floor_div(n, 128);
        case FrenchRule::continuous:
            break;
    }
    return floor_div(n + 1, 4);
}
constexpr std::int64_t french_new_year(FrenchRule rule, std::int64_t year) noexcept {
    // The years kept, and Mädler's XV and XVI, follow the sextiles III, VII, XI (and XV); the
    // rules' counts meet them again at XV (Romme) and XVII (Mädler).
    const std::int64_t kept_to = rule == FrenchRule::madler ? 16 : 14;
    const std::int64_t leaps =
        year >= 1 && year <= kept_to ? floor_div(year, 4) : french_leaps_to(rule, year - 1);
    return kFrenchEpoch + 365 * (year - 1) + leaps;
}
constexpr bool french_leap(FrenchRule rule, std::int64_t year) noexcept {
    return french_new_year(rule, year + 1) - french_new_year(rule, year) == 366;
}
constexpr std::uint32_t french_month_length(FrenchRule rule, std::int64_t year,
                                            std::uint32_t month) noexcept {
    if (month - 1 > 12) return 0;
    return month < 13 ? 30 : french_leap(rule, year) ? 6 : 5;
}
constexpr Ymd french_civil(FrenchRule rule, std::int64_t jdn) noexcept {
    // The rule's mean year, so that the estimate is the year or one beside it at any distance.
    const std::int64_t days = jdn - kFrenchEpoch;
    std::int64_t year = rule == FrenchRule::romme    ? floor_div(4000 * days, 1460969) + 1
                        : rule == FrenchRule::madler ? floor_div(128 * days, 46751) + 1
                                                     : floor_div(4 * days, 1461) + 1;
    while (french_new_year(rule, year) > jdn) --year;
    while (french_new_year(rule, year + 1) <= jdn) ++year;
    const auto day_of_year = static_cast<std::uint32_t>(jdn - french_new_year(rule, year));
    return Ymd{year, day_of_year / 30 + 1, day_of_year % 30 + 1};
}

// ---- Byzantine Anno Mundi: Julian months, the year from September 1, 5509 B.C.E.
inline constexpr std::int64_t kByzantineYears = 5508;  // January years: A.M. less Julian

constexpr std::int64_t byzantine_julian_year(std::int64_t year, std::uint32_t month) noexcept {
    return year - kByzantineYears - (month >= 9 ? 1 : 0);
}

// ---- Armenian: twelve months of 30 days and five epagomenal days, 365 days every year.
inline constexpr std::int64_t kArmenianEpoch = 1922868;  // 1 Nawasard 1, July 11, 552 (Julian)

// ---- Era years on Gregorian months.
inline constexpr std::int64_t kBuddhistYears = 543;  // Buddhist year less Gregorian
inline constexpr std::int64_t kMinguoYears = -1911;  // Minguo year less Gregorian

// The months of the Julian and Gregorian years, as Date writes them.
inline constexpr std::array<std::string_view, 12> kJanuaryMonths = [] {
    std::array<std::string_view, 12> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kMonthNames[i].text;
    return names;
}();
inline constexpr std::array<std::string_view, 14> kHebrewMonths{
    "Nisan",      "Iyyar",  "Sivan", "Tammuz", "Av",   "Elul",    "Tishri",
    "Marheshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar II", "Adar I"};
inline constexpr std::array<std::string_view, 12> kIslamicMonths{
    "Muharram", "Safar",   "Rabi I",  "Rabi II", "Jumada I",     "Jumada II",
    "Rajab",    "Sha'ban", "Ramadan", "Shawwal", "Dhu al-Qa'da", "Dhu al-Hijja"};
inline constexpr std::array<std::string_view, 12> kPersianMonths{
    "Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
    "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand"};
inline constexpr std::array<std::string_view, 13> kCopticMonths{
    "Thout",    "Paope",   "Athor", "Koiak", "Tobe",   "Meshir",   "Paremotep",
    "Parmoute", "Pashons", "Paone", "Epep",  "Mesore", "Epagomene"};
inline constexpr std::array<std::string_view, 13> kEthiopicMonths{
    "Meskerem", "Tekemt", "Hedar", "Tahsas", "Ter",     "Yekatit", "Megabit",
    "Miazia",   "Genbot", "Sene",  "Hamle",  "Nehasse", "Pagumen"};
inline constexpr std::array<std::string_view, 12> kIndianMonths{
    "Chaitra", "Vaisakha", "Jyaistha",   "Asadha", "Sravana", "Bhadra",
    "Asvina",  "Kartika",  "Agrahayana", "Pausa",  "Magha",   "Phalguna"};
inline constexpr std::array<std::string_view, 13> kFrenchMonths{
    "Vendémiaire", "Brumaire", "Frimaire", "Nivôse",    "Pluviôse",  "Ventôse",       "Germinal",
    "Floréal",     "Prairial", "Messidor", "Thermidor", "Fructidor", "Sansculottides"};
inline constexpr std::array<std::string_view, 13> kArmenianMonths{
    "Nawasard", "Hoṙi",   "Sahmi",  "Trē",     "Kʿałocʿ", "Aracʿ",   "Mehekan",
    "Areg",     "Ahekan", "Mareri", "Margacʿ", "Hroticʿ", "Aweleacʿ"};

// Every name a system writes a month by, in the order of its month numbers; the Hebrew table
// ends with Adar I, the name of month 12 in a leap year.
constexpr std::span<const std::string_view> monthTable(SystemId id) noexcept {
    switch (id) {
        case SystemId::hebrew:
            return kHebrewMonths;
        case SystemId::islamicCivil:
        case SystemId::islamicTbla:
        case SystemId::islamicUmalqura:
            return kIslamicMonths;
        case SystemId::persian:
            return kPersianMonths;
        case SystemId::coptic:
            return kCopticMonths;
        case SystemId::ethiopic:
        case SystemId::ethiopicAmeteAlem:
            return kEthiopicMonths;
        case SystemId::indian:
            return kIndianMonths;
        case SystemId::frenchRepublican:
            return kFrenchMonths;
        case SystemId::armenian:
            return kArmenianMonths;
        default:
            return kJanuaryMonths;
    }
}
inline constexpr std::array<std::string_view, 19> kHaabMonths{
    "Pop", "Uo",  "Zip", "Zotz",   "Tzec", "Xul", "Yaxkin", "Mol",   "Chen", "Yax",
    "Zac", "Ceh", "Mac", "Kankin", "Muan", "Pax", "Kayab",  "Cumku", "Uayeb"};
inline constexpr std::array<std::string_view, 20> kTzolkinNames{
    "Imix",  "Ik", "Akbal", "Kan", "Chicchan", "Cimi", "Manik", "Lamat",  "Muluc", "Oc",
    "Chuen", "Eb", "Ben",   "Ix",  "Men",      "Cib",  "Caban", "Etznab", "Cauac", "Ahau"};

inline constexpr std::array<JapaneseEra, 5> kJapaneseEras{{
    {"Meiji", 2405160, 1867},   // January 1, 1873: Meiji 6
    {"Taishō", 2419614, 1911},  // July 30, 1912
    {"Shōwa", 2424875, 1925},   // December 25, 1926
    {"Heisei", 2447535, 1988},  // January 8, 1989
    {"Reiwa", 2458605, 2018},   // May 1, 2019
}};

inline constexpr std::array<SystemInfo, 17> kSystems{{
    {"julian", SystemId::julian, "", 1721424, "a leap year every fourth year"},
    {"gregorian", SystemId::gregorian, "", 1721426,
     "a leap year every fourth year, not in centuries except every fourth"},
    {"hebrew", SystemId::hebrew, "A.M.", 347998,
     "lunisolar: 7 leap months in 19 years, the new year from the molad of Tishri"},
    {"islamic-civil", SystemId::islamicCivil, "A.H.", 1948440,
     "tabular lunar, 11 leap years in 30, Friday epoch"},
    {"islamic-tbla", SystemId::islamicTbla, "A.H.", 1948439,
     "tabular lunar, 11 leap years in 30, Thursday epoch"},
    {"islamic-umalqura", SystemId::islamicUmalqura, "A.H.", 1948440,
     "Saudi Arabia's Umm al-Qura tables 1300 to 1600 A.H., tabular civil outside them"},
    {"persian", SystemId::persian, "A.P.", 1948320, "solar, 8 leap years in 33"},
    {"coptic", SystemId::coptic, "A.M.", 1825030,
     "12 months of 30 days and 5 or 6 epagomenal days, leap every fourth year"},
    {"ethiopic", SystemId::ethiopic, "E.E.", 1724221,
     "the Coptic rule, years of the Amete Mihret era"},
    {"ethiopic-amete-alem", SystemId::ethiopicAmeteAlem, "A.A.", -284654,
     "the Coptic rule, years of the Amete Alem era (5500 more)"},
    {"indian", SystemId::indian, "Saka", 1749995,
     "solar, the Saka year from March 22 (21 in a Gregorian leap year)"},
    {"french-republican", SystemId::frenchRepublican, "an", 2375840,
     "years I to XIV as kept, then Romme's, the concordances' or von Madler's rule"},
    {"byzantine", SystemId::byzantine, "A.M.", -290495,
     "Julian months, the year from September 1, 5509 B.C.E."},
    {"armenian", SystemId::armenian, "A.Arm.", 1922868,
     "12 months of 30 days and 5 epagomenal days, no leap years"},
    {"buddhist", SystemId::buddhist, "B.E.", 1523099, "Gregorian months, the year 543 more"},
    {"roc", SystemId::roc, "Minguo", 2419403, "Gregorian months, the year 1911 less"},
    {"japanese", SystemId::japanese, "", 2405160,
     "Gregorian months, the era years from Meiji 6 (1873) on"},
}};

constexpr std::optional<std::int32_t> in_range(std::int64_t jdn) noexcept {
    if (jdn == kNone || jdn < kMinJdn || jdn > kMaxJdn) return std::nullopt;
    return static_cast<std::int32_t>(jdn);
}

}  // namespace detail::systems

constexpr std::span<const SystemInfo> System::all() noexcept {
    return std::span<const SystemInfo>(detail::systems::kSystems);
}

constexpr const SystemInfo& System::info() const noexcept {
    return detail::systems::kSystems[static_cast<std::size_t>(id_)];
}

constexpr std::optional<System> System::named(std::string_view name) noexcept {
    std::string_view base = name;
    FrenchRule rule = FrenchRule::romme;
    if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
        base = name.substr(0, colon);
        const std::string_view r = name.substr(colon + 1);
        if (base != "french-republican") return std::nullopt;
        if (r == "romme")
            rule = FrenchRule::romme;
        else if (r == "continuous")
            rule = FrenchRule::continuous;
        else if (r == "madler")
            rule = FrenchRule::madler;
        else
            return std::nullopt;
    }
    for (const SystemInfo& s : detail::systems::kSystems)
        if (s.name == base) return System(s.id, rule);
    return std::nullopt;
}

constexpr unsigned System::monthsInYear(std::int32_t year) const noexcept {
    switch (id_) {
        case SystemId::hebrew:
            return detail::systems::hebrew_leap(year) ? 13 : 12;
        case SystemId::coptic:
        case SystemId::ethiopic:
        case SystemId::ethiopicAmeteAlem:
        case SystemId::frenchRepublican:
        case SystemId::armenian:
            return 13;
        default:
            return 12;
    }
}

constexpr unsigned System::daysInMonth(std::int32_t year, unsigned month) const noexcept {
    using namespace detail::systems;
    const std::int64_t y = year;
    switch (id_) {
        case SystemId::julian:
            return month - 1 > 11
                       ? 0
                       : detail::civil::month_length(detail::civil::julian_leap(year), month);
        case SystemId::byzantine: {
            if (month - 1 > 11) return 0;
            const std::int64_t j = byzantine_julian_year(y, month);
            return detail::civil::month_length(floor_mod(j, 4) == 0, month);
        }
        case SystemId::gregorian:
        case SystemId::buddhist:
        case SystemId::roc:
        case SystemId::japanese: {
            if (month - 1 > 11) return 0;
            const std::int64_t g = id_ == SystemId::buddhist ? y - kBuddhistYears
                                   : id_ == SystemId::roc    ? y - kMinguoYears
                                                             : y;
            const bool leap =
                floor_mod(g, 4) == 0 && (floor_mod(g, 100) != 0 || floor_mod(g, 400) == 0);
            return detail::civil::month_length(leap, month);
        }
        case SystemId::hebrew:
            return hebrew_month_length(hebrew_year(y).length, month);
        case SystemId::islamicCivil:
        case SystemId::islamicTbla:
            return islamic_month_length(y, month);
        case SystemId::islamicUmalqura:
            return umalqura_month_length(y, month);
        case SystemId::persian:
            return persian_month_length(y, month);
        case SystemId::coptic:
        case SystemId::ethiopic:
            return coptic_month_length(y, month);
        case SystemId::ethiopicAmeteAlem:
            return coptic_month_length(y - kAmeteAlemYears, month);
        case SystemId::indian:
            return indian_month_length(y, month);
        case SystemId::frenchRepublican:
            return french_month_length(rule_, y, month);
        case SystemId::armenian:
            return month - 1 > 12 ? 0 : month < 13 ? 30 : 5;
    }
    return 0;
}

constexpr int System::daysInYear(std::int32_t year) const noexcept {
    using namespace detail::systems;
    const std::int64_t y = year;
    switch (id_) {
        case SystemId::hebrew:
            return static_cast<int>(hebrew_year(y).length);
        case SystemId::islamicUmalqura:
            if (in_umalqura_table(y))
                return static_cast<int>(umalqura_first(y + 1, 1) - umalqura_first(y, 1));
            break;
        case SystemId::armenian:
            return 365;
        default:
            break;
    }
    return isLeapYear(year) ? (id_ == SystemId::islamicCivil || id_ == SystemId::islamicTbla ||
                                       id_ == SystemId::islamicUmalqura
                                   ? 355
                                   : 366)
                            : (id_ == SystemId::islamicCivil || id_ == SystemId::islamicTbla ||
                                       id_ == SystemId::islamicUmalqura
                                   ? 354
                                   : 365);
}

constexpr bool System::isLeapYear(std::int32_t year) const noexcept {
    using namespace detail::systems;
    const std::int64_t y = year;
    switch (id_) {
        case SystemId::hebrew:
            return hebrew_leap(y);
        case SystemId::islamicCivil:
        case SystemId::islamicTbla:
            return islamic_leap(y);
        case SystemId::islamicUmalqura:
            if (in_umalqura_table(y)) return umalqura_first(y + 1, 1) - umalqura_first(y, 1) > 354;
            return islamic_leap(y);
        case SystemId::persian:
            return persian_leap(y);
        case SystemId::coptic:
        case SystemId::ethiopic:
            return coptic_leap(y);
        case SystemId::ethiopicAmeteAlem:
            return coptic_leap(y - kAmeteAlemYears);
        case SystemId::indian:
            return indian_leap(y);
        case SystemId::frenchRepublican:
            return french_leap(rule_, y);
        case SystemId::armenian:
            return false;
        case SystemId::julian:
        case SystemId::byzantine:
            // The Byzantine year holds the February of the Julian year it ends in.
            return floor_mod(id_ == SystemId::byzantine ? y - kByzantineYears : y, 4) == 0;
        case SystemId::gregorian:
        case SystemId::buddhist:
        case SystemId::roc:
        case SystemId::japanese:
            break;
    }
    return daysInMonth(year, 2) == 29;
}

constexpr std::string_view System::monthName(std::int32_t year, unsigned month) const noexcept {
    using namespace detail::systems;
    if (month < 1 || month > monthsInYear(year)) return {};
    // Adar I is month 12 of a leap year; the table's month 12 is Adar, of a common year.
    if (id_ == SystemId::hebrew && month == 12 && hebrew_leap(year)) return kHebrewMonths[13];
    const std::span<const std::string_view> names = monthTable(id_);
    return month <= names.size() ? names[month - 1] : std::string_view{};
}

constexpr std::optional<std::int32_t> System::jdn(CivilDate date) const noexcept {
    using namespace detail::systems;
    const std::int64_t y = date.year;
    const std::uint32_t m = date.month;
    const std::uint32_t d = date.day;
    switch (id_) {
        case SystemId::julian:
            return in_range(rule_jdn(false, y, m, d));
        case SystemId::gregorian:
        case SystemId::japanese:
            return in_range(rule_jdn(true, y, m, d));
        case SystemId::buddhist:
            return in_range(rule_jdn(true, y - kBuddhistYears, m, d));
        case SystemId::roc:
            return in_range(rule_jdn(true, y - kMinguoYears, m, d));
        case SystemId::byzantine:
            return in_range(rule_jdn(false, byzantine_julian_year(y, m), m, d));
        case SystemId::hebrew:
            return in_range(hebrew_jdn(y, m, d));
        default:
            break;
    }
    if (d - 1 >= daysInMonth(date.year, m)) return std::nullopt;
    switch (id_) {
        case SystemId::islamicCivil:
            return in_range(islamic_first(kIslamicCivilEpoch, y, m) + d - 1);
        case SystemId::islamicTbla:
            return in_range(islamic_first(kIslamicTblaEpoch, y, m) + d - 1);
        case SystemId::islamicUmalqura:
            return in_range(umalqura_first(y, m) + d - 1);
        case SystemId::persian:
            return in_range(persian_new_year(y) + persian_month_offset(m) + d - 1);
        case SystemId::coptic:
            return in_range(coptic_first(kCopticEpoch, y, m) + d - 1);
        case SystemId::ethiopic:
            return in_range(coptic_first(kEthiopicEpoch, y, m) + d - 1);
        case SystemId::ethiopicAmeteAlem:
            return in_range(coptic_first(kEthiopicEpoch, y - kAmeteAlemYears, m) + d - 1);
        case SystemId::indian: {
            const std::int64_t first = indian_new_year(y);
            if (first == kNone) return std::nullopt;
            return in_range(first + indian_month_offset(indian_leap(y), m) + d - 1);
        }
        case SystemId::frenchRepublican:
            return in_range(french_new_year(rule_, y) + 30 * (m - 1) + d - 1);
        case SystemId::armenian:
            return in_range(kArmenianEpoch + 365 * (y - 1) + 30 * (m - 1) + d - 1);
        default:
            return std::nullopt;
    }
}

constexpr CivilDate System::civil(std::int32_t jdn) const noexcept {
    using namespace detail::systems;
    const std::int64_t j = jdn;
    switch (id_) {
        case SystemId::julian: {
            const detail::civil::Ymd r = detail::civil::julian_from_jdn(j);
            return to_civil(Ymd{r.year, r.month, r.day});
        }
        case SystemId::gregorian:
        case SystemId::japanese:
        case SystemId::buddhist:
        case SystemId::roc: {
            const detail::civil::Ymd r = detail::civil::gregorian_from_jdn(j);
            const std::int64_t shift = id_ == SystemId::buddhist ? kBuddhistYears
                                       : id_ == SystemId::roc    ? kMinguoYears
                                                                 : 0;
            return to_civil(Ymd{r.year + shift, r.month, r.day});
        }
        case SystemId::byzantine: {
            const detail::civil::Ymd r = detail::civil::julian_from_jdn(j);
            return to_civil(Ymd{r.year + kByzantineYears + (r.month >= 9 ? 1 : 0), r.month, r.day});
        }
        case SystemId::hebrew:
            return to_civil(hebrew_civil(j));
        case SystemId::islamicCivil:
            return to_civil(islamic_civil(kIslamicCivilEpoch, j));
        case SystemId::islamicTbla:
            return to_civil(islamic_civil(kIslamicTblaEpoch, j));
        case SystemId::islamicUmalqura:
            return to_civil(umalqura_civil(j));
        case SystemId::persian:
            return to_civil(persian_civil(j));
        case SystemId::coptic:
            return to_civil(coptic_civil(kCopticEpoch, j));
        case SystemId::ethiopic:
            return to_civil(coptic_civil(kEthiopicEpoch, j));
        case SystemId::ethiopicAmeteAlem: {
            Ymd r = coptic_civil(kEthiopicEpoch, j);
            r.year += kAmeteAlemYears;
            return to_civil(r);
        }
        case SystemId::indian:
            return to_civil(indian_civil(j));
        case SystemId::frenchRepublican:
            return to_civil(french_civil(rule_, j));
        case SystemId::armenian: {
            const std::int64_t n = j - kArmenianEpoch;
            const auto day_of_year = static_cast<std::uint32_t>(floor_mod(n, 365));
            return to_civil(Ymd{floor_div(n, 365) + 1, day_of_year / 30 + 1, day_of_year % 30 + 1});
        }
    }
    return CivilDate{};
}

// ---- Maya (Calendrical Calculations, chapter 11).

constexpr MayaLongCount mayaLongCount(std::int32_t jdn, std::int32_t correlation) noexcept {
    using detail::civil::floor_div;
    using detail::civil::floor_mod;
    const std::int64_t days = std::int64_t{jdn} - correlation;  // [-2^32, 2^32]
    const std::int64_t in_baktun = floor_mod(days, 144000);
    return MayaLongCount{static_cast<std::int32_t>(floor_div(days, 144000)),
                         static_cast<std::uint8_t>(in_baktun / 7200),
                         static_cast<std::uint8_t>(in_baktun % 7200 / 360),
                         static_cast<std::uint8_t>(in_baktun % 360 / 20),
                         static_cast<std::uint8_t>(in_baktun % 20)};
}

constexpr std::optional<std::int32_t> fromMayaLongCount(MayaLongCount c,
                                                        std::int32_t correlation) noexcept {
    if (c.katun > 19 || c.tun > 19 || c.uinal > 17 || c.kin > 19) return std::nullopt;
    const std::int64_t jdn = std::int64_t{correlation} + std::int64_t{c.baktun} * 144000 +
                             c.katun * 7200 + c.tun * 360 + c.uinal * 20 + c.kin;
    return detail::systems::in_range(jdn);
}

constexpr MayaHaab haab(std::int32_t jdn, std::int32_t correlation) noexcept {
    // 0.0.0.0.0 was 8 Cumku, day 348 of the Haab year.
    const auto count = static_cast<std::uint32_t>(
        detail::civil::floor_mod(std::int64_t{jdn} - correlation + 348, 365));
    return MayaHaab{static_cast<std::uint8_t>(count / 20 + 1),
                    static_cast<std::uint8_t>(count % 20)};
}

constexpr MayaTzolkin tzolkin(std::int32_t jdn, std::int32_t correlation) noexcept {
    // 0.0.0.0.0 was 4 Ahau.
    const std::int64_t days = std::int64_t{jdn} - correlation;
    return MayaTzolkin{static_cast<std::uint8_t>(detail::civil::floor_mod(days + 3, 13) + 1),
                       static_cast<std::uint8_t>(detail::civil::floor_mod(days + 19, 20) + 1)};
}

constexpr std::string_view haabMonthName(unsigned month) noexcept {
    return month >= 1 && month <= 19 ? detail::systems::kHaabMonths[month - 1] : std::string_view{};
}
constexpr std::string_view tzolkinName(unsigned name) noexcept {
    return name >= 1 && name <= 20 ? detail::systems::kTzolkinNames[name - 1] : std::string_view{};
}

constexpr std::span<const JapaneseEra> japaneseEras() noexcept {
    return std::span<const JapaneseEra>(detail::systems::kJapaneseEras);
}

constexpr std::optional<EraYear> japaneseEraYear(std::int32_t jdn) noexcept {
    const auto& eras = detail::systems::kJapaneseEras;
    if (jdn < eras.front().first) return std::nullopt;
    std::size_t i = eras.size() - 1;
    while (jdn < eras[i].first) --i;
    const std::int32_t year = detail::civil::gregorian_from_jdn(jdn).year;
    return EraYear{&eras[i], year - eras[i].offset};
}

}  // namespace datelib

#endif  // DATELIB_SYSTEMS_H
