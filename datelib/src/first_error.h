// What the EDTF and GEDCOM readers share besides the scanner: the reason a text is refused, kept
// from the first failure on, since what went wrong first is what a reader reports.
#ifndef DATELIB_SRC_FIRST_ERROR_H
#define DATELIB_SRC_FIRST_ERROR_H

#include <cstddef>

#include "scan.h"

namespace datelib::detail {

// Error: an enumeration with none and unexpected.
template <class Error>
class FirstError {
  protected:
    // Records the reason (if it is the first) and returns false, for `return fail(...)`.
    bool fail(Error e, std::size_t at) noexcept {
        if (error_ == Error::none) error_ = e, at_ = at;
        return false;
    }
    // Once a value is read: whether the text is refused, bytes left after the value included.
    bool refused(const scan::Scanner& r) noexcept {
        if (error_ == Error::none && !r.atEnd()) fail(Error::unexpected, r.pos());
        return error_ != Error::none;
    }

    Error error_ = Error::none;
    std::size_t at_ = 0;  // the byte the reason lies at
};

}  // namespace datelib::detail

#endif  // DATELIB_SRC_FIRST_ERROR_H
