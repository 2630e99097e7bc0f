// What every fuzz target shares: the entry point that libFuzzer and the replay call, and the setting up of the process.
#pragma once

#include "core/error.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tarvo::fuzz {

/// Call first in every input: the first call keeps the process away from the user's folders, makes the application
/// object and silences Qt's warnings, which damaged input causes by the thousand.
void start();

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// Whether TARVO_FUZZ_VERBOSE is set: then every refusal is shown, to see how far the inputs get.
bool verbose();

/// Runs a reading of the input: refusing it with the program's error is a fine outcome, anything else escapes.
template <typename Reading>
void refused(Reading&& reading)
{
    try {
        reading();
    } catch (const Error& error) {
        if (verbose())
            qInfo("refused: %s", error.what());
    }
}

/// Writes the bytes into the file, replacing it; aborts when it cannot, as no input can be tried then.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace tarvo::fuzz
