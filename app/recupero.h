// TRecupero: a copy of the window's unsaved changes, kept in the program's data folder while it
// runs, written a few seconds after a change and removed once they are saved or discarded; a
// Morvela that ended without either (a crash, a kill, a logout) leaves it, and the next one offers
// it back. Each running window keeps its own copy, locked, so two never take each other's. The
// session manager's request to close asks to save as closing does.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSessionManager;
class TDocumenti;

class TRecupero : public QObject {
    Q_OBJECT

public:
    explicit TRecupero(TDocumenti* documenti);
    ~TRecupero() override;

    // The copy a Morvela that ended without saving left, if any: asks whether to bring it back
    // into the window (it then shows as changed) or to discard it. Left for a later start when
    // the question is closed unanswered.
    void offri();

    // Writes the copy now, if there is anything to save.
    void scriviOra();

    // Where the copies are kept.
    static QString cartella();

    // How long after a change the copy is written.
    static constexpr int ritardoMs = 3000;

private:
    void cambiato();
    void rimuovi();
    void chiusuraDellaSessione(QSessionManager& gestore);

    TDocumenti* documenti_;
    QTimer timer_;
    // recupero/<process>-<start time>: the copy (.morvela) and its document's path (.percorso).
    QString base_;
    std::unique_ptr<QLockFile> blocco_;
    // The session ends without asking: the copy outlives the program.
    bool conserva_ = false;
};
