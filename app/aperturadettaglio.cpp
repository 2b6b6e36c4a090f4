// The ways into the breakdown window from the main window, and where that window goes.
#include "app/aperturadettaglio.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

#include "app/posizionedettaglio.h"
#include "calcolo/dettaglio.h"
#include "dettaglio/dettaglio.h"
#include "schermo/entroloschermo.h"

namespace {

constexpr char comeAprire[] =
    "Doppio clic o Ctrl+D: dettaglio del calcolo.\n"
    "Clic destro: dettaglio del calcolo, copia dei risultati.";

constexpr char chiaveGeometria[] = "dettaglio/geometria";

// Each warning brings its own leading line break and bullet, so the text can follow a heading
// directly; no warnings give an empty string, which suggerimento() tests.
QString testoAvvertenze(const std::vector<morvela::Avvertenza>& avvertenze)
{
    QString testo;
    for (const morvela::Avvertenza& avvertenza : avvertenze)
        testo += QStringLiteral("\n• ") + QString::fromStdString(avvertenza.testo);
    return testo;
}

}  // namespace

TAperturaDettaglio::TAperturaDettaglio(QWidget* finestra,
                                       Risultati risultati,
                                       std::function<void()> calcolaEApri,
                                       const morvela::Calcolo& calcolo)
    : QObject(finestra),
      finestra_(finestra),
      risultati_(risultati),
      calcolaEApri_(std::move(calcolaEApri)),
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
    // Double clicks and tooltip requests on the six labels reach eventFilter() this way.
    for (const auto& etichette : {risultati.didascalie, risultati.valori})
        for (QLabel* etichetta : etichette) etichetta->installEventFilter(this);
}

TAperturaDettaglio::~TAperturaDettaglio()
{
    // The breakdown goes with the main window, still open when the program ends.
    if (dettaglio_ && dettaglio_->isVisible()) ricordaGeometria();
}

morvela::Tratti TAperturaDettaglio::trattiDaAnnotare() const
{
    // The || binds tighter than the ?:, so either condition gives Annota. daAprire_ covers the run
    // that is about to open the breakdown, when the window may not exist yet or is hidden.
    return daAprire_ || (dettaglio_ && dettaglio_->isVisible()) ? morvela::Tratti::Annota : morvela::Tratti::Ignora;
}

void TAperturaDettaglio::calcolato(morvela::Risultato risultato, morvela::Campi campi)
{
    // Copied because calcolo_ is a reference whose settings can change later; the warnings and the
    // breakdown of this run are both worked out from the same copy.
    ultimeImpostazioni_ = calcolo_.impostazioni;
    if (trattiDaAnnotare() == morvela::Tratti::Ignora) {
        // The warnings need no stretches: a run without them has its warnings at no cost.
        avvertenze_ = testoAvvertenze(morvela::avvertenzeDi(campi, risultato, ultimeImpostazioni_));
        return;
    }
    // The result is moved from here, so nothing below may read risultato; the warnings come from
    // the breakdown instead.
    const morvela::Dettaglio dettaglio = morvela::dettaglioDi(std::move(risultato), campi, ultimeImpostazioni_);
    avvertenze_ = testoAvvertenze(dettaglio.avvertenze);
    // Noted before the window is made, since dettaglio_ is no longer null afterwards and colloca()
    // must run just once.
    const bool primaVolta = !dettaglio_;
    if (primaVolta) {
        dettaglio_ = new TDettaglio(finestra_);
        // Ctrl+D from the breakdown explains the fields as they are now, as from the main window.
        dettaglio_->addAction(azioneDettaglio_);
        // Looked at once, when the window is made: aggiungiAnnoPerAnno() has to come before the
        // first opening for the breakdown to get the shortcut and its button to work.
        if (azioneAnni_) {
            dettaglio_->addAction(azioneAnni_);
            connect(dettaglio_, &TDettaglio::annoPerAnnoChiesto, azioneAnni_, &QAction::trigger);
        }
        dettaglio_->installEventFilter(this);
    }
    dettaglio_->imposta(dettaglio, ultimeImpostazioni_);
    // Placed once it is filled, when its least size is known.
    if (primaVolta) colloca();
    // A breakdown already open is refilled by imposta() without being shown again; mostra() is for
    // a run that asked for it.
    if (daAprire_) dettaglio_->mostra();
}

