// The calendar queries and the week, month and year adjusters on every month 0-255 of every
// year -32768..32767, on counts across the whole 32-bit range, and on states no constructor
// makes (the invalid date among them), built with UndefinedBehaviorSanitizer: no field value
// and no count, however extreme, may reach undefined behaviour.
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "parallel_sweep.h"

namespace {

using datelib::Date;
using datelib::dosdate_t;
using datelib::detail::wrap16;
using datelib::testing::Findings;
using datelib::testing::kWalkLastCount;
using datelib::testing::Probe;
using datelib::testing::Snapshot;
using datelib::testing::snapshot;
using datelib::testing::walkMonthLength;

// Step counts for the adjusters: the 16-bit ends, the small steps around a year, and values
// beyond 16 bits, which act as their low bits.
constexpr int kCounts[] = {-32768, -32767, -13,   -12,   -1,    0,       1,         11,       12,
                           13,     32767,  65535, 65536, 98304, 1 << 20, INT32_MIN, INT32_MAX};

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days before the month in the year, for the months the conversion names: 0 is December of the
// year before, 13 and 14 are January and February of the next. Year 0 keeps the days of -1.
int daysBefore(int month, int year) {
    const int y = year == 0 ? -1 : year;
    if (month == 0) return -31;
    int n = 0;
    for (int k = 1; k < month; ++k) n += walkMonthLength(k > 12 ? k - 12 : k, y);
    return n;
}

Snapshot fieldsOfCount(std::uint32_t count) { return snapshot(Probe(static_cast<long>(count))); }

bool sameRecord(const dosdate_t& r, int day, int month, int year) {
    return r.day == day && r.month == month && static_cast<std::int16_t>(r.year) == year &&
           r.dayofweek == 0;
}

// The queries that read only month and year, checked on one date of each month of each year.
void checkMonthQueries(Probe& a, Findings& found) {
    const int m = a.m();
    const int y = a.y();
    const Probe first(m, 1, y);
    if (!(snapshot(a.BOM()) == snapshot(first)))
        found.addf("BOM is Date(month, 1, year)", "%d/%d", m, y);
    if (a.FirstDOM() != first.w()) found.addf("FirstDOM is the weekday of BOM", "%d/%d", m, y);
    if (!(snapshot(a.BOY()) == snapshot(Probe(1, 1, y))))
        found.addf("BOY is Date(1, 1, year)", "%d/%d", m, y);
    if (!(snapshot(a.EOY()) == snapshot(Probe(12, 31, y))))
        found.addf("EOY is Date(12, 31, year)", "%d/%d", m, y);

    const Snapshot last = snapshot(a.EOM());
    if (!(last == fieldsOfCount(last.count)))
        found.addf("EOM holds the fields of its count", "%d/%d", m, y);
    const dosdate_t rec = a.eom();
    if (m == 12 ? !sameRecord(rec, 31, 12, y) : !sameRecord(rec, last.day, last.month, last.year))
        found.addf("eom is EOM as a record (December keeps its year)", "%d/%d", m, y);
    // Up to month 13 the first of the next month is a real first, so EOM ends the month that
    // BOM begins: 27 to 30 days on (20 in October 1582), and the day after it is a 1st.
    const bool inRange =
        first.count() <= kWalkLastCount && last.count <= kWalkLastCount && y >= -4713;
    if (m <= 13 && inRange) {
        const std::uint32_t span = last.count - first.count();
        const bool reform = first.count() <= 2299160u && last.count >= 2299160u;
        if (span > 30 || span < (reform ? 20u : 27u) || fieldsOfCount(last.count + 1).day != 1)
            found.addf("EOM is the last day of the month BOM begins", "%d/%d: span %u", m, y, span);
    }
}

// The queries that read the day, the count and the weekday.
void checkDayQueries(Probe& a, Findings& found) {
    const int m = a.m();
    const int d = a.d();
    const int y = a.y();
    const int doy = a.DOY();
    const int woy = a.WOY();
    const int wom = a.WOM();
    if (y == 1582 || (m > 14))
        return;  // the reform's year is counted by the walk in the unit tests
    // The count runs on past a month's end and back before its 1st, so DOY does too.
    if (doy != daysBefore(m, y) + d)
        found.addf("DOY counts days from January 1", "%d/%d/%d: %d", m, d, y, doy);
    if (m < 1 || m > 12 || d < 1 || d > walkMonthLength(m, y == 0 ? -1 : y)) return;
    if (woy != doy / 7 + 1) found.addf("WOY is DOY / 7 + 1", "%d/%d/%d: %d", m, d, y, woy);
    const int want = (d - 1 + a.FirstDOM() - 1) / 7 + 1;
    if (wom != want || wom < 1 || wom > 6)
        found.addf("WOM numbers Sunday-to-Saturday weeks", "%d/%d/%d: %d, not %d", m, d, y, wom,
                   want);
}

void checkAdjusters(int m, int d, int y, Findings& found) {
    for (int n : kCounts) {
        const int n16 = wrap16(n);
        // Months count from a fixed origin whatever the month: 0 is December of the year before.
        Probe am(m, d, y);
        am.AddMonths(n);
        const std::int64_t total = 12 * std::int64_t{y} + (m - 1) + n16;
        const std::int64_t ny = floorDiv(total, 12);
        const int nm = static_cast<int>(total - 12 * ny + 1);
        if (am.m() != nm || am.d() != d || am.y() != wrap16(ny) ||
            !am.same(Probe(nm, d, wrap16(ny))))
            found.addf("AddMonths moves by months with the year carried", "%d/%d/%d + %d: %d/%d/%d",
                       m, d, y, n, am.m(), am.d(), am.y());

        Probe ay(m, d, y);
        ay.AddYears(n);
        if (!ay.same(Probe(m, d, wrap16(y + n16))))
            found.addf("AddYears adds 16-bit years and keeps month and day", "%d/%d/%d + %d", m, d,
                       y, n);
    }
}

TEST(SweepQueries, EveryMonthOfEveryYear) {
    Findings found;
    datelib::testing::parallelChunks(0, 65536, 64, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t yi = first; yi < last; ++yi) {
            const int y = static_cast<int>(yi) - 32768;
            for (int m = 0; m < 256; ++m) {
                // A day that varies from month to month, so the adjusters meet every day value.
                const int varied = (m * 37 + y) & 255;
                Probe a(m, varied, y);
                checkMonthQueries(a, found);
                checkAdjusters(m, varied, y, found);
                for (int d : {0, 1, 15, 28, 29, 30, 31, 255, varied}) {
                    Probe b(m, d, y);
                    checkDayQueries(b, found);
                }
            }
        }
    });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// AddWeeks moves the count alone, from every 256th count and the counts at the ends of the
