// The capital picture. Days and capital map to the plot linearly; zero capital is always in view,
// so a withdrawal that takes the capital below zero shows as a step under the axis.
#include "dettaglio/graficocapitale.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "accessibile/colori.h"
#include "calcolo/datagiorno.h"
#include "calcolo/importo.h"

namespace {

const QColor coloreCapitale(0x1f, 0x5f, 0xa8);
const QColor coloreMedio(0xd9, 0x6c, 0x00);
const QColor coloreVersamento(0x2e, 0x8b, 0x3e);
const QColor colorePrelievo(0xc0, 0x2b, 0x2b);

// Only to place a point on the picture: the figures themselves are shown as the core writes them.
double inUnita(morvela::TImporto importo)
{
    return static_cast<double>(importo.esteso() / morvela::TImporto::scala);
}

bool minoreDi(morvela::TImporto a, morvela::TImporto b)
{
    return a.scalato < b.scalato;
}

// A line's points as the device's pixel columns can show them: of consecutive points in one column
// only the first, the highest, the lowest and the last, in their order. A hundred thousand
// stretches then stroke a few points per column, not two per stretch, and look the same.
QPolygonF perColonna(const QPolygonF& punti, double pixelPerUnita)
{
    QPolygonF tenuti;
    const auto colonna = [&](qsizetype i) { return std::floor(punti[i].x() * pixelPerUnita); };
    for (qsizetype inizio = 0, fine = 0; inizio < punti.size(); inizio = fine) {
        qsizetype alto = inizio, basso = inizio;
        for (fine = inizio + 1; fine < punti.size() && colonna(fine) == colonna(inizio); ++fine) {
            if (punti[fine].y() < punti[alto].y()) alto = fine;
            if (punti[fine].y() > punti[basso].y()) basso = fine;
        }
        qsizetype ultimo = -1;
        for (const qsizetype i : {inizio, std::min(alto, basso), std::max(alto, basso), fine - 1}) {
            if (i != ultimo) tenuti << punti[i];
            ultimo = i;
        }
    }
    return tenuti;
}

}  // namespace

TGraficoCapitale::TGraficoCapitale(QWidget* parent) : QWidget(parent) {}

void TGraficoCapitale::imposta(const morvela::Dettaglio& dettaglio, const morvela::Impostazioni& impostazioni)
{
    gradini_.clear();
    gradini_.reserve(dettaglio.tratti.size());
    // Zero is always on the axis, and so is the average capital.
    morvela::TImporto minimo{}, massimo{};
    minimo = std::min(minimo, dettaglio.capitalemedio, minoreDi);
    massimo = std::max(massimo, dettaglio.capitalemedio, minoreDi);
    for (const morvela::Tratto& t : dettaglio.tratti) {
        const int segno = t.riga ? (t.movimento.scalato > 0) - (t.movimento.scalato < 0) : 0;
        gradini_.push_back({t.inizio.giorni, t.fine.giorni, inUnita(t.capitale), segno});
        minimo = std::min(minimo, t.capitale, minoreDi);
        massimo = std::max(massimo, t.capitale, minoreDi);
    }
    dataIniziale_ = dettaglio.datainiziale.giorni;
    dataFinale_ = dettaglio.datafinale.giorni;
    capitaleMedio_ = inUnita(dettaglio.capitalemedio);
    minimo_ = inUnita(minimo);
    massimo_ = inUnita(massimo);
    testoDataIniziale_ = QString::fromStdString(morvela::dataATesto(dettaglio.datainiziale, impostazioni));
    testoDataFinale_ = QString::fromStdString(morvela::dataATesto(dettaglio.datafinale, impostazioni));
    testoCapitaleMedio_ = QString::fromStdString(morvela::importoATesto(dettaglio.capitalemedio, impostazioni));
    testoMinimo_ = QString::fromStdString(morvela::importoATesto(minimo, impostazioni));
    testoMassimo_ = QString::fromStdString(morvela::importoATesto(massimo, impostazioni));
    update();
}

QSize TGraficoCapitale::sizeHint() const
{
    return {420, 150};
}

QSize TGraficoCapitale::minimumSizeHint() const
{
    return {260, 130};
}

void TGraficoCapitale::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    disegna(pittore, rect(), palette());
}

double TGraficoCapitale::Piano::x(double giorni) const
{
    return rettangolo.left() + (giorni - x0) / (x1 - x0) * rettangolo.width();
}

double TGraficoCapitale::Piano::y(double capitale) const
{
    return rettangolo.bottom() - (capitale - y0) / (y1 - y0) * rettangolo.height();
}

