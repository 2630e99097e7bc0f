// PKCS#11 through p11-kit: loading modules, listing token certificates, logging in and signing on the token.
#include "efiling/pkcs11.h"

#include <QFile>

#include <openssl/crypto.h>
#include <openssl/x509v3.h>

#include <p11-kit/p11-kit.h>
#include <p11-kit/pkcs11.h>

#include <cstdlib>

namespace tarvo::efiling {

// Finds signing certificates on cards and tokens through their PKCS#11 modules and signs on the
// token itself. Pkcs11Modules loads the modules once; certificates() looks through the tokens in
// short sessions without logging in. openSigner() takes one entry of that list, gets the PIN, logs
// in and finds the private key by the certificate's identifier. The logged-in session then passes
// to a TokenSigner, which closes it. A module is held by shared pointers, so it stays loaded as
// long as a signer uses it.
struct Pkcs11Modules::Module {
    CK_FUNCTION_LIST* functions = nullptr;
    QString path;

    ~Module()
    {
        if (functions) {
            p11_kit_module_finalize(functions);
            p11_kit_module_release(functions);
        }
    }
};

namespace {

using Module = Pkcs11Modules::Module;

// PKCS#11 text fields have a fixed size, are filled up with blanks and have no closing zero: a
// 32-byte label "Karta" carries 27 blanks, which are trimmed here.
QString padded(const CK_UTF8CHAR* text, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), qsizetype(size)).trimmed();
}

// Gives null for a module that cannot be loaded or initialised.
std::shared_ptr<Module> load(const QString& path)
{
    auto module = std::make_shared<Module>();
    module->path = path;
    CK_FUNCTION_LIST* functions = p11_kit_module_load(QFile::encodeName(path).constData(), 0);
    if (!functions)
        return nullptr;
    // Loading does not initialise the module. If this fails it is only released, never finalised.
    if (p11_kit_module_initialize(functions) != CKR_OK) {
        p11_kit_module_release(functions);
        return nullptr;
    }
    // Set only after the initialisation, since ~Module finalises whatever it finds here.
    module->functions = functions;
    return module;
}

/// A session, closed when it goes.
class Session {
public:
    Session(CK_FUNCTION_LIST* functions, CK_SLOT_ID slot)
        : functions_(functions)
    {
        // A read-only session, which is enough for searching and signing. On failure the handle
        // stays invalid, and callers must ask isOpen() first.
        if (functions_->C_OpenSession(slot, CKF_SERIAL_SESSION, nullptr, nullptr, &handle_) != CKR_OK)
            handle_ = CK_INVALID_HANDLE;
    }
    ~Session()
    {
        if (handle_ != CK_INVALID_HANDLE)
            functions_->C_CloseSession(handle_);
    }
    // A copy would close the same session twice.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool isOpen() const { return handle_ != CK_INVALID_HANDLE; }
    CK_SESSION_HANDLE handle() const { return handle_; }
    /// Hands the session over to a signer, which closes it.
    CK_SESSION_HANDLE release() { return std::exchange(handle_, CK_INVALID_HANDLE); }

    // Gives the objects that match all attributes of the pattern. A failed search gives an empty
    // list, just like one without a match.
    std::vector<CK_OBJECT_HANDLE> find(std::vector<CK_ATTRIBUTE> pattern) const
    {
        std::vector<CK_OBJECT_HANDLE> found;
        if (functions_->C_FindObjectsInit(handle_, pattern.data(), CK_ULONG(pattern.size())) != CKR_OK)
            return found;
        CK_OBJECT_HANDLE objects[32];
        CK_ULONG count = 0;
        // Fetches up to 32 at a time until none come: 40 objects take three calls, with 32, 8 and
        // 0.
        while (functions_->C_FindObjects(handle_, objects, 32, &count) == CKR_OK && count > 0)
            found.insert(found.end(), objects, objects + count);
        // A session runs one search at a time, so this one must be ended before the next can
        // start.
        functions_->C_FindObjectsFinal(handle_);
        return found;
    }

