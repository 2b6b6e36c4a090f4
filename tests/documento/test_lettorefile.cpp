// The file reader: which lines become which fields, what it skips, what it keeps byte for byte,
// which lines it refuses and with which line number, and that it reads the same however the
// bytes are cut into pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documento/lettorefile.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

using namespace std::string_literals;

// Expected fields in the order the cases list them by position: initial amount and date, final
// amount and date, then the movements' amounts and dates. A bare {} therefore means empty amounts,
// both dates at dataVuota and no movements, as a file with no data lines must give.
struct Atteso {
    std::string Einiziale;
    std::string Edatai = dataVuota;
    std::string Efinale;
    std::string Edataf = dataVuota;
    std::vector<std::string> Mmovimento;
    std::vector<std::string> Mdata;
};

// The base comes first, so the leading string of each case fills Riga and the file's bytes and
// expected fields follow.
struct CasoLettura : Riga {
    std::string file;
    Atteso campi;
};

// The fields, or "riga N: motivo" for a refused line.
std::string lettura(const std::vector<std::string>& pezzi, Campi& campi)
{
    // A new reader for each call, so nothing left from one cut can reach the next.
    LettoreFile lettore({}, 2026);
    // Both calls stay inside the try: a last line with no line end may still grow while pieces
    // arrive, so its refusal can come as late as fine(). On a refusal campi keeps what it held
    // before.
    try {
        for (const std::string& pezzo : pezzi) lettore.leggi(pezzo);
        campi = lettore.fine();
    } catch (const ErroreRiga& errore) {
        return "riga " + std::to_string(errore.riga()) + ": " + errore.what();
    }
    // A refusal starts with "riga ", so this result cannot be mistaken for one.
    return "(read)";
}

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others; a failure inside
// the cut loop also carries the trace naming the cut.
void confrontaCampi(const Campi& campi, const Atteso& atteso)
{
    EXPECT_EQ(campi.Einiziale, atteso.Einiziale);
    EXPECT_EQ(campi.Edatai, atteso.Edatai);
    EXPECT_EQ(campi.Efinale, atteso.Efinale);
    EXPECT_EQ(campi.Edataf, atteso.Edataf);
    EXPECT_EQ(campi.Mmovimento, atteso.Mmovimento);
    EXPECT_EQ(campi.Mdata, atteso.Mdata);
}

class CampiDelLettore : public ::testing::TestWithParam<CasoLettura> {};

// Reads the file whole first, then once for each place it can be cut in two. The cuts fall inside
// the byte order mark, between CR and LF and in the middle of a field, where a reader that looked
// at one piece alone would go wrong.
TEST_P(CampiDelLettore, InteroETagliatoOvunque)
{
    const std::string& file = GetParam().file;
    Campi campi;
    ASSERT_EQ(lettura({file}, campi), "(read)");
    confrontaCampi(campi, GetParam().campi);
    // The bound is inclusive, so the first and last cuts pass an empty piece before or after the
    // file; substr at size() is valid and gives an empty string. An empty file still gets one cut,
    // with two empty pieces.
    for (std::size_t taglio = 0; taglio <= file.size(); ++taglio) {
        SCOPED_TRACE("cut at byte " + std::to_string(taglio));
        Campi tagliati;
        ASSERT_EQ(lettura({file.substr(0, taglio), file.substr(taglio)}, tagliati), "(read)");
        confrontaCampi(tagliati, GetParam().campi);
    }
}

const std::string bom = "\xEF\xBB\xBF";

