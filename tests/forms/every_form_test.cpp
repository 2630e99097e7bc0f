// Two checks that every registered form passes, present and future: a declaration with every input filled survives a
// save into a store, and each Ministry generation validates and reads back into the document it was written from.
#include "support/testing.h"

#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/registry.h"
#include "declaration/resolver.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"
#include "store/data_store.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <map>

namespace tarvo::forms {
namespace {

using namespace declaration;

/// A field of one of the form's cursors, as a page or a writer names it.
using FieldKey = std::pair<int, int>;

/// "CIT-8 (21)", for the messages of the checks.
std::string nameOf(const Form& form)
{
    return QStringLiteral("%1 (%2)").arg(form.info().type).arg(form.info().version).toStdString();
}

/// The fields into which a person types or chooses: the boxes that take input on of every page of the form, each field
/// once, in page order.
std::vector<std::pair<FieldKey, const Box*>> inputsOf(const Form& form)
{
    const FormResolver resolver(form);
    std::vector<std::pair<FieldKey, const Box*>> inputs;
    std::set<FieldKey> seen;
    const auto collect = [&](const Page& page) {
        for (const Box* box : boxesOf(page)) {
            if (!box->takesInput())
                continue;
            const int cursor = resolver.cursor(box->field().cursor());
            const FieldKey key{cursor, resolver.field(cursor, box->field().name())};
            if (seen.insert(key).second)
                inputs.emplace_back(key, box);
        }
    };
    collect(form.page());
    for (const Attachment& attachment : form.attachments())
        collect(attachment.page());
    return inputs;
}

/// Values of each type that differ from one another by their number, and fit the box that takes them.
class DistinctValues {
public:
    Value next(const Field& field, const Box* box)
    {
        const int n = ++count_;
        if (!field.choices().empty())
            return field.choices()[size_t(n) % field.choices().size()].code;
        if (box && box->kind() == Box::Kind::Options && !box->captions().isEmpty()) {
            // A button that the page does not disable.
            for (int offset = 0; offset < box->captions().size(); ++offset) {
                const int button = 1 + (n + offset) % int(box->captions().size());
                if (!std::ranges::count(box->disabledButtons(), button))
                    return button;
            }
        }
        const FieldType& type = field.type();
        switch (type.kind()) {
        case FieldType::Kind::Text:
            // Characters that XML escapes, and Polish ones, where the width leaves room for them.
            return type.width() >= 10 ? QStringLiteral("Ż<&> %1").arg(n)
                                      : QString::number(n, 36).right(type.width()).rightJustified(type.width(), u'0');
        case FieldType::Kind::Memo:
            return QStringLiteral("Opis %1,\nw dwóch wierszach.").arg(n);
        case FieldType::Kind::Integer:
            return box && box->kind() == Box::Kind::Check ? Value(n % 2) : Value(n);
        case FieldType::Kind::Currency:
            return Decimal::fromUnits((n % 3 == 0 ? -1 : 1) * (n * 100'003 + 37), 2);
        case FieldType::Kind::Number: {
            // As many whole digits as the width leaves beside the sign and the point.
            const int whole = std::max(type.width() - type.places() - (type.places() > 0 ? 2 : 1), 1);
            qint64 limit = 1;
            for (int digit = 0; digit < std::min(whole, 12); ++digit)
                limit *= 10;
            qint64 scale = 1;
            for (int place = 0; place < type.places(); ++place)
                scale *= 10;
            return Decimal::fromUnits((n * 7919 + 1) % (limit * scale), type.places());
        }
        case FieldType::Kind::Date:
            return QDate(2013, 1, 1).addDays(n);
        case FieldType::Kind::Logical:
            return n % 2 == 0;
        }
        return {};
    }

private:
    int count_ = 0;
};

/// A declaration of the form with every sheet that it can carry, at least two of a kind of many, and every input of
/// the main record and of every sheet filled without any rule running, as a stored declaration may hold them.
Declaration filled(const RegisteredForm& registered)
{
    const Form& form = *registered.form;
    Declaration declaration(form, *registered.rules);
    const auto inputs = inputsOf(form);
    DistinctValues values;
    for (const auto& [key, box] : inputs)
        if (key.first == Document::mainCursor)
            declaration.main().set(key.second, values.next(form.main().field(key.second), box));
    for (const Attachment& attachment : form.attachments())
        for (int sheet = 0; sheet < (attachment.kind().many() ? 2 : 1); ++sheet)
            declaration.readSheet(attachment.key());
    for (const auto& [key, box] : inputs)
        if (key.first != Document::mainCursor)
            for (int place = 0; place < declaration.document().count(key.first); ++place) {
                Row& row = declaration.row(key.first, place);
                row.set(key.second, values.next(row.layout().field(key.second), box));
            }
    return declaration;
}

/// The declaration as a save stores it, read back by a new window from the store.
Declaration savedAndReopened(const RegisteredForm& registered, const Declaration& declaration)
{
    QTemporaryDir folder;
    const QString source = "NATIVE;" + folder.path();
    store::createStore(source);
    const std::unique_ptr<store::Store> data = store::openStore(source);
    const StoredTexts texts = textsToStore(declaration);
    store::Declaration record;
    record.typ = registered.form->info().type;
    record.wer = QStringLiteral("%1").arg(registered.form->info().version, 2, 10, QLatin1Char('0'));
    record.grupa = registered.form->info().group;
    record.sendstat = store::sendstate::notElectronic;
    record.okres = texts.period;
    record.form = texts.own;
    if (!texts.ministry.isEmpty())
        record.formmf = texts.ministry;
    const store::Declaration stored = data->declaration(data->addDeclaration(record));
    Declaration back(*registered.form, *registered.rules);
    loadStoredXml(back, stored.formmf.value_or(QString()), stored.form, false);
    return back;
}

TEST(EveryForm, EveryInputComesBackFromTheStore)
{
    for (const RegisteredForm& registered : registry().forms()) {
        const Form& form = *registered.form;
        const Declaration original = filled(registered);
        const Declaration back = savedAndReopened(registered, original);
        for (const auto& [key, box] : inputsOf(form)) {
            const auto [cursor, field] = key;
            const QString kind = cursor == Document::mainCursor ? QStringLiteral("główny dokument")
                                                                : form.attachments()[size_t(cursor - 1)].key();
            const int sheets = original.document().count(cursor);
            ASSERT_EQ(back.document().count(cursor), sheets) << nameOf(form) << ", " << kind.toStdString();
            for (int place = 0; place < sheets; ++place) {
                const Row& written = original.document().rows(cursor)[size_t(place)];
                const Row& read = back.document().rows(cursor)[size_t(place)];
                EXPECT_EQ(read.at(field), written.at(field))
                    << nameOf(form) << ", " << kind.toStdString() << ", arkusz " << place + 1 << ", "
                    << written.layout().field(field).name().toStdString();
            }
        }
    }
}

/// Every schema derived for the registered forms, with the common ones.
const SchemaSet& derivedSchemas()
{
    static const SchemaSet set = [] {
        SchemaSet schemas;
        for (const RegisteredForm& registered : registry().forms())
            for (const schema::SchemaDocument& document : schema::formSchemas(*registered.form))
                schemas.add(document.address, document.text);
        for (const schema::SchemaDocument& document : schema::commonSchemas())
            schemas.add(document.address, document.text);
        return schemas;
    }();
    return set;
}

/// Identifiers whose elements the schemas give a pattern, and a value of each that passes it.
const std::map<QString, Value>& identifiers()
{
    static const std::map<QString, Value> values{{"NIP", "5260001246"}, {"REGON", "012345678"},
        {"PESEL", "44051401458"}, {"KodUrzedu", "1471"}, {"KodKraju", "PL"}, {"DataUrodzenia", QDate(1970, 1, 31)}};
    return values;
}

/// The fields that the writer puts into identifier elements, with the value each must then hold.
void collectIdentifiers(const ministry::Node& node, const Resolver& names, const std::vector<int>& numbersOfSlots,
    std::map<FieldKey, Value>& found)
{
    const auto identifier = identifiers().find(node.name().section(u':', -1));
    if (node.content() && identifier != identifiers().end())
        for (const Input& input : node.content()->inputs()) {
            if (input.kind != Input::Kind::Field)
                continue;
            const int cursor = names.cursor(input.cursor);
            for (const int slot : numbersOfSlots.empty() ? std::vector<int>{0} : numbersOfSlots) {
                const QString name = slot ? numbered(input.field, slot) : input.field;
                found[{cursor, names.field(cursor, name)}] = identifier->second;
            }
        }
    for (const ministry::Node& child : node.children())
        collectIdentifiers(
            child, names, node.kind() == ministry::Node::Kind::Slots ? node.slotNumbers() : numbersOfSlots, found);
}

/// The kinds whose sheets the writer writes; those of the others it cannot carry, and at most holds a place for them.
void collectKinds(const ministry::Node& node, QSet<QString>& kinds)
{
    if (node.kind() == ministry::Node::Kind::Sheets || node.kind() == ministry::Node::Kind::Slots)
        kinds.insert(node.sheetKind());
    for (const ministry::Node& child : node.children())
        collectKinds(child, kinds);
}

/// The filled declaration with only the sheets that the generation carries and what the rules make of it, its
/// identifiers in the form that the schemas check.
Declaration filledForMinistry(const RegisteredForm& registered, const ministry::Generation& generation)
{
    Declaration declaration = filled(registered);
    QSet<QString> carried;
    collectKinds(*generation.writer, carried);
    for (const Attachment& attachment : registered.form->attachments())
        if (!carried.contains(attachment.key()))
            for (const QString& dokid : declaration.sheetsOf(attachment.key()))
                declaration.deleteSheet(dokid);
    const FormResolver resolver(*registered.form);
    std::map<FieldKey, Value> fields;
    collectIdentifiers(*generation.writer, resolver, {}, fields);
    for (const auto& [key, value] : fields)
        for (int place = 0; place < declaration.document().count(key.first); ++place)
            declaration.row(key.first, place).set(key.second, value);
    declaration.recalculate();
    return declaration;
}

/// The first line in which two documents differ, with the one before it.
std::string firstDifference(const QString& a, const QString& b)
{
    const QStringList as = QString(a).replace(u'>', ">\n").split(u'\n');
    const QStringList bs = QString(b).replace(u'>', ">\n").split(u'\n');
    for (qsizetype line = 0; line < std::max(as.size(), bs.size()); ++line)
        if (as.value(line) != bs.value(line))
            return QStringLiteral("after %1\n  written: %2\n  read back: %3")
                .arg(as.value(line - 1), as.value(line), bs.value(line))
                .toStdString();
    return {};
}

/// The document read into a new declaration of the form.
Declaration readInto(const RegisteredForm& registered, const QString& text)
{
    Declaration declaration(*registered.form, *registered.rules);
    QsXml xml;
    EXPECT_TRUE(xml.loadXml(text));
    ministry::read(declaration, xml, false);
    return declaration;
}

TEST(EveryForm, EachWrittenGenerationValidatesAndReadsBackToTheSameDocument)
{
    for (const RegisteredForm& registered : registry().forms()) {
        const Form& form = *registered.form;
        if (!form.ministryXml())
            continue;
        for (const ministry::Generation& generation : form.ministryXml()->generations()) {
            if (!generation.writer)
                continue;
            const std::string where = nameOf(form) + ", " + generation.name.toStdString();
            const Declaration declaration = filledForMinistry(registered, generation);
            QsXml xml;
            const QString text = ministry::write(declaration, generation, xml);
            QsXmlValidator validator(derivedSchemas());
            EXPECT_TRUE(validator.validate(schema::rootAddress(form, generation), text))
                << where << "\n"
                << validator.getSummary().toStdString();
            const Declaration back = readInto(registered, text);
            QsXml again;
            const QString rewritten = ministry::write(back, generation, again);
            EXPECT_TRUE(rewritten == text) << where << ": " << firstDifference(text, rewritten);
        }
    }
}

/// The date boxes that a person may leave empty, by form type, each as "cursor.field": a decision's or an ordinance's
/// date beside its amount, a taxpayer's request and the handing over of an information. Only those of date type count,
/// as editions number their boxes differently.
const std::map<QString, QStringList>& optionalDates()
{
    static const QStringList ift2{"c_form.p62", "c_form.p63", "c_form.p114", "c_form.p115"};
    static const QStringList ift3{"c_form.p54", "c_form.p55"};
    static const std::map<QString, QStringList> dates{{"CIT-8/O", {"c_form.p58", "c_form.p59"}},
        {"CIT-8", {"c_cit8o.p58", "c_cit8o.p59"}}, {"IFT-1", {"c_form.p74", "c_form.p75"}}, {"IFT-1R", {"c_form.p75"}},
        {"IFT-2", ift2}, {"IFT-2R", ift2}, {"IFT-3", ift3}, {"IFT-3R", ift3}};
    return dates;
}

TEST(EveryForm, AnOptionalDateLeftEmptyLeavesItsElementOutAndTheDocumentValid)
{
    int checked = 0;
    for (const RegisteredForm& registered : registry().forms()) {
        const Form& form = *registered.form;
        const auto dates = optionalDates().find(form.info().type);
        if (!form.ministryXml() || dates == optionalDates().end())
            continue;
        const FormResolver resolver(form);
        for (const ministry::Generation& generation : form.ministryXml()->generations()) {
            if (!generation.writer)
                continue;
            const std::string where = nameOf(form) + ", " + generation.name.toStdString();
            Declaration declaration = filledForMinistry(registered, generation);
            QStringList elements;
            for (const QString& name : dates->second) {
                const int cursor = resolver.cursor(name.section(u'.', 0, 0));
                const Layout& layout = resolver.layout(cursor);
                const std::optional<int> field = layout.indexOf(name.section(u'.', 1));
                if (!field || layout.field(*field).type().kind() != FieldType::Kind::Date)
                    continue;
                for (int place = 0; place < declaration.document().count(cursor); ++place)
                    declaration.row(cursor, place).set(*field, Value(QDate()));
                elements << "P_" + name.section(u'.', 1).mid(1);
            }
            if (elements.isEmpty())
                continue;
            ++checked;
            QsXml xml;
            const QString text = ministry::write(declaration, generation, xml);
            QsXmlValidator validator(derivedSchemas());
            EXPECT_TRUE(validator.validate(schema::rootAddress(form, generation), text))
                << where << "\n"
                << validator.getSummary().toStdString();
            for (const QString& element : elements)
                EXPECT_FALSE(
                    text.contains("<" + element + "></" + element + ">") || text.contains("<" + element + "/>"))
                    << where << ": " << element.toStdString();
        }
    }
    EXPECT_GE(checked, 6);
}

// The identification of a natural person requires a birth date: without one the document is written all the same, and
// the check names the element that lacks it.
TEST(EveryForm, APayerWithoutABirthDateFailsTheCheckAtThatElement)
{
    for (const RegisteredForm& registered : registry().forms()) {
        const Form& form = *registered.form;
        if (form.info().type != "CIT-10R" || !form.ministryXml())
            continue;
        for (const ministry::Generation& generation : form.ministryXml()->generations()) {
            if (!generation.writer)
                continue;
            Declaration declaration = filledForMinistry(registered, generation);
            declaration.main().set(form.main().require("dane_rodzaj"), Value(2));
            declaration.main().set(form.main().require("dane_dataur"), Value(QDate()));
            QsXml xml;
            const QString text = ministry::write(declaration, generation, xml);
            QsXmlValidator validator(derivedSchemas());
            EXPECT_FALSE(validator.validate(schema::rootAddress(form, generation), text));
            ASSERT_EQ(validator.xmlErrors().size(), 1) << validator.getSummary().toStdString();
            EXPECT_TRUE(validator.getSummary().startsWith(
                "Element: /Deklaracja/Podmiot1/OsobaFizyczna/DataUrodzenia\rOpis: Nieprawidłowy typ wartości. "
                "Oczekiwano daty.\r"))
                << validator.getSummary().toStdString();
        }
    }
}

/// A written generation of the same root whose documents stand in a namespace exactly when this one's do; for a
/// generation without namespace that no such one serves, one in a namespace, whose documents are then taken out of it.
const ministry::Generation* donorFor(const ministry::MinistryXml& ministry, const ministry::Generation& readOnly)
{
    const ministry::Generation* donor = nullptr;
    const ministry::Generation* namespaced = nullptr;
    for (const ministry::Generation& generation : ministry.generations())
        if (generation.writer && generation.rootElement == readOnly.rootElement) {
            if (generation.nameSpace.isEmpty() == readOnly.nameSpace.isEmpty())
                donor = &generation;
            else if (readOnly.nameSpace.isEmpty())
                namespaced = &generation;
        }
    return donor ? donor : namespaced;
}

/// The document with every namespace declaration and prefix dropped, as the older generations write it.
QString withoutNamespaces(QString text)
{
    static const QRegularExpression declarations(QStringLiteral(R"(\s+xmlns(:\w+)?="[^"]*")"));
    static const QRegularExpression prefixes(QStringLiteral(R"(<(/?)\w+:)"));
    return text.remove(declarations).replace(prefixes, QStringLiteral("<\\1"));
}

// A generation that is only read has no writer to make its documents; the newest written one of the same root, moved
// into the older namespace, stands for them, and must give the same main record as it gives itself.
TEST(EveryForm, EachReadOnlyGenerationReadsTheMainRecord)
{
    for (const RegisteredForm& registered : registry().forms()) {
        const Form& form = *registered.form;
        if (!form.ministryXml())
            continue;
        for (const ministry::Generation& generation : form.ministryXml()->generations()) {
            if (generation.writer || generation.reader.empty())
                continue;
            const std::string where = nameOf(form) + ", " + generation.name.toStdString();
            const ministry::Generation* donor = donorFor(*form.ministryXml(), generation);
            ASSERT_NE(donor, nullptr) << where << ": no written generation of the same root";
            QsXml xml;
            const QString text = ministry::write(filledForMinistry(registered, *donor), *donor, xml);
            const QString moved = donor->nameSpace.isEmpty() ? text
                : generation.nameSpace.isEmpty()
                ? withoutNamespaces(text)
                : QString(text).replace('"' + donor->nameSpace + '"', '"' + generation.nameSpace + '"');
            const Declaration expected = readInto(registered, text);
            const Declaration read = readInto(registered, moved);
            const Row& want = expected.document().main();
            const Row& got = read.document().main();
            // The counts of sheets follow the sheets read, which stand in namespaces of their own generations.
            QSet<QString> counts;
            for (const Attachment& attachment : form.attachments())
                counts.insert(attachment.countField().toLower());
            for (int field = 1; field < want.layout().size(); ++field) {
                if (counts.contains(want.layout().field(field).name()))
                    continue;
                EXPECT_EQ(got.at(field), want.at(field))
                    << where << ", " << want.layout().field(field).name().toStdString();
            }
        }
    }
}

} // namespace
} // namespace tarvo::forms
