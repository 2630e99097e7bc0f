// The settings that the application keeps between runs: one text value an option, grouped by window.
#pragma once

#include <QString>

namespace tarvo {

/// The organisation and application under which every option lives; in debug mode the application is
/// "Tarvo DEBUG", so that a debug build keeps options of its own.
inline constexpr const char* optionsOrganization = "Quorvan Software";
QString optionsApplication();

/// The group of a window's options: the first three characters of its name in lower case, then every blank-separated
/// part of the rest with only its first letter in upper case ("FRMCIT8" gives "frmCit8", "frmWizOdbior" gives
/// "frmWizodbior"), so that the versions of one form share their options.
QString windowKey(const QString& windowName);

/// The options of one window. Those of the main window (a name that begins with "mainform", in any case) lie in the
/// application's own group, those of any other window in its window key.
class Options {
public:
    enum class Scope { User, Machine };

    explicit Options(const QString& windowName, Scope scope = Scope::User);

    /// The name is a value name or, as "Sub\Name", a value in a further group below the window's.
    /// Empty text when the option was never written or cannot be read; a value is never cut short.
    QString get(const QString& name) const;
    /// False when the value could not be written; nothing is shown.
    bool set(const QString& name, const QString& value) const;

private:
    QString key(const QString& name) const;

    QString group_;
    Scope scope_;
};

} // namespace tarvo
