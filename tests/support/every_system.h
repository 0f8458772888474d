// Every calendar system of <datelib/systems.h>, the French Republican one under each of its
// rules, for the tests that go through them all.
#ifndef DATELIB_TESTS_EVERY_SYSTEM_H
#define DATELIB_TESTS_EVERY_SYSTEM_H

#include <vector>

#include <datelib/systems.h>

namespace datelib::testing {

inline std::vector<System> everySystem() {
    std::vector<System> systems;
    for (const SystemInfo& info : System::all()) systems.push_back(System::of(info.id));
    systems.push_back(System::of(SystemId::frenchRepublican, FrenchRule::continuous));
    systems.push_back(System::of(SystemId::frenchRepublican, FrenchRule::madler));
    return systems;
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_EVERY_SYSTEM_H
