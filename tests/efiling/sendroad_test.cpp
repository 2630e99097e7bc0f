// The send states, gates and outcomes of the road, and the panel's first step of a withdraw.
#include "support/testing.h"

#include "efiling/sendroad.h"

namespace tarvo::efiling {
namespace {

// Checks the rules that move a declaration between its send states, without a gateway. Answers are
// built by hand and passed with a SendRecord to applySendAnswer or applyReceiptAnswer, which
// change the record and return the log entry; this fixed time serves as the clock, so stored dates
// can be compared exactly. The gate, list text, withdraw and authorising data rules are checked as
// plain functions.
const QDateTime moment(QDate(2026, 3, 31), QTime(10, 0));

// The signature type matters only while a declaration waits to be sent, in state 2: A and P get
// the note on authorising data, and B gets no text at all.
TEST(SendRoad, ListTextsFollowStateAndSignatureType)
{
    const struct {
        int state;
        const char* sigtype;
        const char* text;
    } cases[] = {{0, "Q", "-"}, {1, "Q", ""}, {2, "Q", "do wysłania"}, {2, "Z", "do wysłania"},
        {2, "A", "do wysłania (aut.)"}, {2, "P", "do wysłania (aut.)"}, {2, "B", ""}, {3, "Q", "podpisana"},
        {4, "B", "wysłana"}, {5, "Q", "przyjęta"}, {9, "V", "odrzucona"}};
    for (const auto& c : cases)
        EXPECT_EQ(sendStateText(c.state, c.sigtype), c.text) << c.state << c.sigtype;
}

TEST(SendRoad, GateOfTheRunAndOfTheStoredDeclaration)
{
    EXPECT_EQ(runGate("", false), 'P');
    EXPECT_EQ(runGate("", true), 'T');
    EXPECT_EQ(runGate("2", false), 'T');
    EXPECT_EQ(runGate("Test", false), 'T');
    // A filled setting outweighs the flag: 1 means production although the flag asks for test. The
    // flag decides only when the setting is empty.
    EXPECT_EQ(runGate("1", true), 'P');
    EXPECT_EQ(acceptedGate("Q", 'T'), 'T');
    // The stored letter depends on type and gate together: Z becomes U in production and X in
    // test, while Q keeps the letter of the run.
    EXPECT_EQ(acceptedGate("Z", 'P'), 'U');
    EXPECT_EQ(acceptedGate("P", 'T'), 'X');
    EXPECT_ERROR(acceptedGate("Z", 'Q'), "Niepoprawny typ bramki");
    EXPECT_TRUE(needsCertificate("R"));
    EXPECT_FALSE(needsCertificate("B"));
    EXPECT_FALSE(isKnownSignatureType("X"));
}

// The hundreds digit decides: 100 and 199 leave the declaration in state 2, 301 moves it to 4, and
// 200, 401 and even 0 reject it with 9.
TEST(SendRoad, SendAnswersMoveTheDeclarationByTheirHundreds)
{
    const struct {
        int status;
        int state;
        int result;
        const char* log;
    } cases[] = {{100, 2, -1, "Deklaracja nie została przyjęta"}, {199, 2, -1, "Deklaracja nie została przyjęta"},
        {301, 4, 1, "Deklaracja wysłana"}, {200, 9, -1, "Nieznany błąd"}, {0, 9, -1, "Nieznany błąd"},
        {401, 9, -1, "Nieznany błąd"}};
    for (const auto& c : cases) {
        SendRecord record;
        // Type Z makes the stored gate differ from the one passed in, so T must come out as X
        // below.
        record.sigtype = "Z";
        record.sigform = "<podpis/>";
        const LogEntry entry = applySendAnswer(record, 'T', {c.status, "opis", "abc"}, moment);
        EXPECT_EQ(record.sendstat, c.state) << c.status;
        EXPECT_EQ(entry.logresult, c.result) << c.status;
        EXPECT_EQ(entry.logdescr, c.log) << c.status;
        EXPECT_EQ(record.mfstatus, c.status);
        EXPECT_EQ(record.mfstatinfo, "opis");
        EXPECT_EQ(record.sigform, "<podpis/>");
        // The answer carries a reference number in each case, but it is stored only when the
        // declaration counts as sent.
        EXPECT_EQ(record.refid.has_value(), c.state == 4);
        if (c.state == 4) {
            EXPECT_EQ(record.gate, "X");
            EXPECT_EQ(record.refid, "abc");
            EXPECT_EQ(record.sentdate, moment);
        }
    }
}

// Stands in for the signature check and always approves. The time it returns is the same one that
// the tests pass as the present.
ReceiptCheck validReceipt(const QString&)
{
    return {true, "Podpis prawidłowy.", moment};
}

// The same numbers mean other things here than at sending: 200 brings the receipt and accepts the
// declaration, whereas a send answered with 200 is rejected. 101 and 302 leave it sent, so it can
// be asked for again.
TEST(SendRoad, ReceiptAnswersMoveTheDeclarationByTheirHundreds)
{
    const struct {
        int status;
        int state;
        int result;
        const char* log;
    } cases[] = {{101, 4, -1, "Potwierdzenie nie odebrane"},
        {200, 5, 1, "Potwierdzenie odebrane, podpis zweryfikowany"}, {302, 4, 0, "Brak potwierdzenia"},
        {403, 9, -1, "Deklaracja nie jest poprawna"}, {500, 9, -1, "Nieznany błąd"}};
    for (const auto& c : cases) {
        SendRecord record;
        record.sendstat = sendstat::sent;
        const QString upo = c.status == 200 ? "<upo/>" : "";
        const LogEntry entry = applyReceiptAnswer(record, {c.status, "opis", upo}, validReceipt, moment);
        EXPECT_EQ(record.sendstat, c.state) << c.status;
        EXPECT_EQ(entry.logresult, c.result) << c.status;
        EXPECT_EQ(entry.logdescr, c.log) << c.status;
        EXPECT_EQ(record.upo, upo);
        // The receipt date is set only when a receipt came; otherwise it stays invalid.
        EXPECT_EQ(record.recvdate.isValid(), c.status == 200);
    }
}

// The gateway's acceptance decides the state, not the signature check. A failed check shows only
// in the log text, while the log result stays 1.
TEST(SendRoad, AReceiptWhoseSignatureFailsIsStillStoredAsAccepted)
{
    SendRecord record;
    record.sendstat = sendstat::sent;
    const LogEntry entry = applyReceiptAnswer(
        record, {200, "opis", "<upo/>"},
        [](const QString&) {
            return ReceiptCheck{false, "zmieniony", moment};
        },
        moment);
    EXPECT_EQ(record.sendstat, sendstat::accepted);
    EXPECT_EQ(record.recvdate, moment);
    EXPECT_EQ(entry.logresult, 1);
    EXPECT_EQ(entry.logdescr, "Potwierdzenie odebrane, ale podpis jest nieprawidłowy: zmieniony");
}

// Asking again for an accepted declaration may bring 302 with no receipt. State, receipt and date
// must survive that, and only the gateway's status is updated.
TEST(SendRoad, ARepeatedRequestKeepsTheReceiptHeld)
{
    SendRecord record;
    record.sendstat = sendstat::accepted;
    record.upo = "<podpisane/>";
    record.recvdate = moment;
    // The clock is a day later, so an overwritten receipt date would show.
    applyReceiptAnswer(record, {302, "w trakcie", ""}, validReceipt, moment.addDays(1));
    EXPECT_EQ(record.sendstat, sendstat::accepted);
    EXPECT_EQ(record.upo, "<podpisane/>");
    EXPECT_EQ(record.recvdate, moment);
    EXPECT_EQ(record.mfstatus, 302);
}

// On the production gate, states 3, 4 and 5 bar the question, while 2 and 9 allow it. On a test
// gate, or with no gate stored, the state does not matter.
TEST(SendRoad, ThePanelAsksBeforeAWithdrawButForASentProductionDeclaration)
{
    const struct {
        int state;
        const char* gate;
        bool asks;
    } cases[] = {{2, "P", true}, {9, "P", true}, {4, "P", false}, {5, "P", false}, {3, "P", false}, {5, "T", true},
        {4, "X", true}, {4, "", true}, {3, "T", true}};
    for (const auto& c : cases) {
        SendRecord record;
        record.sendstat = c.state;
        // An empty string in the table means that the gate is left unset in the record.
        if (*c.gate)
            record.gate = c.gate;
        EXPECT_EQ(mayAskToWithdraw(record), c.asks) << c.state << c.gate;
    }
}

TEST(SendRoad, AuthorisingDataComeFromTheOwnXml)
{
    const AuthorisingData data = getDaneAutoryzujace("<FORM><INFO><PODPIS><NIP>5260250274</NIP><IMIE>Jan</IMIE>"
                                                     "<NAZWISKO>Kowalski</NAZWISKO><DATA_UR>1970-01-02</DATA_UR>"
                                                     "<KWOTA>1000.00</KWOTA></PODPIS></INFO></FORM>");
    EXPECT_EQ(data.nip, "5260250274");
    EXPECT_EQ(data.firstName, "Jan");
    EXPECT_EQ(data.surname, "Kowalski");
    EXPECT_EQ(data.birthDate, "1970-01-02");
    // The form has no PESEL element, which gives an empty field; only a missing PODPIS block is an
    // error, as the last check shows.
    EXPECT_EQ(data.pesel, "");
    EXPECT_EQ(data.amount, "1000.00");
    EXPECT_ERROR(getDaneAutoryzujace("<FORM><INFO/></FORM>"), "Brak danych autoryzujacych do podpisu");
}

} // namespace
} // namespace tarvo::efiling
