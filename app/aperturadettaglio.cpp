// The ways into the breakdown window from the main window.
#include "app/aperturadettaglio.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

#include "app/mostraerrore.h"
#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"

namespace {

constexpr char comeAprire[] =
    "Doppio clic o Ctrl+D: dettaglio del calcolo.\n"
    "Clic destro: dettaglio del calcolo, copia dei risultati.";

}  // namespace

TAperturaDettaglio::TAperturaDettaglio(QWidget* finestra,
                                       Risultati risultati,
                                       std::function<morvela::Campi()> leggiCampi,
                                       const morvela::Calcolo& calcolo)
    : QObject(finestra),
      finestra_(finestra),
      risultati_(risultati),
      leggiCampi_(std::move(leggiCampi)),
      calcolo_(calcolo),
      azioneDettaglio_(new QAction(QStringLiteral("Dettaglio del calcolo…"), this)),
      azioneCopia_(new QAction(QStringLiteral("Copia risultati"), this))
{
    azioneDettaglio_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    finestra->addAction(azioneDettaglio_);
    connect(azioneDettaglio_, &QAction::triggered, this, &TAperturaDettaglio::apriDettaglio);
    connect(azioneCopia_, &QAction::triggered, this, &TAperturaDettaglio::copiaRisultati);

    // The labels leave their context menu to the box, so one menu serves the box and all six.
    risultati.riquadro->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(risultati.riquadro, &QWidget::customContextMenuRequested, this, &TAperturaDettaglio::mostraMenu);
    for (const auto& etichette : {risultati.didascalie, risultati.valori})
        for (QLabel* etichetta : etichette) etichetta->installEventFilter(this);
}

void TAperturaDettaglio::calcolato(morvela::Campi campi)
{
    ultimiCampi_ = std::move(campi);
    ultimeImpostazioni_ = calcolo_.impostazioni;
    avvertenze_.clear();
}

QString TAperturaDettaglio::suggerimento()
{
    if (ultimiCampi_) {
        try {
            const morvela::Dettaglio dettaglio =
                morvela::calcolaDettaglio(std::move(*ultimiCampi_), ultimeImpostazioni_, calcolo_.annoCorrente);
            for (const morvela::Avvertenza& avvertenza : dettaglio.avvertenze)
                avvertenze_ += QStringLiteral("\n• ") + QString::fromStdString(avvertenza.testo);
        } catch (const std::exception&) {
            // These fields went through Calcola; only a new year on the clock could refuse them
            // now, and a tooltip is no place for that error.
        }
        ultimiCampi_.reset();
    }
    if (avvertenze_.isEmpty()) return QString::fromUtf8(comeAprire);
    return QString::fromUtf8(comeAprire) + QStringLiteral("\n\nAvvertenze dell'ultimo calcolo:") + avvertenze_;
}

void TAperturaDettaglio::apriDettaglio()
{
    eseguiMostrandoErrori(finestra_, [this] {
        const morvela::Dettaglio dettaglio =
            morvela::calcolaDettaglio(leggiCampi_(), calcolo_.impostazioni, calcolo_.annoCorrente);
        if (!dettaglio_) dettaglio_ = new TDettaglio(finestra_);
        dettaglio_->mostra(dettaglio, calcolo_.impostazioni);
    });
}

void TAperturaDettaglio::copiaRisultati()
{
    QString testo;
    for (std::size_t i = 0; i < risultati_.valori.size(); ++i)
        testo +=
            risultati_.didascalie[i]->text() + QLatin1Char('\t') + risultati_.valori[i]->text() + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(testo);
}

void TAperturaDettaglio::mostraMenu(const QPoint& posizione)
{
    QMenu menu(finestra_);
    menu.addAction(azioneDettaglio_);
    menu.addAction(azioneCopia_);
    menu.exec(risultati_.riquadro->mapToGlobal(posizione));
}

bool TAperturaDettaglio::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        apriDettaglio();
        return true;
    }
    if (evento->type() == QEvent::ToolTip) {
        QToolTip::showText(
            static_cast<QHelpEvent*>(evento)->globalPos(), suggerimento(), qobject_cast<QWidget*>(oggetto));
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
