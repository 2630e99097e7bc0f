// Periods of declarations (months and quarters) and the dates that bound them.
#pragma once

#include <QDate>
#include <QString>

namespace tarvo {

/// The number that a text begins with, after leading blanks: "2008 3" has 2008, " 3" has 3, a text without
/// leading digits has 0. Period keys and date texts are read slice by slice with it.
int leadingNumber(QStringView text);

// A period key is a month: six characters, the year in four and the month in two ("200803"). Only the length
// and the month are checked; a bad key raises "Niewłaściwy parametr.".

/// "200803" gives "marzec 2008"; an empty or blank key gives "".
QString okresToString(QStringView key);
QDate okresFirstDay(QStringView key);
QDate okresLastDay(QStringView key);
/// The key of the month so many months later, or earlier when negative.
QString okresAdd(QStringView key, int months);

/// The quarter key of the date moved by so many quarters: the year without padding and the quarter digit, "20084".
QString goKwartal(const QDate& date, int step = 0);

/// The first day of a month of a year; month 0 is the whole year and gives 1 January. Other months give the
/// empty date.
QDate getFirstDay(int year, int month);
/// The last day of a month of a year; month 0 is the whole year and gives 31 December.
QDate getLastDay(int year, int month);

/// The first day of the month in the current year. Months 0 and 13 count as January; others outside 1-12 give
/// the empty date.
QDate firstDay(int month);
QDate firstDay(const QDate& monthOf);
/// The last day of the month in the current year. Months 0 and 13 count as December.
QDate lastDay(int month);
QDate lastDay(const QDate& monthOf);

/// Reads a date text YYYYMMDD (the form of kept options), with blanks around it allowed.
QDate stod(QStringView text);

/// The Polish name of the month in lower case, padded with blanks to 12 characters; 12 blanks for any number
/// outside 1-12 and for the empty date.
QString cmonthPl(int month);
QString cmonthPl(const QDate& monthOf);

} // namespace tarvo
