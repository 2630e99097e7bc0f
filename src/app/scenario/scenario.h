// Scenarios: plain-text cases of what a person types into a declaration window and what its boxes and documents must
// then hold, run against the real window offscreen.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tarvo::app::scenario {

struct Step {
    int line = 0;
    QStringList words;
};

struct Case {
    QString title;
    int line = 0;
    std::vector<Step> steps;
};

/// Words split at blanks; a word in double quotes may hold blanks, with \", \\ and \n; "" is the empty text. Lines
/// beginning with # are comments. Raises an Error naming the line for a quote left open or a step before any case.
std::vector<Case> parse(const QString& text);

/// What a run found: one line a miss, "FILE:LINE: expected X, got Y".
struct Outcome {
    int passed = 0;
    int failed = 0;
    QStringList misses;
};

/// Runs every case of the file, each from nothing, on the data folder given; the supplied tables come from dane.
Outcome run(const QString& file, const QString& dataFolder, const QString& dane);

} // namespace tarvo::app::scenario