void TAperturaDettaglio::pulito()
{
    avvertenze_.clear();
    // Closing a visible breakdown hides it, and the Hide event makes eventFilter() store its
    // geometry.
    if (dettaglio_) dettaglio_->close();
}

QString TAperturaDettaglio::suggerimento() const
{
    if (avvertenze_.isEmpty()) return QString::fromUtf8(comeAprire);
    return QString::fromUtf8(comeAprire) + QStringLiteral("\n\nAvvertenze dell'ultimo calcolo:") + avvertenze_;
}

void TAperturaDettaglio::aggiungiAnnoPerAnno(QAction* azione)
{
    azioneAnni_ = azione;
}

void TAperturaDettaglio::aggiungiAlMenu(const QList<QAction*>& azioni)
{
    // Added to what earlier calls gave; the menu is built anew at each request, so later additions
    // appear too.
    altreAzioni_ += azioni;
}

void TAperturaDettaglio::apriDettaglio()
{
    // The flag is up just while calcolaEApri_ runs, so calcolato() must be called from within it,
    // not later. If the fields do not calculate, calcolato() is not reached and the flag still
    // drops, so the next plain Calcola opens nothing.
    daAprire_ = true;
    calcolaEApri_();
    daAprire_ = false;
}

void TAperturaDettaglio::colloca()
{
    const QByteArray geometria = QSettings().value(chiaveGeometria).toByteArray();
    // With no stored geometry, or one Qt cannot restore, the window is placed beside the main one.
    if (geometria.isEmpty() || !dettaglio_->restoreGeometry(geometria)) {
        // The place is worked out on sizes with the window frame, while resize() takes the size
        // without it and move() the frame's corner. With margins of 1 at the sides and bottom and
        // 30 on top, 400 by 300 is placed as 402 by 331, then shrunk back.
        const QMargins cornice = corniceDi(*dettaglio_);
        const QRect risultati(risultati_.riquadro->mapToGlobal(QPoint(0, 0)), risultati_.riquadro->size());
        const QRect posto = posizioneDettaglio(finestra_->frameGeometry(),
                                               risultati,
                                               dettaglio_->size().grownBy(cornice),
                                               dettaglio_->minimumSizeHint().grownBy(cornice),
                                               finestra_->screen()->availableGeometry());
        dettaglio_->resize(posto.size().shrunkBy(cornice));
        dettaglio_->move(posto.topLeft());
    }
}

void TAperturaDettaglio::ricordaGeometria() const
{
    QSettings().setValue(chiaveGeometria, dettaglio_->saveGeometry());
}

void TAperturaDettaglio::copiaRisultati()
{
    QString testo;
    // Caption and value are paired by index, so both arrays must keep the same order; the last
    // line ends with a line break too.
    for (std::size_t i = 0; i < risultati_.valori.size(); ++i)
        testo +=
            risultati_.didascalie[i]->text() + QLatin1Char('\t') + risultati_.valori[i]->text() + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(testo);
}

void TAperturaDettaglio::mostraMenu(const QPoint& posizione)
{
    // The menu lives on the stack while exec() waits for a choice; it does not own the actions,
    // which outlast it.
    QMenu menu(finestra_);
    menu.addAction(azioneDettaglio_);
    if (azioneAnni_) menu.addAction(azioneAnni_);
    menu.addAction(azioneCopia_);
    if (!altreAzioni_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(altreAzioni_);
    }
    menu.exec(risultati_.riquadro->mapToGlobal(posizione));
}

bool TAperturaDettaglio::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == dettaglio_) {
        // Stored at each hiding, so the next start finds the last place; a breakdown still open at
        // the end is left to the destructor.
        if (evento->type() == QEvent::Hide) ricordaGeometria();
        return QObject::eventFilter(oggetto, evento);
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        apriDettaglio();
        return true;
    }
    if (evento->type() == QEvent::ToolTip) {
        // The text is put together at the moment of asking, so it carries the latest warnings
        // without any label being updated.
        QToolTip::showText(
            static_cast<QHelpEvent*>(evento)->globalPos(), suggerimento(), qobject_cast<QWidget*>(oggetto));
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
