// Internal helper of datelib: the one table of weekday and month names, which Date's text, the
// calendars' and systems' writers and every reader share. Not part of the library's interface;
// it may change in any release.
#ifndef DATELIB_DETAIL_NAME_TABLE_H
#define DATELIB_DETAIL_NAME_TABLE_H

namespace datelib::detail {

// The names, each in 16 bytes padded with zeros: one 16-byte copy writes a whole name, and what
// it writes past the name are the zeros the cleared buffer holds there anyway.
struct Name {
    char text[16];
};
inline constexpr Name kDayNames[7] = {{"Sunday"},   {"Monday"}, {"Tuesday"}, {"Wednesday"},
                                      {"Thursday"}, {"Friday"}, {"Saturday"}};
inline constexpr Name kMonthNames[12] = {{"January"},   {"February"}, {"March"},    {"April"},
                                         {"May"},       {"June"},     {"July"},     {"August"},
                                         {"September"}, {"October"},  {"November"}, {"December"}};

}  // namespace datelib::detail

#endif  // DATELIB_DETAIL_NAME_TABLE_H
