// The field help of the sheets that the group returns carry: each box is titled as the paper form describes it, with
// the donor, donee or establishment it belongs to.
#include "support/testing.h"

#include "forms/registry.h"
#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

// One row of the table: where to find a box and which help it must show. The test reads the first
// character of the text without a null check, so a box without help text needs "" here, not a null
// pointer.
struct Expected {
    // The sheet whose page is searched. The return that carries it is not part of the row; the
    // outer loop supplies it.
    const char* kind;
    // The cursor need not be the sheet's own: c_form.info_nazwisko is looked up on the CIT-ST
    // page, which shows that box of the return itself.
    const char* key;
    // Compared whole, blanks included. The title of obd1_numer has two blanks before "obdarowanego
    // (1)", while that of obd2_numer has one before "obdarowanego (2)", and each must match
    // exactly.
    const char* title;
    /// The beginning of the help text; empty where the box has none.
    const char* text;
};

TEST(GroupSheetHelp, EveryBoxIsTitledByTheForm)
{
    // Adjacent literals are joined with nothing between them, so a line of a split title needs its
    // own blank at the end. Slots are sampled rather than listed in full. Where a slot's text is
    // given far enough, it names the box of that slot's amount: 26 for the third donor, 75 for the
    // first donee and 90 for the second.
    const Expected cases[] = {
        {"CIT-D", "c_citd.info_rodzaj", "Rodzaj podatnika", "Przy składaniu więcej niż jednego formularza"},
        {"CIT-D", "c_citd.dane_nip", "Numer Identyfikacji Podatkowej podatnika", ""},
        {"CIT-D", "c_citd.dane_nrlokalu", "Nr lokalu podatnika", "Przy składaniu więcej niż jednego formularza"},
        {"CIT-D", "c_citd.p23", "Kwota ogółem otrzymanych darowizn", "Przy składaniu"},
        {"CIT-D", "c_citd.dar3_kwota", "Kwota darowizn otrzymanych od osoby prawnej (3)", "Darowizny od więcej"},
        {"CIT-D", "c_citd.dar3_krajid", "Kraj darczyńcy (3)",
            "Dane osoby prawnej, od której otrzymano darowiznę "
            "wykazaną w poz. 26."},
        {"CIT-D", "c_citd.dar2_nrlokalu", "Nr lokalu darczyńcy (2)", "Dane osoby prawnej"},
        {"CIT-D", "c_citd.p62",
            "Pomoc społeczna, w tym pomoc rodzinom i osobom w trudnej sytuacji życiowej oraz wyrównywanie szans tych "
            "rodzin i osób",
            "Cele ze sfery zadań publicznych"},
        {"CIT-D", "c_citd.p69", "Działalność wspomagająca rozwój gospodarczy, w tym rozwój przedsiębiorczości", "Cele"},
        {"CIT-D", "c_citd.p73", "Działalność charytatywno-opiekuńcza", "Cele"},
        {"CIT-D", "c_citd.obd3_kwotao", "Kwota odliczona z darowizny przekazanej dla obdarowanego (3)", "Więcej niż"},
        {"CIT-D", "c_citd.obd1_numer",
            "Numer Identyfikacji Podatkowej lub numer uzyskany w innym niż Rzeczpospolita Polska państwie członkowskim "
            "Unii Europejskiej lub innym państwie należącym do Europejskiego Obszaru Gospodarczego, w którym "
            "obdarowany "
            "ma siedzibę, służący dla celów podatkowych identyfikacji  obdarowanego (1)",
            "Dane podmiotu, który otrzymał darowiznę wykazaną w poz. 75."},
        {"CIT-D", "c_citd.obd2_numer",
            "Numer Identyfikacji Podatkowej lub numer uzyskany w innym niż Rzeczpospolita Polska państwie członkowskim "
            "Unii Europejskiej lub innym państwie należącym do Europejskiego Obszaru Gospodarczego, w którym "
            "obdarowany "
            "ma siedzibę, służący dla celów podatkowych identyfikacji obdarowanego (2)",
            "Dane podmiotu, który otrzymał darowiznę wykazaną w poz. 90."},
        {"CIT-D", "c_citd.obd3_kodkraju", "Kod kraju obdarowanego (3)", "Dane podmiotu"},
        {"CIT-D", "c_citd.obd2_poczta", "Poczta obdarowanego (2)", "Dane podmiotu"},
        {"CIT-ST", "c_citst.info_us", "Urząd skarbowy, do którego adresowane jest zeznanie", ""},
        {"CIT-ST", "c_citst.info_zalno", "Nr dokumentu", "Należy podać kolejny numer dokumentu."},
        {"CIT-ST", "c_citst.info_sposob", "Sposób składania",
            "Dotyczy również zeznania dla podatkowych grup kapitałowych."},
        {"CIT-ST", "c_citst.info_data", "Data wypełnienia informacji", "(dzień - miesiąc - rok)"},
        {"CIT-ST", "c_citst.dane_regon", "Numer Identyfikacyjny REGON", ""},
        {"CIT-ST", "c_citst.dane_kraj", "Kraj siedziby", ""},
        {"CIT-ST", "c_citst.dane_nrlokalu", "Nr lokalu siedziby", ""},
        {"CIT-ST", "c_citst.p22", "Liczba zatrudnionych przez podatnika - ogółem",
            "Należy podać liczbę osób zatrudnionych na podstawie umowy o pracę według stanu na ostatni dzień"},
        {"CIT-ST", "c_citst.zak10_wojewodztwo", "Nazwa województwa 10",
            "Należy podać wszystkie zakłady (oddziały), w których pracownicy obowiązani są do świadczenia pracy"},
        {"CIT-ST", "c_citst.zak12_gminaid", "Gmina 12", "Należy podać wszystkie zakłady"},
        {"CIT-ST", "c_citst.zak18_ilosc", "Liczba zatrudnionych w zakładzie (oddziale) 18", "Należy podać"},
        {"CIT-ST", "c_citst.zak16_regon", "REGON 16",
            "Wypełniać w przypadku posiadania numeru REGON przez zakład (oddział)."},
        {"CIT-ST", "c_citst.zak11_nip", "NIP 11",
            "Wypełniać w przypadku posiadania numeru NIP przez zakład (oddział)."},
        {"CIT-ST", "c_form.info_nazwisko", "Imię i nazwisko osoby odpowiedzialnej za sporządzenie informacji", ""},
        {"CIT-ST/A", "c_citsta.info_zalno", "Kolejny numer załącznika", ""},
        {"CIT-ST/A", "c_citsta.dane_regon", "Numer identyfikacyjny REGON", ""},
        {"CIT-ST/A", "c_citsta.zak2_nazwaskr", "Zakład (oddział) 2 - Nazwa skrócona", ""},
        {"CIT-ST/A", "c_citsta.zak4_data", "Zakład (oddział) 4 - Data rozpoczęcia działalności",
            "(dzień - miesiąc - rok)"},
        {"CIT-ST/A", "c_citsta.zak3_krajid", "Adres zakładu (oddziału) 3 - Kraj", ""},
        {"CIT-ST/A", "c_citsta.zak5_nrlokalu", "Adres zakładu (oddziału) 5 - Nr lokalu", ""},
    };
    // The whole table runs once for each return, so both must give these sheets the same help. A
    // wording that differs between CIT-8A and CIT-8B would fail under one of them and could not
    // stay in this shared table.
    for (const auto& [type, version] : {std::pair{"CIT-8A", 8}, std::pair{"CIT-8B", 7}}) {
        // The form is dereferenced at once, so the registry has to hold both types in exactly
        // these versions.
        const Form& form = *registry().find(type, version).form;
        for (const Expected& expected : cases) {
            // Names the return as well as the box, because each key is checked under both and the
            // key alone would not tell which one failed.
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(type, expected.key).toStdString());
            // Narrows down in two steps: the sheet's page within the form, then the box within
            // that page. A key is therefore looked for on its own sheet, and c_citd and c_citst
            // may both have a field called dane_nrlokalu.
            const Help& help = boxOf(test::pageOf(form, expected.kind), expected.key).help();
            EXPECT_EQ(help.title, expected.title);
            // Tests the first character, which is zero for "". The empty case needs its own branch
            // because every string starts with the empty one, so startsWith would pass for a box
            // with unexpected text. Otherwise a beginning is enough: "Cele" accepts a text that
            // goes on with "ze sfery zadań publicznych".
            if (*expected.text)
                EXPECT_TRUE(help.text.startsWith(expected.text)) << help.text.toStdString();
            else
                EXPECT_EQ(help.text, "");
        }
    }
}

} // namespace
} // namespace tarvo::forms
