// The breakdown window: its fields, table, picture and buttons. What the buttons take away (the
// clipboard, the files) is in esportazione.cpp.
#include "dettaglio/dettaglio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "accessibile/rigacorrente.h"
#include "accessibile/segnofuoco.h"
#include "dettaglio/modellorisultati.h"
#include "dettaglio/modellotratti.h"
#include "dettaglio/testohtml.h"
#include "schermo/entroloschermo.h"
#include "ui_dettaglio.h"

TDettaglio::TDettaglio(QWidget* parent)
    // A window of its own kind rather than a dialog, so that the window manager does not keep it
    // above the main window it explains.
    : QDialog(parent, Qt::Window),
      ui(std::make_unique<Ui::Dettaglio>()),
      modello(new TModelloTratti(this)),
      modelloRisultati(new TModelloRisultati(this))
{
    ui->setupUi(this);
    segnaFuocoDaSubito(*this);
    rigaCorrenteVisibile(ui->TabellaTratti);
    rigaCorrenteVisibile(ui->Risultati);
    ui->TabellaTratti->setModel(modello);
    ui->TabellaTratti->horizontalHeader()->setStretchLastSection(true);
    ui->TabellaTratti->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->TabellaTratti->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The results are shown whole, whatever the font makes of them, so the table alone takes what
    // room is left, keeping some rows (adattaColonne); where the screen is too small for that, the
    // middle of the window scrolls.
    ui->Risultati->setModel(modelloRisultati);
    connect(ui->Risultati, &TTabellaRisultati::altezzaCambiata, this, [this] {
        // The middle's least size follows at once, not a layout later.
        ui->GroupRisultati->layout()->invalidate();
        ui->ContenutoDettaglio->layout()->invalidate();
        ui->ScorrimentoDettaglio->updateGeometry();
    });

    connect(ui->BCopia, &QPushButton::clicked, this, &TDettaglio::BCopiaClick);
    connect(ui->BSalvaCsv, &QPushButton::clicked, this, &TDettaglio::BSalvaCsvClick);
    connect(ui->BSalvaPdf, &QPushButton::clicked, this, &TDettaglio::BSalvaPdfClick);
    connect(ui->BAnnoPerAnno, &QPushButton::clicked, this, &TDettaglio::annoPerAnnoChiesto);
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
    modelloRisultati->imposta(testi);
    ui->Avvertenze->setText(htmlAvvertenze(*testi));
    limitaAlloSchermo();
    contaIlContenuto();
}

void TDettaglio::showEvent(QShowEvent* evento)
{
    limitaAlloSchermo();
    contaIlContenuto();
    // At the size it shows with, wherever it was put or left, it goes inside its screen.
    entroLoSchermo(*this);
    // Fitted with its own frame already where the window manager has drawn it.
    incorniciata = frameGeometry() != geometry();
    QDialog::showEvent(evento);
}

void TDettaglio::moveEvent(QMoveEvent* evento)
{
    QDialog::moveEvent(evento);
    // Until the window manager frames the shown window, its frame is taken to be the main
    // window's, which can be smaller: openbox gives the main window, of a fixed size, no resize
    // handle under it. Once its own frame is known, the window is fitted again with it.
    if (incorniciata || !isVisible() || frameGeometry() == geometry()) return;
    incorniciata = true;
    limitaAlloSchermo();
    contaIlContenuto();
    resize(size().boundedTo(screen()->availableGeometry().size().shrunkBy(corniceDi(*this))));
    entroLoSchermo(*this);
}

void TDettaglio::contaIlContenuto()
{
    const QList<QLayout*> disposizioni = findChildren<QLayout*>();
    const auto conta = [&] {
        // Innermost first, so that each box's new least size reaches the layout around it.
        std::for_each(
            disposizioni.rbegin(), disposizioni.rend(), [](QLayout* disposizione) { disposizione->activate(); });
        // The scrolling middle is no layout's item inside the window, so its own size is told apart.
        ui->ScorrimentoDettaglio->updateGeometry();
        layout()->activate();
    };
    conta();
    // Hidden, a box is resized unawares and leaves what it holds as it was until the window shows.
    // Told of their sizes from the window down, the boxes around the results lay them out at the
    // width they will show with, which their rows, and so their height, are fitted to.
    if (!isVisible()) {
        QList<QWidget*> attorno;
        for (QWidget* parte = ui->Risultati->parentWidget(); parte; parte = parte->parentWidget()) {
            attorno.prepend(parte);
            if (parte == this) break;
        }
        for (QWidget* parte : attorno) {
            QResizeEvent ridimensionamento(parte->size(), parte->size());
            QCoreApplication::sendEvent(parte, &ridimensionamento);
        }
    }
    ui->Risultati->adatta();
    conta();
}

void TDettaglio::limitaAlloSchermo()
{
    // Around the middle: the margins, the warnings as they wrap at this width, and the buttons.
    const QMargins margini = layout()->contentsMargins();
    const QWidget* avvertenze = ui->GroupAvvertenze;
    const int larghezza = width() - margini.left() - margini.right();
    const QSize attorno(margini.left() + margini.right(),
                        margini.top() + margini.bottom() + 2 * layout()->spacing() +
                            (avvertenze->hasHeightForWidth() ? avvertenze->heightForWidth(larghezza)
                                                             : avvertenze->sizeHint().height()) +
                            ui->LayoutPulsanti->minimumSize().height());
    ui->ScorrimentoDettaglio->impostaLimite(screen()->availableGeometry().size().shrunkBy(corniceDi(*this)) - attorno);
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
    // Ten rows under the header as it now is, with the scroll bar the columns may need.
    constexpr int righeMinime = 10;
    QTableView* tabella = ui->TabellaTratti;
    tabella->setMinimumHeight(intestazione->sizeHint().height() +
                              righeMinime * tabella->verticalHeader()->defaultSectionSize() +
                              tabella->horizontalScrollBar()->sizeHint().height() + 2 * tabella->frameWidth());
}

void TDettaglio::riempi(QFormLayout* modulo, const std::vector<morvela::Coppia>& coppie, const QString& prefisso)
{
    while (modulo->rowCount() > 0) modulo->removeRow(0);
    int numero = 0;
    for (const auto& [nome, valore] : coppie) {
        // Made inside the box, so that its size counts in the window's least size at once.
        auto* etichetta = new QLabel(QString::fromStdString(valore), modulo->parentWidget());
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
        auto* didascalia = new QLabel(QString::fromStdString(nome) + QLatin1Char(':'), modulo->parentWidget());
        didascalia->setBuddy(etichetta);
        modulo->addRow(didascalia, etichetta);
    }
}
