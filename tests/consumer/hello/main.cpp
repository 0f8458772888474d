#include <datelib/chrono.h>
#include <datelib/date.h>

#include <chrono>
#include <iostream>

int main() {
    using namespace std::chrono;
    datelib::Date d = datelib::fromYearMonthDay(1969y / July / 20);
    std::cout << d.formatDate(datelib::FULL) << '\n';
    d += 8000L;
    std::cout << d.formatDate(datelib::EUROPEAN) << ", day " << d.DOY() << " of the year\n";
    std::cout << (toSysDays(d) - sys_days{1970y / 1 / 1}).count() << " days after 1970-01-01\n";
}
// Sunday, July 20, 1969
// 15 June 1991, day 166 of the year
// 7835 days after 1970-01-01
