// The breakdown window: its fields, table, picture and buttons. What the buttons take away (the
// clipboard, the files) is in esportazione.cpp.
#include "dettaglio/dettaglio.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QtMath>
#include <algorithm>

#include "dettaglio/modellotratti.h"
#include "dettaglio/testohtml.h"
#include "ui_dettaglio.h"

TDettaglio::TDettaglio(QWidget* parent)
    // A window of its own kind rather than a dialog, so that the window manager does not keep it
    // above the main window it explains.
    : QDialog(parent, Qt::Window), ui(std::make_unique<Ui::Dettaglio>()), modello(new TModelloTratti(this))
{
    ui->setupUi(this);
    ui->TabellaTratti->setModel(modello);
    ui->TabellaTratti->horizontalHeader()->setStretchLastSection(true);
    ui->TabellaTratti->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->TabellaTratti->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The results are shown whole, so the table alone takes what room is left.
    connect(ui->Risultati->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged,
            this,
            [this](const QSizeF& dimensione) {
                // Up to a third of the screen, so that the table keeps some rows: in a window too
                // narrow or too low for that, the results scroll.
                const int altezza = qCeil(dimensione.height()) + 2 * ui->Risultati->frameWidth();
                ui->Risultati->setMinimumHeight(std::min(altezza, screen()->availableGeometry().height() / 3));
            });

    connect(ui->BCopia, &QPushButton::clicked, this, &TDettaglio::BCopiaClick);
    connect(ui->BSalvaCsv, &QPushButton::clicked, this, &TDettaglio::BSalvaCsvClick);
    connect(ui->BSalvaPdf, &QPushButton::clicked, this, &TDettaglio::BSalvaPdfClick);
    connect(ui->BChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

TDettaglio::~TDettaglio() = default;

void TDettaglio::imposta(const morvela::Dettaglio& dettaglio, const morvela::Impostazioni& impostazioni)
{
    testi = std::make_shared<const morvela::TestiDettaglio>(morvela::testiDettaglio(dettaglio, impostazioni));
    riempi(ui->FormDati, testi->ingressi, QStringLiteral("Dati"));
    riempi(ui->FormTotali, testi->totali, QStringLiteral("Totali"));
    ui->Grafico->imposta(dettaglio, impostazioni);
    modello->imposta(testi);
    adattaColonne();
    ui->Risultati->setHtml(htmlRisultati(*testi));
    ui->Avvertenze->setText(htmlAvvertenze(*testi));
}

void TDettaglio::mostra()
{
    ui->TabellaTratti->setFocus();
    show();
    raise();
    activateWindow();
}

void TDettaglio::adattaColonne()
{
    QHeaderView* intestazione = ui->TabellaTratti->horizontalHeader();
    // The grid line takes a pixel of each column, as in QTableView's own sizing.
    const int griglia = ui->TabellaTratti->showGrid() ? 1 : 0;
    for (int colonna = 0; colonna < modello->columnCount(); ++colonna) {
        const int riga = modello->rigaPiuLunga(colonna);
        const int cella =
            riga < 0 ? 0 : ui->TabellaTratti->sizeHintForIndex(modello->index(riga, colonna)).width() + griglia;
        intestazione->resizeSection(colonna, std::max(intestazione->sectionSizeHint(colonna), cella));
    }
}

void TDettaglio::riempi(QFormLayout* modulo, const std::vector<morvela::Coppia>& coppie, const QString& prefisso)
{
    while (modulo->rowCount() > 0) modulo->removeRow(0);
    int numero = 0;
    for (const auto& [nome, valore] : coppie) {
        auto* etichetta = new QLabel(QString::fromStdString(valore));
        etichetta->setObjectName(prefisso + QString::number(++numero));
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Read as its value and what that value is, as the main window's results are; the caption
        // beside it is its buddy.
        etichetta->setAccessibleName(etichetta->text());
        etichetta->setAccessibleDescription(QString::fromStdString(nome));
        QFont grassetto = etichetta->font();
        grassetto.setBold(true);
        etichetta->setFont(grassetto);
        modulo->addRow(QString::fromStdString(nome) + QLatin1Char(':'), etichetta);
    }
}
