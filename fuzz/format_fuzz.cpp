// Arbitrary fields and display state: every text must be terminated inside cbuf, at most 39
// characters, and the same as the snprintf reference writes; the option setter and the format
// setter must follow their rules for any argument.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <datelib/date.h>

#include "check.h"
#include "probe.h"
#include "reference_format.h"

namespace {

namespace reference = datelib::reference;
using datelib::Date;
using datelib::detail::low8;
using datelib::detail::wrap16;
using datelib::testing::Probe;
using datelib::testing::terminatedLength;

void checkText(const char* text, const Date& d, int type, unsigned options) {
    const std::size_t n = terminatedLength(text);
    FUZZ_CHECK(n <= 39);
    const std::string expected =
        reference::format(d.NMonth(), d.Day(), d.NYear4(), d.NDOW(), type, options);
    FUZZ_CHECK(expected == text);
}

void checkAllFormats(const Date& d, int fuzzedType) {
    static const int kCodes[] = {0, 1, 2, 3, 4, 5, -1, -32768, 65537};
    for (unsigned options = 0; options < 8; options += 2) {
        Date::DisplayOptions = static_cast<std::uint8_t>(options | (Date::DisplayOptions & ~6u));
        const unsigned effective = Date::DisplayOptions;
        for (int code : kCodes) checkText(d.formatDate(code), d, code, effective);
        checkText(d.formatDate(fuzzedType), d, fuzzedType, effective);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto julian = in.ConsumeIntegral<std::uint32_t>();
    const auto year = in.ConsumeIntegral<std::int16_t>();
    const auto month = in.ConsumeIntegral<std::uint8_t>();
    const auto day = in.ConsumeIntegral<std::uint8_t>();
    const auto wday = in.ConsumeIntegral<std::uint8_t>();
    const int type = in.ConsumeIntegral<int>();
    const auto startOptions = in.ConsumeIntegral<std::uint8_t>();
    const int option = in.ConsumeIntegral<int>();
    const int on = in.ConsumeIntegral<int>();
    const int format = in.ConsumeIntegral<int>();

    // The options setter: a known bit in the low 16 bits of `option`, or nothing changes.
    Date::DisplayOptions = startOptions;
    const int result = Date::setOption(option, on);
    unsigned expectedOptions = startOptions;
    const bool known = (wrap16(option) & 0x06) != 0;
    if (known) {
        const unsigned bits = low8(option);
        expectedOptions =
            wrap16(on) != 0 ? (expectedOptions | bits) : (expectedOptions & ~bits & 0xFFu);
    }
    FUZZ_CHECK(result == (known ? 1 : 0));
    FUZZ_CHECK(Date::DisplayOptions == expectedOptions);

    const Probe raw = Probe::raw(julian, year, month, day, wday);  // any fields, weekday too
    const Date fromFields(month, day, year);
    const Date fromCount(static_cast<long>(static_cast<std::int32_t>(julian)));
    const Date made;
    for (const Date* d : {static_cast<const Date*>(&raw), &fromFields, &fromCount, &made}) {
        checkAllFormats(*d, type);

        // The current format, as far as its 16 bits go, drives char* and the inserter.
        Date::setFormat(format);
        const unsigned options = Date::DisplayOptions;
        Date copy;
        copy = *d;  // assignment keeps every field, weekday included
        checkText(static_cast<char*>(copy), *d, format, options);
        checkText(copy.CMonth(), *d, datelib::MONTH, options);
        checkText(copy.CDOW(), *d, datelib::DAY, options);
        std::ostringstream os;
        os << *d << '|' << d->getDate();
        FUZZ_CHECK(os.str() == reference::format(d->NMonth(), d->Day(), d->NYear4(), d->NDOW(),
                                                 format, options) +
                                   "|" + std::to_string(d->NMonth()) + "/" +
                                   std::to_string(d->Day()) + "/" +
                                   std::to_string(static_cast<std::uint16_t>(d->NYear4())));
    }
    Date::setFormat(datelib::MDY);
    Date::DisplayOptions = 0;
    return 0;
}
