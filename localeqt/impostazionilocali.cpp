// Maps a QLocale onto the few settings the calculation needs. Separators are taken from the
// short date and time patterns: the first character that is neither a letter nor a blank.
#include "localeqt/impostazionilocali.h"

namespace {

QString primoSeparatore(const QString& formato, const QString& preimpostato)
{
    for (QChar c : formato)
        if (!c.isLetter() && !c.isSpace() && c != u'\'') return QString(c);
    return preimpostato;
}

}  // namespace

morvela::Impostazioni impostazioniDaLocale(const QLocale& locale)
{
    morvela::Impostazioni impostazioni;
    if (locale.language() == QLocale::C) return impostazioni;

    const QString formatoData = locale.dateFormat(QLocale::ShortFormat);
    impostazioni.separatoreDecimale = locale.decimalPoint().toStdString();
    impostazioni.separatoreData = primoSeparatore(formatoData, "/").toStdString();
    impostazioni.formatoDataBreve = formatoData.toStdString();
    impostazioni.separatoreOra = primoSeparatore(locale.timeFormat(QLocale::ShortFormat), ":").toStdString();
    if (!locale.amText().isEmpty()) impostazioni.simboloAM = locale.amText().toStdString();
    if (!locale.pmText().isEmpty()) impostazioni.simboloPM = locale.pmText().toStdString();
    return impostazioni;
}
