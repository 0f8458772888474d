// Arbitrary bytes as a view with no terminator, in a heap block of exactly their size, so that a
// read past the view is a heap overflow. Date::parse accepts only real days of the range, and
// every day it accepts reads back from its ISO and FULL texts; a refused text says where, inside
// the view, and gives the invalid date. White space around a text changes nothing, and operator>>
// reads only real days.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <datelib/date.h>

#include "check.h"

namespace {

using datelib::Date;
using datelib::ParseError;
using datelib::ParseResult;

constexpr long kLast = 13689324;  // December 31, 32767

void checkReadsBack(const Date& d) {
    char text[datelib::TEXT_CAPACITY];
    const std::size_t iso = d.isoTo(text, sizeof text);
    const ParseResult a = Date::parse(std::string_view(text, iso));
    FUZZ_CHECK(a && a.date.julDate() == d.julDate());
    const std::size_t full = d.formatTo(text, sizeof text, datelib::FULL, datelib::ABBREVIATE);
    const ParseResult b = Date::parse(std::string_view(text, full));
    FUZZ_CHECK(b && b.date.julDate() == d.julDate());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<char[]> block(new char[size == 0 ? 1 : size]);
    if (size != 0) std::memcpy(block.get(), data, size);
    const std::string_view view(block.get(), size);

    const ParseResult r = Date::parse(view);
    if (r) {
        FUZZ_CHECK(r.error == ParseError::none);
        FUZZ_CHECK(r.offset == size);
        FUZZ_CHECK(r.date.isValid());
        FUZZ_CHECK(r.date.julDate() >= 0 && r.date.julDate() <= kLast);
        checkReadsBack(r.date);
    } else {
        FUZZ_CHECK(r.error != ParseError::none);
        FUZZ_CHECK(r.offset <= size);
        FUZZ_CHECK(r.date.NMonth() == 0 && r.date.Day() == 0 && r.date.NYear4() == 0);
        FUZZ_CHECK(datelib::describe(r.error)[0] != 0);
    }

    const std::string padded = " \t" + std::string(view) + "\n ";
    const ParseResult p = Date::parse(padded);
    FUZZ_CHECK(p.error == r.error);
    FUZZ_CHECK(p.date.julDate() == r.date.julDate());

    std::istringstream in{std::string(view)};
    Date d(7, 13, 1991);
    if (in >> d) {
        FUZZ_CHECK(d.isValid());
    } else {
        FUZZ_CHECK(d.julDate() == Date(7, 13, 1991).julDate());  // left as it was
    }
    return 0;
}
