// The CSV separator from the regional settings, where the system has them.
#include "dettaglio/separatorecsv.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

char separatoreCsvDa(const QString& separatoreElenco)
{
    if (separatoreElenco.size() != 1) return ';';
    const QChar segno = separatoreElenco.front();
    if (segno == QLatin1Char('\t')) return '\t';
    if (segno.unicode() > 0x7f || !(segno.isPunct() || segno.isSymbol()) || segno == QLatin1Char('"')) return ';';
    return static_cast<char>(segno.unicode());
}

char separatoreCsv()
{
#ifdef Q_OS_WIN
    // Four characters, the end included, are as long as the setting may be.
    wchar_t elenco[4] = {};
    const int lunghezza = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SLIST, elenco, 4);
    return separatoreCsvDa(lunghezza > 0 ? QString::fromWCharArray(elenco, lunghezza - 1) : QString());
#else
    return separatoreCsvDa(QString());
#endif
}
