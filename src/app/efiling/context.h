// What the sending windows take from the main window: the data store, the e-filing options, the run's gate, the
// remembered signing certificate and the ways to the declaration windows and the declarations panel.
#pragma once

#include "efiling/qstarvocert.h"
#include "efiling/settings.h"
#include "efiling/signer.h"
#include "store/store.h"
#include "store/supplied_tables.h"

#include <QChar>
#include <QString>

#include <functional>

namespace tarvo::app {

struct EfilingContext {
    store::Store& store;
    efiling::EfilingSettings settings;
    /// The tables supplied with the program: the form registry and schemas that read a declaration, the tax offices.
    store::SuppliedTables supplied{store::SuppliedTables::programFolder()};
    /// The main window's gate "P" or "T"; a sending wizard opened without the main window uses "T".
    QChar gate = u'T';
    /// The main window's signing-certificate thumbprint, which the sending wizard reads and writes back.
    QString certificateHash;
    /// Where the thumbprint is kept beyond this context (the main window's option, which outlives a run): read when
    /// a sending wizard opens and written when it closes. None in a context of its own.
    std::function<QString()> storedCertificate;
    std::function<void(const QString& thumbprint)> keepCertificate;
    /// Release mode offers qualified certificates only.
    bool releaseMode = true;
    efiling::CertificateDialogs* certificateDialogs = nullptr;
    efiling::PinSource* pins = nullptr;
    /// Opens the stored declaration read-only in the window of its form; none until the form windows exist.
    std::function<void(int frmid, const QString& typ, const QString& wer)> showDeclaration;
    /// Prints the stored declaration with its attachments through the window of its form, with a settings string
    /// (empty: the window's own); false when the window reported its own failure. None until the form windows exist.
    std::function<bool(int frmid, const QString& typ, const QString& wer, const QString& settings)> printDeclaration;
    /// Reads a Ministry XML file into a new declaration through the window of the form it holds and stores it;
    /// returns its key. Raises what failed, and then nothing is stored. None until the form windows exist.
    std::function<int(const QString& file)> storeDeclarationFile;
    /// Shows the declarations panel filtered to a company key ("" for none), "*" for every group, a period
    /// pattern (empty keeps that panel's) and standing on the declaration; none until the panel exists.
    std::function<bool(const QString& firid, const QString& okres, int frmid)> showDeclarations;
};

} // namespace tarvo::app
