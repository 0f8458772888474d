// stepper: today's date through the day steps and the first and last days, then a fixed birthday
// walked by whole and partial years with AddMonths.
#include <iostream>

#include <datelib/date.h>

using namespace datelib;

int main() {
    Date d("today");
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "Today is: " << d << "\n";
    std::cout << "Tomorrow is: " << (d + 1) << "\n";
    std::cout << "Yesterday was: " << (d - 1) << "\n";
    std::cout << "First day of month: " << d.BOM().formatDate(FULL) << "\n";
    std::cout << "Last day of month: " << d.EOM().formatDate(FULL) << "\n";
    std::cout << "First day of year: " << d.BOY().formatDate(FULL) << "\n";
    std::cout << "Last day of year: " << d.EOY().formatDate(FULL) << "\n";

    // From here on the output is the same on every day.
    d.Set(8, 17, 1971);
    std::cout << "I was born on " << d.formatDate(FULL) << "\n";
    ++d;
    std::cout << "The next day was " << d << "\n";
    --d;
    d--;
    std::cout << "The previous day was " << d.formatDate(FULL) << "\n";
    d += 1L;

    std::cout << "Add 13 months\n";
    d.AddMonths(13);
    std::cout << d << "\n";
    std::cout << "Add 24 months\n";
    d.AddMonths(24);
    std::cout << d << "\n";
    std::cout << "Subtract 24 months\n";
    d.AddMonths(-24);
    std::cout << d << "\n";
    std::cout << "Set to my birthday in 1993\n";
    d.AddMonths(251);
    std::cout << d << "\n";
    std::cout << "Look ahead 3.5 years\n";
    d.AddMonths(42);
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "Move back 4 years\n";
    d.AddMonths(-48);
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "\n\n";
}
