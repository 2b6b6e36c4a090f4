// Maps Qt locales onto the few settings the calculation needs. Separators are taken from the
// short date and time patterns: the first character that is neither a letter nor a blank.
#include "localeqt/impostazionilocali.h"

namespace {

QString primoSeparatore(const QString& formato, const QString& preimpostato)
{
    for (QChar c : formato)
        if (!c.isLetter() && !c.isSpace() && c != u'\'') return QString(c);
    return preimpostato;
}

// The locale a category follows: the first of the variables that is set, else `altrimenti`.
QLocale localeDellaCategoria(const LeggiVariabile& variabile, const char* categoria, const QLocale& altrimenti)
{
    for (const char* nome : {"LC_ALL", categoria, "LANG"}) {
        const QString valore = variabile(nome);
        if (!valore.isEmpty()) return QLocale(valore);
    }
    return altrimenti;
}

}  // namespace

morvela::Impostazioni impostazioniDaLocale(const QLocale& numeri, const QLocale& date)
{
    morvela::Impostazioni impostazioni;
    if (numeri.language() != QLocale::C) impostazioni.separatoreDecimale = numeri.decimalPoint().toStdString();
    if (date.language() == QLocale::C) return impostazioni;

    const QString formatoData = date.dateFormat(QLocale::ShortFormat);
    impostazioni.separatoreData = primoSeparatore(formatoData, "/").toStdString();
    impostazioni.formatoDataBreve = formatoData.toStdString();
    impostazioni.separatoreOra = primoSeparatore(date.timeFormat(QLocale::ShortFormat), ":").toStdString();
    if (!date.amText().isEmpty()) impostazioni.simboloAM = date.amText().toStdString();
    if (!date.pmText().isEmpty()) impostazioni.simboloPM = date.pmText().toStdString();
    return impostazioni;
}

morvela::Impostazioni impostazioniDaLocale(const QLocale& locale)
{
    return impostazioniDaLocale(locale, locale);
}

morvela::Impostazioni impostazioniDellAmbiente(const LeggiVariabile& variabile, const QLocale& altrimenti)
{
    return impostazioniDaLocale(localeDellaCategoria(variabile, "LC_NUMERIC", altrimenti),
                                localeDellaCategoria(variabile, "LC_TIME", altrimenti));
}

morvela::Impostazioni impostazioniDellAmbiente()
{
#ifdef Q_OS_WIN
    // Windows users choose their formats in the regional settings, not in these variables.
    const QLocale altrimenti = QLocale::system();
#else
    const QLocale altrimenti = QLocale::c();
#endif
    return impostazioniDellAmbiente([](const char* nome) { return qEnvironmentVariable(nome); }, altrimenti);
}
