// fmt's own chrono formatting of a std::tm, the way a program that holds its dates as std::tm
// writes ISO 8601 with fmt.
#include <ctime>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "inputs.h"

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
}

}  // namespace bench
