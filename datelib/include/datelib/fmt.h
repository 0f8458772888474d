// fmt::formatter for datelib::Date (fmt 9 or later). Include it only to format dates with fmt; the
// library itself needs no fmt.
//
//   fmt::format("{}", Date(7, 13, 1991))       -> "1991-07-13"   (ISO 8601, as toIso)
//   fmt::format("{:f}", Date(7, 13, 1991))     -> "Sat, Jul 13, 1991"
//   fmt::format("{:*>14E}", Date(7, 13, 1991)) -> "**13 July 1991"
//
// Spec: [[fill]align][width][type], fill, alignment ('<' the default, '>', '^') and width as for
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
#include <datelib/detail/text_spec.h>

template <>
struct fmt::formatter<datelib::Date> {
    datelib::detail::TextSpec spec;

    template <typename ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin()) {
        auto it = ctx.begin();
        if (const datelib::detail::SpecError e =
                datelib::detail::parseTextSpec(it, ctx.end(), spec))
            throw fmt::format_error(e);
        return it;
    }

    template <typename FormatContext>
    auto format(const datelib::Date& d, FormatContext& ctx) const -> decltype(ctx.out()) {
        return datelib::detail::writeText(d, spec, ctx.out());
    }
};

#endif  // DATELIB_FMT_H
