// The main window: its settings, the Enter key of the edit fields, the click handlers and the
// locale it follows.
#include "app/formcalcolo.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStringList>
#include <QVBoxLayout>

#include "about/caratteri.h"
#include "about/iconaprogramma.h"
#include "about/informa.h"
#include "accessibile/annuncio.h"
#include "accessibile/ritornofuoco.h"
#include "accessibile/ruoli.h"
#include "app/aperturaanni.h"
#include "app/aperturadettaglio.h"
#include "app/barramenu.h"
#include "app/documenti.h"
#include "app/mostraerrore.h"
#include "app/recupero.h"
#include "documento/lettorefile.h"
#include "localeqt/impostazionilocali.h"
#include "ui_formcalcolo.h"

// Joins the form's controls to the calculation in calcolo and to the helpers for documents,
// details, years and recovery. A click or Enter collects the fields with leggiCampi, passes them
// to calcolo and puts what comes back into labels or lists; a document arrives through
// riempiCampi, which empties the results. The constructor's order matters: setupUi creates the
// controls that the rest uses, the locale is set before the helpers are built, and TDocumenti
// comes before the objects given its pointer. System locale changes are followed unless fixed
// settings were passed.
TFormcalcolo::TFormcalcolo(std::optional<morvela::Impostazioni> impostazioniFisse, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Formcalcolo>()), impostazioniDelSistema(!impostazioniFisse)
{
    // A plain top-level widget, which a screen reader would read as a pane of no window.
    assegnaRuolo(QString::fromLatin1(staticMetaObject.className()), QAccessible::Window);
    sostituisciCaratteriMancanti();
    // The form is the client area; the menu bar goes above it, so the window grows by its height.
    auto* area = new QWidget(this);
    ui->setupUi(area);
    // setupUi ran on the inner widget, so the form's title and font were set there and have to be
    // copied to the window.
    setWindowTitle(area->windowTitle());
    setFont(area->font());
    area->setFixedSize(area->size());
    usaCaratteriScalabili(*this);
    move(203, 17);
    setWindowIcon(iconaFinestra());
    for (QLabel* etichetta : findChildren<QLabel*>()) etichetta->adjustSize();
    for (QLabel* etichetta : {ui->Label5, ui->Label7, ui->Label8}) mostraRisultato(etichetta, {});

    // Enter in any of the six edit fields clicks "Calcola", whatever the field's own checks say.
    QLineEdit* const campiDiTesto[] = {
        ui->Einiziale, ui->Edatai, ui->Efinale, ui->Edataf, ui->Emovimento, ui->Emovimentodata};
    // As a filter the window sees the key before the field does; see eventFilter.
    for (QLineEdit* campo : campiDiTesto) campo->installEventFilter(this);
    ui->Mmovimento->scorriCon(ui->Mdata);

    connect(ui->BitBtn2, &QPushButton::clicked, this, &TFormcalcolo::bcalcolaClick);
    connect(ui->BInserisci, &QPushButton::clicked, this, &TFormcalcolo::BInserisciClick);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFormcalcolo::BitBtn1Click);
    connect(ui->Binforma, &QPushButton::clicked, this, &TFormcalcolo::BinformaClick);
    connect(ui->Besci, &QPushButton::clicked, this, &QWidget::close);

    applicaImpostazioni(impostazioniFisse.value_or(impostazioniDellAmbiente()));
    Informa = new TInforma(this);
    aperturaDettaglio = new TAperturaDettaglio(
        this,
        {ui->GroupBox2, {ui->Label6, ui->Label9, ui->Label10}, {ui->Label5, ui->Label7, ui->Label8}},
        [this] { calcola(); },
        calcolo);
    // The four fields go in the order Controlli states. TDocumenti also puts its filter on these
    // fields; being installed later it runs first, but it lets key presses through, so Enter still
    // reaches this window.
    documenti = new TDocumenti(
        this,
        {{ui->Einiziale, ui->Edatai, ui->Efinale, ui->Edataf}, {ui->Mmovimento, ui->Mdata}},
        [this] { return leggiCampi(); },
        [this](const morvela::Campi& campi) { riempiCampi(campi); },
        [this] { return calcolo.impostazioni; });
    aperturaAnni = new TAperturaAnni(
        this, documenti, [this] { return leggiCampi(); }, calcolo);
    aperturaDettaglio->aggiungiAnnoPerAnno(aperturaAnni->azione());
    aperturaDettaglio->aggiungiAlMenu(documenti->azioni());
    recupero = new TRecupero(documenti);

    // The menu entry clicks the button instead of calling the handler, so both take the same path,
    // and an entry whose button is disabled does nothing.
    const auto azionePulsante = [this](const QString& testo, QPushButton* pulsante) {
        auto* azione = new QAction(testo, this);
        connect(azione, &QAction::triggered, pulsante, &QPushButton::click);
        return azione;
    };
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setSpacing(0);
    disposizione->setSizeConstraint(QLayout::SetFixedSize);
    // Set through the layout, so that the bar sits above the form and its height counts in the
    // size hint.
    disposizione->setMenuBar(creaBarraMenu(this,
                                           {documenti->azioni(),
                                            azionePulsante(QStringLiteral("Esci"), ui->Besci),
                                            azionePulsante(QStringLiteral("Calcola"), ui->BitBtn2),
                                            aperturaDettaglio->azioneDettaglio(),
                                            aperturaAnni->azione(),
                                            aperturaDettaglio->azioneCopia(),
                                            azionePulsante(QStringLiteral("Pulisci"), ui->BitBtn1),
                                            azionePulsante(QStringLiteral("Informazioni su.."), ui->Binforma)}));
    disposizione->addWidget(area);
    // Works the layout out now and not at the first show, so that the size fixed below already
    // includes the menu bar.
    disposizione->activate();
    setFixedSize(sizeHint());
}

