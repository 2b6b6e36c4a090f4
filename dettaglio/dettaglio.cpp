// The breakdown window: its fields, table, picture and buttons. What the buttons take away (the
// clipboard, the files) is in esportazione.cpp.
#include "dettaglio/dettaglio.h"

#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>

#include "dettaglio/modellotratti.h"
#include "dettaglio/testohtml.h"
#include "ui_dettaglio.h"

TDettaglio::TDettaglio(QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::Dettaglio>()),
      modello(new TModelloTratti(this)),
      cartella(QDir::homePath())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    ui->TabellaTratti->setModel(modello);
    ui->TabellaTratti->horizontalHeader()->setStretchLastSection(true);
    ui->TabellaTratti->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->TabellaTratti->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    connect(ui->BCopia, &QPushButton::clicked, this, &TDettaglio::BCopiaClick);
    connect(ui->BSalvaCsv, &QPushButton::clicked, this, &TDettaglio::BSalvaCsvClick);
    connect(ui->BSalvaPdf, &QPushButton::clicked, this, &TDettaglio::BSalvaPdfClick);
    connect(ui->BChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

TDettaglio::~TDettaglio() = default;

void TDettaglio::mostra(const morvela::Dettaglio& dettaglio, const morvela::Impostazioni& impostazioni)
{
    testi = std::make_shared<const morvela::TestiDettaglio>(morvela::testiDettaglio(dettaglio, impostazioni));
    riempi(ui->FormDati, testi->ingressi, QStringLiteral("Dati"));
    riempi(ui->FormTotali, testi->totali, QStringLiteral("Totali"));
    ui->Grafico->imposta(dettaglio, impostazioni);
    modello->imposta(testi);
    ui->TabellaTratti->resizeColumnsToContents();
    ui->Risultati->setHtml(htmlRisultati(*testi));
    ui->Avvertenze->setText(htmlAvvertenze(*testi));
    ui->TabellaTratti->setFocus();
    show();
    raise();
    activateWindow();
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
        etichetta->setAccessibleName(QString::fromStdString(nome));
        QFont grassetto = etichetta->font();
        grassetto.setBold(true);
        etichetta->setFont(grassetto);
        modulo->addRow(QString::fromStdString(nome) + QLatin1Char(':'), etichetta);
    }
}
