// TChiudiModale: watches, from a timer, for a modal window (an error box, a question or the about
// box), writes down what it showed and closes it, so that a test never waits on a modal loop.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class TChiudiModale : public QObject {
    Q_OBJECT

public:
    struct Visto {
        QString titolo;
        QString testo;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        int pulsanti = 0;
        bool modaleApplicazione = false;
        QPoint posizione;
        // A message: the error box or one of the style's message boxes.
        bool eraMessaggio = false;
    };

    // prima runs on the modal window before it is closed (to move it, press keys on it...).
    explicit TChiudiModale(std::function<void(QWidget*)> prima = {});

    QList<Visto> visti;
    // Text of every message seen, in order.
    QStringList testi() const;

private:
    void controlla();

    QTimer timer;
    std::function<void(QWidget*)> primaDiChiudere;
};
