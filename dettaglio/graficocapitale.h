// TGraficoCapitale: the capital paid in over the period as a step line, the average capital as a
// horizontal line across it and each movement marked, so the weighting of the average can be
// seen. It draws on the window and, through disegna, on the PDF page.
#pragma once

#include <QString>
#include <QWidget>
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
