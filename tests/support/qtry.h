#pragma once
// Qt's QTRY_* macros, for the tests that wait on the event loop with them.
//
// From Qt 6.7 on the macros take the timeout as std::chrono and narrow its count to int in
// their own expansion, which -Wconversion reports against the test that uses them. Only there
// the check is off for the file; with Qt 6.4 (Debian 12's, which CI builds too) it stays on.
#include <QtTest>

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
#pragma GCC diagnostic ignored "-Wconversion"
#endif
