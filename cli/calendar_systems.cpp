#include "calendar_systems.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <datelib/detail/digits.h>

namespace datelib::cli {
namespace {

// A grid line: seven cells of three columns and one column of margin, as cal(1) writes.
constexpr std::size_t kWidth = 22;

void centred(Writer& out, std::string_view text, std::size_t width, std::size_t pad) {
    // Columns, not bytes: a UTF-8 continuation byte takes none.
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::size_t left = columns < width ? (width - columns) / 2 : 0;
    for (std::size_t i = 0; i < left; ++i) out.put(' ');
    out.put(text);
    for (std::size_t used = left + columns; used < pad; ++used) out.put(' ');
}

}  // namespace

bool readInSystem(const datelib::System& s, std::string_view text, std::int32_t& jdn,
                  std::string& error, std::optional<std::string_view> pattern) {
    const CivilParse r = pattern ? s.parse(text, *pattern) : s.parse(text);
    if (r) {
        jdn = r.jdn;
        return true;
    }
    // The reasons are those of Date's texts but one: a system's year may have 13 months.
    error = r.error == ParseError::month_out_of_range ? "the year has no such month"
                                                      : describe(r.error);
    error += ", at byte ";
    error += std::to_string(r.offset);
    return false;
}

void putSystemText(Writer& out, const datelib::System& s, std::int32_t jdn) {
    out.put(s.text(jdn));
}

void putSystemJson(Writer& out, const datelib::System& s, std::int32_t jdn) {
    const CivilDate d = s.civil(jdn);
    out.put("{\"year\":");
    out.put(static_cast<long long>(d.year));
    out.put(",\"month\":");
    out.put(static_cast<long long>(d.month));
    out.put(",\"day\":");
    out.put(static_cast<long long>(d.day));
    // The names and era words hold letters, spaces, dots, apostrophes and UTF-8 letters only.
    out.put(",\"monthName\":\"");
    out.put(s.monthName(d.year, d.month));
    out.put("\",\"era\":\"");
    out.put(s.info().era);
    out.put("\",\"text\":\"");
    out.put(s.text(jdn));
    out.put("\"}");
}

bool writeSystemMonth(Writer& out, const datelib::System& s, std::int32_t year, int month) {
    if (month < 1 || static_cast<unsigned>(month) > s.monthsInYear(year)) return false;
    const auto m = static_cast<unsigned>(month);
    const std::optional<std::int32_t> first = s.jdn({year, static_cast<std::uint8_t>(m), 1});
    if (!first) return false;
    centred(out, std::string(s.monthName(year, m)) + ' ' + std::to_string(year), 20, kWidth);
    out.put('\n');
    for (const char* name : Date::dayname) {
        out.put(std::string_view(name, 2));
        out.put(' ');
    }
    out.put(" \n");
    // Six rows of seven cells, Sunday first.
    const unsigned lead = static_cast<unsigned>(datelib::weekday(*first)) - 1;
    const unsigned days = s.daysInMonth(year, m);
    for (unsigned row = 0; row < 6; ++row) {
        char line[kWidth];
        std::memset(line, ' ', sizeof line);
        for (unsigned c = 0; c < 7; ++c) {
            const unsigned cell = row * 7 + c;
            if (cell < lead || cell - lead >= days) continue;
            // The day's digits end the cell's two columns.
            datelib::detail::decimalBefore(line + 3 * c + 2, std::uint32_t{cell - lead + 1});
        }
        out.put(std::string_view(line, sizeof line));
        out.put('\n');
    }
    return true;
}

void writeSystemYear(Writer& out, const datelib::System& s, std::int32_t year) {
    const std::optional<std::int32_t> start = s.yearStart(year);
    if (!start) return;
    // The months in the order the year runs, from the month of its first day: Tishri (7) to
    // Adar (II) then Nisan (1) to Elul in the Hebrew year, September to August in the Byzantine.
    const unsigned months = s.monthsInYear(year);
    const unsigned first = s.civil(*start).month;
    for (unsigned i = 0; i < months; ++i) {
        if (i > 0) out.put('\n');
        writeSystemMonth(out, s, year, static_cast<int>((first - 1 + i) % months + 1));
    }
}

}  // namespace datelib::cli
