// The routines that were running when an error was raised, for the report of an error that nothing handled.
#pragma once

#include <QList>
#include <QStringList>

namespace tarvo {

class CallStack {
public:
    /// Where the caller stands. Cheap: names are looked up only when asked for.
    static CallStack capture();

    /// The names of the routines, outermost (the program's entry) first, without the capture and the constructors of
    /// the error that made it. Routines without a public name are left out; empty where the platform gives no stack.
    QStringList routines() const;

private:
    QList<quintptr> frames_;
};

/// "tarvo::QsZip::saveZip" of "void tarvo::QsZip::saveZip(const QString&) const": a routine's name without its
/// result type, parameters and qualifiers.
QString routineName(const QString& signature);

} // namespace tarvo
