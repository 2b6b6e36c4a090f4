// TInforma, the modal about box: the program's name, version, maker lines and icon.
// It is created once, hidden, and reused for every showing.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <optional>

namespace Ui {
class Informa;
}

class TInforma : public QDialog {
    Q_OBJECT

public:
    explicit TInforma(QWidget* parent = nullptr);
    ~TInforma() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::unique_ptr<Ui::Informa> ui;
    // Where the box was when last closed; empty until it has been shown once.
    std::optional<QPoint> ultimaPosizione;
    // The window that was active before the box showed; it is activated again on closing.
    QPointer<QWidget> finestraPrecedente;
};