    QByteArray attribute(CK_OBJECT_HANDLE object, CK_ATTRIBUTE_TYPE type) const
    {
        // Without a buffer the first call only reports the length; the second fills a buffer of
        // that size. An attribute that is missing or withheld gives an empty array.
        CK_ATTRIBUTE query{type, nullptr, 0};
        if (functions_->C_GetAttributeValue(handle_, object, &query, 1) != CKR_OK
            || query.ulValueLen == CK_UNAVAILABLE_INFORMATION)
            return {};
        QByteArray value(qsizetype(query.ulValueLen), '\0');
        query.pValue = value.data();
        if (functions_->C_GetAttributeValue(handle_, object, &query, 1) != CKR_OK)
            return {};
        return value;
    }

private:
    CK_FUNCTION_LIST* functions_;
    CK_SESSION_HANDLE handle_ = CK_INVALID_HANDLE;
};

/// A secret kept only while a key asks for it at every signature; wiped when it goes.
class KeptPin {
public:
    void keep(const QByteArray& pin) { pin_ = pin; }
    // OPENSSL_cleanse is used because a compiler may drop an ordinary memset on memory about to be
    // freed.
    ~KeptPin() { OPENSSL_cleanse(pin_.data(), size_t(pin_.size())); }
    const QByteArray& value() const { return pin_; }
    // Null, not merely empty, stands for nothing kept.
    bool isKept() const { return !pin_.isNull(); }

private:
    QByteArray pin_;
};

// Turns a failed login into an exception. Only a wrong and a locked PIN become a PinError with a
// reason; an expired PIN and other results are plain errors, the latter with the code in
// hexadecimal, 50 showing as 0x32.
[[noreturn]] void pinFailed(CK_RV result, const QString& store)
{
    switch (result) {
    case CKR_PIN_INCORRECT:
    case CKR_PIN_INVALID:
    case CKR_PIN_LEN_RANGE:
        throw PinError(PinError::Reason::Wrong, "SetCertificate(): Nieprawidłowy PIN karty " + store + '.');
    case CKR_PIN_LOCKED:
        throw PinError(PinError::Reason::Locked, "SetCertificate(): PIN karty " + store + " jest zablokowany.");
    case CKR_PIN_EXPIRED:
        throw Error("SetCertificate(): PIN karty " + store + " utracił ważność i trzeba go zmienić.");
    default:
        throw Error(QString("SetCertificate(): Logowanie do karty %1 nie powiodło się (błąd PKCS#11 0x%2).")
                        .arg(store)
                        .arg(result, 0, 16));
    }
}

// Signs with one key over a session already logged in, which it owns from its construction to its
// end.
class TokenSigner : public Signer {
public:
    TokenSigner(std::shared_ptr<Module> module, CK_SESSION_HANDLE session, CK_OBJECT_HANDLE key,
        Certificate certificate, QByteArray keptPin)
        : module_(std::move(module))
        , session_(session)
        , key_(key)
        , certificate_(std::move(certificate))
    {
        if (!keptPin.isNull())
            pin_.keep(keptPin);
        OPENSSL_cleanse(keptPin.data(), size_t(keptPin.size()));
    }
    ~TokenSigner() override
    {
        // Runs before the members are destroyed, so module_ still keeps the functions loaded.
        module_->functions->C_Logout(session_);
        module_->functions->C_CloseSession(session_);
    }

    Certificate certificate() const override { return certificate_; }

