// TFinestraDiProva: the fixture the window tests share: a fresh main window with the settings of
// an Italian system before every test, no remembered settings, and its controls looked up by name.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/campodata.h"
#include "app/formcalcolo.h"
#include "app/memo.h"
#include "tests/comune/impostazioniitaliane.h"

class TFinestraDiProva : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TFormcalcolo> finestra;

    template <typename T = QWidget>
    T* w(const QString& nome) const
    {
        T* trovato = finestra->findChild<T*>(nome);
        if (!trovato) qFatal("no control named %s", qPrintable(nome));
        return trovato;
    }
    QLineEdit* edit(const QString& nome) const { return w<QLineEdit>(nome); }
    TCampoData* data(const QString& nome) const { return w<TCampoData>(nome); }
    TMemo* memo(const QString& nome) const { return w<TMemo>(nome); }

    // The three result labels: period, simple, compound.
    QStringList etichette() const;
    // The lines of a movement list as the calculation reads them.
    QStringList righe(const QString& nome) const;

private:
    // The windows' settings go here, emptied before every test, never to the user's own.
    QTemporaryDir impostazioniSalvate;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};
