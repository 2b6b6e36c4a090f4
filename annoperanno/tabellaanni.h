// TTabellaAnni: the statement's table, walked by the keyboard through the values to type. Tab
// and Enter go from a year's value to the next one's (Maiusc+Tab back), Tab past the last leaves
// the table; the arrows move through every cell. Ctrl+V pastes a column of values from the
// current year on.
#pragma once

#include <QTableView>

class TTabellaAnni : public QTableView {
    Q_OBJECT

public:
    explicit TTabellaAnni(QWidget* parent = nullptr);

    // The cell of the value to type after (or before) `da`'s, or an invalid index when none.
    QModelIndex valoreVicino(const QModelIndex& da, bool avanti) const;

Q_SIGNALS:
    // Ctrl+V on the table: the clipboard's lines for the values from the current year on.
    void incollaChiesto(const QModelIndex& da, const QStringList& valori);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint suggerimento) override;
};
