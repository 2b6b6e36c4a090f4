// The one UTF-8 rule at its edges: the first and last bytes each sequence length allows, and the
// forms RFC 3629 forbids though they decode to a code point.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "calcolo/utf8.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

// Each row pairs a byte sequence with two answers that can differ: the length in bytes of the
// character at its start, and whether the whole sequence is valid. Empty input gives 0 yet is
// valid, while "a\xC3" gives 1 and is invalid, because the fault comes after the first character.
struct CasoUtf8 : Riga {
    // Held as a std::string so that the length travels with the bytes: the NUL row passes its
    // length of 3 explicitly, since a bare literal would end at the first byte.
    std::string byte;
    std::size_t primoCarattere;  // carattereUtf8's answer: 0 where no character starts
    bool valido;
};

class Utf8 : public ::testing::TestWithParam<CasoUtf8> {};

TEST_P(Utf8, AccettatoORifiutato)
{
    const CasoUtf8& caso = GetParam();
    // Looks only at the start of the string, so a fault further on must not change the answer:
    // "\xC3\xA0\xA0" gives 2 although its third byte is a stray continuation.
    EXPECT_EQ(carattereUtf8(caso.byte), caso.primoCarattere);
    EXPECT_EQ(utf8Valido(caso.byte), caso.valido);
}

// Accepted rows sit right beside refused ones: \xED\x9F\xBF is U+D7FF, the last code point before
// the surrogates, and \xED\xA0\x80 would be U+D800, the first of them. Long forms are refused even
// though their bits decode: \xE0\x9F\xBF would give U+07FF, which fits in two bytes. The literal
// "\xE2\x82" "a" is split because a hex escape takes every hex digit that follows, and the letter
// a would become part of it.
INSTANTIATE_TEST_SUITE_P(Byte,
                         Utf8,
                         ::testing::Values(CasoUtf8{{"vuoto"}, "", 0, true},
                                           CasoUtf8{{"nul_e_ascii"}, std::string("\0a\x7F", 3), 1, true},
                                           CasoUtf8{{"due_byte_primo_e_ultimo"}, "\xC2\x80\xDF\xBF", 2, true},
                                           CasoUtf8{{"tre_byte_primo_e_ultimo"}, "\xE0\xA0\x80\xEF\xBF\xBF", 3, true},
                                           CasoUtf8{{"quattro_byte_primo"}, "\xF0\x90\x80\x80", 4, true},
                                           CasoUtf8{{"quattro_byte_massimo_u10ffff"}, "\xF4\x8F\xBF\xBF", 4, true},
                                           CasoUtf8{{"intorno_ai_surrogati"}, "\xED\x9F\xBF\xEE\x80\x80", 3, true},
                                           CasoUtf8{{"forma_lunga_di_due_byte"}, "\xC0\x80", 0, false},
                                           CasoUtf8{{"forma_lunga_c1"}, "\xC1\xBF", 0, false},
                                           CasoUtf8{{"forma_lunga_di_tre_byte"}, "\xE0\x9F\xBF", 0, false},
                                           CasoUtf8{{"forma_lunga_di_quattro_byte"}, "\xF0\x8F\xBF\xBF", 0, false},
                                           CasoUtf8{{"surrogato_alto_ud800"}, "\xED\xA0\x80", 0, false},
                                           CasoUtf8{{"surrogato_basso_udfff"}, "\xED\xBF\xBF", 0, false},
                                           CasoUtf8{
                                               {"coppia_di_surrogati_alla_cesu"}, "\xED\xA0\xBD\xED\xB2\xB6", 0, false},
                                           CasoUtf8{{"oltre_u10ffff"}, "\xF4\x90\x80\x80", 0, false},
                                           CasoUtf8{{"primo_byte_f5"}, "\xF5\x80\x80\x80", 0, false},
                                           CasoUtf8{{"primo_byte_ff"}, "\xFF", 0, false},
                                           CasoUtf8{{"continuazione_da_sola"}, "\x80", 0, false},
                                           CasoUtf8{{"troncato_a_due_di_tre"}, "\xE2\x82", 0, false},
                                           CasoUtf8{{"troncato_a_tre_di_quattro"}, "\xF0\x9F\x92", 0, false},
                                           CasoUtf8{{"troncato_in_fondo"}, "a\xC3", 1, false},
                                           CasoUtf8{{"continuazione_sostituita_da_ascii"},
                                                    "\xE2\x82"
                                                    "a",
                                                    0,
                                                    false},
                                           CasoUtf8{{"byte_di_troppo_dopo_un_carattere"}, "\xC3\xA0\xA0", 2, false}),
                         nomeRiga);

}  // namespace
}  // namespace morvela
