// Arbitrary sequences of operations on two dates. After every step the date must hold what the
// step promises: a date made from a count holds the real day of that count (within the calendar),
// a date made from fields holds them unchanged with their count, the weekday follows the count,
// and comparisons agree with the difference wherever it does not wrap.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "check.h"
#include "reference_calendar.h"
#include "reference_format.h"

namespace {

namespace reference = datelib::reference;
using datelib::Date;
using datelib::detail::low8;
using datelib::detail::wrap16;
using datelib::detail::wrap32;
using datelib::testing::kWalkLastCount;
using datelib::testing::walkHasDay;
using datelib::testing::walkMonthLength;

datelib::dosdate_t fixedToday() noexcept { return datelib::dosdate_t{29, 2, 1996, 4}; }

std::uint32_t countOf(const Date& d) { return static_cast<std::uint32_t>(d.julDate()); }

bool sameFields(const Date& a, const Date& b) {
    return a.NMonth() == b.NMonth() && a.Day() == b.Day() && a.NYear4() == b.NYear4();
}

bool isDefault(const Date& d) {
    return d.julDate() == 0 && d.NMonth() == 0 && d.Day() == 0 && d.NYear4() == 0 && d.NDOW() == 0;
}

void checkWeekday(const Date& d) {
    FUZZ_CHECK(isDefault(d) || d.NDOW() == reference::julian_to_wday(countOf(d)));
}

// Made from the count `julian`: the fields are that count's; inside the calendar a real day whose
// own count is `julian` again.
void checkFromCount(const Date& d, std::uint32_t julian) {
    FUZZ_CHECK(countOf(d) == julian);
    const reference::Fields f = reference::julian_to_mdy(julian);
    FUZZ_CHECK(d.NMonth() == f.month && d.Day() == f.day && d.NYear4() == f.year);
    if (julian <= kWalkLastCount) {
        FUZZ_CHECK(walkHasDay(d.NMonth(), d.Day(), d.NYear4()));
        FUZZ_CHECK(Date(d.NMonth(), d.Day(), d.NYear4()).julDate() == d.julDate());
    }
    checkWeekday(d);
}

// Made from fields: stored unchanged, and the count is theirs.
void checkFromFields(const Date& d, int month, int day, int year) {
    FUZZ_CHECK(d.NMonth() == month && d.Day() == day && d.NYear4() == year);
    FUZZ_CHECK(countOf(d) == reference::mdy_to_julian_wrapped(month, day, year));
    FUZZ_CHECK(Date(month, day, year).julDate() == d.julDate());
    checkWeekday(d);
}

void checkCompare(const Date& a, const Date& b) {
    const std::uint32_t ja = countOf(a);
    const std::uint32_t jb = countOf(b);
    FUZZ_CHECK((a < b) == (ja < jb) && (a <= b) == (ja <= jb) && (a > b) == (ja > jb));
    FUZZ_CHECK((a >= b) == (ja >= jb) && (a == b) == (ja == jb) && (a != b) == (ja != jb));
    const long ab = a - b;
    const long ba = b - a;
    FUZZ_CHECK(ab == wrap32(static_cast<long long>(ja) - jb));
    FUZZ_CHECK(static_cast<std::uint32_t>(ab) + static_cast<std::uint32_t>(ba) == 0u);
    const long long exact = static_cast<long long>(ja) - jb;
    if (exact > -2147483648LL && exact < 2147483648LL) {
        FUZZ_CHECK((a < b) == (ab < 0) && (a == b) == (ab == 0) && (a > b) == (ab > 0));
        FUZZ_CHECK((a <= b) == (ab <= 0) && (a >= b) == (ab >= 0) && (a != b) == (ab != 0));
    }
}

// Queries run on any date; on a real day of the calendar their results are checked too.
void checkQueries(Date& d) {
    const int month = d.NMonth();
    const int day = d.Day();
    const int year = d.NYear4();
    const int doy = d.DOY();
    const int woy = d.WOY();
    const int wom = d.WOM();
    const int first = d.FirstDOM();
    const Date bom = d.BOM();
    const Date eom = d.EOM();
    const datelib::dosdate_t last = d.eom();
    const Date boy = d.BOY();
    const Date eoy = d.EOY();
    checkFromFields(bom, month, 1, year);
    checkFromFields(boy, 1, 1, year);
    checkFromFields(eoy, 12, 31, year);
    // A real day whose count is its own: not a wrapped count that only looks like one.
    if (!walkHasDay(month, day, year) || year < -4712 || year == 0 ||
        countOf(d) != reference::mdy_to_julian_wrapped(month, day, year))
        return;
    const std::uint32_t jan1 = reference::mdy_to_julian_wrapped(1, 1, year);
    FUZZ_CHECK(doy == static_cast<int>(countOf(d) - jan1 + 1));
    FUZZ_CHECK(doy >= 1 && doy <= 366);
    FUZZ_CHECK(woy == doy / 7 + 1);
    FUZZ_CHECK(first ==
               reference::julian_to_wday(reference::mdy_to_julian_wrapped(month, 1, year)));
    FUZZ_CHECK(wom >= 1 && wom <= 6);
    if (!(month == 10 && year == 1582)) FUZZ_CHECK(wom == (day - 1 + first - 1) / 7 + 1);
    const int length = walkMonthLength(month, year);
    FUZZ_CHECK(eom.NMonth() == month && eom.Day() == length && eom.NYear4() == year);
    FUZZ_CHECK(last.month == month && last.day == length &&
               last.year == static_cast<std::uint16_t>(year));
    FUZZ_CHECK(last.dayofweek == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    datelib::setTodaySource(&fixedToday);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Date a(static_cast<long>(in.ConsumeIntegralInRange<std::int32_t>(0, kWalkLastCount)));
    Date b(in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
           in.ConsumeIntegral<std::int16_t>());
    for (int steps = 0; steps < 64 && in.remaining_bytes() > 0; ++steps) {
        const std::uint32_t j = countOf(a);
        Date before;
        before = a;  // assignment keeps every field; the copy constructor would recount
        switch (in.ConsumeIntegral<std::uint8_t>() % 26) {
            case 0: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                FUZZ_CHECK(&(a += static_cast<long>(n)) == &a);
                checkFromCount(a, j + static_cast<std::uint32_t>(n));
                break;
            }
            case 1: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                FUZZ_CHECK(&(a -= static_cast<long>(n)) == &a);
                checkFromCount(a, j - static_cast<std::uint32_t>(n));
                break;
            }
            case 2: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                const Date r = a + static_cast<long>(n);
                checkFromCount(r, j + static_cast<std::uint32_t>(n));
                FUZZ_CHECK(r - a == n);
                a = r;
                break;
            }
            case 3: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                const Date r = a - static_cast<long>(n);
                checkFromCount(r, j - static_cast<std::uint32_t>(n));
                FUZZ_CHECK(a - r == n);
                a = r;
                break;
            }
            case 4: {
                const int n = in.ConsumeIntegral<int>();
                const Date r = a + n;  // an int step is 16 bits
                checkFromCount(
                    r, j + static_cast<std::uint32_t>(static_cast<std::int32_t>(wrap16(n))));
                a = r;
                break;
            }
            case 5: {
                const int n = in.ConsumeIntegral<int>();
                const Date r = a - n;
                checkFromCount(
                    r, j - static_cast<std::uint32_t>(static_cast<std::int32_t>(wrap16(n))));
                a = r;
                break;
            }
            case 6: {  // prefix: the date as it was, recounted from its fields
                const Date r = ++a;
                checkFromCount(a, j + 1);
                checkFromFields(r, before.NMonth(), before.Day(), before.NYear4());
                break;
            }
            case 7: {  // postfix: the date after the step
                const Date r = a++;
                checkFromCount(a, j + 1);
                checkFromFields(r, a.NMonth(), a.Day(), a.NYear4());
                break;
            }
            case 8: {
                const Date r = --a;
                checkFromCount(a, j - 1);
                checkFromFields(r, before.NMonth(), before.Day(), before.NYear4());
                break;
            }
            case 9: {
                const Date r = a--;
                checkFromCount(a, j - 1);
                checkFromFields(r, a.NMonth(), a.Day(), a.NYear4());
                break;
            }
            case 10: {
                const int n = in.ConsumeIntegral<int>();
                FUZZ_CHECK(&a.AddWeeks(n) == &a);
                checkFromCount(
                    a, j + static_cast<std::uint32_t>(7 * static_cast<std::int32_t>(wrap16(n))));
                break;
            }
            case 11: {
                const int n = in.ConsumeIntegral<int>();
                const long long months = 12LL * before.NYear4() + (before.NMonth() - 1) + wrap16(n);
                const long long year = months >= 0 ? months / 12 : -((-months + 11) / 12);
                FUZZ_CHECK(&a.AddMonths(n) == &a);
                checkFromFields(a, static_cast<int>(months - 12 * year) + 1, before.Day(),
                                wrap16(year));
                break;
            }
            case 12: {
                const int n = in.ConsumeIntegral<int>();
                FUZZ_CHECK(&a.AddYears(n) == &a);
                checkFromFields(a, before.NMonth(), before.Day(),
                                wrap16(before.NYear4() + wrap16(n)));
                break;
            }
            case 13: {
                const int m = in.ConsumeIntegral<int>();
                const int d = in.ConsumeIntegral<int>();
                const int y = in.ConsumeIntegral<int>();
                FUZZ_CHECK(&a.Set(m, d, y) == &a);
                const int month = low8(m);
                const int y16 = wrap16(y);
                const int year = y16 > 9999 ? 0 : y16;
                const int limit = walkMonthLength(month, year);
                const int d16 = wrap16(d);
                checkFromFields(a, month, low8(d16 > limit ? limit : d16), year);
                break;
            }
            case 14: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                FUZZ_CHECK(&a.Set(static_cast<long>(n)) == &a);
                checkFromCount(a, static_cast<std::uint32_t>(n));
                break;
            }
            case 15:
                FUZZ_CHECK(&a.Set() == &a);
                checkFromFields(a, 2, 29, 1996);
                break;
            case 16: {
                const int m = in.ConsumeIntegral<int>();
                const int d = in.ConsumeIntegral<int>();
                const int y = in.ConsumeIntegral<int>();
                a = Date(m, d, y);
                checkFromFields(a, low8(m), low8(d), wrap16(y));
                break;
            }
            case 17: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                a = Date(static_cast<long>(n));
                checkFromCount(a, static_cast<std::uint32_t>(n));
                break;
            }
            case 18:
                a = Date(before);  // the copy constructor recounts from the fields
                checkFromFields(a, before.NMonth(), before.Day(), before.NYear4());
                break;
            case 19:
                if (in.ConsumeBool()) {
                    b = a;
                    FUZZ_CHECK(sameFields(a, b) && a.julDate() == b.julDate() &&
                               a.NDOW() == b.NDOW());
                } else {
                    Date t;
                    t = a;
                    a = b;
                    b = t;
                }
                break;
            case 20:
                checkCompare(a, b);
                checkCompare(b, a);
                checkCompare(a, a);
                break;
            case 21:
                checkQueries(a);
                FUZZ_CHECK(sameFields(a, before) && a.julDate() == before.julDate());
                break;
            case 22: {
                const Date r(a.getDate());
                checkFromFields(r, a.NMonth(), a.Day(), a.NYear4());
                break;
            }
            case 23:
                // A real day reads back from its FULL text.
                if (walkHasDay(a.NMonth(), a.Day(), a.NYear4()) && a.NDOW() != 0) {
                    const Date r(a.formatDate(datelib::FULL));
                    checkFromFields(r, a.NMonth(), a.Day(), a.NYear4());
                }
                break;
            case 24:
                a = Date();
                FUZZ_CHECK(isDefault(a));
                break;
            case 25: {
                const std::int32_t n = in.ConsumeIntegral<std::int32_t>();
                FUZZ_CHECK((a + static_cast<long>(n)) - a == n);
                FUZZ_CHECK(a - (a - static_cast<long>(n)) == n);
                break;
            }
        }
        checkWeekday(a);
        checkWeekday(b);
    }
    return 0;
}
