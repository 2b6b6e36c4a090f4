// TGraficoCapitale: the capital paid in over the period as a step line, the average capital as a
// horizontal line across it and each movement marked, so the weighting of the average can be
// seen. It draws on the window and, through disegna, on the PDF page.
#pragma once

#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "calcolo/dettaglio.h"
#include "calcolo/impostazioni.h"

class QPainter;

class TGraficoCapitale : public QWidget {
    Q_OBJECT

public:
    explicit TGraficoCapitale(QWidget* parent = nullptr);

    void imposta(const morvela::Dettaglio& dettaglio, const morvela::Impostazioni& impostazioni);
    // Draws the whole picture, legend and axis texts included, inside area with the painter's font:
    // texts in the palette's WindowText, the plot on its Base.
    void disegna(QPainter& pittore, const QRectF& area, const QPalette& tavolozza) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Gradino {
        double inizio = 0;  // days, as the calculation's dates
        double fine = 0;
        double capitale = 0;
        int movimento = 0;  // the sign of the movement that opens it; 0 for the initial deposit
    };
    // What the picture is drawn with: the font's measures, the line widths that follow them.
    struct Stile {
        QFontMetricsF metriche;
        double riga;
        double spessore;
        QColor testo;
        QColor griglia;
        QColor testoMedio;  // the average's caption on the axis
        QPen capitale;
        QPen medio;
        QPen versamento;
        QPen prelievo;
    };
    // The movements' count, and whether they are few enough to be marked one by one.
    struct Segni {
        std::ptrdiff_t versamenti = 0;
        std::ptrdiff_t prelievi = 0;
        bool marcati = false;
    };
    // The plot's rectangle, with the axis texts' room on its left, and the days and the capital
    // at its edges.
    struct Piano {
        QRectF rettangolo;
        double margineSinistro = 0;
        double x0 = 0;
        double x1 = 0;
        double y0 = 0;
        double y1 = 0;
        double x(double giorni) const;
        double y(double capitale) const;
    };

    // The steps of disegna, in their order.
    static Stile stileDi(const QPainter& pittore, const QPalette& tavolozza);
    // On as many lines above the plot as the width needs; returns where it ends below.
    double disegnaLegenda(QPainter& pittore, const QRectF& area, const Stile& stile, const Segni& segni) const;
    Piano pianoDi(const QRectF& area, double sottoLegenda, const Stile& stile) const;
    // The grid on the plot, the capital's values on its left and the dates under it.
    void disegnaAssi(
        QPainter& pittore, const QRectF& area, const Piano& piano, const Stile& stile, const QPalette& tavolozza) const;
    // The capital's steps, the movements' markers and the average.
    void disegnaScalini(QPainter& pittore, const Piano& piano, const Stile& stile, const Segni& segni) const;

    std::vector<Gradino> gradini_;
    double dataIniziale_ = 0;
    double dataFinale_ = 0;
    double capitaleMedio_ = 0;
    double minimo_ = 0;
    double massimo_ = 0;
    QString testoDataIniziale_;
    QString testoDataFinale_;
    QString testoCapitaleMedio_;
    QString testoMinimo_;
    QString testoMassimo_;
};
