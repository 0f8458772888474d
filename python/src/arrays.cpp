// The conversions over NumPy arrays. Inputs of any integer type (and datetime64[D] where a day
// number is read) are read in place when C-contiguous, in chunks widened to 64 bits on the stack;
// the only memory allocated is the result's. The work runs without the GIL.
#include <pybind11/numpy.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <datelib/day_counts.h>
#include <datelib/systems.h>

#include "bindings.h"

namespace datelib::python {

namespace {

// What a day number read from an array becomes when it is NaT.
constexpr std::int64_t kNat = std::numeric_limits<std::int64_t>::min();
// The value jdn_array gives for a date the calendar does not have: NaT's bit pattern, so that
// the result viewed as datetime64 shows NaT there.
constexpr std::int64_t kMissing = std::numeric_limits<std::int64_t>::min();
// The JDN of 1970-01-01, day 0 of datetime64[D].
constexpr std::int64_t kUnixEpochJdn = *fromCount(0, DayCount::unix_day);
// Values widened per chunk: small enough for the stack, large enough to amortise the dispatch.
constexpr py::ssize_t kChunk = 512;

enum class Kind { i8, i16, i32, i64, u8, u16, u32, u64, days };

// One input array (or a single value applied to every element), kept alive while it is read.
struct Column {
    py::array array;
    const void* data = nullptr;
    Kind kind = Kind::i64;
    py::ssize_t size = 0;
    bool single = false;  // one value for every element
};

template <class T>
std::int64_t widen(T v) noexcept {
    if constexpr (std::is_same_v<T, std::uint64_t>)
        return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(v);
    else
        return static_cast<std::int64_t>(v);
}

std::int64_t daysToJdn(std::int64_t v) noexcept {
    if (v == kNat) return kNat;
    // Far days stay far: saturated, they lie outside every calendar's range as they should.
    if (v > std::numeric_limits<std::int64_t>::max() - kUnixEpochJdn)
        return std::numeric_limits<std::int64_t>::max();
    return v + kUnixEpochJdn;
}

template <class T>
void loadAs(const Column& c, py::ssize_t from, py::ssize_t n, std::int64_t* out) noexcept {
    const T* p = static_cast<const T*>(c.data);
    if (c.single) {
        std::fill(out, out + n, widen(p[0]));
        return;
    }
    p += from;
    for (py::ssize_t i = 0; i < n; ++i) out[i] = widen(p[i]);
}

// Elements [from, from + n) of the column as 64-bit values (day numbers for datetime64[D]).
void load(const Column& c, py::ssize_t from, py::ssize_t n, std::int64_t* out) noexcept {
    switch (c.kind) {
        case Kind::i8:
            return loadAs<std::int8_t>(c, from, n, out);
        case Kind::i16:
            return loadAs<std::int16_t>(c, from, n, out);
        case Kind::i32:
            return loadAs<std::int32_t>(c, from, n, out);
        case Kind::i64:
            return loadAs<std::int64_t>(c, from, n, out);
        case Kind::u8:
            return loadAs<std::uint8_t>(c, from, n, out);
        case Kind::u16:
            return loadAs<std::uint16_t>(c, from, n, out);
        case Kind::u32:
            return loadAs<std::uint32_t>(c, from, n, out);
        case Kind::u64:
            return loadAs<std::uint64_t>(c, from, n, out);
        case Kind::days:
            loadAs<std::int64_t>(c, from, n, out);
            for (py::ssize_t i = 0; i < n; ++i) out[i] = daysToJdn(out[i]);
            return;
    }
}

Kind kindOf(const py::dtype& dt, const char* name, bool daysAllowed) {
    const char k = dt.kind();
    const py::ssize_t size = dt.itemsize();
    if (k == 'i' || k == 'u') {
        const bool u = k == 'u';
        switch (size) {
            case 1:
                return u ? Kind::u8 : Kind::i8;
            case 2:
                return u ? Kind::u16 : Kind::i16;
            case 4:
                return u ? Kind::u32 : Kind::i32;
            case 8:
                return u ? Kind::u64 : Kind::i64;
            default:
                break;
        }
    }
    if (daysAllowed && k == 'M') {
        if (py::cast<std::string>(py::str(py::handle(dt))) == "datetime64[D]") return Kind::days;
        throw py::type_error(std::string(name) +
                             ": a datetime64 array is read in days; convert it with "
                             ".astype('datetime64[D]')");
    }
    throw py::type_error(std::string(name) + ": an array of integers" +
                         (daysAllowed ? " or of datetime64[D]" : "") + " is wanted, not " +
                         py::cast<std::string>(py::str(py::handle(dt))));
}

Column column(py::handle obj, const char* name, bool daysAllowed) {
    py::array a = py::array::ensure(obj);
    if (!a) throw py::type_error(std::string(name) + ": an array of integers is wanted");
    py::dtype dt = a.dtype();
    // Foreign byte order and strided views are the cases read through a contiguous copy.
    const bool native = dt.attr("isnative").cast<bool>();
    if (!native) dt = dt.attr("newbyteorder")("=");
    if (!native || !(a.flags() & py::array::c_style))
        a = py::module_::import("numpy").attr("ascontiguousarray")(a, dt);
    Column c;
    c.kind = kindOf(dt, name, daysAllowed);
    c.size = a.size();
    c.data = a.data();
    c.array = std::move(a);
    return c;
}

// Broadcasts the inputs together and gives the result's shape. Inputs of the result's shape and
// single values are read in place; others are broadcast by NumPy's rules and read through copies.
std::vector<py::ssize_t> broadcast(const std::vector<Column*>& cols, const char* const* names) {
    const Column* ref = cols.front();
    for (const Column* c : cols)
        if (c->size != 1) ref = c;
    std::vector<py::ssize_t> shape(ref->array.shape(), ref->array.shape() + ref->array.ndim());
    bool inPlace = true;
    for (const Column* c : cols) {
        const bool sameShape = c->array.ndim() == ref->array.ndim() &&
                               std::equal(shape.begin(), shape.end(), c->array.shape());
        if (!sameShape && !(c->size == 1 && c->array.ndim() <= ref->array.ndim())) inPlace = false;
    }
    if (inPlace) {
        for (Column* c : cols) c->single = c->size == 1;
        return shape;
    }
    py::list parts;
    for (const Column* c : cols) parts.append(c->array);
    const py::tuple b = py::module_::import("numpy").attr("broadcast_arrays")(*parts);
    for (std::size_t i = 0; i < cols.size(); ++i) *cols[i] = column(b[i], names[i], false);
    const py::array first = cols.front()->array;
    return std::vector<py::ssize_t>(first.shape(), first.shape() + first.ndim());
}

[[noreturn]] void raiseBadJdn(const Column& c, py::ssize_t index, std::int64_t value) {
    if (c.kind == Kind::days && value == kNat)
        throw py::value_error("jdns[" + std::to_string(index) + "] is NaT, which is no day");
    raiseOverflow("jdns[" + std::to_string(index) + "] = " + std::to_string(value) +
                  " lies outside the 32-bit day numbers");
}

template <class Labels>
py::tuple civilArray(py::handle jdns, const Labels& cal) {
    Column in = column(jdns, "jdns", true);
    std::vector<py::ssize_t> shape(in.array.shape(), in.array.shape() + in.array.ndim());
    py::array_t<std::int32_t> years(shape), months(shape), days(shape);
    std::int32_t* y = years.mutable_data();
    std::int32_t* m = months.mutable_data();
    std::int32_t* d = days.mutable_data();
    py::ssize_t bad = -1;
    std::int64_t badValue = 0;
    {
        py::gil_scoped_release unlocked;
        std::int64_t buf[kChunk];
        for (py::ssize_t from = 0; from < in.size && bad < 0; from += kChunk) {
            const py::ssize_t n = std::min(kChunk, in.size - from);
            load(in, from, n, buf);
            for (py::ssize_t i = 0; i < n; ++i) {
                const std::int64_t j = buf[i];
                if (j < std::numeric_limits<std::int32_t>::min() ||
                    j > std::numeric_limits<std::int32_t>::max()) {
                    bad = from + i;
                    badValue = j;
                    break;
                }
                const CivilDate c = cal.civil(static_cast<std::int32_t>(j));
                y[from + i] = c.year;
                m[from + i] = c.month;
                d[from + i] = c.day;
            }
        }
    }
    if (bad >= 0) raiseBadJdn(in, bad, badValue);
    return py::make_tuple(years, months, days);
}

template <class Labels>
py::array_t<std::int64_t> jdnArray(py::handle years, py::handle months, py::handle days,
                                   const Labels& cal) {
    Column cy = column(years, "years", false);
    Column cm = column(months, "months", false);
    Column cd = column(days, "days", false);
    static constexpr const char* names[] = {"years", "months", "days"};
    const std::vector<py::ssize_t> shape = broadcast({&cy, &cm, &cd}, names);
    py::array_t<std::int64_t> out(shape);
    std::int64_t* o = out.mutable_data();
    const py::ssize_t size = out.size();
    {
        py::gil_scoped_release unlocked;
        std::int64_t by[kChunk], bm[kChunk], bd[kChunk];
        for (py::ssize_t from = 0; from < size; from += kChunk) {
            const py::ssize_t n = std::min(kChunk, size - from);
            load(cy, from, n, by);
            load(cm, from, n, bm);
            load(cd, from, n, bd);
            for (py::ssize_t i = 0; i < n; ++i) {
                const std::optional<CivilDate> c = toCivil(by[i], bm[i], bd[i]);
                const std::optional<std::int32_t> j = c ? cal.jdn(*c) : std::nullopt;
                o[from + i] = j ? *j : kMissing;
            }
        }
    }
    return out;
}

// The code points of UTF-8 text, each malformed byte as U+FFFD; `out` may be null (counting).
std::size_t decodeUtf8(std::string_view text, std::uint32_t* out) noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (len > 1 && b < 0xF5 && i + len <= text.size()) {
                std::uint32_t v = b & (0x7Fu >> len);
                bool ok = true;
                for (std::size_t k = 1; k < len && ok; ++k) {
                    const auto c = static_cast<unsigned char>(text[i + k]);
                    ok = (c & 0xC0) == 0x80;
                    v = v << 6 | (c & 0x3Fu);
                }
                // Overlong forms and surrogates are malformed too.
                constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
                if (ok && v >= least[len] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF))
                    cp = v;
                else
                    len = 1;
            } else {
                len = 1;
            }
        }
        if (out) out[n] = cp;
        ++n;
        i += len;
    }
    return n;
}

