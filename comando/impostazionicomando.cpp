// The same mapping as the window's: localeqt turns the environment, or a named QLocale, into the
// calculation's settings.
#include "comando/impostazionicomando.h"

#include <QLocale>

#include "comando/opzioni.h"
#include "comando/testoterminale.h"
#include "localeqt/impostazionilocali.h"

namespace morvela::comando {

Impostazioni impostazioniComando(const std::optional<std::string>& nome)
{
    if (!nome) return impostazioniDellAmbiente();
    const QLocale locale(QString::fromStdString(*nome));
    // Qt falls back to C for a name it cannot place; "C.UTF-8" is C by its own name.
    const std::string base = nome->substr(0, nome->find_first_of(".@"));
    if (locale.language() == QLocale::C && base != "C" && base != "POSIX")
        throw ErroreUso("locale sconosciuto: '" + accorcia(*nome) + "'");
    return impostazioniDaLocale(locale);
}

}  // namespace morvela::comando
