#include "calendar_systems.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <vector>

namespace datelib::cli {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The words of a text, split at spaces and commas.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == ',' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != ',' && s[i] != '\t') ++i;
        if (i > start) w.push_back(s.substr(start, i - start));
    }
    return w;
}

// A signed decimal number of at most nine digits.
std::optional<std::int32_t> integer(std::string_view s) {
    const std::size_t digits = s.size() - (!s.empty() && s[0] == '-');
    if (digits == 0 || digits > 9) return std::nullopt;
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// A year in Roman numerals, 1 to 3999, written the usual way ("XIV", not "XIIII").
std::optional<std::int32_t> roman(std::string_view s) {
    const auto value = [](char c) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
            case 'I':
                return 1;
            case 'V':
                return 5;
            case 'X':
                return 10;
            case 'L':
                return 50;
            case 'C':
                return 100;
            case 'D':
                return 500;
            case 'M':
                return 1000;
            default:
                return 0;
        }
    };
    if (s.empty() || s.size() > 15) return std::nullopt;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int v = value(s[i]);
        if (v == 0) return std::nullopt;
        n += i + 1 < s.size() && value(s[i + 1]) > v ? -v : v;
    }
    if (n < 1 || n > 3999) return std::nullopt;
    // Only the usual spelling: the one the library writes back.
    const datelib::System french = datelib::System::of(SystemId::frenchRepublican);
    const std::string written = french.text(*french.jdn({n, 1, 1}));
    if (!sameLetters(std::string_view(written).substr(written.rfind(' ') + 1), s))
        return std::nullopt;
    return n;
}

// The month of `year` named `name`; "Adar" is month 12 in a Hebrew leap year too.
std::optional<unsigned> monthNamed(const datelib::System& s, std::int32_t year,
                                   std::string_view name) {
    for (unsigned m = 1; m <= s.monthsInYear(year); ++m)
        if (sameLetters(s.monthName(year, m), name)) return m;
    if (s.id() == SystemId::hebrew && sameLetters(name, "Adar")) return 12;
    return std::nullopt;
}

bool refuse(std::string& error, std::string_view why) {
    error = why;
    return false;
}

bool dayOf(const datelib::System& s, std::int32_t year, unsigned month, std::int32_t day,
           std::int32_t& jdn, std::string& error) {
    if (day < 1 || day > 31 || month > 13) return refuse(error, "no such day in that calendar");
    const std::optional<std::int32_t> j =
        s.jdn(CivilDate{year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)});
    if (!j) return refuse(error, "no such day in that calendar");
    jdn = *j;
    return true;
}

// "5784-01-15", the year signed.
bool readNumeric(const datelib::System& s, std::string_view text, std::int32_t& jdn,
                 std::string& error) {
    const std::size_t second = text.rfind('-');
    const std::size_t first = second == 0 ? std::string_view::npos : text.rfind('-', second - 1);
    if (first == std::string_view::npos || (first == 0 && text[0] == '-'))
        return refuse(error, "not a date such as 5784-01-15");
    const auto y = integer(text.substr(0, first));
    const auto m = integer(text.substr(first + 1, second - first - 1));
    const auto d = integer(text.substr(second + 1));
    if (!y || !m || !d || *m < 1) return refuse(error, "not a date such as 5784-01-15");
    return dayOf(s, *y, static_cast<unsigned>(*m), *d, jdn, error);
}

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
                  std::string& error) {
    std::vector<std::string_view> w = words(text);
    if (w.size() == 1) return readNumeric(s, w[0], jdn, error);
    // The era word may follow the year ("A.M.", "A.H."), or, in French, precede it ("an XIV").
    const std::string_view era = s.info().era;
    if (w.size() >= 4 && !era.empty() && sameLetters(w.back(), era)) w.pop_back();
    if (w.size() == 4 && s.id() == SystemId::frenchRepublican && sameLetters(w[2], "an"))
        w.erase(w.begin() + 2);
    // The Hebrew "Adar I" and "Adar II" are two words.
    if (w.size() == 4 && sameLetters(w[1], "Adar") && (w[2] == "I" || w[2] == "II"))
        w = {w[0], w[2] == "I" ? "Adar I" : "Adar II", w[3]};
    if (w.size() == 4 && sameLetters(w[0], "Adar") && (w[1] == "I" || w[1] == "II"))
        w = {w[1] == "I" ? "Adar I" : "Adar II", w[2], w[3]};
    if (w.size() != 3) return refuse(error, "not a date such as \"15 Nisan 5784\"");
    std::optional<std::int32_t> year = integer(w[2]);
    if (!year && s.id() == SystemId::frenchRepublican) year = roman(w[2]);
    if (!year) return refuse(error, "no year");
    // Day first ("15 Nisan") or month first ("Nisan 15").
    const bool day_first = integer(w[0]).has_value();
    const std::optional<std::int32_t> day = integer(day_first ? w[0] : w[1]);
    const std::optional<unsigned> month = monthNamed(s, *year, day_first ? w[1] : w[0]);
    if (!day) return refuse(error, "no day");
    if (!month) return refuse(error, "no such month in that calendar");
    return dayOf(s, *year, *month, *day, jdn, error);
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
    out.put("Su Mo Tu We Th Fr Sa  \n");
    // Six rows of seven cells, Sunday first.
    const unsigned lead = static_cast<unsigned>(datelib::weekday(*first)) - 1;
    const unsigned days = s.daysInMonth(year, m);
    for (unsigned row = 0; row < 6; ++row) {
        char line[kWidth];
        std::memset(line, ' ', sizeof line);
        for (unsigned c = 0; c < 7; ++c) {
            const unsigned cell = row * 7 + c;
            if (cell < lead || cell - lead >= days) continue;
            const unsigned d = cell - lead + 1;
            if (d >= 10) line[3 * c] = static_cast<char>('0' + d / 10);
            line[3 * c + 1] = static_cast<char>('0' + d % 10);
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
