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

// The locale a category follows: the first of the variables that is set, else C.
QLocale localeDellaCategoria(const LeggiVariabile& variabile, const char* categoria)
{
    for (const char* nome : {"LC_ALL", categoria, "LANG"}) {
        const QString valore = variabile(nome);
        if (!valore.isEmpty()) return QLocale(valore);
    }
    return QLocale::c();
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

morvela::Impostazioni impostazioniDellAmbiente(const LeggiVariabile& variabile)
{
    return impostazioniDaLocale(localeDellaCategoria(variabile, "LC_NUMERIC"),
                                localeDellaCategoria(variabile, "LC_TIME"));
}

morvela::Impostazioni impostazioniDellAmbiente()
{
    return impostazioniDellAmbiente([](const char* nome) { return qEnvironmentVariable(nome); });
}
