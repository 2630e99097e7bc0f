// The receipt's template lays its boxes out one under another, each label beside its value, on an A4 page.
#include "app/efiling/receipt_print.h"

namespace tarvo::app {
namespace {

/// Template units: 1/10000 inch.
constexpr double line = 3200;
constexpr double labelLeft = 4000;
constexpr double labelWidth = 22000;
constexpr double valueLeft = 27000;
constexpr double valueWidth = 50000;

struct Row {
    const char* caption;
    const char* field;
};

const Row sectionA[] = {{"Nazwa podmiotu:", "upo_nazwa_pp"}};
const Row sectionB[] = {{"Identyfikator dokumentu:", "upo_nr_ref"}, {"Przyjęcie:", "upo_przyjeto_txt"},
    {"Czas wpłynięcia:", "upo_data_wp"}, {"Skrót dokumentu:", "upo_skrot_dok"}, {"Skrót struktury:", "upo_skrot_zs"},
    {"Nazwa struktury:", "upo_nazwa_sl"}, {"NIP1:", "upo_nip1"}, {"NIP2:", "upo_nip2"},
    {"Stempel czasu:", "upo_stempel_cz"}, {"Czas wystawienia:", "upo_signing_t"}};
const Row signature[] = {{"Status podpisu:", "sig_status_txt"}, {"Nazwa podmiotu:", "sig_subject"}};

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
    const auto section = [&](const QString& heading, const auto& rows) {
        report.records.append(
            text(printing::RecordKind::label, top, labelLeft, valueLeft + valueWidth - labelLeft, heading, true));
        top += line;
        for (const Row& row : rows) {
            report.records.append(
                text(printing::RecordKind::label, top, labelLeft, labelWidth, QString::fromUtf8(row.caption)));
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
    report.records[1].height = top + 2 * line;
    return report;
}

printing::TableCursor receiptCursor(const ReceiptPrintData& data)
{
    const efiling::ReceiptFields& fields = data.fields;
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

} // namespace tarvo::app
