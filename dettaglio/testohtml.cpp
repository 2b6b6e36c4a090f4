// The HTML of the breakdown.
#include "dettaglio/testohtml.h"

namespace {

// Turns the breakdown's texts into HTML fragments, each function appending to one string. Every
// text taken from the data goes through testo, which reads it as UTF-8 and escapes the characters
// HTML reserves, so a < in a formula prints as itself; the tags and fixed captions are literals
// and skip it. The functions share no state and need no order; scriviReportPdf joins the pairs,
// results and warnings under its own headings.
QString testo(const std::string& s)
{
    return QString::fromStdString(s).toHtmlEscaped();
}

}  // namespace

QString htmlFoglio(const std::vector<std::vector<std::string>>& foglio)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    // Each row writes just its own cells, so rows of different lengths are kept and an empty sheet
    // is a table without rows.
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
        // The note goes in the cell opened above, closed only after it, so a row has three cells
        // under the three headings with or without one.
        if (!r.nota.empty()) html += QStringLiteral("<br><i>") + testo(r.nota) + QStringLiteral("</i>");
        html += QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

QString htmlAvvertenze(const morvela::TestiDettaglio& testi)
{
    // A sentence stands in for the list, so the heading the PDF report puts above it is not left
    // with nothing below.
    if (testi.avvertenze.empty()) return QStringLiteral("<p>Nessuna avvertenza.</p>");
    QString html = QStringLiteral("<ul>");
    for (const std::string& avvertenza : testi.avvertenze)
        html += QStringLiteral("<li>") + testo(avvertenza) + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}
