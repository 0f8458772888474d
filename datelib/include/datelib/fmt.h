// fmt::formatter for datelib::Date (fmt 9 or later). Include it only to format dates with fmt; the
// library itself needs no fmt.
//
//   fmt::format("{}", Date(7, 13, 1991))       -> "1991-07-13"   (ISO 8601, as toIso)
//   fmt::format("{:f}", Date(7, 13, 1991))     -> "Sat, Jul 13, 1991"
//   fmt::format("{:*>14E}", Date(7, 13, 1991)) -> "**13 July 1991"
//
//   fmt::format("{:%A, %-d %B %Y}", Date(7, 13, 1991)) -> "Saturday, 13 July 1991"
//
// Style: [[fill]align][width][type], fill, alignment ('<' the default, '>', '^') and width as for
// strings. Types: i (or none) ISO 8601; M "7/13/1991", m "7/13/91"; D "Saturday", d "Sat";
// N "July", n "Jul"; F "Saturday, July 13, 1991", f "Sat, Jul 13, 1991"; E "13 July 1991",
// e "13 Jul 1991". Upper case is the format in full; lower case is its short form (the century
// suppressed in M, names cut to three letters in the rest). The texts are those of formatTo and
// isoTo. In place of the type, a pattern of Calendar::format (<datelib/calendars.h>) from its
// '%' to the closing brace writes the day as Date's own calendar, region("IT"), labels it
// ("{:%F}" of October 4, 1582 is "1582-10-04", where ISO 8601 says "1582-10-14"); a style that
// begins with '%' is all pattern. The class-wide DisplayFormat and DisplayOptions are neither
// read nor written, so this is safe from any number of threads. A width given as a nested {} is not
// supported.
#ifndef DATELIB_FMT_H
#define DATELIB_FMT_H

#include <cstddef>
#include <type_traits>

#include <fmt/format.h>

#include <datelib/date.h>
#include <datelib/detail/text_style.h>

template <>
struct fmt::formatter<datelib::Date> {
    datelib::detail::TextStyle style;

    template <typename ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin()) {
        auto it = ctx.begin();
        if (const datelib::detail::StyleError e =
                datelib::detail::parseTextStyle(it, ctx.end(), style))
            throw fmt::format_error(e);
        return it;
    }

    // The text goes straight into fmt's buffer, each run of bytes in one copy; the fill and
    // width are the style's, written here as the string formatter would write them.
    template <typename FormatContext>
    auto format(const datelib::Date& d, FormatContext& ctx) const -> decltype(ctx.out()) {
        using Out = decltype(ctx.out());
        if constexpr (std::is_same_v<Out, fmt::appender>) {
            // Without padding, the text is written in place where the buffer's room holds it and
            // its terminator (fmt::format_to_n into a caller's array writes there directly). Not
            // into a buffer without a bound (fmt::format_to into a pointer), whose capacity says
            // nothing of the caller's room: the terminator could land past the caller's last
            // byte. Nor is room asked for first: a std::string's buffer behind a back_inserter
            // grows the string itself to what is asked, and would keep the bytes not used.
            if (style.width == 0) {
                fmt::detail::buffer<char>& b = fmt::detail::get_container(ctx.out());
                const std::size_t size = b.size(), room = b.capacity() - size;
                if (room != 0 && b.capacity() != ~std::size_t{0}) {
                    const std::size_t n = datelib::detail::textOf(d, style, b.data() + size, room);
                    if (n < room) {
                        b.try_resize(size + n);
                        return ctx.out();
                    }
                }
            }
        }
        return datelib::detail::withTextOf(d, style, [this, &ctx](const char* text, std::size_t n) {
            return datelib::detail::writePadded(
                style, text, n, ctx.out(), [](const char* first, const char* last, Out out) {
                    return fmt::detail::copy_str<char>(first, last, out);
                });
        });
    }
};

#endif  // DATELIB_FMT_H
