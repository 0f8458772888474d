// std::formatter for datelib::Date, where the standard library has <format>: the same styles and
// texts as <datelib/fmt.h>.
//
//   std::format("{}", Date(7, 13, 1991))     -> "1991-07-13"
//   std::format("{:^13n}", Date(7, 13, 1991)) -> "     Jul     "
//
// Style: [[fill]align][width][type]; types i (or none) ISO 8601, M/m MDY, D/d weekday, N/n month,
// F/f FULL, E/e EUROPEAN, upper case in full and lower case short, or a pattern of
// Calendar::format such as "{:%A, %-d %B %Y}" (see <datelib/fmt.h>). No
// class-wide state is read or written. DATELIB_HAS_STD_FORMAT is 1 where the formatter exists:
// with __cpp_lib_format, and with libc++ 16 given -fexperimental-library, whose <format> is
// complete enough but does not yet announce itself. It is 0 with libstdc++ 12, which has none.
#ifndef DATELIB_FORMAT_H
#define DATELIB_FORMAT_H

#include <datelib/date.h>

#if __has_include(<format>)
#include <format>
#endif

#if defined(__cpp_lib_format) || (defined(_LIBCPP_VERSION) && __has_include(<format>) && !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT))
#define DATELIB_HAS_STD_FORMAT 1
#else
#define DATELIB_HAS_STD_FORMAT 0
#endif

#if DATELIB_HAS_STD_FORMAT
#include <datelib/detail/text_style.h>

template <>
struct std::formatter<datelib::Date, char> {
    datelib::detail::TextStyle style;
    // The standard string formatter with no style of its own: it moves a run of bytes into the
    // output in one copy, where the context's iterator takes a byte at a time through memory.
    std::formatter<std::string_view, char> bytes;

    constexpr auto parse(std::format_parse_context& ctx) -> decltype(ctx.begin()) {
        std::format_parse_context none{std::string_view()};
        bytes.parse(none);
        auto it = ctx.begin();
        if (const datelib::detail::StyleError e =
                datelib::detail::parseTextStyle(it, ctx.end(), style))
            throw std::format_error(e);
        return it;
    }

    // The fill is written here rather than by std::formatter<string_view>, which in libc++ 16
    // takes a fill of one byte only.
    template <typename FormatContext>
    auto format(const datelib::Date& d, FormatContext& ctx) const -> decltype(ctx.out()) {
        using Out = decltype(ctx.out());
        return datelib::detail::withTextOf(d, style, [this, &ctx](const char* text, std::size_t n) {
            return datelib::detail::writePadded(
                style, text, n, ctx.out(),
                [this, &ctx](const char* first, const char* last, Out out) {
                    ctx.advance_to(out);
                    return bytes.format(
                        std::string_view(first, static_cast<std::size_t>(last - first)), ctx);
                });
        });
    }
};
#endif

#endif  // DATELIB_FORMAT_H
