// The receipt's template lays its boxes out one under another, each label beside its value, on an A4 page.
#include "app/efiling/receipt_print.h"

#include "printing/list_report.h"

namespace tarvo::app {
namespace {

/// Template units: 1/10000 inch.
constexpr double line = 3200;
// The label column ends at 4000 + 22000 = 26000, so 1000 units, a tenth of an inch, stay free
// before the values. These end at 27000 + 50000 = 77000, or 7.7 inches, within the 8.27 inches of
// an A4 page.
constexpr double labelLeft = 4000;
constexpr double labelWidth = 22000;
constexpr double valueLeft = 27000;
constexpr double valueWidth = 50000;

// One printed line: the caption is read as UTF-8, while the field is a plain column name without
// the cursor's name, which is put in front when the template is built.
struct Row {
    const char* caption;
    const char* field;
};

// The field names in these three tables must be found among the columns of receiptCursor(), where
// the same names are written out again. A renamed or added line has to be changed in both places.
const Row sectionA[] = {{"Nazwa podmiotu:", "upo_nazwa_pp"}};
const Row sectionB[] = {{"Identyfikator dokumentu:", "upo_nr_ref"}, {"Przyjęcie:", "upo_przyjeto_txt"},
    {"Czas wpłynięcia:", "upo_data_wp"}, {"Skrót dokumentu:", "upo_skrot_dok"}, {"Skrót struktury:", "upo_skrot_zs"},
    {"Nazwa struktury:", "upo_nazwa_sl"}, {"NIP1:", "upo_nip1"}, {"NIP2:", "upo_nip2"},
    {"Stempel czasu:", "upo_stempel_cz"}, {"Czas wystawienia:", "upo_signing_t"}};
const Row signature[] = {{"Status podpisu:", "sig_status_txt"}, {"Nazwa podmiotu:", "sig_subject"}};

// Makes one label or field. The box is 400 units lower than the line step, 2800 against 3200,
// which leaves a gap between boxes one under another. A label takes its text as the expression, a
// field the column it prints.
printing::Record text(printing::RecordKind kind, double top, double left, double width, const QString& expression,
    bool bold = false, int size = 9)
{
    printing::Record record;
    record.kind = kind;
    record.top = top;
    record.left = left;
    record.width = width;
    record.height = line - 400;
    record.fontFace = QStringLiteral("DejaVu Sans");
    record.fontSize = size;
    record.bold = bold;
    record.expression = expression;
    return record;
}

} // namespace

// Builds the template from the top down, with a running position that each part moves on. The
// header record comes first and the detail band second, before the boxes; the band's height is
// filled in at the end through its index.
printing::Template receiptTemplate()
{
    printing::Template report(QStringLiteral("UPO_01"));
    printing::Record header;
    header.kind = printing::RecordKind::header;
    header.fontFace = QStringLiteral("DejaVu Sans");
    header.fontSize = 9;
    header.documentTitle = QStringLiteral("Urzędowe poświadczenie odbioru");
    report.records.append(header);

    printing::Record band;
    band.kind = printing::RecordKind::band;
    band.bandCode = printing::BandCode::detail;
    report.records.append(band);

    double top = 4000;
    report.records.append(text(printing::RecordKind::label, top, labelLeft, valueLeft + valueWidth - labelLeft,
        QStringLiteral("URZĘDOWE POŚWIADCZENIE ODBIORU DOKUMENTU ELEKTRONICZNEGO"), true, 12));
    top += 2 * line;
    // Adds a heading and its lines, then half a line of space, and moves the shared position by
    // (lines + 1.5) * 3200. Section A with one line takes 8000, section B with ten takes 36800.
    // The order of the calls is therefore the order on the page.
    const auto section = [&](const QString& heading, const auto& rows) {
        report.records.append(
            text(printing::RecordKind::label, top, labelLeft, valueLeft + valueWidth - labelLeft, heading, true));
        top += line;
        for (const Row& row : rows) {
            report.records.append(
                text(printing::RecordKind::label, top, labelLeft, labelWidth, QString::fromUtf8(row.caption)));
            // Gives an expression such as "c_form.upo_nip1"; the part before the dot must be the
            // name that receiptCursor() gives its cursor.
            report.records.append(text(printing::RecordKind::field, top, valueLeft, valueWidth,
                QStringLiteral("c_form.") + QString::fromLatin1(row.field)));
            top += line;
        }
        top += line / 2;
    };
    section(QStringLiteral("A. Nazwa podmiotu, któremu dostarczono dokument elektroniczny"), sectionA);
    section(QStringLiteral("B. Informacja o dokumencie"), sectionB);
    section(QStringLiteral("Weryfikacja podpisu elektronicznego"), signature);
    report.records.append(text(printing::RecordKind::label, top, labelLeft, valueLeft + valueWidth - labelLeft,
        QStringLiteral("Dokument wystawiony automatycznie przez system teleinformatyczny Ministerstwa Finansów")));
    // Index 1 is the band added above, so no record may be put in before it. Its height is known
    // only now: the last label stands at 66400, and two more lines make 72800, about 7.3 inches.
    report.records[1].height = top + 2 * line;
    return report;
}

// Gives a cursor with exactly one row, as the template prints a single receipt. Names and values
// are matched by position alone, so a column added to one list needs its value at the same place
// in the other.
printing::TableCursor receiptCursor(const ReceiptPrintData& data)
{
    const efiling::ReceiptFields& fields = data.fields;
    // An invalid signing time prints as an empty value, not as a made-up date.
    const QString signedAt =
        data.signingTime.isValid() ? data.signingTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString();
    return printing::TableCursor(QStringLiteral("c_form"),
        {QStringLiteral("upo_nazwa_pp"), QStringLiteral("upo_nr_ref"), QStringLiteral("upo_przyjeto_txt"),
            QStringLiteral("upo_data_wp"), QStringLiteral("upo_skrot_dok"), QStringLiteral("upo_skrot_zs"),
            QStringLiteral("upo_nazwa_sl"), QStringLiteral("upo_nip1"), QStringLiteral("upo_nip2"),
            QStringLiteral("upo_stempel_cz"), QStringLiteral("upo_signing_t"), QStringLiteral("sig_status_txt"),
            QStringLiteral("sig_subject")},
        {{fields.nazwaPodmiotuPrzyjmujacego, fields.numerReferencyjny,
            fields.przyjeto == 1 ? QStringLiteral("dokument został zarejestrowany w systemie MF")
                                 : QStringLiteral("dokument nie został zarejestrowany w systemie MF"),
            fields.dataWplyniecia, fields.skrotDokumentu, fields.skrotZlozonejStruktury, fields.nazwaStrukturyLogicznej,
            fields.nip1, fields.nip2, fields.stempelCzasu, signedAt,
            data.signatureValid ? QStringLiteral("Podpis prawidłowy") : QStringLiteral("Podpis nieprawidłowy"),
            data.signer}});
}

namespace {

// An unset birth date gives an empty text, which unlike the fixed-width texts beside it is not
// padded.
QString dateText(const QDate& day)
{
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

/// A text of fixed width as the report's record keeps it: cut to the width, padded with blanks.
QString fixed(const QString& text, int width)
{
    // Both steps are needed, since padding alone lets a longer text through uncut. At width 10,
    // "1234" gets six blanks and a text of twelve characters loses its last two.
    return text.left(width).leftJustified(width, u' ');
}

} // namespace

// Builds the table for many receipts with the general list layout instead of placing boxes by
// hand. The second entry of each column is a field name that batchReceiptCursor() must supply.
printing::Template batchReceiptTemplate()
{
    printing::ListReport list;
    list.title = QStringLiteral("Zbiorczy wydruk UPO");
    // Portrait, as the declarations that the wizard's settings are made for.
    list.columns = {{QStringLiteral("Formularz"), QStringLiteral("info_typ"), 4},
        {QStringLiteral("Okres"), QStringLiteral("info_okres"), 5},
        {QStringLiteral("Podatnik"), QStringLiteral("dane"), 7}, {QStringLiteral("NIP"), QStringLiteral("upo_nip1"), 4},
        {QStringLiteral("Urząd skarbowy"), QStringLiteral("info_us"), 6},
        {QStringLiteral("Numer referencyjny"), QStringLiteral("upo_nr_ref"), 8},
        {QStringLiteral("Data wpłynięcia"), QStringLiteral("upo_data_wp"), 5},
        {QStringLiteral("Przyjęcie"), QStringLiteral("upo_przyjeto_txt"), 5}};
    // Only the records of the list layout are taken over; the template itself is made here so that
    // it carries its own name.
    printing::Template report(QStringLiteral("upo_03"));
    report.records = printing::listTemplate(list).records;
    return report;
}

// Gives one row for each receipt, in the order received; an empty list gives a cursor with its
// columns and no rows. The rows hold more fields than the table of batchReceiptTemplate() shows.
printing::TableCursor batchReceiptCursor(const QList<BatchReceipt>& receipts)
{
    QList<QVariantList> rows;
    for (const BatchReceipt& receipt : receipts) {
        const efiling::ReceiptFields& f = receipt.fields;
        const declaration::Taxpayer& taxpayer = receipt.declaration.podmiot1;
        const declaration::SecondSubject& second = receipt.declaration.podmiot2;
        // Trimming removes the joining blank when the surname or the first name is missing, and
        // leaves an empty text when both are.
        const QString person = (taxpayer.firnazwisko + u' ' + taxpayer.firimie).trimmed();
        // The values stand in the order of the names given to the cursor below, 32 of each, and a
        // shift by one would put data under the wrong name. The kind is derived from the name: 1
        // when a company name is present, 2 when it is empty, for the taxpayer and the second
        // subject alike. Texts from the declaration are cut and padded, those from the receipt
        // only cut.
        rows.append({fixed(receipt.declaration.kodsystemowy, 10), fixed(receipt.declaration.okrestxt, 25),
            fixed(receipt.taxOffice, 120), taxpayer.firnazwa.isEmpty() ? 2 : 1, fixed(taxpayer.firnazwa, 240),
            fixed(taxpayer.firregon, 14), fixed(taxpayer.firnazwisko, 81), fixed(taxpayer.firimie, 30),
            dateText(taxpayer.firdataur), fixed(taxpayer.firpesel, 11), second.podnazwa.isEmpty() ? 2 : 1,
            fixed(second.podnazwa, 240), fixed(second.podregon, 14), fixed(second.podnazwisko, 81),
            fixed(second.podimie, 30), dateText(second.poddataur), fixed(second.podpesel, 11),
            f.nazwaPodmiotuPrzyjmujacego.left(240), f.numerReferencyjny.left(240), f.skrotDokumentu.left(240),
            f.skrotZlozonejStruktury.left(240), f.nazwaStrukturyLogicznej.left(240), f.dataWplyniecia.left(40),
            f.stempelCzasu.left(240), f.nip1.left(10), f.nip2.left(10), f.kodUrzedu.left(4), f.kodFormularza.left(240),
            f.przyjeto,
            receipt.signingTime.isValid() ? receipt.signingTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                          : QString(),
            // What the table shows: the taxpayer by name, the acceptance in words.
            taxpayer.firnazwa.isEmpty() ? person : taxpayer.firnazwa,
            f.przyjeto == 1 ? QStringLiteral("zarejestrowany") : QStringLiteral("niezarejestrowany")});
    }
    // The last two names, "dane" and "upo_przyjeto_txt", are the readable forms that the table
    // prints; the numeric acceptance stays beside them as "upo_przyjeto".
    return printing::TableCursor(QStringLiteral("c_form"),
        {QStringLiteral("info_typ"), QStringLiteral("info_okres"), QStringLiteral("info_us"),
            QStringLiteral("dane_rodzaj"), QStringLiteral("dane_nazwa"), QStringLiteral("dane_regon"),
            QStringLiteral("dane_nazwisko"), QStringLiteral("dane_imie"), QStringLiteral("dane_dataur"),
            QStringLiteral("dane_pesel"), QStringLiteral("pod_rodzaj"), QStringLiteral("pod_nazwa"),
            QStringLiteral("pod_regon"), QStringLiteral("pod_nazwisko"), QStringLiteral("pod_imie"),
            QStringLiteral("pod_dataur"), QStringLiteral("pod_pesel"), QStringLiteral("upo_nazwa_pp"),
            QStringLiteral("upo_nr_ref"), QStringLiteral("upo_skrot_dok"), QStringLiteral("upo_skrot_zs"),
            QStringLiteral("upo_nazwa_sl"), QStringLiteral("upo_data_wp"), QStringLiteral("upo_stempel_cz"),
            QStringLiteral("upo_nip1"), QStringLiteral("upo_nip2"), QStringLiteral("upo_uskid"),
            QStringLiteral("upo_kodform"), QStringLiteral("upo_przyjeto"), QStringLiteral("upo_signing_t"),
            QStringLiteral("dane"), QStringLiteral("upo_przyjeto_txt")},
        rows);
}

} // namespace tarvo::app