// The first data line fills the initial fields, the last the final ones, and those between become
// movements in file order, not date order: 3/1/25 stays ahead of 2/1/25. Only the initial and
// final dates are rewritten, 1/1/25 to 01/01/2025; amounts and movement dates keep their exact
// text, spaces included. A mark that does not open the file is part of its field. Literals holding
// NUL need the s suffix, or they would end at the first NUL, and are split after \0 so that a
// following digit is not taken into the octal escape.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CampiDelLettore,
    ::testing::Values(
        CasoLettura{"DueRigheSenzaMovimenti",
                    "01/01/2025;100\n01/01/2026;160\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {}, {}}},
        CasoLettura{"MovimentiNellOrdineDelleRighe",
                    "1/1/25;100\n3/1/25;-5\n2/1/25;7\n1/1/26;160\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {"-5", "7"}, {"3/1/25", "2/1/25"}}},
        CasoLettura{"UltimaRigaSenzaFineRiga",
                    "1/1/25;100\n2/1/25;5\n1/1/26;160",
                    {"100", "01/01/2025", "160", "01/01/2026", {"5"}, {"2/1/25"}}},
        CasoLettura{"FineRigaCrlf",
                    "1/1/25;100\r\n2/1/25;5\r\n1/1/26;160\r\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {"5"}, {"2/1/25"}}},
        CasoLettura{"CrInFondoAlFile", "1/1/25;100\n1/1/26;160\r", {"100", "01/01/2025", "160", "01/01/2026", {}, {}}},
        CasoLettura{
            "BomECrlf", bom + "1/1/25;100\r\n1/1/26;160\r\n", {"100", "01/01/2025", "160", "01/01/2026", {}, {}}},
        CasoLettura{"BomSoloPrimaDellaPrimaRiga",
                    "1/1/25;100\n" + bom + "2/1/25;5\n1/1/26;160\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {"5"}, {bom + "2/1/25"}}},
        CasoLettura{"CommentiERigheVuoteSaltati",
                    "# conto\n\n1/1/25;100\n\r\n#x;y;z\n1/1/26;160\n\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {}, {}}},
        CasoLettura{
            "SeparatoreTabulazione", "1/1/25\t100\n1/1/26\t160\n", {"100", "01/01/2025", "160", "01/01/2026", {}, {}}},
        CasoLettura{"TestiTenutiComeSono",
                    " 1/1/25 ; 1e2 \n1/1/26;+160,5\n",
                    {" 1e2 ", "01/01/2025", "+160,5", "01/01/2026", {}, {}}},
        CasoLettura{"NulECrInterniTenuti",
                    "1/1/25;1\0"
                    "0\n1/1/26;1\r6\n"s,
                    {"1\0"
                     "0"s,
                     "01/01/2025",
                     "1\r6",
                     "01/01/2026",
                     {},
                     {}}},
        CasoLettura{"FileVuotoLasciaICampiVuoti", "", {}},
        CasoLettura{"SoloCommentiLascianoICampiVuoti", "# nulla\n\n", {}},
        CasoLettura{
            "UnaRigaRiempieSoloIlVersamentoIniziale", "1/1/25;100\n", {"100", "01/01/2025", "", dataVuota, {}, {}}},
        // Each movement line fills one line of both lists, an empty text an empty line, as the
        // window holds them; the calculation decides what they mean.
        CasoLettura{"TestiVuotiDeiMovimentiRestanoVuoti",
                    "1/1/25;100\n;5\n2/1/25;\r\n;\n1/1/26;160\n",
                    {"100", "01/01/2025", "160", "01/01/2026", {"5", "", ""}, {"", "2/1/25", ""}}},
        CasoLettura{"DateVuoteDiInizioEFineSonoIlCampoVuoto", ";100\n;\n", {"100", dataVuota, "", dataVuota, {}, {}}},
        CasoLettura{"SoloUnSeparatore", ";\n", {}},
        CasoLettura{"ImportoVuotoInFondo", "1/1/25;\n", {"", "01/01/2025", "", dataVuota, {}, {}}}),
    nomeRiga);

// Shared by the refusal table and the line length test below, which must get the same words.
const std::string soloCr = "le righe finiscono con il solo CR: vanno separate da LF o da CR LF";
const std::string separatoreInFondo = "separatore di troppo in fondo alla riga: la riga deve essere data;importo";
const std::string utf16 = "il file non è UTF-8: sembra UTF-16, va salvato come UTF-8";

// errore is the whole text lettura returns, line number included.
struct CasoRifiuto : Riga {
    std::string file;
    std::string errore;
};

class RifiutiDelLettore : public ::testing::TestWithParam<CasoRifiuto> {};

TEST_P(RifiutiDelLettore, NominaLaRiga)
{
    Campi campi;
    EXPECT_EQ(lettura({GetParam().file}, campi), GetParam().errore);
}

// Skipped lines count: after a comment and an empty line the faulty one is riga 3. A file with
// only CR is a single line, hence riga 1. "5;" followed by nothing has its own message, while
// "5;x" is one field too many. UTF-16 is refused even without a mark, and even when its first
// character is #, which would otherwise make the line a skipped comment.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    RifiutiDelLettore,
    ::testing::Values(CasoRifiuto{"SenzaSeparatoreContandoLeRigheSaltate",
                                  "# c\n\n1/1/25 100\n",
                                  "riga 3: manca il separatore tra data e importo (\";\" o tabulazione)"},
                      CasoRifiuto{"TreCampi",
                                  "1/1/25;100\n2/1/25;5;x\n",
                                  "riga 2: più di due campi: la riga deve essere data;importo"},
                      CasoRifiuto{"PuntoEVirgolaETabulazione",
                                  "1/1/25;100\t5\n",
                                  "riga 1: più di due campi: la riga deve essere data;importo"},
                      CasoRifiuto{"RigaDiSpaziNonEVuota",
                                  "1/1/25;100\n \n",
                                  "riga 2: manca il separatore tra data e importo (\";\" o tabulazione)"},
                      CasoRifiuto{"UltimaRigaSenzaFineRiga",
                                  "1/1/25;100\n1/1/26",
                                  "riga 2: manca il separatore tra data e importo (\";\" o tabulazione)"},
                      CasoRifiuto{"FineRigaSoloCr", "1/1/25;100\r1/1/26;160\r", "riga 1: " + soloCr},
                      CasoRifiuto{"SeparatoreInFondo", "1/1/25;100\n2/1/25;5;\r\n", "riga 2: " + separatoreInFondo},
                      CasoRifiuto{"TabulazioneInFondo", "1/1/25\t100\t\n", "riga 1: " + separatoreInFondo},
                      CasoRifiuto{"Utf16ConMarcaLittleEndian",
                                  "\xFF\xFE"
                                  "1\0/\0"
                                  "1\0;\0"
                                  "5\0\n\0"s,
                                  "riga 1: " + utf16},
                      CasoRifiuto{"Utf16ConMarcaBigEndian",
                                  "\xFE\xFF\0"
                                  "1\0/\0"
                                  "1\0;\0"
                                  "5\0\n"s,
                                  "riga 1: " + utf16},
                      CasoRifiuto{"Utf16SenzaMarca",
                                  "1\0/\0"
                                  "1\0;\0"
                                  "5\0\n\0"s,
                                  "riga 1: " + utf16},
                      CasoRifiuto{"Utf16ConCommentoInTesta",
                                  "#\0 \0x\0\n\0"
                                  "1\0;\0"
                                  "5\0\n\0"s,
                                  "riga 1: " + utf16}),
    nomeRiga);

// With another date separator a missing or empty initial or final date is the window's empty
// field with that separator, which the calculation reads as a date not entered or refuses.
TEST(DataVuota, HaIlSeparatoreDelleDate)
{
    const std::string vuota = dataVuotaCon(".");
    ASSERT_EQ(vuota, "  .  .    ");
    // No line at all, an initial line only, and both lines with empty dates: a missing date and an
    // empty one must end as the same field.
    for (const std::string file : {"", ";1\n", ";1\n;2\n"}) {
        SCOPED_TRACE(file);
        Impostazioni impostazioni;
        impostazioni.separatoreData = ".";
        LettoreFile lettore(impostazioni);
        lettore.leggi(file);
        const Campi campi = lettore.fine();
        EXPECT_EQ(campi.Edatai, vuota);
        EXPECT_EQ(campi.Edataf, vuota);
    }
}

// A line is refused as soon as it holds more bytes than the limit, line end or not, so a file
// with no line end (a device, a binary) takes bounded memory; one at the limit is read.
TEST(LunghezzaDellaRiga, RifiutataAppenaSuperaIlLimite)
{
    constexpr std::size_t limite = LettoreFile::massimoByteRiga;
    const std::string pezzo(1 << 16, 'x');
    LettoreFile lettore;
    std::size_t letti = 0;
    try {
        // letti grows only after a piece is accepted, so it counts the bytes read before the
        // refusal. The loop offers at least one piece beyond the limit, and FAIL is reached only
        // if that is accepted too.
        for (; letti <= limite; letti += pezzo.size()) lettore.leggi(pezzo);
        FAIL() << "read " << letti << " bytes without a line end";
    } catch (const ErroreRiga& errore) {
        EXPECT_EQ(errore.riga(), 1u);
        EXPECT_STREQ(errore.what(), "riga troppo lunga");
    }
    // Exact equality needs a limit that is a multiple of the piece size: at 1 MiB, 16 pieces of
    // 65536 bytes are accepted and the 17th is refused.
    EXPECT_EQ(letti, limite);

    struct Caso {
        std::string nome;
        std::string file;
        std::string esito;
    };
    // The # and limite - 1 more bytes make exactly limite; the line end added below does not count
    // towards it.
    const std::string commentoAlLimite = "#" + std::string(limite - 1, 'x');
    // The third file has no LF, so it is one line of limite + 11 bytes, yet the expected reason is
    // the lone CR, which tells the user more than the length would.
    for (const Caso& caso : std::vector<Caso>{
             {"commento lungo quanto il limite, saltato", commentoAlLimite + "\n1/1/25;1\n1/1/26;2\n", "(read)"},
             {"un byte oltre, alla riga 2", "1/1/25;1\n" + commentoAlLimite + "x\n", "riga 2: riga troppo lunga"},
             {"righe finite dal solo CR",
              std::string(limite / 2, '#') + "\r1/1/25;1\r" + std::string(limite / 2, '#') + "\r",
              "riga 1: " + soloCr},
         }) {
        SCOPED_TRACE(caso.nome);
        Campi campi;
        EXPECT_EQ(lettura({caso.file}, campi), caso.esito);
        // The same bytes in pieces of the size the program reads.
        std::vector<std::string> pezzi;
        // The last piece may be shorter, since substr stops at the end of the string. The long
        // lines span several pieces, so the length has to be counted across calls to leggi.
        for (std::size_t da = 0; da < caso.file.size(); da += 1 << 16) pezzi.push_back(caso.file.substr(da, 1 << 16));
        EXPECT_EQ(lettura(pezzi, campi), caso.esito);
    }
}

}  // namespace
}  // namespace morvela
