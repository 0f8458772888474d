// A date whose five stored fields a test reads and writes directly: to check what a member
// stored rather than what an accessor reports, and to build states no constructor makes.
#ifndef DATELIB_TESTS_PROBE_H
#define DATELIB_TESTS_PROBE_H

#include <cstdint>

#include <datelib/date.h>

namespace datelib::testing {

// Probe's copy constructor is Date's, which recounts from the fields: a Probe with a planted
// count or weekday is made in place by raw() or withWeekday() (a returned prvalue is not
// copied) and is never copied afterwards.
struct Probe : Date {
    using Date::Date;
    Probe() noexcept = default;

    // All five fields as given: any state, one no constructor makes among them.
    static Probe raw(std::uint32_t count, std::int16_t year, std::uint8_t month, std::uint8_t day,
                     std::uint8_t wday) noexcept {
        return Probe(Raw{}, count, year, month, day, wday);
    }
    // Date(m, d, y) with the weekday byte `wday` (its low 8 bits) in place of its own.
    static Probe withWeekday(int m, int d, int y, int wday) noexcept {
        const Probe p(m, d, y);
        return raw(p.julian, p.year, p.month, p.day, detail::low8(wday));
    }

    std::uint32_t count() const noexcept { return julian; }
    int y() const noexcept { return year; }
    int m() const noexcept { return month; }
    int d() const noexcept { return day; }
    int w() const noexcept { return wday; }
    // All five fields equal.
    bool same(const Probe& o) const noexcept {
        return julian == o.julian && year == o.year && month == o.month && day == o.day &&
               wday == o.wday;
    }

  private:
    struct Raw {};
    Probe(Raw, std::uint32_t j, std::int16_t yy, std::uint8_t mm, std::uint8_t dd,
          std::uint8_t ww) noexcept {
        julian = j;
        year = yy;
        month = mm;
        day = dd;
        wday = ww;
    }
};

// The five fields of any date, read through its public accessors.
struct Snapshot {
    std::uint32_t count;
    int year, month, day, wday;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const Date& d) noexcept {
    const dosdate_t r = d.getDate();
    return Snapshot{static_cast<std::uint32_t>(d.julDate()), static_cast<std::int16_t>(r.year),
                    r.month, r.day, d.NDOW()};
}

inline Snapshot snapshot(const Probe& p) noexcept {
    return Snapshot{p.count(), p.y(), p.m(), p.d(), p.w()};
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_PROBE_H
