// edtf::parse, edtf::bounds, gedcom::parse and gedcom::bounds allocate nothing: every
// allocation of this program is counted, and none may happen while they read the corpus.
#include <cstdio>
#include <string>
#include <vector>

#include <datelib/calendars.h>
#include <datelib/edtf.h>
#include <datelib/gedcom.h>

#include "allocation_counter.h"
#include "corpus.h"

int main() {
    using namespace datelib;
    const std::vector<std::string> texts = testing::edtf_corpus::corpus(20000);
    const std::vector<std::string> values = {"12 MAR 1690",
                                             "ABT @#DJULIAN@ 11 FEB 1731/32",
                                             "BET 1740 AND MAR 1745",
                                             "FROM 1904 TO 1915",
                                             "INT 12 MAR 1690 (twelfth of March)",
                                             "(Stillborn)",
                                             "@#DHEBREW@ 15 NSN 5784",
                                             "FRENCH_R COMP 11",
                                             "44 BCE",
                                             "30 FEB 1700"};
    const Calendar gb = *Calendar::region("GB");
    long accepted = 0;
    const unsigned long before = testing::allocations();
    for (const std::string& t : texts) {
        const edtf::ParseResult r = edtf::parse(t);
        if (!r) continue;
        ++accepted;
        (void)edtf::bounds(r.value);
        (void)edtf::bounds(r.value, gb);
    }
    for (const std::string& v : values) {
        const gedcom::ParseResult r = gedcom::parse(v);
        if (r) (void)gedcom::bounds(r.value, Calendar::julian());
    }
    const unsigned long made = testing::allocations() - before;
    // The counter itself must see allocations, or the check above proves nothing.
    const bool counting = testing::countsAllocations();
    std::printf("%zu texts (%ld valid) and %zu GEDCOM values: %lu allocations\n", texts.size(),
                accepted, values.size(), made);
    if (!counting || made != 0) {
        std::printf("FAIL: %s\n", counting ? "parse or bounds allocated" : "nothing is counted");
        return 1;
    }
    return 0;
}