// Kept out of the constructor, so the caller chooses when the offer is made.
void TFormcalcolo::offriRecupero()
{
    recupero->offri();
}

TFormcalcolo::~TFormcalcolo() = default;

void TFormcalcolo::applicaImpostazioni(const morvela::Impostazioni& impostazioni)
{
    calcolo.impostazioni = impostazioni;
    // The date mask takes a single character, so a longer separator is cut to its first: ". "
    // gives ".". The text must not be empty, as front() needs a character.
    const QChar separatore = QString::fromStdString(impostazioni.separatoreData).front();
    for (TCampoData* campo : {ui->Edatai, ui->Edataf, ui->Emovimentodata}) campo->impostaSeparatore(separatore);
}

// Dates are read with testo(), which puts blanks where the mask draws "_". The result labels are
// copied too, as the calculation hands its results back in the same structure.
morvela::Campi TFormcalcolo::leggiCampi() const
{
    morvela::Campi campi;
    campi.Einiziale = ui->Einiziale->text().toStdString();
    campi.Edatai = ui->Edatai->testo().toStdString();
    campi.Efinale = ui->Efinale->text().toStdString();
    campi.Edataf = ui->Edataf->testo().toStdString();
    campi.Emovimento = ui->Emovimento->text().toStdString();
    campi.Emovimentodata = ui->Emovimentodata->testo().toStdString();
    campi.Mmovimento = ui->Mmovimento->righe();
    campi.Mdata = ui->Mdata->righe();
    campi.Label5 = ui->Label5->text().toStdString();
    campi.Label7 = ui->Label7->text().toStdString();
    campi.Label8 = ui->Label8->text().toStdString();
    return campi;
}

void TFormcalcolo::apriDocumento(const QString& percorso)
{
    // The result can be ignored, as apri has already shown the reason for a failure.
    documenti->apri(percorso);
}

// The two entry fields for the next movement are left alone, since a document does not hold them.
// The results belonged to the former data, so they are emptied and the detail is told as well.
void TFormcalcolo::riempiCampi(const morvela::Campi& campi)
{
    ui->Einiziale->setText(QString::fromStdString(campi.Einiziale));
    ui->Edatai->impostaTesto(QString::fromStdString(campi.Edatai));
    ui->Efinale->setText(QString::fromStdString(campi.Efinale));
    ui->Edataf->impostaTesto(QString::fromStdString(campi.Edataf));
    ui->Mmovimento->impostaRighe(campi.Mmovimento);
    ui->Mdata->impostaRighe(campi.Mdata);
    for (QLabel* etichetta : {ui->Label5, ui->Label7, ui->Label8}) mostraRisultato(etichetta, {});
    aperturaDettaglio->pulito();
}

