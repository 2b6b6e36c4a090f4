// The HTML of the breakdown. The stretch table aligns its columns as the window's table does.
#include "dettaglio/testohtml.h"

#include <algorithm>

#include "dettaglio/modellotratti.h"

namespace {

QString testo(const std::string& s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

QString allineamento(int colonna)
{
    const Qt::Alignment a = TModelloTratti::allineamento(colonna);
    return a & Qt::AlignRight     ? QStringLiteral("right")
           : a & Qt::AlignHCenter ? QStringLiteral("center")
                                  : QStringLiteral("left");
}

}  // namespace

QString htmlFoglio(const std::vector<std::vector<std::string>>& foglio)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const auto& riga : foglio) {
        html += QStringLiteral("<tr>");
        for (const std::string& cella : riga) html += QStringLiteral("<td>") + testo(cella) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString htmlCoppie(const std::vector<morvela::Coppia>& coppie)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const auto& [nome, valore] : coppie)
        html += QStringLiteral("<tr><td>") + testo(nome) + QStringLiteral("</td><td align=\"right\"><b>") +
                testo(valore) + QStringLiteral("</b></td></tr>");
    return html + QStringLiteral("</table>");
}

QString htmlTratti(const morvela::TestiDettaglio& testi, std::size_t massimoRighe)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr>");
    for (const std::string& intestazione : testi.intestazioni)
        html += QStringLiteral("<th>") + testo(intestazione) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    const std::size_t righe = std::min(massimoRighe, testi.tratti.size());
    for (std::size_t r = 0; r < righe; ++r) {
        html += QStringLiteral("<tr>");
        const std::vector<std::string> riga = testi.tratti[r];
        for (std::size_t c = 0; c < riga.size(); ++c)
            html += QStringLiteral("<td align=\"%1\">").arg(allineamento(static_cast<int>(c))) + testo(riga[c]) +
                    QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    if (righe < testi.tratti.size())
        html += QStringLiteral("<p><i>Altri %1 tratti non mostrati: la tabella intera è nel file CSV.</i></p>")
                    .arg(testi.tratti.size() - righe);
    return html;
}

QString htmlRisultati(const morvela::TestiDettaglio& testi)
{
    QString html = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
        "<tr><th align=\"left\">Risultato</th><th align=\"right\">Valore (%)</th>"
        "<th align=\"left\">Che cosa misura e come si calcola</th></tr>");
    for (const morvela::VoceRisultato& r : testi.risultati) {
        html += QStringLiteral("<tr><td valign=\"top\"><b>") + testo(r.nome) +
                QStringLiteral("</b></td><td valign=\"top\" align=\"right\"><b>") + testo(r.valore) +
                QStringLiteral("</b></td><td valign=\"top\">") + testo(r.descrizione) +
                QStringLiteral("<br><span style=\"font-family: monospace\">") + testo(r.formula) +
                QStringLiteral("</span>");
        if (!r.nota.empty()) html += QStringLiteral("<br><i>") + testo(r.nota) + QStringLiteral("</i>");
        html += QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

QString htmlAvvertenze(const morvela::TestiDettaglio& testi)
{
    if (testi.avvertenze.empty()) return QStringLiteral("<p>Nessuna avvertenza.</p>");
    QString html = QStringLiteral("<ul>");
    for (const std::string& avvertenza : testi.avvertenze)
        html += QStringLiteral("<li>") + testo(avvertenza) + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}
