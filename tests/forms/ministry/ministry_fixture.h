// Writing a CIT-8 return's Ministry document and reading it back, for the tests of its elements.
#pragma once

#include "forms/cit8_fixture.h"

#include <QStringList>

namespace tarvo::forms::test {

/// A return with the main boxes typed, over the period given.
declaration::Declaration returnFor(const QDate& from, const QDate& to);
/// A period that the template 1446 generation writes, and one that the generation without namespace writes.
declaration::Declaration templateReturn();
declaration::Declaration plainReturn();

/// The document that the period calls for.
QString written(const declaration::Declaration& declaration);
/// A new return into which the text is imported.
declaration::Declaration imported(const QString& text);

/// The first element of that name with everything in it.
QString elementText(const QString& text, const QString& element);

/// Each part is in the text, each absent part is not, and the parts present stand in this order.
void expectInOrder(const QString& text, const QStringList& present, const QStringList& absent = {});

/// The fields have the same values in both declarations: main fields, or sheets' fields by place ("c_citd.p23#2").
void expectSame(const declaration::Declaration& a, const declaration::Declaration& b, const QStringList& keys);

/// A sheet's field by its place among the kind's sheets, from 1.
const declaration::Value& nth(const declaration::Declaration& declaration, const QString& key, int place);
/// Stores the value as typed, without the rules that follow from it: a document may hold what typing would not.
void storeInSheet(
    declaration::Declaration& declaration, const QString& dokid, const QString& key, const declaration::Value& value);
/// Adds a sheet and types the fields into it; returns its key.
QString sheetWith(declaration::Declaration& declaration, const QString& kind,
    const std::vector<std::pair<QString, declaration::Value>>& fields);

} // namespace tarvo::forms::test
