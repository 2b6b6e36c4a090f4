// The statement's window, made on demand and kept in step with the main window's document.
#include "app/aperturaanni.h"

#include <QAction>
#include <QKeyEvent>

#include "annoperanno/annoperanno.h"
#include "app/documenti.h"

TAperturaAnni::TAperturaAnni(QWidget* finestra,
                             TDocumenti* documenti,
                             std::function<morvela::Campi()> leggi,
                             const morvela::Calcolo& calcolo)
    : QObject(finestra),
      finestra_(finestra),
      documenti_(documenti),
      leggi_(std::move(leggi)),
      calcolo_(calcolo),
      azione_(new QAction(QStringLiteral("Anno per anno…"), this))
{
    azione_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    finestra->addAction(azione_);
    connect(azione_, &QAction::triggered, this, &TAperturaAnni::apri);
    for (QWidget* campo : finestra->findChildren<QWidget*>()) campo->installEventFilter(this);
    // Only a window on screen follows the fields: a hidden one catches up when it opens.
    connect(documenti, &TDocumenti::cambiato, this, [this] {
        if (anni_ && anni_->isVisible() && !consegna_) anni_->aggiornaCampi(leggi_(), calcolo_.impostazioni);
    });
    connect(documenti, &TDocumenti::documentoLetto, this, [this] {
        if (anni_) anni_->imposta(leggi_(), documenti_->valutazioni(), calcolo_.impostazioni, calcolo_.annoCorrente());
    });
}

bool TAperturaAnni::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A field that would take the key as Redo does not see it asked for: the shortcut wins.
    if (evento->type() == QEvent::ShortcutOverride) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (QKeySequence(tasto->keyCombination()) == azione_->shortcut()) return true;
    }
    return QObject::eventFilter(oggetto, evento);
}

void TAperturaAnni::apri()
{
    if (!anni_) {
        anni_ = new TAnnoPerAnno(finestra_);
        anni_->addAction(azione_);
        // The values typed are the document's: Salva and Salva con nome answer there too.
        const QList<QAction*> documento = documenti_->azioni();
        anni_->addActions({documento.at(1), documento.at(2)});
        connect(anni_, &TAnnoPerAnno::valoriCambiati, this, [this] {
            consegna_ = true;
            documenti_->impostaFineAnno(anni_->valutazioniFineAnno());
            consegna_ = false;
        });
        anni_->imposta(leggi_(), documenti_->valutazioni(), calcolo_.impostazioni, calcolo_.annoCorrente());
    } else {
        anni_->aggiornaCampi(leggi_(), calcolo_.impostazioni);
    }
    anni_->mostra();
}