// One day's text by the pattern into `buf`, or into `spill` when it is longer (rare: a pattern
// of wide conversions); the view is of whichever holds it.
template <class Labels>
std::string_view formatOne(const Labels& cal, std::int32_t jdn, std::string_view pattern,
                           char (&buf)[512], std::string& spill) {
    const std::size_t n = cal.format(buf, sizeof buf, jdn, pattern);
    if (n < sizeof buf) return std::string_view(buf, n);
    spill = cal.format(jdn, pattern);
    return spill;
}

template <class Labels>
py::array formatArray(py::handle jdns, std::string_view pattern, const Labels& cal) {
    Column in = column(jdns, "jdns", true);
    std::vector<py::ssize_t> shape(in.array.shape(), in.array.shape() + in.array.ndim());
    py::ssize_t bad = -1;
    std::int64_t badValue = 0;
    std::size_t width = 1;
    // Two passes: the widest text first, so that the result is the only allocation.
    const auto each = [&](auto&& use) {
        std::int64_t chunk[kChunk];
        char buf[512];
        std::string spill;
        for (py::ssize_t from = 0; from < in.size && bad < 0; from += kChunk) {
            const py::ssize_t n = std::min(kChunk, in.size - from);
            load(in, from, n, chunk);
            for (py::ssize_t i = 0; i < n; ++i) {
                const std::int64_t j = chunk[i];
                if (j < std::numeric_limits<std::int32_t>::min() ||
                    j > std::numeric_limits<std::int32_t>::max()) {
                    bad = from + i;
                    badValue = j;
                    return;
                }
                use(from + i, formatOne(cal, static_cast<std::int32_t>(j), pattern, buf, spill));
            }
        }
    };
    {
        py::gil_scoped_release unlocked;
        each([&](py::ssize_t, std::string_view text) {
            width = std::max(width, decodeUtf8(text, nullptr));
        });
    }
    if (bad >= 0) raiseBadJdn(in, bad, badValue);
    py::array out(py::dtype("U" + std::to_string(width)), shape);
    auto* cells = static_cast<std::uint32_t*>(out.mutable_data());
    {
        py::gil_scoped_release unlocked;
        each([&](py::ssize_t i, std::string_view text) {
            std::uint32_t* cell = cells + static_cast<std::size_t>(i) * width;
            const std::size_t n = decodeUtf8(text, cell);
            std::fill(cell + n, cell + width, 0u);
        });
    }
    return out;
}

