// Linked into every test program: each starts in the same locale and time zone whatever the
// machine's, so the device language is "en" and local time is UTC unless a test sets them.
#include <cstdlib>
#include <ctime>

namespace {

const bool fixedLocale = [] {
    ::setenv("TZ", "UTC", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    tzset();
    return true;
}();

} // namespace
