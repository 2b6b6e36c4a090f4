// TTabellaRisultati, the breakdown's results: a table whose cells wrap, each row as tall as its
// texts and the table as tall as all its rows, so that nothing scrolls inside it; where the screen
// is short, the window's middle scrolls instead. Ctrl+C copies the rows selected.
#pragma once

#include <QTableView>

class TTabellaRisultati : public QTableView {
    Q_OBJECT

public:
    explicit TTabellaRisultati(QWidget* parent = nullptr);

    // Lays the columns out across the table's width, then fits the rows and the table to their
    // texts: called once the model is filled, and by the table itself whenever its width changes.
    void adatta();

Q_SIGNALS:
    // The table's fixed height has changed with its texts or its width.
    void altezzaCambiata();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The rows selected, or else the current one, as tab-separated text, as a spreadsheet pastes it.
    void copiaRighe() const;
};