// The texts of an array, each as UTF-8: NumPy str (UCS4) and bytes arrays are read in place;
// an object array (a pandas column of str) through its strings' own UTF-8, gathered with the GIL
// held. None (and NaN, pandas' missing value) in an object array is no text.
struct Texts {
    py::array array;
    char kind = 'U';  // 'U', 'S' or 'O'
    const char* data = nullptr;
    py::ssize_t itemsize = 0;
    py::ssize_t size = 0;
    std::vector<std::string_view> views;  // 'O': data() null for no text
};

Texts textsOf(py::handle obj) {
    py::array a = py::array::ensure(obj);
    if (!a) throw py::type_error("texts: an array or a sequence of str is wanted");
    const char k = a.dtype().kind();
    if (k != 'U' && k != 'S' && k != 'O')
        throw py::type_error("texts: an array of str is wanted, not " +
                             py::cast<std::string>(py::str(py::handle(a.dtype()))));
    if (!(a.flags() & py::array::c_style) || !a.dtype().attr("isnative").cast<bool>())
        a = py::module_::import("numpy").attr("ascontiguousarray")(
            a, a.dtype().attr("newbyteorder")("="));
    Texts t;
    t.kind = k;
    t.size = a.size();
    t.itemsize = a.itemsize();
    t.data = static_cast<const char*>(a.data());
    if (k == 'O') {
        t.views.reserve(static_cast<std::size_t>(t.size));
        auto* const* items = reinterpret_cast<PyObject* const*>(t.data);
        for (py::ssize_t i = 0; i < t.size; ++i) {
            PyObject* item = items[i];
            if (PyUnicode_Check(item)) {
                Py_ssize_t n = 0;
                const char* utf8 = PyUnicode_AsUTF8AndSize(item, &n);
                if (!utf8) throw py::error_already_set();
                t.views.emplace_back(utf8, static_cast<std::size_t>(n));
            } else if (item == Py_None ||
                       (PyFloat_Check(item) && std::isnan(PyFloat_AS_DOUBLE(item)))) {
                t.views.emplace_back();
            } else {
                throw py::type_error("texts[" + std::to_string(i) + "] is not a str");
            }
        }
    }
    t.array = std::move(a);
    return t;
}

