// The one check most tests make of a date: its month, day and year as stored.
#ifndef DATELIB_TESTS_EXPECT_FIELDS_H
#define DATELIB_TESTS_EXPECT_FIELDS_H

#include <gtest/gtest.h>

#include <datelib/date.h>

namespace datelib::testing {

inline void expectFields(const Date& d, int month, int day, int year) {
    EXPECT_EQ(d.NMonth(), month);
    EXPECT_EQ(d.Day(), day);
    EXPECT_EQ(d.NYear4(), year);
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_EXPECT_FIELDS_H
