// The "Anno per anno" window: it moves the model's texts to the screen and the clipboard.
#include "annoperanno/annoperanno.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "accessibile/annuncio.h"
#include "annoperanno/modelloanni.h"
#include "ui_annoperanno.h"

// The model is a child of the window and goes with it. Its ricalcolato signal refreshes the error
// line and the spans, while valoriCambiati is passed on as this window's own signal.
TAnnoPerAnno::TAnnoPerAnno(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::AnnoPerAnno>()), modello(new TModelloAnni(this))
{
    ui->setupUi(this);
    ui->TabellaAnni->setModel(modello);
    ui->TabellaAnni->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(modello, &TModelloAnni::ricalcolato, this, &TAnnoPerAnno::mostraCalcolo);
    connect(modello, &TModelloAnni::valoriCambiati, this, &TAnnoPerAnno::valoriCambiati);
    connect(ui->TabellaAnni, &TTabellaAnni::incollaChiesto, modello, &TModelloAnni::incolla);
    connect(ui->BCopia, &QPushButton::clicked, this, &TAnnoPerAnno::BCopiaClick);
    connect(ui->BChiudi, &QPushButton::clicked, this, &QWidget::close);
}

TAnnoPerAnno::~TAnnoPerAnno() = default;

void TAnnoPerAnno::imposta(const morvela::Campi& campi,
                           const std::vector<morvela::Valutazione>& valutazioni,
                           const morvela::Impostazioni& impostazioni,
                           int annoCorrente)
{
    // The model recalculates before this returns, so rows and spans are in place when the starting
    // cell is looked for.
    modello->imposta(campi, valutazioni, impostazioni, annoCorrente);
    // The first year's value is where typing starts.
    ui->TabellaAnni->setCurrentIndex(ui->TabellaAnni->valoreVicino({}, true));
}

void TAnnoPerAnno::aggiornaCampi(const morvela::Campi& campi, const morvela::Impostazioni& impostazioni)
{
    modello->aggiornaCampi(campi, impostazioni);
    // A model reset loses the current cell; when the rows stayed the same, the user's place is
    // kept.
    if (!ui->TabellaAnni->currentIndex().isValid())
        ui->TabellaAnni->setCurrentIndex(ui->TabellaAnni->valoreVicino({}, true));
}

std::vector<morvela::Valutazione> TAnnoPerAnno::valutazioniFineAnno() const
{
    return modello->valutazioniFineAnno();
}

void TAnnoPerAnno::mostra()
{
    // Only when coming from hidden: a window already open keeps the width the user gave it.
    if (!isVisible()) allarga();
    show();
    raise();
    activateWindow();
    ui->TabellaAnni->setFocus();
}

void TAnnoPerAnno::allarga()
{
    QTableView* tabella = ui->TabellaAnni;
    tabella->resizeColumnsToContents();
    const int serve = tabella->verticalHeader()->sizeHint().width() + tabella->horizontalHeader()->length() +
                      2 * tabella->frameWidth() + tabella->verticalScrollBar()->sizeHint().width() +
                      layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // Nine tenths of the free width at most: 1728 pixels on a screen 1920 wide.
    const int schermo = screen()->availableGeometry().width() * 9 / 10;
    if (serve > width()) resize(std::min(serve, schermo), height());
}

void TAnnoPerAnno::mostraCalcolo()
{
    const QString errore = modello->errore();
    // This runs after every recalculation, so an error that has not changed is not announced again
    // at each edit.
    if (errore != ui->Errore->text()) {
        ui->Errore->setText(errore);
        if (!errore.isEmpty()) annuncia(this, errore);
    }
    // Spans belong to the view and would outlast the rows they were set for, so all are dropped
    // and laid again. A joined year has one note in place of its figures, spread from that column
    // to the last.
    ui->TabellaAnni->clearSpans();
    const int calcolate = modello->columnCount() - TModelloAnni::colonnaDal;
    for (int riga = 0; riga < modello->rigaTotale(); ++riga)
        if (modello->unita(riga)) ui->TabellaAnni->setSpan(riga, TModelloAnni::colonnaDal, 1, calcolate);
}

void TAnnoPerAnno::BCopiaClick()
{
    // The whole statement is copied, headers and whole-period row included, whatever is selected.
    QGuiApplication::clipboard()->setText(modello->testo());
    annuncia(this, QStringLiteral("Prospetto copiato"));
}
