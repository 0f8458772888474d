// The library's internal helpers, shared with the public header so that hot members inline.
#ifndef DATELIB_SRC_DETAIL_H
#define DATELIB_SRC_DETAIL_H

#include <datelib/detail/calendar.h>

#endif  // DATELIB_SRC_DETAIL_H