// ranges, with every step count.
TEST(SweepQueries, AddWeeksFromCountsAcrossThe32BitRange) {
    Findings found;
    constexpr std::int64_t kStride = 256;
    datelib::testing::parallelChunks(
        0, (std::int64_t{1} << 32) / kStride, 1 << 14, [&](std::int64_t first, std::int64_t last) {
            for (std::int64_t i = first; i < last; ++i) {
                // The low byte walks with the chunk, so the sample meets counts of every residue.
                const auto c = static_cast<std::uint32_t>(i * kStride + (i & 255));
                for (int n : kCounts) {
                    Probe w(static_cast<long>(c));
                    w.AddWeeks(n);
                    const std::uint32_t want = c + 7u * static_cast<std::uint32_t>(wrap16(n));
                    if (w.count() != want || !(snapshot(w) == fieldsOfCount(want)))
                        found.addf("AddWeeks moves the count by 7 n", "%u + %d weeks gives %u", c,
                                   n, w.count());
                }
            }
        });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// The adjusters that count from month, day and year alone, whatever count and weekday they hold.
const std::pair<Date& (Date::*)(int) noexcept, const char*> kFieldAdjusters[] = {
    {&Date::AddMonths, "AddMonths reads month, day and year only"},
    {&Date::AddYears, "AddYears reads month, day and year only"},
};

// States no constructor makes: any count beside any fields and weekday. The queries of month
// and year and the month and year adjusters read neither the count nor the weekday.
TEST(SweepQueries, StatesNoConstructorMakes) {
    const std::uint32_t counts[] = {0,
                                    1,
                                    1721026,
                                    2299159,
                                    2299160,
                                    kWalkLastCount,
                                    kWalkLastCount + 1,
                                    0x7FFFFFFE,
                                    0x7FFFFFFF,
                                    0x80000000,
                                    0xFFFFFFFE,
                                    0xFFFFFFFF};
    const int wdays[] = {0, 1, 7, 8, 255};
    const int months[] = {0, 1, 2, 11, 12, 13, 14, 15, 127, 128, 255};
    const int days[] = {0, 1, 29, 31, 32, 127, 128, 255};
    const int years[] = {-32768, -32767, -4714, -4713, -2,    -1,    0,    1,
                         1581,   1582,   1583,  9999,  10000, 32766, 32767};
    Findings found;
    for (std::uint32_t c : counts)
        for (int w : wdays)
            for (int m : months)
                for (int d : days)
                    for (int y : years) {
                        // Any count beside the fields and weekday, made afresh for each use.
                        const auto raw = [&] {
                            return Probe::raw(
                                c, static_cast<std::int16_t>(y), static_cast<std::uint8_t>(m),
                                static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(w));
                        };
                        Probe odd = raw();
                        Probe made(m, d, y);
                        if (!(snapshot(odd.BOM()) == snapshot(made.BOM())) ||
                            !(snapshot(odd.EOM()) == snapshot(made.EOM())) ||
                            !(snapshot(odd.BOY()) == snapshot(made.BOY())) ||
                            !(snapshot(odd.EOY()) == snapshot(made.EOY())) ||
                            odd.FirstDOM() != made.FirstDOM()) {
                            found.addf("first and last days read month and year only",
                                       "%u %d/%d/%d w%d", c, m, d, y, w);
                        }
                        const dosdate_t a = odd.eom();
                        const dosdate_t b = made.eom();
                        if (a.day != b.day || a.month != b.month || a.year != b.year)
                            found.addf("eom reads month and year only", "%u %d/%d/%d w%d", c, m, d,
                                       y, w);
                        // The day and week queries follow the count and the stored weekday,
                        // not the stored day: DOY and WOY count from January 1 of the year, WOM
                        // from the 1st of the month, in the 16 bits of the result.
                        const std::uint32_t fromJan1 = c - snapshot(made.BOY()).count + 1u;
                        const int place = wrap16(c - snapshot(made.BOM()).count + 1u);
                        const int weeks = wrap16(place + made.FirstDOM() - 1 - w);
                        if (odd.DOY() != wrap16(fromJan1) ||
                            odd.WOY() != wrap16(fromJan1 / 7u + 1u) ||
                            odd.WOM() != wrap16(weeks / 7 + 1))
                            found.addf("day and week queries follow the count", "%u %d/%d/%d w%d",
                                       c, m, d, y, w);
                        for (int n : kCounts) {
                            for (const auto& [adjust, rule] : kFieldAdjusters) {
                                Probe fromOdd = raw();
                                (fromOdd.*adjust)(n);
                                Probe fromMade(m, d, y);
                                (fromMade.*adjust)(n);
                                if (!fromOdd.same(fromMade))
                                    found.addf(rule, "%u %d/%d/%d + %d", c, m, d, y, n);
                            }
                            Probe ow = raw();
                            ow.AddWeeks(n);
                            if (!(snapshot(ow) ==
                                  fieldsOfCount(c + 7u * static_cast<std::uint32_t>(wrap16(n)))))
                                found.addf("AddWeeks reads the count only", "%u %d/%d/%d + %d", c,
                                           m, d, y, n);
                        }
                    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// The invalid date: all fields 0, count 0 and weekday 0, which no conversion gives.
TEST(SweepQueries, TheInvalidDate) {
    for (int n : kCounts) {
        Date months;
        months.AddMonths(n);
        EXPECT_EQ(months.Day(), 0);
        EXPECT_GE(months.NMonth(), 1);
        EXPECT_LE(months.NMonth(), 12);
        Date weeks;
        weeks.AddWeeks(n);
        EXPECT_EQ(weeks.julDate(),
                  static_cast<std::int32_t>(7u * static_cast<std::uint32_t>(wrap16(n))));
        EXPECT_GE(weeks.NDOW(), 1);
    }
    Date d;
    // Its count 0 is January 1, 4713 B.C.E., one week of it moves on to January 8.
    d.AddWeeks(1);
    EXPECT_EQ(d.NMonth(), 1);
    EXPECT_EQ(d.Day(), 8);
    EXPECT_EQ(d.NYear4(), -4713);
}

}  // namespace
