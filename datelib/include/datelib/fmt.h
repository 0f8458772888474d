// fmt::formatter for datelib::Date (fmt 9 or later). Include it only to format dates with fmt; the
// library itself needs no fmt.
//
//   fmt::format("{}", Date(7, 13, 1991))       -> "1991-07-13"   (ISO 8601, as toIso)
//   fmt::format("{:f}", Date(7, 13, 1991))     -> "Sat, Jul 13, 1991"
//   fmt::format("{:*>14E}", Date(7, 13, 1991)) -> "**13 July 1991"
//
// Style: [[fill]align][width][type], fill, alignment ('<' the default, '>', '^') and width as for
// strings. Types: i (or none) ISO 8601; M "7/13/1991", m "7/13/91"; D "Saturday", d "Sat";
// N "July", n "Jul"; F "Saturday, July 13, 1991", f "Sat, Jul 13, 1991"; E "13 July 1991",
// e "13 Jul 1991". Upper case is the format in full; lower case is its short form (the century
// suppressed in M, names cut to three letters in the rest). The texts are those of formatTo and
// isoTo: the class-wide DisplayFormat and DisplayOptions are neither read nor written, so this is
// safe from any number of threads. A width given as a nested {} is not supported.
#ifndef DATELIB_FMT_H
#define DATELIB_FMT_H

#include <fmt/format.h>

#include <datelib/date.h>
#include <datelib/detail/text_style.h>

template <>
struct fmt::formatter<datelib::Date> {
    datelib::detail::TextStyle style;
    fmt::formatter<fmt::string_view> text;  // writes the chosen text with the fill and width

    template <typename ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin()) {
        const auto begin = ctx.begin();
        auto it = begin;
        if (const datelib::detail::StyleError e =
                datelib::detail::parseTextStyle(it, ctx.end(), style))
            throw fmt::format_error(e);
        // What precedes the type letter is a style for strings: fill, alignment and width. A type
        // letter alone leaves the string formatter as it is made, with no fill and no width.
        const auto size = static_cast<std::size_t>(it - begin) - (style.typed ? 1 : 0);
        if (size != 0) {
            fmt::format_parse_context strings(fmt::string_view(begin, size));
            text.parse(strings);
        }
        return it;
    }

    template <typename FormatContext>
    auto format(const datelib::Date& d, FormatContext& ctx) const -> decltype(ctx.out()) {
        char buf[datelib::TEXT_CAPACITY];
        const std::size_t n = datelib::detail::textOf(d, style.type, buf);
        return text.format(fmt::string_view(buf, n), ctx);
    }
};

#endif  // DATELIB_FMT_H
