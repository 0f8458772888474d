// showcase: a tour of the Date class, framed by the free memory before and after it.
//
// The script's display-state changes are part of the tour and carry from one section into the
// next: after the setOption section every date written through the inserter comes out FULL, and
// SUPPRESS_CENTURY stays set to the end of the run.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <datelib/date.h>

#include "memory.h"

using namespace datelib;

namespace {

const char* truth(int holds) { return holds ? "TRUE" : "FALSE"; }

void test() {
    std::cout << '\x04' << " Date Class v4.0 Demo " << '\x04' << "\n\n";

    Date c1(10, 20, 1962);
    std::cout << c1.formatDate(FULL) << "\n";
    Date c2("8/8/1988");
    std::cout << c2.formatDate(DAY) << "\n";
    Date c3(2450000L);
    std::cout << c3.formatDate(FULL) << "\n";

    Date c4 = c1 + 10;
    std::cout << c4.formatDate(FULL) << "\n";
    c4 = c4 - 25;
    std::cout << c4.formatDate(EUROPEAN) << "\n";

    Date a1("7/13/1991");
    Date a2 = a1 + 14;
    std::cout << (a1 - a2) << "\n";
    std::cout << (a2 += 10L) << "\n";
    a1++;
    std::cout << "Tommorrow= " << a1.formatDate(FULL) << "\n";
    std::cout << "a1 (7-14-91) < 8-01-91 ? ==> " << truth(a1 < Date("08/01/1991")) << "\n";
    std::cout << "a1 (7-14-91) > 8-01-91 ? ==> " << truth(a1 > Date("08/01/1991")) << "\n";
    std::cout << "a1 (7-14-91)== 7-14-91 ? ==> " << truth(a1 == Date("07/14/1991")) << "\n";
    Date a3(a1);
    std::cout << "a1 (7-14-91)== a3 (7-14-91) ? ==> " << truth(a1 == a3) << "\n";
    // The prefix step hands back the date before the step, so this holds although a4 has moved.
    Date a4(a1);
    std::cout << "a1 (7-14-91)== a4 (7-15-91) ? ==> " << truth(a1 == ++a4) << "\n";

    Date t1("today");
    std::cout << "Today is: " << t1 << "\n";
    a4 = "Today";
    std::cout << "Today (a4) is: " << a4 << "\n";
    std::cout << "Today + 4 is: " << (a4 += 4L) << "\n";
    a4 = "Today";
    std::cout << "Today - 4 is: " << (a4 -= 4L) << "\n";

    std::cout << "=========== Leap Year Test ===========\n";
    a1 = "1/15/1992";
    std::cout << a1.formatDate(FULL) << "\t" << (a1.isLeapYear() ? "Leap" : "non-Leap");
    std::cout << "\t"
              << "day of year:  " << a1.DOY() << "\n";
    a1 = "2/16/1993";
    std::cout << a1.formatDate(FULL) << "\t" << (a1.isLeapYear() ? "Leap" : "non-Leap");
    std::cout << "\t"
              << "day of year:  " << a1.DOY() << "\n";

    dosdate_t record{15, 2, 1991, 1};
    Date b1(record);
    std::cout << "=========== eom test ==============\n";
    std::cout << "b1.eom() (s/b 2/28/91) ==> " << b1.eom() << "\n";
    std::cout << "================== getDate test =====================\n";
    std::cout << "a1.getDate()  (s/b 2/16/1993) ==> " << a1.getDate() << "\n";
    std::cout << "================== string assignment test ====================\n";
    // The text lives in the shared buffer: it is written before any other date is formatted.
    char* text = a1;
    std::cout << "a1 as a string (s/b 2/16/1993) ==> " << text << "\n";

    std::cout << "================== setFormat test ============================\n";
    Date::setFormat(FULL);
    std::cout << "a1 (s/b FULL format) ==> " << a1 << "\n";
    Date::setFormat(EUROPEAN);
    std::cout << "a1 (s/b EUROPEAN format) ==> " << a1 << "\n";
    std::cout << "================== setOption test ============================\n";
    std::cout << "Date abbreviation ON\n";
    Date::setOption(ABBREVIATE, 1);
    Date::setFormat(MONTH);
    std::cout << "a1 (s/b MONTH format) ==> " << a1 << "\n";
    Date::setFormat(DAY);
    std::cout << "a1 (s/b DAY format) ==> " << a1 << "\n";
    Date::setFormat(FULL);
    std::cout << "a1 (s/b FULL format) ==> " << a1 << "\n";
    Date::setFormat(EUROPEAN);
    std::cout << "a1 (s/b EUROPEAN format) ==> " << a1 << "\n";
    std::cout << "Century suppression ON\n";
    Date::setOption(SUPPRESS_CENTURY, 1);
    Date::setFormat(MDY);
    std::cout << "a1 (s/b MDY format) ==> " << a1 << "\n";
    std::cout << "Century suppression OFF\n";
    Date::setOption(SUPPRESS_CENTURY, 0);
    std::cout << "a1 (s/b MDY format) ==> " << a1 << "\n";
    std::cout << "Century suppression ON\n";
    Date::setOption(SUPPRESS_CENTURY, 1);
    std::cout << "a1 (s/b MDY format) ==> " << a1 << "\n";
    Date::setFormat(FULL);
    std::cout << "a1 (s/b FULL format) ==> " << a1 << "\n";
    Date::setOption(ABBREVIATE, 0);

    std::cout << "\n=============== Version 4.0 Enhancement Test =================\n";
    Date s1("11/26/1966");
    std::cout << "\n---------- Set Stuff -----------\n";
    std::cout << "First, 'Set' to today..."
              << "\n";
    std::cout << "Before 'Set' => " << s1 << "\n";
    std::cout << "After  'Set' => " << s1.Set() << "\n\n";
    std::cout << "Set to 11/26/66 => " << s1.Set(11, 26, 1966) << "\n";
    std::cout << "Current Julian  => " << s1.julDate() << "\n";
    std::cout << "Set to Julian 2450000L => " << s1.Set(2450000L) << "\n";
    std::cout << "See! => " << s1.julDate() << "\n";
    std::cout << "---------- Add Stuff -----------\n";
    std::cout << "Start => " << s1 << "\n";
    std::cout << "Add 4 Weeks => " << s1.AddWeeks(4) << "\n";
    std::cout << "Sub 1 Month => " << s1.AddMonths(-1) << "\n";
    std::cout << "Add 2 Years => " << s1.AddYears(2) << "\n";
    std::cout << "---------- Misc Stuff -----------\n";
    std::cout << "The date aboves' day of the month is => " << s1.Day() << "\n";
    std::cout << "There are " << s1.DaysInMonth() << " days in this month.\n";
    std::cout << "The first day of this month lands on " << s1.FirstDOM() << "\n";
    std::cout << "This day happens to be " << s1.CDOW() << "\n";
    std::cout << "the " << s1.NDOW() << " day of the week,"
              << "\n";
    std::cout << "on the " << s1.WOY() << " week of the year,"
              << "\n";
    std::cout << "on the " << s1.WOM() << " week of the month, "
              << "\n";
    std::cout << "(which is " << s1.CMonth() << ")\n";
    std::cout << "the " << s1.NMonth() << "nth month in the year.\n";
    std::cout << "The year alone is " << s1.NYear4() << "\n";
    std::cout << "---------- First and Last Stuff -----------\n";
    s1.Set();
    std::cout << "The first date of this month is " << s1.BOM() << "\n";
    std::cout << "The last date of this month is " << s1.EOM() << "\n";
    std::cout << "The first date of this year is " << s1.BOY() << "\n";
    std::cout << "The last date of this year is " << s1.EOY() << "\n";
    std::cout << "\n";

    std::cout << "\n=============== Version 4.2 Enhancement Test =================\n";
    std::cout << "*** Starting Memory " << showcase::freeLargeBytes() << "\n";
    // A failed allocation throws std::bad_alloc, which ends the program: the tour has nothing
    // to show without its two heap dates.
    Date* d1 = new Date("04/13/1967");
    std::cout << "*d1  = " << d1->formatDate(FULL) << "\n\n";
    std::cout << "---------- Postfix '++' test -----------\n";
    std::cout << "(*d1)++ + 1= " << ((*d1)++ + 1).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/14/1967): " << *d1 << "\n";
    std::cout << "(*d1)++    = " << ((*d1)++).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/15/1967): " << *d1 << "\n";
    std::cout << "---------- Postfix '--' test -----------\n";
    std::cout << "(*d1)-- + 1= " << ((*d1)-- + 1).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/14/1967): " << *d1 << "\n";
    std::cout << "(*d1)--    = " << ((*d1)--).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/13/1967): " << *d1 << "\n";
    std::cout << "---------- Prefix '++' test -----------\n";
    std::cout << "++(*d1) + 1= " << (++(*d1) + 1).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/14/1967): " << *d1 << "\n";
    std::cout << "++(*d1)    = " << ++(*d1) << "\n";
    std::cout << "(*d1) should now be (04/15/1967): " << *d1 << "\n";
    std::cout << "---------- Prefix '--' test -----------\n";
    std::cout << "--(*d1) + 1= " << (--(*d1) + 1).formatDate(FULL) << "\n";
    std::cout << "(*d1) should now be (04/14/1967): " << *d1 << "\n";
    std::cout << "--(*d1)    = " << --(*d1) << "\n";
    std::cout << "(*d1) should now be (04/13/1967): " << *d1 << "\n";
    std::cout << "---------- Testing the () operator -----------\n";
    Date* d2 = new Date;
    std::cout << "d2's initial value: " << *d2 << "\n";
    std::cout << "d1's current's buf: " << *d1 << "\n";
    d2->Set();
    std::cout << "d2's value after 'Set()': " << *d2 << "\n";
    delete d2;
    delete d1;

    std::cout << "\n=============== Version 4.3 Enhancement Test =================\n";
    std::cout << "-------------- Testing BCE dates -------------\n";
    Date D4("1/1/0");
    std::cout << "D4 (1/1/0)       = " << D4 << "\n";
    std::cout << "D4 - 150 years   = " << D4.AddYears(-150) << "\n";
    std::cout << "D4 + 150 years   = " << D4.AddYears(150) << "\n";
    std::cout << "--------- Testing String Assignment ----------\n";
    // Each line assigns first and changes the display second, so it shows the new date in the
    // new format.
    D4 = "23 March 1993";
    Date::setFormat(EUROPEAN);
    std::cout << "EUROPEAN         : " << D4 << "\n";
    D4 = "3/23/1993";
    Date::setFormat(MDY);
    std::cout << "MDY              : " << D4 << "\n";
    D4 = "Tuesday, March 23, 1993";
    Date::setFormat(FULL);
    std::cout << "FULL             : " << D4 << "\n";
    D4 = "Tue, Mar 23, 1993";
    Date::setOption(ABBREVIATE, 1);
    std::cout << "FULL,ABBR.       : " << D4 << "\n";
    std::cout << "\n";
    Date::setOption(ABBREVIATE, 0);
    D4 = "23 March 1993 B.C.E.";
    Date::setFormat(EUROPEAN);
    std::cout << "EUROPEAN   B.C.E.: " << D4 << "\n";
    // The weekday word of a name-first text is never read: March 23, 1993 B.C.E. is a Thursday.
    D4 = "Tuesday, March 23, 1993 B.C.E.";
    Date::setFormat(FULL);
    std::cout << "FULL       B.C.E.: " << D4 << "\n";
    D4 = "Tue, Mar 23, 1993 B.C.E.";
    Date::setOption(ABBREVIATE, 1);
    std::cout << "FULL,ABBR. B.C.E.: " << D4 << "\n";
    std::cout << "\n\n";
    const std::uint32_t heapFree = showcase::freeHeapBytes();
    std::cout << "*** Ending Memory " << heapFree << "\n\n";
}

