// Writes core/Mayusculas.inc: the upper case of every code point that has one, as Qt maps
// it, one row a code point in increasing order. The rule book cannot link Qt, so it keeps
// this table; tests/diferencial checks that both still agree.
//   mayusculas > core/Mayusculas.inc
#include <QList>
#include <QString>

#include <cstdio>

int main()
{
    std::printf("// Upper case of every code point that has one (Unicode 14), sorted: exactly what the desktop\n"
                "// window has always done to a typed order. Made from Qt 6.4 by tools/mayusculas.cpp:\n"
                "//   cmake --build build --target mayusculas && build/mayusculas > core/Mayusculas.inc\n"
                "// tests/diferencial checks the two agree on every code point.\n"
                "// {code point, {up to three code points}}\n");
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;  // surrogates are no characters: a typed order never holds one alone
        // Not fromUcs4(): that decoder drops U+FEFF as a byte order mark.
        const QString de = QStringView(QChar::fromUcs4(c)).toString();
        const QList<uint> a = de.toUpper().toUcs4();
        if (a.size() == 1 && a[0] == c)
            continue;
        if (a.size() > 3) {
            std::fprintf(stderr, "U+%X: more than three code points\n", unsigned(c));
            return 1;
        }
        std::printf("{0x%X, {0x%X, 0x%X, 0x%X}},\n", unsigned(c), a.value(0), a.value(1), a.value(2));
    }
    return 0;
}
