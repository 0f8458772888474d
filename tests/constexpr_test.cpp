// What the compiler knows: the calendar arithmetic runs in constant expressions, and the
// operator set admits what is meant and refuses what the text conversion would make of the rest.
#include <compare>
#include <concepts>
#include <type_traits>

#include <datelib/date.h>

namespace {

using datelib::Date;

// Literal: a date is a constant, made from fields, from a count, from a record or by copy.
constexpr Date kJuly13(7, 13, 1991);
constexpr Date kFromCount(2450000L);
constexpr Date kFromRecord(datelib::dosdate_t{15, 2, 1991, 0});
constexpr Date kCopy(kJuly13);
constexpr Date kDefault;

static_assert(kJuly13.julDate() == 2448450 && kJuly13.NDOW() == 7);
static_assert(kFromCount.NMonth() == 10 && kFromCount.Day() == 10 && kFromCount.NYear4() == 1995);
static_assert(kFromRecord.julDate() == Date(2, 15, 1991).julDate());
static_assert(kCopy == kJuly13 && kDefault.julDate() == 0 && Date(kDefault).julDate() == 1721026);
static_assert(Date(1, 1, 2000).julDate() == 2451544 && Date(1, 1, -4713).julDate() == 0);
static_assert(Date(10, 4, 1582) + 1L == Date(10, 15, 1582));
static_assert(Date(10, 15, 1582) - Date(10, 4, 1582) == 1);
static_assert(Date(2, 31, 1993) + 0 == Date(3, 3, 1993) && (Date(2, 31, 1993) + 0).Day() == 3);
static_assert(Date(1, 1, 1900) + 365 * 100 == Date(7, 3, 1820));  // the int count wraps at 16 bits

// The steps, reversed: ++d yields the date before the step, d++ the date after it.
constexpr Date stepped(bool prefix) {
    Date d(4, 13, 1967);
    const Date yielded = prefix ? ++d : d++;
    return yielded + (d - Date(4, 14, 1967));  // d is April 14 either way
}
static_assert(stepped(true) == Date(4, 13, 1967));
static_assert(stepped(false) == Date(4, 14, 1967));

constexpr Date moved() {
    Date d(1, 31, 1993);
    d += 10L;
    d -= 10L;
    d.AddMonths(1);  // holds February 31
    return d;
}
static_assert(moved().Day() == 31 && moved().NMonth() == 2 && moved() == Date(3, 3, 1993));
static_assert(Date(7, 13, 1991).AddWeeks(2) == Date(7, 27, 1991));
static_assert(Date(2, 29, 1996).AddYears(1).NYear4() == 1997);
static_assert(Date().Set(2, 31, 1991) == Date(2, 28, 1991));
static_assert(Date().Set(2450000L) == kFromCount);

// Queries and adjusters that read no class-wide state.
static_assert(kJuly13.isValid() && !Date(2, 31, 1993).isValid() && !Date(10, 10, 1582).isValid());
static_assert(!kDefault.isValid() && !Date(1, 1, 0).isValid());
static_assert(Date(7, 13, 1991).DOY() == 194 && Date(7, 13, 1991).WOY() == 28);
static_assert(Date(7, 13, 1991).WOM() == 2 && Date(7, 13, 1991).FirstDOM() == 2);
static_assert(Date(2, 10, 2000).DaysInMonth() == 29 && Date(2, 10, 1900).isLeapYear() == 0);
static_assert(Date(2, 10, 2000).EOM() == Date(2, 29, 2000) && Date(2, 10, 2000).BOM().Day() == 1);
static_assert(Date(7, 13, 1991).BOY() == Date(1, 1, 1991) && Date(7, 13, -1).EOY().Day() == 31);
static_assert(Date(2, 10, 1900).eom().day == 28 && Date(7, 13, 1991).getDate().year == 1991);

// Comparisons: <=> orders by the count; a count compares on either side, as Date(count) does.
static_assert((kJuly13 <=> Date(7, 14, 1991)) == std::strong_ordering::less);
static_assert((Date(2, 31, 1993) <=> Date(3, 3, 1993)) == std::strong_ordering::equal);
static_assert((Date(-1L) <=> Date(13689324L)) == std::strong_ordering::greater);  // unsigned
static_assert(kJuly13 == 2448450L && 2448450L == kJuly13 && 2448451L != kJuly13);
static_assert(2448449L < kJuly13 && kJuly13 <= 2448450 && 2448451u > kJuly13);
static_assert((2448451L <=> kJuly13) == std::strong_ordering::greater);
// The six relations between dates keep their int results.
static_assert(std::same_as<decltype(kJuly13 == kCopy), int>);
static_assert(std::same_as<decltype(kJuly13 != kCopy), int>);
static_assert(std::same_as<decltype(kJuly13 < kCopy), int>);
static_assert(std::same_as<decltype(kJuly13 >= kCopy), int>);
static_assert(std::same_as<decltype(kJuly13 <=> kCopy), std::strong_ordering>);
static_assert(std::three_way_comparable<Date, std::strong_ordering>);
static_assert(std::totally_ordered_with<Date, long>);

// A count before a date, or a date plus a date, would be pointer arithmetic on the text of
// operator char*; neither compiles. The date on the left takes a count of any integer type.
template <class A, class B>
concept Addable = requires(A a, B b) {
    a + b;
};
static_assert(!Addable<int, Date> && !Addable<long, Date> && !Addable<unsigned, Date>);
static_assert(!Addable<char, Date> && !Addable<long long, Date> && !Addable<Date, Date>);
static_assert(Addable<Date, int> && Addable<Date, long> && Addable<Date, short>);
static_assert(std::same_as<decltype(kJuly13 + 1), Date> &&
              std::same_as<decltype(kJuly13 - 1L), Date>);

// The text conversion is still there, and still implicit.
static_assert(std::is_convertible_v<Date&, char*>);
static_assert(std::is_nothrow_copy_constructible_v<Date> && std::has_virtual_destructor_v<Date>);

}  // namespace
