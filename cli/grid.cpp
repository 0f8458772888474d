#include "grid.h"

#include <cstring>
#include <string_view>
#include <vector>

#include <datelib/date.h>
#include <datelib/detail/digits.h>

namespace datelib::cli {
namespace {

// The days of one month at their places: six weeks of seven days, 0 where no day; the values
// are days of the month, or of the year; each week's ISO week number.
struct Grid {
    std::uint16_t value[6][7] = {};
    std::int32_t jdn[6][7] = {};
    std::uint8_t week[6] = {};
    std::int32_t year = 0;
    int month = 0;
};

// The widths of a style: a day's cell, the block of a month with its margin, its weeks' prefix.
// cal(1)'s widths, where it has them: the year is centred over 60 columns (75 with week
// numbers, 54 with days of the year), a month's title over its days (over 21 columns after two
// with week numbers).
struct Layout {
    std::size_t cell, block, titleOffset, titleWidth, across, yearWidth;
    explicit Layout(const GridStyle& s)
        : cell(s.dayOfYear ? 4 : 3),
          block(7 * cell + 1 + (s.weekNumbers ? 5 : 0)),
          titleOffset(s.weekNumbers && !s.dayOfYear ? 2 : 0),
          titleWidth(7 * cell - 1 + (s.weekNumbers && !s.dayOfYear ? 1 : 0)),
          across(s.dayOfYear ? 2 : 3),
          yearWidth(across * (7 * cell - 1) + (s.weekNumbers && !s.dayOfYear ? 15 : 0)) {}
};

Grid layOut(const Calendar& calendar, std::int64_t monthIndex, const GridStyle& style) {
    Grid grid;
    grid.year =
        static_cast<std::int32_t>(monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12);
    grid.month = static_cast<int>(monthIndex - std::int64_t{grid.year} * 12) + 1;
    int row = 0;
    bool first = true;
    for (int d = 1; d <= 31; ++d) {
        const auto jdn = calendar.jdn(CivilDate{grid.year, static_cast<std::uint8_t>(grid.month),
                                                static_cast<std::uint8_t>(d)});
        if (!jdn) continue;  // past the month's end, or dropped at the reform
        const int sunday = static_cast<int>(datelib::weekday(*jdn)) - 1;  // 0 for Sunday
        const int column = style.mondayFirst ? (sunday + 6) % 7 : sunday;
        if (column == 0 && !first) ++row;
        first = false;
        grid.value[row][column] =
            static_cast<std::uint16_t>(style.dayOfYear ? calendar.dayOfYear(*jdn) : d);
        grid.jdn[row][column] = *jdn;
        // The week of the row's Monday: Sunday-first rows hold six days of that week.
        const std::int32_t monday = *jdn - column + (style.mondayFirst ? 0 : 1);
        grid.week[row] = isoWeek(monday).week;
    }
    return grid;
}

// Writes `text` centred in a field of `width` columns (the odd column to the right) after
// `offset` spaces, then spaces up to `pad` columns.
void centred(Writer& out, std::string_view text, std::size_t offset, std::size_t width,
             std::size_t pad) {
    const std::size_t left = offset + (text.size() < width ? (width - text.size()) / 2 : 0);
    for (std::size_t i = 0; i < left; ++i) out.put(' ');
    out.put(text);
    for (std::size_t i = left + text.size(); i < pad; ++i) out.put(' ');
}

// The year of a grid's title as a plain number, as the grid counts it; datelib::yearText would
// write an era.
std::string titleYear(std::int32_t year) { return std::to_string(year); }

void writeTitle(Writer& out, const Grid& grid, const Layout& l, bool withYear,
                std::string_view label) {
    std::string title(Date::mname[grid.month - 1]);
    if (withYear) title.append(" ").append(titleYear(grid.year));
    if (withYear && !label.empty()) title.append(" (").append(label).append(")");
    centred(out, title, l.titleOffset, l.titleWidth, l.block);
}

void writeWeekdays(Writer& out, const Layout& l, const GridStyle& style) {
    if (style.weekNumbers) out.put(" w| ");
    for (int c = 0; c < 7; ++c) {
        if (l.cell == 4) out.put(' ');
        // A weekday's first two letters, as cal(1) heads its columns.
        out.put(std::string_view(Date::dayname[style.mondayFirst ? (c + 1) % 7 : c], 2));
        out.put(' ');
    }
    out.put(style.weekNumbers ? "  " : " ");
}

// A number right-aligned in `width` columns, or spaces for 0.
void putCell(Writer& out, unsigned value, std::size_t width) {
    char digits[4] = {' ', ' ', ' ', ' '};
    if (value != 0 && detail::digitCount(value) <= width)
        detail::decimalBefore(digits + width, value);
    out.put(std::string_view(digits, width));
}

void writeWeek(Writer& out, const Grid& grid, int row, const Layout& l, const GridStyle& style) {
    bool any = false;
    for (const std::uint16_t v : grid.value[row]) any = any || v != 0;
    if (style.weekNumbers) {
        putCell(out, any ? grid.week[row] : 0, 2);
        out.put(any ? "| " : "  ");
    }
    for (int c = 0; c < 7; ++c) {
        const bool today =
            style.today && grid.value[row][c] != 0 && grid.jdn[row][c] == *style.today;
        if (today) out.put("\x1b[7m");
        putCell(out, grid.value[row][c], l.cell - 1);
        if (today) out.put("\x1b[27m");
        out.put(' ');
    }
    out.put(style.weekNumbers ? "  " : " ");
}

// One row of up to `across` months side by side.
void writeRow(Writer& out, const std::vector<Grid>& grids, const Layout& l, const GridStyle& style,
              bool withYears, std::string_view label) {
    for (const Grid& g : grids) writeTitle(out, g, l, withYears, label);
    out.put('\n');
    for (std::size_t i = 0; i < grids.size(); ++i) writeWeekdays(out, l, style);
    out.put('\n');
    for (int row = 0; row < 6; ++row) {
        for (const Grid& g : grids) writeWeek(out, g, row, l, style);
        out.put('\n');
    }
}

}  // namespace

void writeMonths(Writer& out, const Calendar& calendar, std::int64_t first, int count,
                 const GridStyle& style) {
    const Layout l(style);
    std::vector<Grid> grids;
    grids.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) grids.push_back(layOut(calendar, first + i, style));
    if (count == 1) return writeRow(out, grids, l, style, true, style.label);
    // Rows that begin a quarter of one year stand under the year, as in cal(1); other months
    // each name their year (where cal(1) would set December under the next year's number).
    const bool oneYear = grids.front().month % 3 == 1 && grids.front().year == grids.back().year;
    if (oneYear || !style.label.empty()) {
        std::string line = oneYear ? titleYear(grids.front().year) : std::string();
        if (!style.label.empty()) line.append(oneYear ? " (" : "(").append(style.label).append(")");
        centred(out, line, 0, l.yearWidth, 0);
        out.put('\n');
    }
    for (std::size_t i = 0; i < grids.size(); i += l.across) {
        if (i > 0) out.put('\n');
        const std::size_t n = std::min(l.across, grids.size() - i);
        writeRow(out, std::vector<Grid>(grids.begin() + i, grids.begin() + i + n), l, style,
                 !oneYear, {});
    }
}

void writeYear(Writer& out, const Calendar& calendar, std::int32_t year, const GridStyle& style) {
    writeMonths(out, calendar, std::int64_t{year} * 12, 12, style);
}

}  // namespace datelib::cli
