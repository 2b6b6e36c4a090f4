// The copy is a document written by the document writer, read back by the document reader; the
// path of the document it changes lies beside it. A copy whose lock no running Morvela holds is
// one left behind.
#include "app/recupero.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QStandardPaths>

#include "app/documenti.h"
#include "documento/scrittorefile.h"
#include "fileqt/salvataggio.h"

namespace {

const QString estensioneCopia = QStringLiteral(".morvela");
const QString estensionePercorso = QStringLiteral(".percorso");
const QString estensioneBlocco = QStringLiteral(".lock");

bool scriviTesto(const QString& percorso, const QByteArray& testo)
{
    return !salvaFile(percorso, [&testo](QIODevice& file) { return file.write(testo) == testo.size(); });
}

QString leggiTesto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void rimuoviCopia(const QString& base)
{
    QFile::remove(base + estensioneCopia);
    QFile::remove(base + estensionePercorso);
}

}  // namespace

TRecupero::TRecupero(TDocumenti* documenti)
    : QObject(documenti),
      documenti_(documenti),
      base_(QDir(cartella())
                .filePath(QStringLiteral("%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QDateTime::currentMSecsSinceEpoch())))
{
    timer_.setSingleShot(true);
    timer_.setInterval(ritardoMs);
    connect(&timer_, &QTimer::timeout, this, &TRecupero::scriviOra);
    connect(documenti, &TDocumenti::cambiato, this, &TRecupero::cambiato);
    connect(documenti, &TDocumenti::nullaDaSalvare, this, &TRecupero::rimuovi);
    if (auto* applicazione = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(applicazione, &QGuiApplication::commitDataRequest, this, &TRecupero::chiusuraDellaSessione);
}

TRecupero::~TRecupero()
{
    // A program that ends as usual asked about every change first.
    if (!conserva_) rimuovi();
}

QString TRecupero::cartella()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recupero"));
}

void TRecupero::cambiato()
{
    // Typing on does not put the copy off: it is written at most a few seconds after the first
    // change it does not hold.
    if (!timer_.isActive()) timer_.start();
}

void TRecupero::scriviOra()
{
    timer_.stop();
    if (!documenti_->daSalvare()) {
        rimuovi();
        return;
    }
    std::string testo;
    try {
        testo = documenti_->testo();
    } catch (const morvela::ErroreScrittura&) {
        // A text a document cannot hold (a separator in an amount): saving says so; until it is
        // mended the last copy written stays.
        return;
    }
    if (!blocco_) {
        QDir().mkpath(cartella());
        blocco_ = std::make_unique<QLockFile>(base_ + estensioneBlocco);
        blocco_->tryLock(0);
    }
    // The path first, so a copy never lies beside another document's path.
    if (scriviTesto(base_ + estensionePercorso, documenti_->documento().toUtf8()))
        scriviTesto(base_ + estensioneCopia, QByteArray::fromStdString(testo));
}

void TRecupero::rimuovi()
{
    timer_.stop();
    rimuoviCopia(base_);
    if (blocco_) blocco_->unlock();
    blocco_.reset();
}

void TRecupero::offri()
{
    // The latest copy that no running Morvela holds.
    const QDir dir(cartella());
    for (const QFileInfo& copia : dir.entryInfoList({QLatin1Char('*') + estensioneCopia}, QDir::Files, QDir::Time)) {
        const QString base = copia.absolutePath() + QLatin1Char('/') + copia.completeBaseName();
        if (base == base_) continue;
        QLockFile blocco(base + estensioneBlocco);
        if (!blocco.tryLock(0)) continue;
        const QString percorso = leggiTesto(base + estensionePercorso);
        const QString di = percorso.isEmpty()
                               ? QStringLiteral("di una finestra senza nome")
                               : QStringLiteral("del documento «%1»").arg(QFileInfo(percorso).fileName());
        QMessageBox domanda(
            QMessageBox::Question,
            QStringLiteral("Morvela"),
            QStringLiteral("Morvela si è chiuso senza salvare i dati %1, come erano il %2.\n\nRecuperarli?")
                .arg(di, QLocale().toString(copia.lastModified(), QStringLiteral("dd/MM/yyyy 'alle' HH:mm"))),
            QMessageBox::Yes | QMessageBox::Discard,
            qobject_cast<QWidget*>(documenti_->parent()));
        domanda.button(QMessageBox::Yes)->setText(QStringLiteral("Recupera"));
        domanda.button(QMessageBox::Discard)->setText(QStringLiteral("Scarta"));
        domanda.setDefaultButton(QMessageBox::Yes);
        domanda.exec();
        const bool recupera = domanda.clickedButton() == domanda.button(QMessageBox::Yes);
        if (recupera && documenti_->recupera(copia.absoluteFilePath(), percorso)) {
            // Held now by this window's own copy, written at once.
            scriviOra();
            rimuoviCopia(base);
        } else if (domanda.clickedButton() == domanda.button(QMessageBox::Discard)) {
            rimuoviCopia(base);
        }
        blocco.unlock();
        return;
    }
}

void TRecupero::chiusuraDellaSessione(QSessionManager& gestore)
{
    if (!gestore.allowsInteraction()) {
        scriviOra();
        conserva_ = true;
        return;
    }
    if (documenti_->possoLasciare())
        documenti_->lasciaSenzaChiedere();
    else
        gestore.cancel();
    gestore.release();
}