void TGraficoCapitale::disegna(QPainter& pittore, const QRectF& area, const QPalette& tavolozza) const
{
    if (gradini_.empty()) return;
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    const Stile stile = stileDi(pittore, tavolozza);
    // Movements too many to tell apart are left unmarked: the steps of the line show them.
    Segni segni;
    segni.versamenti =
        std::count_if(gradini_.begin(), gradini_.end(), [](const Gradino& g) { return g.movimento > 0; });
    segni.prelievi = std::count_if(gradini_.begin(), gradini_.end(), [](const Gradino& g) { return g.movimento < 0; });
    segni.marcati = static_cast<double>(segni.versamenti + segni.prelievi) * stile.spessore <= area.width();
    const Piano piano = pianoDi(area, disegnaLegenda(pittore, area, stile, segni), stile);
    if (piano.rettangolo.width() > 0 && piano.rettangolo.height() > 0) {
        disegnaAssi(pittore, area, piano, stile, tavolozza);
        disegnaScalini(pittore, piano, stile, segni);
    }
    pittore.restore();
}

TGraficoCapitale::Stile TGraficoCapitale::stileDi(const QPainter& pittore, const QPalette& tavolozza)
{
    const QFontMetricsF metriche(pittore.font(), pittore.device());
    const double riga = metriche.height();
    // Line widths follow the font, so the picture looks the same on the screen and on paper.
    const double spessore = std::max(1.0, riga / 8);
    // Lines stand out from the plot by 3:1 and the average's caption from the window by 4.5:1,
    // on a dark desktop too, each in its own hue.
    const QColor piano = tavolozza.color(QPalette::Base);
    const auto linea = [&piano](const QColor& colore) { return leggibileSu(colore, piano, 3.0); };
    return {metriche,
            riga,
            spessore,
            tavolozza.color(QPalette::WindowText),
            tavolozza.color(QPalette::Mid),
            leggibileSu(coloreMedio, tavolozza.color(QPalette::Window), 4.5),
            QPen(linea(coloreCapitale), spessore * 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
            QPen(linea(coloreMedio), spessore * 1.5, Qt::DashLine, Qt::FlatCap),
            QPen(linea(coloreVersamento), spessore * 5, Qt::SolidLine, Qt::RoundCap),
            QPen(linea(colorePrelievo), spessore * 5, Qt::SolidLine, Qt::RoundCap)};
}

double TGraficoCapitale::disegnaLegenda(QPainter& pittore,
                                        const QRectF& area,
                                        const Stile& stile,
                                        const Segni& segni) const
{
    struct Voce {
        QPen penna;
        bool punto;
        QString testo;
    };
    std::vector<Voce> voci{{stile.capitale, false, QStringLiteral("Capitale versato")},
                           {stile.medio, false, QStringLiteral("Capitale medio")}};
    if (segni.marcati && segni.versamenti > 0) voci.push_back({stile.versamento, true, QStringLiteral("Versamento")});
    if (segni.marcati && segni.prelievi > 0) voci.push_back({stile.prelievo, true, QStringLiteral("Prelievo")});
    const double riga = stile.riga;
    // Long enough for the average's sample to show at least two dashes.
    const double campione = riga * 2.4;
    double sinistra = area.left(), centro = area.top() + riga * 0.6;
    for (const Voce& voce : voci) {
        const double larghezza = campione + riga * 0.4 + stile.metriche.horizontalAdvance(voce.testo);
        if (sinistra > area.left() && sinistra + larghezza > area.right()) {
            sinistra = area.left();
            centro += riga * 1.2;
        }
        pittore.setPen(voce.penna);
        if (voce.punto)
            pittore.drawPoint(QPointF(sinistra + campione / 2, centro));
        else
            pittore.drawLine(QPointF(sinistra, centro), QPointF(sinistra + campione, centro));
        pittore.setPen(stile.testo);
        pittore.drawText(QPointF(sinistra + campione + riga * 0.4, centro - riga / 2 + stile.metriche.ascent()),
                         voce.testo);
        sinistra += larghezza + riga * 0.8;
    }
    return centro + riga * 0.6;
}

TGraficoCapitale::Piano TGraficoCapitale::pianoDi(const QRectF& area, double sottoLegenda, const Stile& stile) const
{
    const double riga = stile.riga;
    Piano piano;
    piano.margineSinistro = std::max({stile.metriche.horizontalAdvance(testoMinimo_),
                                      stile.metriche.horizontalAdvance(testoMassimo_),
                                      stile.metriche.horizontalAdvance(testoCapitaleMedio_)}) +
                            riga / 2;
    piano.rettangolo = QRectF(area.left() + piano.margineSinistro,
                              sottoLegenda + riga * 0.6,
                              area.width() - piano.margineSinistro - riga / 2,
                              area.bottom() - sottoLegenda - riga * 2);
    // Movements outside the period widen the time axis so that every stretch is in view.
    piano.x0 = std::min(dataIniziale_, dataFinale_);
    piano.x1 = std::max(dataIniziale_, dataFinale_);
    for (const Gradino& g : gradini_) {
        piano.x0 = std::min({piano.x0, g.inizio, g.fine});
        piano.x1 = std::max({piano.x1, g.inizio, g.fine});
    }
    if (piano.x1 <= piano.x0) piano.x1 = piano.x0 + 1;
    const double altezza = massimo_ > minimo_ ? massimo_ - minimo_ : 1;
    piano.y0 = minimo_ - altezza * 0.05;
    piano.y1 = minimo_ + altezza * 1.1;
    return piano;
}

void TGraficoCapitale::disegnaAssi(
    QPainter& pittore, const QRectF& area, const Piano& piano, const Stile& stile, const QPalette& tavolozza) const
{
    const QRectF& rettangolo = piano.rettangolo;
    const double riga = stile.riga;
    pittore.fillRect(rettangolo, tavolozza.color(QPalette::Base));
    pittore.setPen(QPen(stile.griglia, stile.spessore / 2));
    pittore.drawRect(rettangolo);
    pittore.drawLine(QPointF(rettangolo.left(), piano.y(0)), QPointF(rettangolo.right(), piano.y(0)));
    for (const double giorno : {dataIniziale_, dataFinale_})
        pittore.drawLine(QPointF(piano.x(giorno), rettangolo.top()), QPointF(piano.x(giorno), rettangolo.bottom()));

    // The capital axis: the average capital first, then the highest and lowest values and zero
    // where they do not crowd a text already there.
    std::vector<double> occupati;
    const auto testoAsse = [&](double valore, const QString& testo, const QColor& colore) {
        const double centro = piano.y(valore);
        if (std::any_of(
                occupati.begin(), occupati.end(), [&](double altro) { return std::abs(altro - centro) < riga; }))
            return;
        occupati.push_back(centro);
        pittore.setPen(colore);
        pittore.drawText(QRectF(area.left(), centro - riga / 2, piano.margineSinistro - riga / 4, riga),
                         Qt::AlignRight | Qt::AlignVCenter,
                         testo);
    };
    testoAsse(capitaleMedio_, testoCapitaleMedio_, stile.testoMedio);
    testoAsse(massimo_, testoMassimo_, stile.testo);
    testoAsse(minimo_, testoMinimo_, stile.testo);
    testoAsse(0, QStringLiteral("0"), stile.testo);

    // The time axis: the initial and the final date under their lines.
    pittore.setPen(stile.testo);
    const double lineaBase = rettangolo.bottom() + riga * 0.2 + stile.metriche.ascent();
    const double larghezzaInizio = stile.metriche.horizontalAdvance(testoDataIniziale_);
    const double larghezzaFine = stile.metriche.horizontalAdvance(testoDataFinale_);
    // Each date centred under its line but kept inside the area, whichever of the two comes first.
    const auto sottoLaLinea = [&](double giorno, double larghezza) {
        return std::clamp(
            piano.x(giorno) - larghezza / 2, area.left(), std::max(area.left(), area.right() - larghezza));
    };
    pittore.drawText(QPointF(sottoLaLinea(dataIniziale_, larghezzaInizio), lineaBase), testoDataIniziale_);
    pittore.drawText(QPointF(sottoLaLinea(dataFinale_, larghezzaFine), lineaBase), testoDataFinale_);
}

void TGraficoCapitale::disegnaScalini(QPainter& pittore,
                                      const Piano& piano,
                                      const Stile& stile,
                                      const Segni& segni) const
{
    // The step line: each stretch flat at its capital, joined to the next where it opens.
    QPolygonF scalini, puntiVersamento, puntiPrelievo;
    scalini.reserve(static_cast<qsizetype>(gradini_.size() * 2));
    for (const Gradino& g : gradini_) {
        scalini << QPointF(piano.x(g.inizio), piano.y(g.capitale)) << QPointF(piano.x(g.fine), piano.y(g.capitale));
        if (segni.marcati && g.movimento != 0)
            (g.movimento > 0 ? puntiVersamento : puntiPrelievo) << QPointF(piano.x(g.inizio), piano.y(g.capitale));
    }
    // The markers go under the line, so that it stays in view however many there are; a marker
    // never grows wider than the room its movement has on the axis.
    if (segni.marcati) {
        const double spazio = piano.rettangolo.width() / static_cast<double>(segni.versamenti + segni.prelievi);
        for (auto [penna, punti] :
             {std::pair{stile.versamento, &puntiVersamento}, std::pair{stile.prelievo, &puntiPrelievo}}) {
            penna.setWidthF(std::max(1.0, std::min(penna.widthF(), spazio)));
            pittore.setPen(penna);
            pittore.drawPoints(*punti);
        }
    }
    pittore.setPen(stile.capitale);
    pittore.drawPolyline(perColonna(scalini, pittore.device()->devicePixelRatioF()));
    // The average last: its dashes stay visible where it runs along the capital.
    pittore.setPen(stile.medio);
    pittore.drawLine(QPointF(piano.x(dataIniziale_), piano.y(capitaleMedio_)),
                     QPointF(piano.x(dataFinale_), piano.y(capitaleMedio_)));
}
