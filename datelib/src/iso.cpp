// ISO 8601 text out and in: the day of the count as proleptic Gregorian fields with
// astronomical years, and operator>>, which reads that text alone.
#include <cstring>
#include <istream>
#include <string>

#include <datelib/date.h>
#include <datelib/detail/civil.h>
#include <datelib/detail/digits.h>

#include "checked_reader.h"
#include "scan.h"

namespace datelib {

std::size_t Date::isoTo(char* out, std::size_t size) const noexcept {
    char text[TEXT_CAPACITY];
    std::size_t n = 0;
    if (month != 0 || day != 0 || year != 0) {
        // The count as std::chrono reads it, the Julian day number less 1: the day, whatever the
        // fields.
        const detail::civil::Ymd c = detail::civil::gregorian_from_jdn(julDate() + 1);
        n = static_cast<std::size_t>(detail::isoText(text, c.year, c.month, c.day) - text);
    }
    if (size != 0) {
        const std::size_t k = n < size ? n : size - 1;
        std::memcpy(out, text, k);
        out[k] = 0;
    }
    return n;
}

std::string Date::toIso() const {
    char text[TEXT_CAPACITY];
    const std::size_t n = isoTo(text, sizeof text);
    return std::string(text, n);
}

std::istream& operator>>(std::istream& is, Date& d) {
    const std::istream::sentry ready(is);  // skips white space
    if (!ready) return is;
    // Takes the bytes an ISO date can have, in its order, and no more: a sign, the year's digits,
    // "-", two digits, "-", two digits. The longest year of the range has five digits; a few more
    // let an over-long year be seen and refused.
    char text[24];
    std::size_t n = 0;
    std::streambuf* sb = is.rdbuf();
    using traits = std::istream::traits_type;
    traits::int_type c = traits::eof();
    const auto digit = [&c] {
        return !traits::eq_int_type(c, traits::eof()) &&
               detail::scan::isDigit(static_cast<unsigned char>(c));
    };
    const auto takeOne = [&] {
        text[n++] = traits::to_char_type(c);
        c = sb->snextc();
    };
    // A stream buffer that throws is a broken source: as the standard extractors do, the stream
    // says so by badbit, and the exception goes on only to a caller whose mask asks for badbit.
    try {
        c = sb->sgetc();
        if (traits::eq_int_type(c, '+') || traits::eq_int_type(c, '-')) takeOne();
        while (digit() && n < 12) takeOne();
        for (int part = 0; part < 2 && traits::eq_int_type(c, '-'); ++part) {
            takeOne();
            for (int k = 0; k < 2 && digit(); ++k) takeOne();
        }
    } catch (...) {
        // setstate throws ios_base::failure for a mask with badbit, having set it; that caller is
        // owed the buffer's own exception instead.
        try {
            is.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) {}
        if ((is.exceptions() & std::ios_base::badbit) != 0) throw;
        return is;
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    if (traits::eq_int_type(c, traits::eof())) state |= std::ios_base::eofbit;
    detail::scan::Scanner r(reinterpret_cast<const unsigned char*>(text), 0, n);
    detail::Reading read;
    if (n != 0 && detail::readIso(r, read).error == ParseError::none && r.atEnd())
        d = Date(read.count);
    else
        state |= std::ios_base::failbit;
    is.setstate(state);
    return is;
}

}  // namespace datelib