void TFormcalcolo::mostraRisultato(QLabel* etichetta, const std::string& testo)
{
    etichetta->setText(QString::fromStdString(testo));
    // Measures the text just set, so it has to follow setText; a result longer than the last could
    // otherwise be cut off.
    etichetta->adjustSize();
    // A screen reader reads a nameless label in a group box by the group's title ("Risultato:"):
    // the label is named by its value, or says there is none. Its description names the rate.
    etichetta->setAccessibleName(testo.empty() ? QStringLiteral("nessun risultato") : etichetta->text());
}

void TFormcalcolo::bcalcolaClick()
{
    calcola();
}

// Runs from the button and from the detail's callback. If the calculation throws, the rest of the
// lambda is skipped: the earlier results stay on screen and the detail is not given new ones.
void TFormcalcolo::calcola()
{
    eseguiMostrandoErrori(this, [this] {
        morvela::Campi campi = leggiCampi();
        // campi goes in with the inputs and comes back with the three result texts, which the
        // lines below copy to the labels.
        morvela::Risultato risultato = calcolo.bcalcolaClick(campi, aperturaDettaglio->trattiDaAnnotare());
        mostraRisultato(ui->Label5, campi.Label5);
        mostraRisultato(ui->Label7, campi.Label7);
        mostraRisultato(ui->Label8, campi.Label8);
        // Reads the labels, so it must come after they are filled.
        annunciaRisultati();
        // Last, because it moves campi and risultato away.
        aperturaDettaglio->calcolato(std::move(risultato), std::move(campi));
    });
}

void TFormcalcolo::annunciaRisultati()
{
    // Each result with its caption, as the results box shows them.
    QStringList detti;
    for (const auto& [didascalia, valore] :
         {std::pair{ui->Label6, ui->Label5}, std::pair{ui->Label9, ui->Label7}, std::pair{ui->Label10, ui->Label8}})
        detti << didascalia->text().trimmed() + QLatin1Char(' ') + valore->text();
    annuncia(this, detti.join(QStringLiteral(", ")));
}

// Works on a copy of the fields: if the command throws, neither list on screen has changed, so no
// movement is left without its date.
void TFormcalcolo::BInserisciClick()
{
    eseguiMostrandoErrori(this, [this] {
        morvela::Campi campi = leggiCampi();
        calcolo.BInserisciClick(campi);
        // The command adds one line to each list; the lists already on screen stay as they are.
        ui->Mmovimento->aggiungiRiga(std::string(campi.Mmovimento.back()));
        ui->Mdata->aggiungiRiga(std::string(campi.Mdata.back()));
    });
}

// Empties inputs and results but leaves the open document open: its emptied fields then count as
// unsaved changes, so closing asks first.
void TFormcalcolo::BitBtn1Click()
{
    ui->Einiziale->clear();
    ui->Efinale->clear();
    ui->Edatai->impostaTesto(morvela::dataVuota);
    ui->Edataf->impostaTesto(morvela::dataVuota);
    ui->Mmovimento->clear();
    ui->Mdata->clear();
    ui->Emovimento->clear();
    ui->Emovimentodata->impostaTesto(morvela::dataVuota);
    for (QLabel* etichetta : {ui->Label5, ui->Label7, ui->Label8}) mostraRisultato(etichetta, {});
    aperturaDettaglio->pulito();
}

void TFormcalcolo::BinformaClick()
{
    const TRitornoFuoco ritorno;
    Informa->exec();
}

void TFormcalcolo::changeEvent(QEvent* evento)
{
    // Fixed settings given to the constructor win over the system's, so a change of locale is then
    // ignored here.
    if (evento->type() == QEvent::LocaleChange && impostazioniDelSistema)
        applicaImpostazioni(impostazioniDellAmbiente());
    QWidget::changeEvent(evento);
}

// Receives the events of the six edit fields. The keypad's Enter counts as plain, since its keypad
// modifier is not among the three tested, while Ctrl+Enter, Shift+Enter and Alt+Enter go on to the
// field.
bool TFormcalcolo::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        const auto modificatori = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (invio && !(tasto->modifiers() & modificatori)) {
            ui->BitBtn2->click();
            // Keeps the key from the field, which would otherwise handle Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