    QByteArray signSha256(const QByteArray& digest) override
    {
        CK_FUNCTION_LIST* f = module_->functions;
        // This mechanism pads the data but does not hash it, so the token is given the digest
        // already wrapped in a DigestInfo.
        CK_MECHANISM mechanism{CKM_RSA_PKCS, nullptr, 0};
        QByteArray info = sha256DigestInfo(digest);
        if (CK_RV result = f->C_SignInit(session_, &mechanism, key_); result != CKR_OK)
            throw Error(QString("SignDoc(): Karta odmówiła podpisu (błąd PKCS#11 0x%1).").arg(result, 0, 16));
        // A key that asks for the PIN at every signature wants this login after C_SignInit and
        // before C_Sign; earlier or later it would not count for this operation.
        if (pin_.isKept()) {
            // A working copy: the non-const data() gives it a buffer of its own, so wiping it
            // below leaves the kept PIN whole for the next signature.
            QByteArray pin = pin_.value();
            const CK_RV result = f->C_Login(
                session_, CKU_CONTEXT_SPECIFIC, reinterpret_cast<CK_UTF8CHAR*>(pin.data()), CK_ULONG(pin.size()));
            OPENSSL_cleanse(pin.data(), size_t(pin.size()));
            // The signer does not know the card's label, so the message names the certificate's
            // owner.
            if (result != CKR_OK && result != CKR_USER_ALREADY_LOGGED_IN)
                pinFailed(result, certificate_.commonName());
        }
        CK_ULONG size = 0;
        auto* data = reinterpret_cast<CK_BYTE*>(info.data());
        // Without a buffer C_Sign only tells the size and leaves the operation open; the second
        // call makes the signature.
        if (CK_RV result = f->C_Sign(session_, data, CK_ULONG(info.size()), nullptr, &size); result != CKR_OK)
            throw Error(QString("SignDoc(): Karta odmówiła podpisu (błąd PKCS#11 0x%1).").arg(result, 0, 16));
        QByteArray signature(qsizetype(size), '\0');
        if (CK_RV result =
                f->C_Sign(session_, data, CK_ULONG(info.size()), reinterpret_cast<CK_BYTE*>(signature.data()), &size);
            result != CKR_OK)
            throw Error(QString("SignDoc(): Karta odmówiła podpisu (błąd PKCS#11 0x%1).").arg(result, 0, 16));
        // The first size may be an upper bound; the second call sets the true one.
        signature.truncate(qsizetype(size));
        return signature;
    }

private:
    std::shared_ptr<Module> module_;
    CK_SESSION_HANDLE session_;
    CK_OBJECT_HANDLE key_;
    Certificate certificate_;
    KeptPin pin_;
};

} // namespace

Pkcs11Modules::Pkcs11Modules(const QStringList& modulePaths)
{
    QStringList paths = modulePaths;
    // Modules named in the settings are used alone; without them, those registered with p11-kit
    // are taken.
    if (paths.isEmpty()) {
        // Loaded only to learn their file names, then released; each is loaded again by path
        // below, so both ways end in the same load().
        if (CK_FUNCTION_LIST** registered = p11_kit_modules_load(nullptr, 0)) {
            for (CK_FUNCTION_LIST** each = registered; *each; ++each) {
                char* name = p11_kit_module_get_filename(*each);
                // The trust module holds only the authorities of the system, never a signing key.
                if (name && !QByteArray(name).contains("p11-kit-trust"))
                    paths << QFile::decodeName(name);
                // p11-kit hands over a string allocated with malloc, hence free.
                std::free(name);
            }
            p11_kit_modules_release(registered);
        }
    }
    // A module that does not load is left out, and the others still work.
    for (const QString& path : paths)
        if (auto module = load(path))
            modules_.push_back(std::move(module));
}

Pkcs11Modules::~Pkcs11Modules() = default;

QList<TokenCertificate> Pkcs11Modules::certificates() const
{
    QList<TokenCertificate> found;
    for (const auto& module : modules_) {
        CK_FUNCTION_LIST* f = module->functions;
        CK_ULONG count = 0;
        // CK_TRUE asks only for slots with a token in them. A module that fails here is passed
        // over without an error.
        if (f->C_GetSlotList(CK_TRUE, nullptr, &count) != CKR_OK || count == 0)
            continue;
        std::vector<CK_SLOT_ID> slotIds(count);
        if (f->C_GetSlotList(CK_TRUE, slotIds.data(), &count) != CKR_OK)
            continue;
        // A token may have been pulled out between the two calls, leaving fewer slots than
        // counted. If one was added, the second call fails for want of room and the module is
        // skipped.
        slotIds.resize(count);
        for (CK_SLOT_ID slot : slotIds) {
            CK_TOKEN_INFO token{};
            if (f->C_GetTokenInfo(slot, &token) != CKR_OK || !(token.flags & CKF_TOKEN_INITIALIZED))
                continue;
            const Session session(f, slot);
            if (!session.isOpen())
                continue;
            CK_OBJECT_CLASS certificateClass = CKO_CERTIFICATE;
            CK_CERTIFICATE_TYPE x509 = CKC_X_509;
            for (CK_OBJECT_HANDLE object : session.find({{CKA_CLASS, &certificateClass, sizeof certificateClass},
                     {CKA_CERTIFICATE_TYPE, &x509, sizeof x509}})) {
                try {
                    Certificate certificate = Certificate::fromDer(session.attribute(object, CKA_VALUE));
                    // Above 0 means a certificate of an authority. Cards often carry the issuer's
                    // chain too, and those are not for signing.
                    if (X509_check_ca(certificate.handle()) > 0)
                        continue;
                    // The module's path, the slot and CKA_ID are what openSigner() needs to find
                    // the private key again.
                    found.push_back({certificate, padded(token.label, sizeof token.label), module->path, slot,
                        session.attribute(object, CKA_ID)});
                } catch (const Error&) {
                    // A certificate that cannot be read cannot sign either.
                }
            }
        }
    }
    return found;
}

