// fmt's own chrono formatting of a std::tm, the way a program that holds its dates as std::tm
// writes ISO 8601 with fmt; and fmt's own cost around a formatter of a user type.
#include <ctime>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "inputs.h"

namespace bench {
// A value whose fmt formatter reads its style and writes nothing: what fmt::format_to_n costs
// around any formatter of a user type, the floor under the date formatter's rows.
struct Nothing {};
}  // namespace bench

template <>
struct fmt::formatter<bench::Nothing> {
    constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) {
        auto it = ctx.begin();
        while (it != ctx.end() && *it != '}') ++it;
        return it;
    }
    template <typename FormatContext>
    auto format(bench::Nothing, FormatContext& ctx) const -> decltype(ctx.out()) {
        return ctx.out();
    }
};

namespace bench {

void register_fmt() {
    static const std::vector<std::tm>& fields = tm_fields();
    add(kFormatIso, "fmt", Result::Text, "fmt::format_to_n(\"{:%F}\") of a std::tm into a buffer",
        [](std::size_t i) -> std::int64_t {
            char text[40];
            const auto r = fmt::format_to_n(text, sizeof text - 1, "{:%F}", fields[i]);
            *r.out = 0;
            captured(text);
            return summary(text);
        });
    const char* empty =
        "fmt::format_to_n of the same style into a buffer, by a formatter that writes nothing";
    add(kFormatMdy, "fmt, empty formatter", Result::Text, empty, [](std::size_t) -> std::int64_t {
        char text[40];
        text[7] = 0;  // read by summary(): the formatter writes nothing there
        *fmt::format_to_n(text, sizeof text - 1, "{:M}", Nothing{}).out = 0;
        captured(text);
        return summary(text);
    });
    add(kFormatMdy, "fmt::format, empty formatter", Result::Text,
        "fmt::format of the same style to std::string, by a formatter that writes nothing",
        [](std::size_t) -> std::int64_t {
            const std::string text = fmt::format("{:M}", Nothing{});
            captured(text);
            return static_cast<std::int64_t>(text.size());
        });
    add(kFormatFull, "fmt, empty formatter", Result::Text, empty, [](std::size_t) -> std::int64_t {
        char text[40];
        text[7] = 0;
        *fmt::format_to_n(text, sizeof text - 1, "{:F}", Nothing{}).out = 0;
        captured(text);
        return summary(text);
    });
}

}  // namespace bench
