// The same mapping as the window's: localeqt turns a QLocale into the calculation's settings.
#include "comando/impostazionicomando.h"

#include <QLocale>

#include "comando/opzioni.h"
#include "localeqt/impostazionilocali.h"

namespace morvela::comando {

Impostazioni impostazioniComando(const std::optional<std::string>& nome)
{
    if (!nome) return impostazioniDaLocale(QLocale::system());
    const QLocale locale(QString::fromStdString(*nome));
    // Qt falls back to C for a name it cannot place.
    if (locale.language() == QLocale::C && *nome != "C" && *nome != "POSIX")
        throw ErroreUso("locale sconosciuto: '" + *nome + "'");
    return impostazioniDaLocale(locale);
}

}  // namespace morvela::comando
