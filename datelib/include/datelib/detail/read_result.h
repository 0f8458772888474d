// Internal helper of datelib: the shape of what the EDTF and GEDCOM readers return, written
// once for both. Not part of the library's interface; use edtf::ParseResult and
// gedcom::ParseResult, which it may change under in any release.
#ifndef DATELIB_DETAIL_READ_RESULT_H
#define DATELIB_DETAIL_READ_RESULT_H

#include <cstddef>

namespace datelib::detail {

// The value read when `error` is Error::none; else the reason, and in `offset` the byte of the
// text where it lies.
template <class Value, class Error>
struct ReadResult {
    Value value{};
    Error error = Error::none;
    std::size_t offset = 0;
    explicit constexpr operator bool() const noexcept { return error == Error::none; }
};

}  // namespace datelib::detail

#endif  // DATELIB_DETAIL_READ_RESULT_H
