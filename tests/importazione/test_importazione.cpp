// Whole exports read into movements: fixture files in the shapes banks and brokers export
// (invented data), each with what must be detected, the movements with their exact amounts and
// the rows refused; then the choices a user overrides and the lines written for a document.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calcolo/errore.h"
#include "documento/importazione/importazione.h"
#include "documento/importazione/testodata.h"
#include "tests/comune/impostazioniitaliane.h"
#include "tests/core/riga.h"

namespace morvela {

// A refused row as a failure shows it.
void PrintTo(const RigaScartata& scartata, std::ostream* os)
{
    *os << scartata.riga << ": " << scartata.motivo;
}

namespace {

// Opens the fixture in binary mode so that line endings, a byte order mark and Windows-1252 bytes
// reach importa exactly as stored; a text-mode read could change them on some platforms. A file
// that cannot be opened is reported with its name but does not stop the caller, which goes on with
// an empty string.
std::string leggiFile(const std::string& nome)
{
    std::ifstream file(std::string(MORVELA_FILE_IMPORTAZIONE) + "/" + nome, std::ios::binary);
    EXPECT_TRUE(file) << nome;
    // istreambuf_iterator copies raw bytes, whitespace included, where istream_iterator<char>
    // would drop the spaces, tabs and newlines that the tables depend on.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "riga aaaa-mm-gg decimillesimi": a failing row prints the line, the date and the exact amount.
std::vector<std::string> descritti(const std::vector<MovimentoImportato>& movimenti)
{
    // The amount is printed as its stored integer, in ten-thousandths, so the comparison involves
    // no rounding: 1.234,56 appears as 12345600 and -0,50 would be -5000.
    std::vector<std::string> testi;
    for (const MovimentoImportato& m : movimenti) {
        char data[16];
        std::snprintf(data, sizeof data, "%04d-%02d-%02d", m.data.anno, m.data.mese, m.data.giorno);
        testi.push_back(std::to_string(m.riga) + " " + data + " " + std::to_string(m.importo.scalato));
    }
    return testi;
}

// One fixture and everything its import must yield. Cases are filled by position, with the Riga
// base first in its own braces, so adding or moving a field means updating each case below.
struct CasoFile : Riga {
    std::string file;
    Codifica codifica;
    char separatore;
    // Counted from one like the row numbers in movimenti and scartate; zero means the text has no
    // header row.
    std::size_t rigaIntestazione;
    // Column indexes here count from zero, unlike the column numbers a user types.
    std::size_t colonnaData;
    std::optional<std::size_t> colonnaImporto;
    // Incoming column first, outgoing second, whatever their order in the file. Each case sets
    // either this pair or colonnaImporto, not both.
    std::optional<std::pair<std::size_t, std::size_t>> entrateUscite;
    FormaData formaData;
    FormaNumero formaNumero;
    std::vector<std::string> movimenti;
    std::vector<RigaScartata> scartate;
    std::vector<std::string> note;
};

class FileDiProva : public ::testing::TestWithParam<CasoFile> {};

// Imports with no options, so encoding, separator, header, columns and forms must all come from
// detection. The checks do not stop at the first failure: a wrong detection is shown together with
// the movements it spoiled.
TEST_P(FileDiProva, RilevamentoMovimentiERigheScartate)
{
    const CasoFile& caso = GetParam();
    const Importazione letta = importa(leggiFile(caso.file));
    const Rilevamento& r = letta.rilevamento;
    // Enums are compared through their names so that a failure prints something readable; the same
    // is done for the date and number forms below.
    EXPECT_EQ(nomeCodifica(r.codifica), nomeCodifica(caso.codifica));
    EXPECT_EQ(r.separatore, caso.separatore);
    EXPECT_EQ(r.rigaIntestazione, caso.rigaIntestazione);
    EXPECT_EQ(r.colonnaData, caso.colonnaData);
    EXPECT_EQ(r.colonnaImporto, caso.colonnaImporto);
    // A case without a pair requires both columns to be absent, so detecting an incoming or
    // outgoing column beside a single amount column also fails.
    EXPECT_EQ(r.colonnaEntrate, caso.entrateUscite ? std::optional(caso.entrateUscite->first) : std::nullopt);
    EXPECT_EQ(r.colonnaUscite, caso.entrateUscite ? std::optional(caso.entrateUscite->second) : std::nullopt);
    EXPECT_EQ(nomeFormaData(r.formaData), nomeFormaData(caso.formaData));
    EXPECT_EQ(nomeFormaNumero(r.formaNumero), nomeFormaNumero(caso.formaNumero));
    EXPECT_EQ(descritti(letta.movimenti), caso.movimenti);
    // Order counts: refused rows must come out in the order the case lists them, each with its
    // exact reason.
    EXPECT_EQ(letta.scartate, caso.scartate);
    EXPECT_EQ(r.note, caso.note);
}

constexpr auto gma = FormaData::GiornoMeseAnno;
constexpr auto virgola = FormaNumero::VirgolaDecimale;

// Row numbers are those of the file, header and skipped lines included: in the first case the
// header is row 5, so movements start at 6, and refused row 8 leaves a gap between 7 and 9. In the
// dare/avere case the pair is {3, 2} because the outgoing column comes before the incoming one,
// and a row with amounts in both is refused rather than netted.
INSTANTIATE_TEST_SUITE_P(
    EsportazioniDiBancheEBroker,
    FileDiProva,
    ::testing::Values(
        CasoFile{{"banca_windows1252_entrate_uscite_titolo_e_totali"},
                 "banca-windows1252.csv",
                 Codifica::Windows1252,
                 ';',
                 5,
                 0,
                 std::nullopt,
                 std::pair<std::size_t, std::size_t>{3, 4},
                 gma,
                 virgola,
                 {"6 2024-01-02 -10000000", "7 2024-01-15 125000", "9 2024-03-01 12345600"},
                 {{8, "data non valida: \u00AB31/02/2024\u00BB"}, {10, "manca l'importo"}},
                 {"Saltate le righe da 1 a 3 prima della tabella: \u00ABEstratto conto corrente n. 000123456\u00BB",
                  "Saltate le righe da 12 a 13 dopo la tabella: \u00ABTotale\u00BB"}},
        CasoFile{
            {"broker_virgole_tra_virgolette_date_iso"},
            "broker-virgola.csv",
            Codifica::Utf8,
            ',',
            1,
            0,
            2,
            std::nullopt,
            FormaData::AnnoMeseGiorno,
            virgola,
            {"2 2024-01-10 -12345600", "3 2024-02-10 -20000000", "4 2024-03-11 153000", "5 2024-03-12 10000000000"},
            {{6, "data non valida: \u00AB2024-13-01\u00BB"}},
            {}},
        CasoFile{{"deposito_bom_barre_valute_e_parentesi"},
                 "deposito-valute.txt",
                 Codifica::Utf8ConBom,
                 '|',
                 2,
                 0,
                 2,
                 std::nullopt,
                 gma,
                 virgola,
                 {"3 2024-02-05 12345600",
                  "4 2024-02-06 -12345600",
                  "5 2024-02-07 12345600",
                  "6 2024-02-08 -500000",
                  "7 2024-02-09 -25000"},
                 {{8, "importo non valido: \u00AB12,3,4\u00BB"}},
                 {"Saltata la riga 1 prima della tabella: \u00ABMovimenti del deposito titoli\u00BB"}},
        CasoFile{{"americano_mese_prima_saldo_escluso"},
                 "usa.csv",
                 Codifica::Utf8,
                 ',',
                 1,
                 0,
                 2,
                 std::nullopt,
                 FormaData::MeseGiornoAnno,
                 FormaNumero::PuntoDecimale,
                 {"2 2024-01-15 12345600", "3 2024-02-01 -5000000", "4 2024-02-29 -25000", "5 2024-03-05 100000000"},
                 {},
                 {}},
        CasoFile{{"dare_avere_con_zeri_e_saldo"},
                 "dare-avere.csv",
                 Codifica::Utf8,
                 ';',
                 1,
                 0,
                 std::nullopt,
                 std::pair<std::size_t, std::size_t>{3, 2},
                 gma,
                 virgola,
                 {"2 2024-01-03 5000000", "3 2024-01-04 -2000000"},
                 {{4, "importo sia in entrata sia in uscita"}},
                 {}},
        CasoFile{{"riga_incollata_senza_intestazione"},
                 "incollato-una-riga.tsv",
                 Codifica::Utf8,
                 '\t',
                 0,
                 0,
                 1,
                 std::nullopt,
                 gma,
                 virgola,
                 {"1 2024-01-15 10000000"},
                 {},
                 {}}),
    nomeRiga);

// The balance holds the same 100,00 as the amount, so only the column index tells whether the
// right one was taken. The movement must also carry 2 January, from the first date column, not 3
// January from the second.
TEST(Colonne, UnaDataNonEMaiLaColonnaDegliImporti)
{
    // "movimento" and "accredito" are amount words, but these headers name dates.
    const Importazione letta = importa(
        "Data movimento;Data accredito;Descrizione;Importo;Saldo\n"
        "02/01/2024;03/01/2024;Versamento;100,00;100,00\n");
    EXPECT_EQ(letta.rilevamento.colonnaImporto, std::optional<std::size_t>(3));
    EXPECT_EQ(letta.rilevamento.colonnaEntrate, std::nullopt);
    EXPECT_EQ(descritti(letta.movimenti), (std::vector<std::string>{"2 2024-01-02 1000000"}));
}

// Column 2 has an amount on both rows, column 3 on the second row only, so column 2 wins. With no
// header the first line is already data and is numbered 1.
TEST(Colonne, SenzaIntestazioneSceglieLaColonnaConPiuImporti)
{
    // A pasted block: a text, then the amount and a reference number present only on some rows.
    const Importazione letta = importa("02/01/2024\tBonifico\t-50,00\t\n03/01/2024\tCedola\t7,5\t123\n");
    EXPECT_EQ(letta.rilevamento.colonnaImporto, std::optional<std::size_t>(2));
    EXPECT_EQ(descritti(letta.movimenti), (std::vector<std::string>{"1 2024-01-02 -500000", "2 2024-01-03 75000"}));
}

// The same 01/02/2024 becomes 2 January beside 1,234.56 and 1 February beside 1.234,56, while both
// amounts are 12345600. The American amount is quoted because its thousands comma is also the
// separator.
TEST(FormaDelleDate, AmbigueSeguonoLaFormaDeiNumeri)
{
    // No day above 12 anywhere: an export writing "1,234.56" is read month first, one writing
    // "1.234,56" day first.
    const Importazione americana = importa("Date,Amount\n01/02/2024,\"1,234.56\"\n");
    const Importazione italiana = importa("Data;Importo\n01/02/2024;1.234,56\n");
    EXPECT_EQ(descritti(americana.movimenti), (std::vector<std::string>{"2 2024-01-02 12345600"}));
    EXPECT_EQ(descritti(italiana.movimenti), (std::vector<std::string>{"2 2024-02-01 12345600"}));
}

TEST(Opzioni, ColonneScelteSegnoInvertitoEOrdine)
{
    // The value date instead of the operation date, the amount columns by name in any case, the
    // sign reversed and the rows sorted: every choice the detection would make otherwise.
    OpzioniImportazione opzioni;
    // A typed number counts from one: "2" is "Data valuta", which detection would report as index
    // 1.
    opzioni.colonnaData = colonnaDaTesto("2");
    opzioni.colonneEntrateUscite = std::pair{colonnaDaTesto("ENTRATE"), colonnaDaTesto("uscite")};
    opzioni.segnoInvertito = true;
    opzioni.ordinaPerData = true;
    const std::string testo =
        "Data operazione;Data valuta;Descrizione;Entrate;Uscite\n"
        "10/01/2024;20/01/2024;a;;5,00\n"
        "11/01/2024;05/01/2024;b;7,00;\n"
        "12/01/2024;20/01/2024;c;1,00;\n";
    const Importazione letta = importa(testo, opzioni);
    // Row 3 has 7,00 incoming, which reversed gives -70000, and row 2 has 5,00 outgoing, which
    // becomes 50000. Sorting brings 5 January first; rows 2 and 4 share 20 January and must stay
    // in file order.
    EXPECT_EQ(descritti(letta.movimenti),
              (std::vector<std::string>{"3 2024-01-05 -70000", "2 2024-01-20 50000", "4 2024-01-20 -10000"}));
}

TEST(Opzioni, FormeESeparatoreImposti)
{
    // An ambiguous file read the other way round, as a user would fix a wrong guess.
    OpzioniImportazione opzioni;
    opzioni.separatore = ',';
    opzioni.formaData = FormaData::MeseGiornoAnno;
    opzioni.formaNumero = FormaNumero::PuntoDecimale;
    // Zero states that there is no header, so the first line is read as data and the list of
    // headers stays empty. The amount column is therefore chosen by number, there being no name to
    // match.
    opzioni.rigaIntestazione = 0;
    opzioni.colonnaImporto = colonnaDaTesto("2");
    const Importazione letta = importa("01/02/2024,\"1,234\"\n", opzioni);
    // With a decimal point, "1,234" is one thousand two hundred thirty-four, hence 12340000; with
    // a decimal comma it would be 1.234 units, or 12340.
    EXPECT_EQ(descritti(letta.movimenti), (std::vector<std::string>{"1 2024-01-02 12340000"}));
    EXPECT_TRUE(letta.rilevamento.intestazioni.empty());
}

// The two bytes are one accented letter in UTF-8 but two characters in Windows-1252, so the quoted
// cell in the message reveals which encoding was used. The import must also finish without an
// error although its only row is refused.
TEST(Opzioni, CodificaImposta)
{
    OpzioniImportazione opzioni;
    opzioni.codifica = Codifica::Windows1252;
    const Importazione letta = importa("Data;Importo\n01/02/2024;\xC3\xA8", opzioni);
    // Fatal on purpose: the next line indexes the first refused row, which must exist.
    ASSERT_EQ(letta.scartate.size(), 1U);
    EXPECT_EQ(letta.scartate[0].motivo, "importo non valido: \u00AB\u00C3\u00A8\u00BB");
}

// An input that importa must reject as a whole, with the exact message expected. As with the date
// column, an empty colonnaImporto leaves the choice to detection.
struct CasoErrore : Riga {
    std::string testo;
    std::string colonnaData;  // empty: detected
    std::string colonnaImporto;
    std::string messaggio;
};

class ErroriDelFile : public ::testing::TestWithParam<CasoErrore> {};

TEST_P(ErroriDelFile, MessaggioChiaro)
{
    const CasoErrore& caso = GetParam();
    OpzioniImportazione opzioni;
    // The choices are built outside the try block, so an unknown name or a column past the last
    // must be reported by importa, which knows the table, and not while the text is being
    // converted.
    if (!caso.colonnaData.empty()) opzioni.colonnaData = colonnaDaTesto(caso.colonnaData);
    if (!caso.colonnaImporto.empty()) opzioni.colonnaImporto = colonnaDaTesto(caso.colonnaImporto);
    try {
        importa(caso.testo, opzioni);
        // Reached only when importa returns normally. Other exception types are not caught here,
        // so they fail the test instead of passing as the expected message.
        FAIL() << "nessun errore";
    } catch (const Errore& errore) {
        EXPECT_EQ(errore.messaggio(), caso.messaggio);
    }
}

// The empty text must give the missing-date message, so dates are looked for before amounts.
// Column numbers in messages count from one, as the user typed them: "3" is refused in a file of
// two columns.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ErroriDelFile,
    ::testing::Values(
        CasoErrore{{"vuoto"}, "", "", "", "Nessuna colonna di date nel file"},
        CasoErrore{{"senza_date"}, "a;b\n1;2\n", "", "", "Nessuna colonna di date nel file"},
        CasoErrore{{"senza_importi"}, "Data;Nota\n01/01/2024;x\n", "", "", "Nessuna colonna di importi nel file"},
        CasoErrore{
            {"colonna_data_senza_date"}, "Data;Importo\n01/01/2024;1\n", "2", "", "Nessuna data nella colonna 2"},
        CasoErrore{{"colonna_oltre_l_ultima"},
                   "Data;Importo\n01/01/2024;1\n",
                   "",
                   "3",
                   "La colonna 3 non esiste: il file ne ha 2"},
        CasoErrore{{"nome_sconosciuto"},
                   "Data;Importo\n01/01/2024;1\n",
                   "",
                   "Valore",
                   "Nessuna colonna si chiama \u00ABValore\u00BB"}),
    nomeRiga);

// The 70000-byte line exceeds the 65536 limit and is refused alone, without ending the import. It
// still counts as row 3, so the following movement keeps number 4.
TEST(Limiti, RigaTroppoLungaNellaTabellaEScartataConIlSuoNumero)
{
    const std::string testo = "Data;Importo\n01/01/2024;1\n" + std::string(70000, '9') + "\n02/01/2024;2\n";
    const Importazione letta = importa(testo);
    EXPECT_EQ(descritti(letta.movimenti), (std::vector<std::string>{"2 2024-01-01 10000", "4 2024-01-02 20000"}));
    EXPECT_EQ(letta.scartate, (std::vector<RigaScartata>{{3, "riga troppo lunga (oltre 65536 byte)"}}));
}

// The description column, named by its header, goes with each movement on one line; without
// such a header there is none.
TEST(Descrizioni, DallaColonnaCheLeNomina)
{
    // Each case expects one description per movement. An empty string stands both for an empty
    // cell, as in the second row of the first case, and for a table with no description column, as
    // in the last one, where "Note" is not taken as such a header.
    struct Caso {
        const char* nome;
        std::string testo;
        std::optional<std::size_t> colonna;
        std::vector<std::string> descrizioni;
    };
    for (const Caso& caso : std::vector<Caso>{
             {"descrizione",
              "Data;Descrizione;Importo\n02/01/2024;Bonifico;100,00\n03/01/2024;;-5,00\n",
              1,
              {"Bonifico", ""}},
             {"causale dopo l'importo",
              "Data valuta;Importo;Causale\n02/01/2024;100,00;Versamento PAC\n",
              2,
              {"Versamento PAC"}},
             {"con entrate e uscite",
              "Data;Entrate;Uscite;Descrizione operazione\n02/01/2024;100,00;;Cedola netta\n",
              3,
              {"Cedola netta"}},
             {"separata da virgole",
              "Date,Description,Amount,Balance\n01/15/2024,Opening deposit,\"1,234.56\",1\n",
              1,
              {"Opening deposit"}},
             {"senza intestazione che la nomini", "Data;Note;Importo\n02/01/2024;x;100,00\n", std::nullopt, {""}},
         }) {
        // The cases share one test body, so the trace adds the case name to any failure; the
        // checks are non-fatal and the remaining cases still run.
        SCOPED_TRACE(caso.nome);
        const Importazione letta = importa(caso.testo);
        EXPECT_EQ(letta.rilevamento.colonnaDescrizione, caso.colonna);
        std::vector<std::string> descrizioni;
        for (const MovimentoImportato& movimento : letta.movimenti) descrizioni.push_back(movimento.descrizione);
        EXPECT_EQ(descrizioni, caso.descrizioni);
    }
}

// Italian settings put the day first and default ones the month first, both with two-digit fields
// and a four-digit year. The 1899 date checks that years before 1900 are written in full as well.
TEST(TestoData, NelleImpostazioniLocali)
{
    EXPECT_EQ(testoData({2024, 1, 15}, impostazioniItaliane()), "15/01/2024");
    EXPECT_EQ(testoData({1999, 12, 31}, impostazioniItaliane()), "31/12/1999");
    EXPECT_EQ(testoData({2024, 2, 29}, Impostazioni{}), "02/29/2024");
    EXPECT_EQ(testoData({1899, 12, 30}, Impostazioni{}), "12/30/1899");
}

}  // namespace
}  // namespace morvela
