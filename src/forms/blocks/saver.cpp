/*
 * Describes one saver as record fields, as elements of the own document and as boxes on the page.
 * fields() gives bare names while the elements and boxes use them with "oszc_", so a layout has to
 * add the fields under that prefix. A field renamed here must be renamed in the other two as well.
 */
#include "forms/blocks/saver.h"

#include "forms/attachments/ownxml/elements.h"
#include "forms/blocks/address.h"
#include "forms/blocks/addressboxes.h"
#include "forms/blocks/boxes.h"

#include <QHash>

namespace tarvo::forms::saver {

using namespace declaration;
using Type = FieldType;

namespace {

const QString whose = QStringLiteral(" oszczędzającego");

Box titled(const QString& field, int number, const QString& caption, const QString& title, const QString& text = {})
{
    Box box = numbered(f("oszc_" + field), number, caption);
    box.help(title, text);
    return box;
}

} // namespace

std::vector<Field> fields()
{
    std::vector<Field> saver{Field("nip", Type::text(13)), Field("nazwisko", Type::text(81)),
        Field("imie", Type::text(30)), Field("dataur", Type::date()), Field("pesel", Type::text(11)),
        Field("dokrodz", Type::text(40)), Field("doknr", Type::text(40))};
    // The address comes after the saver's own seven fields, the same order as in xml().
    for (Field& field : addressInPoland())
        saver.push_back(std::move(field));
    return saver;
}

std::vector<XmlEntry> xml()
{
    return attachments::ownxml::joined(
        {{value("NIP", "oszc_nip"), value("NAZWISKO", "oszc_nazwisko"), value("IMIE", "oszc_imie"),
             value("DATA_UR", "oszc_dataur"), value("PESEL", "oszc_pesel"), value("DOK_RODZ", "oszc_dokrodz"),
             value("DOK_NR", "oszc_doknr")},
            attachments::ownxml::addressWithCountry("oszc_")});
}

std::vector<Item> identification(int first)
{
    // Takes the seven numbers from first to first + 6. The PESEL's help names the document's boxes
    // by number: with first 30 it points to 35 and 36, so moving those two boxes means changing
    // the help too. The surname's box takes 40 characters although its field holds 81.
    return {titled("nip", first, "NIP", "Numer Identyfikacji Podatkowej" + whose).maxLength(13),
        titled("nazwisko", first + 1, "Nazwisko", "Nazwisko" + whose).maxLength(40),
        titled("imie", first + 2, "Imię", "Pierwsze imię" + whose).maxLength(30),
        titled("dataur", first + 3, "Data urodzenia", "Data urodzenia" + whose, "(dzień-miesiąc-rok)"),
        titled("pesel", first + 4, "PESEL", "PESEL" + whose,
            QStringLiteral("Wypełnia się, gdy oszczędzający posiada numer PESEL. W przeciwnym przypadku należy "
                           "wypełnić poz.%1 i %2, podając rodzaj dokumentu potwierdzającego tożsamość oraz jego "
                           "numer.")
                .arg(first + 5)
                .arg(first + 6))
            .maxLength(11),
        titled("dokrodz", first + 5, "Rodzaj dokumentu", "Rodzaj dokumentu tożsamości" + whose).maxLength(40),
        titled("doknr", first + 6, "Nr dokumentu", "Numer dokumentu tożsamości" + whose).maxLength(40)};
}

std::vector<Item> residence(int first)
{
    // Limits for the paper form's narrower boxes; a box not listed keeps the limit addressBoxes()
    // gave it.
    const QHash<QString, int> narrower{{"oszc_ulica", 40}, {"oszc_nrdomu", 6}, {"oszc_nrlokalu", 6},
        {"oszc_miejscowosc", 40}, {"oszc_kod", 6}, {"oszc_poczta", 40}};
    return eachBox(addressBoxes(formCursor, "oszc_", first, AddressEntry::Typed), [&](Box& box) {
        const QString label = box.label();
        // The title is the label without its number: "Ulica (34):" becomes "Ulica
        // oszczędzającego". The search runs from the end, so a bracket within the caption itself
        // survives.
        box.help(label.left(label.lastIndexOf(QStringLiteral(" ("))) + whose);
        if (narrower.contains(box.field().name()))
            box.maxLength(narrower.value(box.field().name()));
    });
}

} // namespace tarvo::forms::saver