// The whole output is held in one buffer and written when the program ends, so that a write
// that fails (a full disk, a closed descriptor) is seen there, with its reason: it fails the run
// instead of vanishing, reported on standard error the way the coreutils report it.
char heldOutput[1 << 16];  // several times the longest output

void holdOutput() { std::setvbuf(stdout, heldOutput, _IOFBF, sizeof heldOutput); }

int finishOutput(const char* program) {
    errno = 0;
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout;
    if (!failed) return 0;
    // Without a reason only if an earlier write failed, which a longer output could bring.
    if (errno != 0)
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(errno));
    else
        std::fprintf(stderr, "%s: write error\n", program);
    return 1;
}

}  // namespace

int main() {
    holdOutput();
    // Each count is taken after its label is out, so the difference covers the whole tour.
    std::cout << "*** Starting Program Memory ";
    const std::uint32_t start = showcase::freeHeapBytes();
    std::cout << start << "\n";
    test();
    std::cout << "*** Ending Program Memory ";
    const std::uint32_t end = showcase::freeHeapBytes();
    std::cout << end << "\n";
    // Less free memory at the end shows as a negative difference.
    const auto difference = static_cast<std::int32_t>(end - start);
    std::cout << "\nProgram Memory Difference: " << difference << "\n\n\n\n";
    return finishOutput("showcase");
}