std::unique_ptr<Signer> Pkcs11Modules::openSigner(const TokenCertificate& where, const QString& pin, PinSource* pins)
{
    std::shared_ptr<Module> module;
    for (const auto& each : modules_)
        if (each->path == where.module)
            module = each;
    if (!module)
        throw Error("SetCertificate(): Brak sterownika karty " + where.tokenLabel + '.');
    CK_FUNCTION_LIST* f = module->functions;
    CK_TOKEN_INFO token{};
    // Read afresh, as the card may have been removed or its PIN locked since the listing.
    if (f->C_GetTokenInfo(where.slot, &token) != CKR_OK)
        throw Error("SetCertificate(): Karta " + where.tokenLabel + " nie jest dostępna.");
    if (token.flags & CKF_USER_PIN_LOCKED)
        throw PinError(
            PinError::Reason::Locked, "SetCertificate(): PIN karty " + where.tokenLabel + " jest zablokowany.");

    // Closes itself on every error below, until release() hands it over at the end.
    Session session(f, where.slot);
    if (!session.isOpen())
        throw Error("SetCertificate(): Nie można otworzyć sesji z kartą " + where.tokenLabel + '.');

    // Such a token takes the PIN on its own keypad, so none is asked for here.
    const bool pinPad = token.flags & CKF_PROTECTED_AUTHENTICATION_PATH;
    QByteArray secret = pin.toUtf8();
    // A PIN passed by the caller comes first; the PinSource is asked only when there is none and
    // no keypad.
    if (secret.isEmpty() && !pinPad) {
        std::optional<QString> asked;
        // The flags let the question warn of a low count of tries or of the last one before the
        // PIN locks.
        if (pins)
            asked = pins->pin({where.tokenLabel, where.certificate.commonName(), false,
                bool(token.flags & CKF_USER_PIN_COUNT_LOW), bool(token.flags & CKF_USER_PIN_FINAL_TRY)});
        // No PinSource at all ends like a question the user has cancelled.
        if (!asked)
            throw PinError(
                PinError::Reason::Cancelled, "SetCertificate(): Nie podano PIN-u karty " + where.tokenLabel + '.');
        secret = asked->toUtf8();
        asked->fill(QChar(' '));
    }
    // A null PIN tells the token to ask for it on its own keypad.
    const CK_RV login = f->C_Login(session.handle(), CKU_USER,
        secret.isEmpty() ? nullptr : reinterpret_cast<CK_UTF8CHAR*>(secret.data()), CK_ULONG(secret.size()));
    // In PKCS#11 a login holds for all sessions of the application with the token, so an earlier
    // one is accepted.
    if (login != CKR_OK && login != CKR_USER_ALREADY_LOGGED_IN) {
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        pinFailed(login, where.tokenLabel);
    }

    CK_OBJECT_CLASS keyClass = CKO_PRIVATE_KEY;
    QByteArray id = where.id;
    // Searched only after the login, because private objects are hidden before it. The key carries
    // the same CKA_ID as its certificate.
    const auto keys = session.find({{CKA_CLASS, &keyClass, sizeof keyClass}, {CKA_ID, id.data(), CK_ULONG(id.size())}});
    if (keys.empty()) {
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        f->C_Logout(session.handle());
        throw Error("SetCertificate(): Na karcie " + where.tokenLabel + " nie ma klucza prywatnego certyfikatu.");
    }
    const QByteArray always = session.attribute(keys.front(), CKA_ALWAYS_AUTHENTICATE);
    // A token that does not know the attribute gives an empty array, which counts as no.
    const bool everySignature = always.size() == sizeof(CK_BBOOL) && always.at(0) != 0;
    QByteArray kept = everySignature ? secret : QByteArray();
    // kept may share its buffer with secret; data() separates them first, so this wiping does not
    // reach kept.
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    // After release() the session object holds no handle and closes nothing; the signer does it
    // instead.
    return std::make_unique<TokenSigner>(module, session.release(), keys.front(), where.certificate, kept);
}

} // namespace tarvo::efiling
