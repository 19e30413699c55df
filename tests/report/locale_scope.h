#pragma once

#include <QLocale>

// Makes a locale the default for one test and puts the earlier default back
// afterwards, so that texts that follow the user's locale can be pinned.

namespace halvory::test {

class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(earlier_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    const QLocale earlier_;
};

inline QLocale CLocale() {
    return QLocale::c();
}

inline QLocale German() {
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace halvory::test
