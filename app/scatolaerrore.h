// TScatolaErrore, the program's error box: the message beside the style's stop icon, under the
// application's title, with one OK button, modal for the whole program. However long the
// message, the box fits the screen: a message too large for a label goes in a read-only view,
// which scrolls when still too tall.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class ScatolaErrore;
}

class TScatolaErrore : public QDialog {
    Q_OBJECT

public:
    TScatolaErrore(const QString& testo, QWidget* parent);
    ~TScatolaErrore() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The label, or the view in its place, sized for the screen's free area.
    void dimensiona(const QString& testo);

    std::unique_ptr<Ui::ScatolaErrore> ui;
};
