// The date parse and the date-to-text conversion of TDataGiorno, and the year of the system clock.
// The parse reads left to right without going back, so any text costs time linear in its length.
#include "calcolo/datagiorno.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "calcolo/errore.h"

namespace morvela {

namespace {

namespace cr = std::chrono;

constexpr int giornoDi(cr::year_month_day data)
{
    return (cr::sys_days{data} - giornoZero).count();
}

constexpr int primoGiorno = giornoDi(cr::year{1} / 1 / 1);
constexpr int ultimoGiorno = giornoDi(cr::year{9999} / 12 / 31);

// Every scan below skips the blanks in front of what it looks for, and keeps them skipped even
// when what follows is not what it looked for.
void saltaSpazi(std::string_view& resto)
{
    while (!resto.empty() && resto.front() == ' ') {
        resto.remove_prefix(1);
    }
}

// Digits are taken while the value read so far is below 1000, so a number never exceeds 9999
// and a longer run of digits leaves the rest for whatever comes next.
std::optional<int> leggiNumero(std::string_view& resto)
{
    saltaSpazi(resto);
    int valore = 0;
    std::size_t cifre = 0;
    while (cifre < resto.size() && resto[cifre] >= '0' && resto[cifre] <= '9' && valore < 1000) {
        valore = valore * 10 + (resto[cifre] - '0');
        ++cifre;
    }
    if (cifre == 0) {
        return std::nullopt;
    }
    resto.remove_prefix(cifre);
    return valore;
}

// Separators match byte for byte, so a separator of several bytes must be there whole.
bool leggiSeparatore(std::string_view& resto, std::string_view separatore)
{
    saltaSpazi(resto);
    if (!resto.starts_with(separatore)) {
        return false;
    }
    resto.remove_prefix(separatore.size());
    return true;
}

char minuscola(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A morning or afternoon marker, without regard to the case of its ASCII letters. A locale
// without markers has empty ones, which never match.
bool leggiMarcatore(std::string_view& resto, std::string_view marcatore)
{
    saltaSpazi(resto);
    if (marcatore.empty() || resto.size() < marcatore.size()) {
        return false;
    }
    for (std::size_t i = 0; i < marcatore.size(); ++i) {
        if (minuscola(resto[i]) != minuscola(marcatore[i])) {
            return false;
        }
    }
    resto.remove_prefix(marcatore.size());
    return true;
}

// The hours a marker adds: 0 for the morning, 12 for the afternoon. "AM" and "PM" are understood
// whatever the locale's markers are.
std::optional<int> leggiOreDelMarcatore(std::string_view& resto, const Impostazioni& impostazioni)
{
    if (leggiMarcatore(resto, impostazioni.simboloAM) || leggiMarcatore(resto, "AM")) {
        return 0;
    }
    if (leggiMarcatore(resto, impostazioni.simboloPM) || leggiMarcatore(resto, "PM")) {
        return 12;
    }
    return std::nullopt;
}

std::optional<TDataGiorno> giornoDelCalendario(long long anno, int mese, int giorno)
{
    // The range checks come first: chrono keeps only a byte of a month or a day.
    if (anno < 1 || anno > 9999 || mese < 1 || mese > 12 || giorno < 1 || giorno > 31) {
        return std::nullopt;
    }
    const cr::year_month_day data{cr::year{static_cast<int>(anno)},
                                  cr::month{static_cast<unsigned>(mese)},
                                  cr::day{static_cast<unsigned>(giorno)}};
    if (!data.ok()) {
        return std::nullopt;
    }
    return TDataGiorno{static_cast<double>(giornoDi(data))};
}

std::optional<TDataGiorno> leggiGiorno(std::string_view& resto, const Impostazioni& impostazioni, int annoCorrente)
{
    const std::string_view separatore = impostazioni.separatoreData;
    const std::optional<int> primo = leggiNumero(resto);
    if (!primo || !leggiSeparatore(resto, separatore)) {
        return std::nullopt;
    }
    const std::optional<int> secondo = leggiNumero(resto);
    if (!secondo) {
        return std::nullopt;
    }
    const OrdineData ordine = ordineData(impostazioni);
    // Wide enough that no current year can overflow the move into its century.
    long long anno = annoCorrente;
    int mese = *primo;
    int giorno = *secondo;
    if (leggiSeparatore(resto, separatore)) {
        // A second separator commits to a third number: "5/3/" alone is not a date.
        const std::optional<int> terzo = leggiNumero(resto);
        if (!terzo) {
            return std::nullopt;
        }
        switch (ordine) {
            case OrdineData::GiornoMeseAnno:
                giorno = *primo;
                mese = *secondo;
                anno = *terzo;
                break;
            case OrdineData::MeseGiornoAnno: anno = *terzo; break;
            case OrdineData::AnnoMeseGiorno:
                anno = *primo;
                mese = *secondo;
                giorno = *terzo;
                break;
        }
        // However it was written, a year below 100 belongs to the current century.
        if (anno <= 99) {
            anno += annoCorrente - annoCorrente % 100LL;
        }
    } else if (ordine == OrdineData::GiornoMeseAnno) {
        giorno = *primo;
        mese = *secondo;
    }
    leggiSeparatore(resto, separatore);
    saltaSpazi(resto);
    return giornoDelCalendario(anno, mese, giorno);
}

// The time of day after a date, as a fraction of a day; the text must end with it.
std::optional<double> leggiOra(std::string_view& resto, const Impostazioni& impostazioni)
{
    std::optional<int> oreDelMarcatore = leggiOreDelMarcatore(resto, impostazioni);
    const std::optional<int> ore = leggiNumero(resto);
    if (!ore) {
        return std::nullopt;
    }
    int minuti = 0;
    int secondi = 0;
    if (leggiSeparatore(resto, impostazioni.separatoreOra)) {
        const std::optional<int> letti = leggiNumero(resto);
        if (!letti) {
            return std::nullopt;
        }
        minuti = *letti;
        if (leggiSeparatore(resto, impostazioni.separatoreOra)) {
            const std::optional<int> lettiSecondi = leggiNumero(resto);
            if (!lettiSecondi) {
                return std::nullopt;
            }
            secondi = *lettiSecondi;
        }
    }
    if (!oreDelMarcatore) {
        oreDelMarcatore = leggiOreDelMarcatore(resto, impostazioni);
    }
    int ora = *ore;
    if (oreDelMarcatore) {
        // On a twelve-hour clock 12 comes before 1.
        if (ora < 1 || ora > 12) {
            return std::nullopt;
        }
        ora = ora % 12 + *oreDelMarcatore;
    }
    saltaSpazi(resto);
    if (ora > 23 || minuti > 59 || secondi > 59 || !resto.empty()) {
        return std::nullopt;
    }
    return (ora * 3600 + minuti * 60 + secondi) / 86400.0;
}

std::string conZeri(int valore, std::size_t larghezza)
{
    const std::string cifre = std::to_string(valore);
    return std::string(larghezza - std::min(larghezza, cifre.size()), '0') + cifre;
}

}  // namespace

TDataGiorno parseData(std::string_view testo, const Impostazioni& impostazioni, int annoCorrente)
{
    std::string_view resto = testo;
    std::optional<TDataGiorno> data = leggiGiorno(resto, impostazioni, annoCorrente);
    if (data && !resto.empty()) {
        const std::optional<double> ora = leggiOra(resto, impostazioni);
        if (ora) {
            data->giorni += *ora;
        } else {
            data.reset();
        }
    }
    if (!data) {
        throw Errore("'" + std::string(testo) + "' is not a valid date and time");
    }
    return *data;
}

std::string dataATesto(TDataGiorno data, const Impostazioni& impostazioni)
{
    const double giorni = std::floor(data.giorni);
    // parseData gives no day outside years 1 to 9999; anything else (NaN included) has no text.
    if (!(giorni >= primoGiorno && giorni <= ultimoGiorno)) {
        throw Errore("Date out of range");
    }
    const cr::year_month_day ymd{giornoZero + cr::days{static_cast<int>(giorni)}};
    const std::string giorno = conZeri(static_cast<int>(static_cast<unsigned>(ymd.day())), 2);
    const std::string mese = conZeri(static_cast<int>(static_cast<unsigned>(ymd.month())), 2);
    const std::string anno = conZeri(static_cast<int>(ymd.year()), 4);
    const std::string& separatore = impostazioni.separatoreData;
    switch (ordineData(impostazioni)) {
        case OrdineData::GiornoMeseAnno: return giorno + separatore + mese + separatore + anno;
        case OrdineData::MeseGiornoAnno: return mese + separatore + giorno + separatore + anno;
        case OrdineData::AnnoMeseGiorno: break;
    }
    return anno + separatore + mese + separatore + giorno;
}

int annoDellOrologio()
{
    const cr::system_clock::time_point adesso = cr::system_clock::now();
    const std::time_t secondi = cr::system_clock::to_time_t(adesso);
    // The calculation runs on one thread only, so localtime's shared result is safe to read here.
    if (const std::tm* locale = std::localtime(&secondi)) {
        return locale->tm_year + 1900;
    }
    // A clock the C library cannot place in the local zone still has a year by UTC.
    return static_cast<int>(cr::year_month_day{cr::floor<cr::days>(adesso)}.year());
}

}  // namespace morvela