// Text i of the array, encoded into `buf` or, when longer, into `spill`.
std::string_view textAt(const Texts& t, py::ssize_t i, char (&buf)[1024], std::string& spill) {
    if (t.kind == 'O') return t.views[static_cast<std::size_t>(i)];
    const char* cell = t.data + i * t.itemsize;
    if (t.kind == 'S') {
        std::size_t n = static_cast<std::size_t>(t.itemsize);
        while (n > 0 && cell[n - 1] == 0) --n;
        return std::string_view(cell, n);
    }
    const auto* cps = reinterpret_cast<const std::uint32_t*>(cell);
    std::size_t count = static_cast<std::size_t>(t.itemsize) / 4;
    while (count > 0 && cps[count - 1] == 0) --count;
    std::size_t n = 0;
    const bool small = count * 4 <= sizeof buf;
    if (!small) spill.assign(count * 4, '\0');
    char* out = small ? buf : spill.data();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t cp = cps[k];
        if (cp < 0x80) {
            out[n++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            out[n++] = static_cast<char>(0xC0 | cp >> 6);
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out[n++] = static_cast<char>(0xE0 | cp >> 12);
            out[n++] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out[n++] = static_cast<char>(0xF0 | cp >> 18);
            out[n++] = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out[n++] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out[n++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return std::string_view(out, n);
}

template <class Labels>
py::array_t<std::int64_t> parseArray(py::handle texts, const Labels& cal,
                                     const std::optional<std::string>& pattern,
                                     const std::string& errors) {
    if (errors != "missing" && errors != "raise")
        throw py::value_error("errors is 'missing' or 'raise', not '" + errors + "'");
    const bool raise = errors == "raise";
    Texts t = textsOf(texts);
    const std::vector<py::ssize_t> shape(t.array.shape(), t.array.shape() + t.array.ndim());
    py::array_t<std::int64_t> out(shape);
    std::int64_t* o = out.mutable_data();
    py::ssize_t bad = -1;
    CivilParse failed{};
    std::string badText;
    {
        py::gil_scoped_release unlocked;
        char buf[1024];
        std::string spill;
        for (py::ssize_t i = 0; i < t.size; ++i) {
            const std::string_view text = textAt(t, i, buf, spill);
            if (!text.data()) {
                o[i] = kMissing;
                if (raise) {
                    bad = i;
                    break;
                }
                continue;
            }
            const CivilParse r = pattern ? cal.parse(text, *pattern) : cal.parse(text);
            o[i] = r ? r.jdn : kMissing;
            if (!r && raise) {
                bad = i;
                failed = r;
                badText = text;
                break;
            }
        }
    }
    if (bad >= 0) {
        const std::string where = "texts[" + std::to_string(bad) + "]: ";
        if (failed.error == ParseError::none) throw py::value_error(where + "no text");
        raiseParseError(where + describe(failed.error), reasonName(failed.error), badText,
                        failed.offset);
    }
    return out;
}

}  // namespace

template <class Labels>
void bindArraysOf(py::module_& m, const char* what) {
    m.def("civil_array", &civilArray<Labels>, py::arg("jdns"), py::arg("calendar"),
          ("The dates of an array of day numbers (any integer type, or datetime64[D]) in a " +
           std::string(what) +
           ", as three int32 arrays of its shape: (years, months, days). A day number outside "
           "32 bits, or NaT, raises.")
              .c_str());
    m.def("jdn_array", &jdnArray<Labels>, py::arg("years"), py::arg("months"), py::arg("days"),
          py::arg("calendar"),
          ("The day numbers of arrays of years, months and days (broadcast together) in a " +
           std::string(what) +
           ", as an int64 array; datelib.MISSING (the bits of NaT) where it has no such day.")
              .c_str());
}

void bindArrays(py::module_& m) {
    m.attr("MISSING") = kMissing;
    bindArraysOf<Calendar>(m, "Calendar");
    bindArraysOf<System>(m, "System");
    m.def("parse_array", &parseArray<Calendar>, py::arg("texts"), py::arg("calendar"),
          py::arg("pattern") = py::none(), py::arg("errors") = "missing",
          "The day numbers of an array of texts (NumPy str or bytes, a list or an object array "
          "of str) read by Calendar.parse, with the pattern when one is given: an int64 array "
          "of its shape, datelib.MISSING for a text that is no day of the calendar (and for "
          "None), or with errors='raise' a datelib.ParseError naming the first.");
    m.def("parse_array", &parseArray<System>, py::arg("texts"), py::arg("calendar"),
          py::arg("pattern") = py::none(), py::arg("errors") = "missing",
          "The same in a system (System.parse's).");
    m.def("format_array", &formatArray<Calendar>, py::arg("jdns"), py::arg("pattern"),
          py::arg("calendar"),
          "The texts of an array of day numbers by a pattern (Calendar.format's) in a calendar, "
          "as a NumPy array of str of its shape.");
    m.def("format_array", &formatArray<System>, py::arg("jdns"), py::arg("pattern"),
          py::arg("calendar"), "The same in a system (System.format's).");
}

}  // namespace datelib::python
