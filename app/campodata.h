// TCampoData, a date field: two day digits, two month digits and four year digits between the
// locale's date separators, "_" drawn in empty positions. Its text is always ten characters,
// blanks where no digit was typed. Only digits and the separator's jump change it by keyboard.
// Leaving it after a change with the year incomplete is refused.
#pragma once

#include <QLineEdit>
#include <QString>

class TCampoData : public QLineEdit {
    Q_OBJECT

public:
    explicit TCampoData(QWidget* parent = nullptr);

    // Rebuilds the mask with another separator, keeping the digits typed so far.
    void impostaSeparatore(QChar separatore);

    // Day, separator, month, separator, year; a blank for every digit not typed.
    QString testo() const;
    // Takes a text in the form testo() gives; blanks and anything but digits leave positions empty.
    void impostaTesto(const QString& testo);

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool annoIncompleto() const;
    void chiudiGruppo();

    QChar separatore = u'/';
    QString testoIngresso;
    // True from entering the field until it is left with an acceptable text: the focus coming
    // back after a refusal or after a message box does not start a new visit.
    bool visitaInCorso = false;
};
